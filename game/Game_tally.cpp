// The level-end tally: two panels slide in over the frozen last frame, then
// the time, diamond and monster bonuses are counted into the score, 10
// points a frame.
#include "Game.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "FontTables.h"
#include "Globals.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "KText.h"
#include "KWindow.h"
#include "Preferences.h"
#include "Resources.h"
#include "Sounds.h"

#include <cstdio>
#include <memory>

namespace {

constexpr long kScreenWidth = 640;
constexpr long kScreenHeight = 480;
constexpr long kPanelsTop = 75;
constexpr float kSlideStartSpeed = 2.5f;
constexpr float kSlideDeceleration = 0.02f;
constexpr float kSlideMinimumSpeed = 1.0f;
constexpr long kStep = 10;
constexpr long kNumbersX = 260;

const char *leftPanelName(char levelType, bool solved) {
  if (levelType == 'E') return solved ? "data\\niveaux\\clever.bmp" : "data\\niveaux\\oops.bmp";
  if (levelType == 'S') return "data\\niveaux\\scgauchesec.bmp";
  return "data\\niveaux\\scgauche.bmp";
}

std::unique_ptr<KGraphic> loadPicture(const char *name) {
  return std::unique_ptr<KGraphic>(newPicture(name));
}

std::unique_ptr<KGraphic> grabScreen() {
  auto picture = std::make_unique<KGraphic>();
  picture->grabBackBuffer();
  return picture;
}

void drawWholeKeyed(KGraphic &picture, long x, long y) {
  picture.blitAlphaRect(0, 0, picture._imageWidth, picture._imageHeight, x, y);
}

void drawNumber(const KText &font, long value, long y) {
  char text[24];
  std::snprintf(text, sizeof text, "%ld", value);
  font.drawStringFromLeft(text, kNumbersX, y, 0);
}

bool bothKeysUp() { return !KInput::isPressed(K_VK_SPACE) && !KInput::isPressed(K_VK_RETURN); }

// The panels come in from both sides, slowing down; Space skips the rest.
void slidePanelsIn(KGraphic &frozen, KGraphic &left, KGraphic &right) {
  const auto wl = static_cast<float>(left._imageWidth);
  const auto wr = static_cast<float>(right._imageWidth);
  float pc = 0;  // percent of the way in
  float speed = kSlideStartSpeed;
  for (;;) {
    frozen.blitAlphaRect(0, 0, kScreenWidth, kScreenHeight, 0, 0);
    const float xl = (100 - pc) * wl / -100;
    const float xr = static_cast<float>(kScreenWidth) - wr * pc / 100;
    pc += speed;
    speed -= kSlideDeceleration;
    if (speed <= kSlideMinimumSpeed) speed = kSlideMinimumSpeed;
    drawWholeKeyed(left, static_cast<long>(xl), kPanelsTop);
    drawWholeKeyed(right, static_cast<long>(xr), kPanelsTop);
    cmiscObjects->displayBar();
    KWindow::flipBackBuffer(true);
    if (KInput::isPressed(K_VK_SPACE) || pc >= 100) return;
  }
}

void countBonuses(KGraphic &withPanels, const KText &font) {
  sTally tally = sTally::forLevel(levelPtr->getTimeLeft(), levelPtr->getDiamondLeftToOpenDoor(),
                                  monsters->getKillCount());
  const long base = bestiole->getScore();
  for (;;) {
    // Escape keeps only what was counted so far.
    if (KInput::isPressed(K_VK_ESCAPE)) return;
    withPanels.blitRect(0, 0, kScreenWidth, kScreenHeight, 0, 0);
    cmiscObjects->displayBar();
    tally.advance();
    if (snd_decompte && !snd_decompte->isPlaying() && !tally.isFinished())
      playEffect(snd_decompte, prefs.volumeSFX / 2);
    drawNumber(font, tally.time, 165);
    drawNumber(font, tally.diamonds, 215);
    drawNumber(font, tally.monsters, 265);
    drawNumber(font, tally.total(), 315);
    drawNumber(font, base + tally.total(), 415);
    bestiole->setScore(base + tally.total());
    if (!bothKeysUp()) {
      if (tally.isFinished()) return;
      // The full values show, and are stored, in the next frame.
      tally.complete();
      KInput::waitForKeyRelease(K_VK_SPACE);
      KInput::waitForKeyRelease(K_VK_RETURN);
    } else if (!tally.isFinished()) {
      KMiscTools::pause(5, true);
    }
    KWindow::flipBackBuffer(true);
    if (KWindow::isQuit()) return;
  }
}

}  // namespace

sTally sTally::forLevel(long timeLeft, long diamondsLeft, long kills) {
  sTally tally;
  tally.timeTarget = timeLeft * kStep;
  // 10 points for each diamond taken beyond the goal.
  tally.diamondTarget = (diamondsLeft < 0 ? -diamondsLeft : 0) * kStep;
  tally.monsterTarget = kills * 50;
  return tally;
}

// The frame that completes one counter also advances the next.
void sTally::advance() {
  time += kStep;
  if (time < timeTarget) return;
  time = timeTarget;
  diamonds += kStep;
  if (diamonds < diamondTarget) return;
  diamonds = diamondTarget;
  monsters += kStep;
  if (monsters >= monsterTarget) monsters = monsterTarget;
}

void sTally::complete() {
  time = timeTarget;
  diamonds = diamondTarget;
  monsters = monsterTarget;
}

bool sTally::isFinished() const {
  return time == timeTarget && diamonds == diamondTarget && monsters == monsterTarget;
}

void ShowDecomptePanel(long) {
  if (!levelPtr || !bestiole || !monsters || !cmiscObjects) return;
  // The score bar and the icons over the last frame, without pop-ups.
  cmiscObjects->resetFifty();
  cmiscObjects->display();
  std::unique_ptr<KGraphic> frozen = grabScreen();
  KWindow::flipBackBuffer(true);
  frozen->blitRect(0, 0, kScreenWidth, kScreenHeight, 0, 0);

  const KText font(KMiscTools::makeFilePath("data\\niveaux\\fontejaune.bmp"), tableJaune);
  std::unique_ptr<KGraphic> right = loadPicture("data\\niveaux\\scdroite.bmp");
  std::unique_ptr<KGraphic> left =
      loadPicture(leftPanelName(levelPtr->getLevelType(), levelPtr->gotSolved()));

  slidePanelsIn(*frozen, *left, *right);
  // Both display buffers show the panels at rest.
  for (int i = 0; i < 2; ++i) {
    drawWholeKeyed(*left, 0, kPanelsTop);
    drawWholeKeyed(*right, kScreenWidth - right->_imageWidth, kPanelsTop);
    KWindow::flipBackBuffer(true);
  }
  frozen = grabScreen();
  countBonuses(*frozen, font);
}

/*
 * Draws and steps the menu one frame at a time. menuFrame moves the panels by pcent and speed, and
 * once pcent is 100 it also draws the animation and runs the section that currentSection names. A
 * section hands over to another by writing currentSection, so the change shows on the next frame.
 * The main menu and the high-score section share doNothingTimer as their idle count. startMenu
 * must come before the first menuFrame, and endMenu after the last.
 */
#include "MainMenu.h"

#include "Controls.h"
#include "Game.h"
#include "Globals.h"
#include "HiddenKeys.h"
#include "HighScoreScreen.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "KWindow.h"
#include "LevelSelect.h"
#include "Options.h"
#include "Preferences.h"
#include "Resources.h"
#include "Sounds.h"

KGraphic *surf_leftPanel = nullptr;
KGraphic *surf_rightPanel = nullptr;
KGraphic *surf_Anim = nullptr;
KGraphic *surf_play[3] = {nullptr, nullptr, nullptr};
KGraphic *surf_highscores = nullptr;
KText *text_highscoresFont = nullptr;
KText *text_highscoresNum = nullptr;
KFont highFontsTable[kLetterTableSize];

float pcent = 0;
float speed = 0;
long currentMenu = 0;

namespace {

constexpr long kItemY[3] = {176, 245, 314};
// The pictures of the strip lie 202 apart but are 201 wide, which leaves one column between
// neighbours: frame 2 starts at x 404.
constexpr long kAnimPitch = 202;
constexpr long kAnimWidth = 201;
constexpr long kAnimFrames = 19;
constexpr long kIdleFramesBeforeScores = 800;
// Counted on the same timer as the limit above, which is not cleared when the scores open. If
// nothing else touches it, they show from count 802 to 1201, that is for 400 frames.
constexpr long kIdleFramesUntilBack = 1200;

// Kept from frame to frame, and from one visit of the menu to the next.
struct sMenuState {
  long animX = 0;      // animation frame 0 to 18
  long timer = 0;      // frames since the frame last changed
  bool upUp = true;    // Up was up at the last frame: its next press acts
  bool downUp = true;  // the same for Down
};
sMenuState state;

void clearAndPresent() {
  KGraphic::setWorldView(0, 0, 0, 0, true);
  KWindow::flipBackBuffer(true);
}

void watchHiddenKeys() {
  // Only ever switched on here; letting go of the key does not end cheat mode.
  if (isCheatKeyHeld()) isCheatMode = true;
  if (isOpenAllChordHeld()) {
    playEffect(snd_eatDiamond, 100);
    saveMaxLevel(100);
  }
}

// Colour-keyed, whole, at the position truncated toward zero.
void drawPanel(KGraphic *panel, float x) {
  if (!panel) return;
  panel->blitAlphaRect(0, 0, static_cast<long>(panel->fimageWidth), static_cast<long>(panel->fimageHeight),
                       static_cast<long>(x), 0);
}

// Moves both panels by one step and draws them, also after they have arrived. At pcent 50 a left
// panel 200 wide stands at -100, and a right one of that width at 540. Starting from speed 1.0 the
// way in takes about 56 frames.
void slidePanels() {
  pcent += speed;
  if (pcent >= 100) pcent = 100;
  // A missing picture counts as 0 wide, so the sums still work and drawPanel skips it.
  const float lw = surf_leftPanel ? surf_leftPanel->fimageWidth : 0;
  const float rw = surf_rightPanel ? surf_rightPanel->fimageWidth : 0;
  float leftX = pcent * lw / 100 - lw;
  if (leftX > 0) leftX = 0;
  float rightX = 640 - pcent * rw / 100;
  if (rightX < 640 - rw) rightX = 640 - rw;
  speed += 0.05f;
  if (speed >= 2.0f) speed = 2.0f;
  drawPanel(surf_rightPanel, rightX);
  drawPanel(surf_leftPanel, leftX);
}

void animate() {
  if (surf_Anim) {
    surf_Anim->blitRect(kAnimPitch * state.animX, 0, kAnimPitch * state.animX + kAnimWidth,
                        static_cast<long>(surf_Anim->fimageHeight), 425, 115);
  }
  // The count must pass 3, so each picture stays for four calls and the whole loop of 19 takes 76.
  if (++state.timer > 3) {
    if (++state.animX >= kAnimFrames) state.animX = 0;
    state.timer = 0;
  }
}

void restartPanels() {
  speed = 1.0f;
  state.animX = 0;
  state.timer = 0;
  // Back at 0, menuFrame runs no section until the panels have slid in again.
  pcent = 0;
  doNothingTimer = 0;
}

void runSection() {
  switch (currentSection) {
  case 0:
    if (++doNothingTimer > kIdleFramesBeforeScores) currentSection = 3;
    if (DisplayMenus() == 1) {
      freeMenu();
      // Runs inside this one frame: the menu loop stands still until the selection returns, and
      // the pictures must be loaded again before anything of the menu is drawn.
      ShowLevelSelection();
      loadMenu();
      restartPanels();
    }
    break;
  case 1: DisplayOptions(); break;
  case 2: displayControls(); break;
  case 3:
    displayHighScores();
    if (++doNothingTimer > kIdleFramesUntilBack) {
      currentSection = 0;
      doNothingTimer = 0;
    }
    break;
  default: break;
  }
}

// Up or Down, once per press: the highlight moves by one, silently kept at
// the ends.
void readArrow(EKeyboardLayout key, bool &latch, long step) {
  if (!KInput::isPressed(key)) {
    latch = true;
    return;
  }
  // Held arrows restart the idle count on every frame, even when the latch stops them from moving
  // the highlight.
  doNothingTimer = 0;
  if (latch) {
    const long next = currentMenu + step;
    if (next < 0) currentMenu = 0;
    else if (next > 2) currentMenu = 2;
    else {
      currentMenu = next;
      playMenuSound();
    }
  }
  latch = false;
}

}  // namespace

void resetMenuState() {
  pcent = 0;
  speed = 0;
  currentMenu = 0;
  state = sMenuState{};
}

bool loadMenu() {
  // Frees first, so that loading twice does not leak the earlier pictures.
  freeMenu();
  surf_play[0] = newPicture("data\\intro\\IntroPlay.bmp");
  surf_play[1] = newPicture("data\\intro\\IntroOption.bmp");
  surf_play[2] = newPicture("data\\intro\\IntroQuit.bmp");
  surf_leftPanel = newPicture("data\\intro\\IntroGauche.bmp");
  surf_rightPanel = newPicture("data\\intro\\IntroDroite.bmp");
  surf_Anim = newPicture("data\\intro\\introanim.bmp");
  surf_highscores = newPicture("data\\interface\\hiscore.bmp");
  buildLetterTable(highFontsTable);
  text_highscoresFont = new KText(KMiscTools::makeFilePath("data\\interface\\alphab.bmp"), highFontsTable);
  text_highscoresNum = new KText(KMiscTools::makeFilePath("data\\interface\\hiscorenum.bmp"), highNumTable);
  deleteAndNull(snd_Music);
  playTune("data\\musiques\\intro.wav");
  return true;
}

// The pointers are left null, so it may be called again: shutDown does so after endMenu.
long freeMenu() {
  deleteAndNull(surf_leftPanel);
  deleteAndNull(surf_rightPanel);
  deleteAndNull(surf_Anim);
  for (KGraphic *&item : surf_play) deleteAndNull(item);
  deleteAndNull(surf_highscores);
  deleteAndNull(text_highscoresFont);
  deleteAndNull(text_highscoresNum);
  return 0;
}

long DisplayMenus() {
  // currentMenu is used as an index unchecked; readArrow keeps it within 0 to 2.
  if (KGraphic *item = surf_play[currentMenu])
    item->blitRect(0, 0, item->_imageWidth, item->_imageHeight, 49, kItemY[currentMenu]);
  if (KInput::isPressed(K_VK_RETURN) || KInput::isPressed(K_VK_SPACE)) {
    doNothingTimer = 0;
    switch (currentMenu) {
    case 1:
      currentSection = 1;
      optionsPos = 0;
      playMenuSound();
      return 0;
    case 0: playMenuSound(); return 1;
    default:
      if (gameWindow) gameWindow->terminate();
      return 0;
    }
  }
  readArrow(K_VK_UP, state.upUp, -1);
  readArrow(K_VK_DOWN, state.downUp, +1);
  return 0;
}

void startMenu() {
  clearAndPresent();
  clearAndPresent();
  loadMenu();
  speed = 1.0f;
  pcent = 0;
  KGraphic::setWorldView(0, 0, 0, 0, true);
  doNothingTimer = 0;
  state.animX = 0;
  state.timer = 0;
}

void menuFrame() {
  KGraphic::setDefaultWorldView();
  watchHiddenKeys();
  // Drawn before the section, so whatever the section draws lies over the panels.
  slidePanels();
  if (pcent >= 100) {
    animate();
    runSection();
  }
  KWindow::flipBackBuffer(true);
}

void endMenu() {
  freeMenu();
  // Quit can come while the options or the controls are open, so their pictures are freed here
  // too.
  freeMenuOptions();
  freeControls();
}

long doMenu() {
  startMenu();
  // One frame runs even if the quit flag is already set.
  do {
    menuFrame();
  } while (!KWindow::isQuit());
  endMenu();
  return 0;
}

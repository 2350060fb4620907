/*
 * Runs the level selection as a loop of frames: stepNumber turns the arrow keys into a position
 * and a highlighted button, then the number, the button light and the preview are drawn from them.
 * Visit holds what lasts for one stay, while gCurrentLevel and levelPtr are shared with the game.
 * Choosing play frees the pictures before startGame, so the function returns to its caller
 * afterwards instead of going on with the loop.
 */
#include "LevelSelect.h"

#include "CLevel.h"
#include "FontTables.h"
#include "Game.h"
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

KGraphic *surf_Selection = nullptr;
KGraphic *surf_SelectionOn = nullptr;
KText *kText = nullptr;
// Position whose map levelPtr holds for the preview; -1 matches no position and so forces a load.
long currentlyDisplayed = -1;
// Counts frames with an arrow held, two per frame when both are down.
long presstimer = 0;

namespace {

struct Region {
  long left, top, right, bottom;
};

constexpr Region kRightArrow = {268, 418, 355, 476};
constexpr Region kLeftArrow = {12, 415, 98, 478};
constexpr Region kPlayButton = {384, 300, 631, 367};
constexpr Region kBackButton = {379, 369, 631, 437};

constexpr long kFirstRepeatDelay = 50;
constexpr long kRepeatSpeedUp = 5;
constexpr long kShortestRepeatDelay = 2;

// What one visit of the screen keeps from frame to frame.
struct Visit {
  long currentSelection = 0;  // 0 play, 1 back
  // Starting as true keeps an arrow already held on entry from stepping the number at once.
  bool rightUp = true;        // the arrow was down at the end of the last frame
  bool leftUp = true;
  long repeatDelay = kFirstRepeatDelay;
};

void light(const Region &r) {
  if (surf_SelectionOn) surf_SelectionOn->blitRect(r.left, r.top, r.right, r.bottom, r.left, r.top);
}

bool shiftHeld() { return KInput::isPressed(K_VK_L_SHIFT) || KInput::isPressed(K_VK_R_SHIFT); }

// On this screen the beep follows the music volume.
void beepOnce() {
  // Without the isPlaying test a held key would restart the beep on every frame.
  if (snd_menuBip && !snd_menuBip->isPlaying()) playEffect(snd_menuBip, prefs.volumeZik / 2);
}

void waitForEnterRelease() {
  KInput::waitForKeyRelease(K_VK_RETURN);
  KInput::waitForKeyRelease(K_VK_SPACE);
}

void stepNumber(Visit &v) {
  const bool right = KInput::isPressed(K_VK_RIGHT);
  const bool left = KInput::isPressed(K_VK_LEFT);
  if (!right && !left) {
    presstimer = 0;
    v.repeatDelay = kFirstRepeatDelay;
  }
  if (right) {
    if (!v.rightUp) gCurrentLevel += shiftHeld() ? 10 : 1;
    light(kRightArrow);
    ++presstimer;
  }
  if (KInput::isPressed(K_VK_UP)) {
    v.currentSelection = 0;
    beepOnce();
  }
  if (KInput::isPressed(K_VK_DOWN)) {
    v.currentSelection = 1;
    beepOnce();
  }
  if (left) {
    if (!v.leftUp) gCurrentLevel -= shiftHeld() ? 10 : 1;
    light(kLeftArrow);
    ++presstimer;
  }
  // gCurrentLevel can arrive out of range, as 0 from loadMaxLevel or 101 after the last level; it
  // is brought back here before anything is drawn from it.
  if (gCurrentLevel >= availLevel) gCurrentLevel = availLevel;
  if (gCurrentLevel < 1) gCurrentLevel = 1;
  if (gCurrentLevel > 100) gCurrentLevel = 100;
  v.rightUp = KInput::isPressed(K_VK_RIGHT);
  v.leftUp = KInput::isPressed(K_VK_LEFT);
  // Clearing the flags makes a held arrow look newly pressed on the next frame. One held from
  // frame 1 steps on frames 1, 52 and 98, and the gap keeps shrinking until it settles at 3
  // frames.
  if (presstimer > v.repeatDelay) {
    v.repeatDelay -= kRepeatSpeedUp;
    if (v.repeatDelay < kShortestRepeatDelay) v.repeatDelay = kShortestRepeatDelay;
    v.rightUp = v.leftUp = false;
    presstimer = 0;
  }
}

void drawNumbers() {
  if (!kText) return;
  char number[24];
  std::snprintf(number, sizeof number, "%ld", gCurrentLevel);
  kText->drawStringCentered(number, 79, 179, 430, 0);
  kText->drawStringFromLeft("100", 208, 430, 0);
}

void freePreviewSheet() {
  if (levelPtr) levelPtr->freeMiniLevel();
}

}  // namespace

void resetLevelSelectState() {
  currentlyDisplayed = -1;
  presstimer = 0;
}

bool LoadGraphics() {
  // Releases what an earlier call left, so loading twice does not leak the old pictures.
  freeGraphics();
  surf_Selection = newPicture("data\\intro\\levelselect.bmp");
  surf_SelectionOn = newPicture("data\\intro\\levelselectfocus.bmp");
  kText = new KText(KMiscTools::makeFilePath("data\\intro\\levelselectnum.bmp"), kftable);
  return true;
}

void freeGraphics() {
  deleteAndNull(surf_Selection);
  deleteAndNull(surf_SelectionOn);
  deleteAndNull(kText);
}

void displayTheMiniLevel(long levelIndex) {
  if (!levelPtr) levelPtr = new CLevel;
  if (currentlyDisplayed != levelIndex) {
    levelPtr->FreeLevel();
    const bool loaded = levelPtr->LoadLevel(levelIndex, 'L', false);
    levelPtr->freeMiniLevel();
    // Without a map there is no sheet to name: the preview stays empty.
    if (loaded) levelPtr->LoadMiniLevel();
    // Recorded even after a failed load, so that a map that cannot be loaded is not tried again on
    // every frame.
    currentlyDisplayed = levelIndex;
  }
  levelPtr->displayMiniLevel();
}

void ShowLevelSelection() {
  Visit visit;
  presstimer = 0;
  LoadGraphics();
  playTune("data\\musiques\\decompte.wav");
  // A key still held from before this screen must not choose play at once.
  waitForEnterRelease();
  // A game played since the last visit has deleted its level, so the old record no longer tells
  // what levelPtr holds.
  currentlyDisplayed = -1;
  for (;;) {
    checkHardModeChord();
    KGraphic::setDefaultWorldView();
    if (surf_Selection) surf_Selection->blitRect(0, 0, surf_Selection->_imageWidth, surf_Selection->_imageHeight, 0, 0);
    const bool enter = KInput::isPressed(K_VK_RETURN) || KInput::isPressed(K_VK_SPACE);
    stepNumber(visit);
    drawNumbers();
    if (visit.currentSelection == 0) {
      light(kPlayButton);
      if (enter) {
        waitForEnterRelease();
        freeGraphics();
        freePreviewSheet();
        startGame(gCurrentLevel);
        return;
      }
    } else {
      light(kBackButton);
      if (enter) {
        freePreviewSheet();
        freeGraphics();
        waitForEnterRelease();
        return;
      }
    }
    displayTheMiniLevel(gCurrentLevel);
    KWindow::flipBackBuffer(true);
    if (KWindow::isQuit()) {
      freeGraphics();
      return;
    }
  }
}

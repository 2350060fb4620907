// One frame of play, the hard-mode chord and the pause.
#include "Game.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Globals.h"
#include "KInput.h"
#include "KWindow.h"
#include "Preferences.h"
#include "Sounds.h"

namespace {

constexpr long kAnswerContinue = 5;
constexpr long kAnswerLeave = 6;

void note(const sGameFrame &frame, EFramePhase phase) {
  if (frame.observer) frame.observer(phase);
}

bool heroHasLives() { return bestiole && bestiole->getLifeCount() > 0; }

// Step 8 after the last life: the name entry if the score makes the table,
// then the question. False when the player declines to continue.
bool askAfterGameOver(sGameFrame &frame) {
  if (bestiole->isHighScore() && !highscoreHandled) {
    note(frame, EFramePhase::nameEntry);
    if (bestiole->handleHighscorePanel()) highscoreHandled = true;
    return true;
  }
  note(frame, EFramePhase::gameOverPanel);
  const long answer = levelPtr->showGameOver();
  if (answer == kAnswerLeave) return false;
  if (answer == kAnswerContinue) {
    // Same level, back on the start cell, three new lives and no score.
    bestiole->reInitVorbleyCounters();
    bestiole->ResetPos();
    frame.showGameOver = false;
    highscoreHandled = false;
  }
  return true;
}

}  // namespace

bool isHardModeChordHeld() {
  for (EKeyboardLayout key : kHardModeKeys)
    if (!KInput::isPressed(key)) return false;
  return true;
}

void checkHardModeChord() {
  if (isHardMode || !isHardModeChordHeld()) return;
  isHardMode = true;  // from the next level built on
  playEffect(snd_eatBonus, prefs.volumeSFX);
}

ELevelEnd levelEndHere() {
  if (bestiole->isOnSecretDoor()) return ELevelEnd::secretDoor;
  if (bestiole->isOnEnigmoDoor(true)) return ELevelEnd::enigmoDoor;
  // A dead hero ends a level only in a bonus level, once its wait is over.
  return bestiole->_isDead ? ELevelEnd::bonusDeath : ELevelEnd::exitDoor;
}

EFrameResult playGameFrame(sGameFrame &frame) {
  if (!levelPtr || !bestiole || !monsters || !cmiscObjects) return EFrameResult::leave;

  note(frame, EFramePhase::hardModeChord);
  checkHardModeChord();
  note(frame, EFramePhase::escape);
  if (KInput::isPressed(K_VK_ESCAPE)) {
    gCurrentLevel = gLevel;
    return EFrameResult::leave;
  }
  if (frame.allowPause && KInput::isPressed(K_VK_P) && heroHasLives()) {
    note(frame, EFramePhase::pause);
    doThePause();
  }

  if (heroHasLives()) {
    frame.showGameOver = false;
    note(frame, EFramePhase::heroInput);
    levelPtr->animatePanel(bestiole->doInput());
  }

  note(frame, EFramePhase::world);
  levelPtr->AnimateLevel();
  note(frame, EFramePhase::monsters);
  monsters->animate();
  note(frame, EFramePhase::levelDrawing);
  levelPtr->DisplayLevel(static_cast<float>(bestiole->getX()),
                         static_cast<float>(bestiole->getY()), bestiole);
  note(frame, EFramePhase::monsterDrawing);
  monsters->display();

  if (heroHasLives()) {
    note(frame, EFramePhase::heroDrawing);
    if (bestiole->displayVorbley()) {
      const ELevelEnd end = levelEndHere();
      note(frame, EFramePhase::levelEnd);
      const EFrameResult result =
          frame.onLevelEnd ? frame.onLevelEnd(end)
                           : (changeLevel(end) ? EFrameResult::carryOn : EFrameResult::leave);
      if (result != EFrameResult::carryOn) return result;
    }
  } else {
    frame.showGameOver = true;
  }

  note(frame, EFramePhase::effects);
  cmiscObjects->display();

  if (!frame.showGameOver) {
    note(frame, EFramePhase::introPanel);
    levelPtr->displayPanel();
  } else if (!askAfterGameOver(frame)) {
    return EFrameResult::leave;
  }
  return EFrameResult::carryOn;
}

void doThePause() {
  KInput::waitForKeyRelease(K_VK_P);
  // A recording freezes the frame's keys; the pause listens to the live ones.
  KKeySet frozen;
  const bool wasFrozen = KInput::getFrozenKeys(&frozen);
  if (wasFrozen) KInput::unfreezeKeys();
  for (;;) {
    if (KInput::isPressed(K_VK_P)) {
      KInput::waitForKeyRelease(K_VK_P);
      break;
    }
    // Presenting the untouched back buffer keeps the last frame on screen
    // and serves the window at the display's pace instead of spinning.
    KWindow::flipBackBuffer(true);
    if (KWindow::isQuit()) break;
  }
  if (wasFrozen) KInput::freezeKeys(frozen);
}

/*
 * Builds the objects of a game, runs the frame loop and swaps one map for the next. startGame
 * hands changeLevel to playGameFrame as the level-end handler, so a level change happens inside a
 * frame and the same CLevel object takes the next map. A failed load comes back as false, which
 * becomes leave and ends the loop.
 */
#include "Game.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Ending.h"
#include "Globals.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "Preferences.h"
#include "Resources.h"

#include <cstdio>

namespace {

constexpr long kLastPosition = 100;

const char *typeName(char levelType) {
  switch (levelType) {
  case 'S': return "secret";
  case 'E': return "enigmo";
  default: return "normal";
  }
}

// The game ends here; the level selection offers the position again.
void reportUnloadable(long position, char levelType) {
  char text[128];
  std::snprintf(text, sizeof text, "The %s map of level %ld cannot be loaded.",
                typeName(levelType), position);
  KMiscTools::messageBox("Vorbley", text);
  gCurrentLevel = position;
}

}  // namespace

bool beginGame(long position, char levelType) {
  monsters = new CMonster;
  bestiole = new CVorbley;
  bestiole->loadSurfaces();
  gLevel = position;
  deleteAndNull(levelPtr);  // the level selection's preview, if it left one
  levelPtr = new CLevel;
  const bool loaded = levelPtr->LoadLevel(gLevel, levelType, true);
  cmiscObjects = new CMiscObjects;
  bestiole->ResetPos();
  cmiscObjects->setBitmaps(levelPtr->surf_blocs);
  cmiscObjects->resetFifty();
  highscoreHandled = false;
  if (!loaded) reportUnloadable(position, levelType);
  return loaded;
}

void endGame() {
  KInput::waitForKeyRelease(K_VK_ESCAPE);
  if (bestiole) bestiole->freeHighscorePanel();
  deleteGameObjects();
}

void startGame(long startingLevel) {
  if (beginGame(startingLevel)) {
    sGameFrame frame;
    frame.onLevelEnd = [](ELevelEnd end) {
      return changeLevel(end) ? EFrameResult::carryOn : EFrameResult::leave;
    };
    for (;;) {
      if (playGameFrame(frame) != EFrameResult::carryOn) break;
      KWindow::flipBackBuffer(true);
      if (KWindow::isQuit()) break;
    }
  }
  // Runs after a failed beginGame too, since the objects were created even then.
  endGame();
}

bool changeLevel(ELevelEnd end) {
  levelPtr->FreeLevel();
  // The tally still reads the time left, the diamonds and the level type from levelPtr, so
  // FreeLevel must leave those values alone.
  ShowDecomptePanel(0);
  char nextType = 'L';
  // Secret and enigmo maps share the position: a secret door at 12 loads map 12 of type S, and
  // leaving that one by the exit door moves on to 13.
  if (end == ELevelEnd::secretDoor) {
    nextType = 'S';
  } else if (end == ELevelEnd::enigmoDoor) {
    nextType = 'E';
  } else {
    gLevel += 1;
    prefs.lastPlayed = static_cast<int32_t>(gLevel);
    gCurrentLevel = gLevel;
    // After position 100, lastPlayed and gCurrentLevel are left at 101 while play restarts at 1;
    // loadMaxLevel and the level selection clamp them to availLevel.
    if (gLevel > kLastPosition) {
      gLevel = 1;
      showTheEnd();
    }
    saveMaxLevel(gLevel);
  }
  const bool loaded = levelPtr->LoadLevel(gLevel, nextType, true);
  // Lives, score, bombs and the other counters carry over.
  cmiscObjects->setBitmaps(levelPtr->surf_blocs);
  bestiole->ResetPos();
  if (!loaded) reportUnloadable(gLevel, nextType);
  return loaded;
}

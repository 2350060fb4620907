/*
 * Takes the program from the start-up dialog to its exit code. runProgram opens the window, lets
 * startUp load what the menu needs, stays in doMenu until the player quits, and then has shutDown
 * save and free. The early returns come before startUp, so they have nothing to save, and
 * openGameWindow clears up after its own failure.
 */
#include "Program.h"

#include "CLevel.h"
#include "Game.h"
#include "Globals.h"
#include "HighScores.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "MainMenu.h"
#include "Preferences.h"
#include "Resources.h"
#include "Sounds.h"
#include "Welcome.h"

#include <cstdio>

namespace {

constexpr short kScreenWidth = 640;
constexpr short kScreenHeight = 480;
constexpr short kScreenDepth = 16;

void startUp() {
  // Needs the window's handle, so the window must be open before startUp is called.
  KInput::initInput(KWindow::getWindowHandle());
  loadHighscores();
  iniReader.setIni(KMiscTools::makeFilePath("data\\levels.ini"));
  iniIndexTable.setIni(KMiscTools::makeFilePath("data\\levelsorder.ini"));
  loadPrefs();
  LoadSounds();
  loadMaxLevel();
  KInput::hidePointer();
}

void shutDown() {
  // doMenu has already freed these pictures; the pointers are null by now and the call changes
  // nothing.
  freeMenu();
  // The level selection's preview level outlives the screen; nothing else
  // deletes it once the menu is over.
  deleteAndNull(levelPtr);
  saveHighscores();
  KInput::showPointer();
  FreeSounds();
  // Takes the last position from gCurrentLevel and not from levelPtr, so it can follow the delete
  // above.
  savePrefs();
  closeGameWindow();
}

}  // namespace

bool openGameWindow(bool windowed, const char *title) {
  KGraphic::setScreenSize(kScreenWidth, kScreenHeight, kScreenDepth);
  gameWindow = new KWindow;
  if (gameWindow->createGameWindow(kScreenWidth, kScreenHeight, kScreenDepth, windowed, title)) return true;
  // The object exists even when its window could not be made, so it is deleted here.
  closeGameWindow();
  return false;
}

void closeGameWindow() { deleteAndNull(gameWindow); }

int runProgram() {
  // The dialog already reads its pictures from the program's folder.
  KMiscTools::initMiscTools();
  KGraphic::setScreenSize(kScreenWidth, kScreenHeight, kScreenDepth);
  switch (runWelcomeDialog()) {
  case EWelcome::ok: break;
  case EWelcome::quit: return 0;
  case EWelcome::noDisplay:
    std::fprintf(stderr, "Vorbley: the start-up dialog could not be shown\n");
    return 1;
  }

  KMiscTools::initMiscTools();
  if (!openGameWindow(isWindowed, "Vorbley")) {
    std::fprintf(stderr, "Vorbley: the game window could not be opened\n");
    return 1;
  }
  startUp();
  doMenu();
  shutDown();
  return 0;
}

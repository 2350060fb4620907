/*
 * Gives the shared globals their storage and start values, with two separate ways of clearing
 * them: deleteGameObjects ends the life of one game's objects, while resetGameState restores plain
 * values and has the other modules reset their own counters, without touching those objects.
 */
#include "Globals.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Controls.h"
#include "HighScores.h"
#include "LevelSelect.h"
#include "MainMenu.h"
#include "Options.h"
#include "Preferences.h"
#include "Resources.h"

#include <algorithm>
#include <iterator>

long gLevel = 1;
long gCurrentLevel = 1;
long availLevel = 1;
bool isHardMode = false;
bool highscoreHandled = false;

CLevel *levelPtr = nullptr;
CMonster *monsters = nullptr;
CMiscObjects *cmiscObjects = nullptr;
CVorbley *bestiole = nullptr;

KWindow *gameWindow = nullptr;
bool isWindowed = true;
KIniReader iniReader;
KIniReader iniIndexTable;

bool isCheatMode = false;
long currentSection = 0;
long doNothingTimer = 0;

// The cleared pointers matter as much as the deletion: playGameFrame and ShowDecomptePanel return
// at once when one of them is null.
void deleteGameObjects() {
  deleteAndNull(cmiscObjects);
  deleteAndNull(monsters);
  deleteAndNull(bestiole);
  deleteAndNull(levelPtr);
}

void resetGameState() {
  gLevel = 1;
  gCurrentLevel = 1;
  availLevel = 1;
  isHardMode = false;
  isWindowed = true;
  isCheatMode = false;
  currentSection = 0;
  doNothingTimer = 0;
  highscoreHandled = false;
  prefs = defaultPreferences();
  // Play overwrites highscores, so the start table is copied from the constant; both arrays have
  // kHighscoreCount entries.
  std::copy(std::begin(kInitialHighscores), std::end(kInitialHighscores), highscores);
  CLevel::resetCounters();
  CMonster::resetCounters();
  CMiscObjects::resetCounters();
  CVorbley::resetCounters();
  resetMenuState();
  resetOptionsState();
  resetControlsState();
  resetLevelSelectState();
}

#include "Globals.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"

long gLevel = 1;
long gCurrentLevel = 1;
long availLevel = 1;
bool isHardMode = false;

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

namespace {
template <typename T> void deleteAndClear(T *&object) {
  delete object;
  object = nullptr;
}
}  // namespace

void deleteGameObjects() {
  deleteAndClear(cmiscObjects);
  deleteAndClear(monsters);
  deleteAndClear(bestiole);
  deleteAndClear(levelPtr);
}

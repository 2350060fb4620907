#include "LevelRun.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Globals.h"
#include "KGraphic.h"
#include "KKeyScript.h"
#include "KMiscTools.h"
#include "Preferences.h"
#include "Sounds.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

constexpr float kScreenWidth = 640.0f;

struct EndName {
  LevelEnd end;
  const char *name;
};
constexpr EndName kEndNames[] = {
    {LevelEnd::playing, "playing"},       {LevelEnd::exitDoor, "exit"},
    {LevelEnd::secretDoor, "secret"},     {LevelEnd::enigmoDoor, "enigmo"},
    {LevelEnd::bonusDeath, "bonus-death"}, {LevelEnd::gameOver, "game-over"},
};

}  // namespace

const char *levelEndName(LevelEnd end) {
  for (const EndName &e : kEndNames)
    if (e.end == end) return e.name;
  return "?";
}

bool parseLevelEnd(const std::string &name, LevelEnd &end) {
  for (const EndName &e : kEndNames)
    if (name == e.name) {
      end = e.end;
      return true;
    }
  return false;
}

bool LevelRun::openData(const std::string &dataFolder) {
  KMiscTools::setProgramFolder(std::filesystem::absolute(dataFolder).parent_path().string().c_str());
  KGraphic::setScreenSize(640, 480, 16);
  prefs = defaultPreferences();
  isCheatMode = false;
  isHardMode = false;
  const bool order = iniIndexTable.setIni(KMiscTools::makeFilePath("data\\levelsorder.ini"));
  const bool levels = iniReader.setIni(KMiscTools::makeFilePath("data\\levels.ini"));
  return order && levels;
}

LevelRun::~LevelRun() { release(); }

void LevelRun::release() {
  delete cmiscObjects;
  cmiscObjects = nullptr;
  delete monsters;
  monsters = nullptr;
  delete bestiole;
  bestiole = nullptr;
  delete levelPtr;
  levelPtr = nullptr;
  FreeSounds();
}

// As a game starts: the monster set, the hero, the level, the effects.
bool LevelRun::start(long position, char type) {
  release();
  std::srand(1);
  KKeyScript::reset();
  LoadSounds();
  position_ = position;
  type_ = type;
  frames_ = 0;
  end_ = LevelEnd::playing;
  monsters = new CMonster;
  bestiole = new CVorbley;
  bestiole->loadSurfaces();
  gLevel = position;
  levelPtr = new CLevel;
  const bool loaded = levelPtr->LoadLevel(position, type, true);
  cmiscObjects = new CMiscObjects;
  bestiole->ResetPos();
  cmiscObjects->setBitmaps(levelPtr->surf_blocs);
  cmiscObjects->resetFifty();
  return loaded;
}

// One pass of the game loop: the hero while it has lives (its answer moves
// the intro panel), the world, the monsters, the hero's drawing (a finished
// door ends the level), the effects, then the panel, which sets the goal.
void LevelRun::frame(const KKeySet &keys) {
  if (end_ != LevelEnd::playing || !levelPtr) return;
  KKeyScript::setHeld(keys);
  if (bestiole->getLifeCount() > 0) animateIntroPanel(bestiole->doInput());
  levelPtr->AnimateLevel();
  monsters->animate();
  monsters->display();
  bool levelEnds = false;
  const bool gameOver = bestiole->getLifeCount() <= 0;
  if (!gameOver) levelEnds = bestiole->displayVorbley();
  cmiscObjects->display();
  if (!gameOver) setDiamondGoal();
  ++frames_;
  if (levelEnds) endLevel();
  else if (gameOver) end_ = LevelEnd::gameOver;
}

void LevelRun::endLevel() {
  if (bestiole->isOnSecretDoor()) end_ = LevelEnd::secretDoor;
  else if (bestiole->isOnEnigmoDoor(true)) end_ = LevelEnd::enigmoDoor;
  else if (bestiole->_isDead) end_ = LevelEnd::bonusDeath;
  else end_ = LevelEnd::exitDoor;
}

// The intro panel's motion and its diamond goal, as the level's panel does
// them: the goal is set again in every frame the panel is on screen, so
// diamonds taken before it has left do not count. The game draws the panel
// too; a headless run needs only the goal, and the motion that decides when
// the goal stops being set.
void LevelRun::animateIntroPanel(bool sentAway) {
  CLevel &l = *levelPtr;
  if (!l.surf_panel || !l.surf_panel->hasSurface()) return;
  const float middle = (kScreenWidth - l.surf_panel->fimageWidth) / 2.0f;
  if (sentAway && l._panelPosX >= middle / 2.0f) l._sentAway = true;
  if (!l._sentAway) {
    if (l._panelPosX >= middle) {
      l._panelPosX = middle;
    } else {
      l._panelSpeedX -= 0.025f;
      if (l._panelSpeedX < 1.0f) l._panelSpeedX = 1.0f;
      l._panelPosX += l._panelSpeedX;
    }
  } else if (l._panelPosX < kScreenWidth) {
    l._panelSpeedX += 0.1f;
    l._panelPosX += l._panelSpeedX;
  }
}

void LevelRun::setDiamondGoal() {
  CLevel &l = *levelPtr;
  if (!l.surf_panel || !l.surf_panel->hasSurface() || l._panelPosX >= kScreenWidth) return;
  long goal = 1;
  if (l._levelType == 'S') goal = l._diamondCount * 5 / 100;
  else if (l._levelType != 'E') goal = l._diamondCount * l._diamondQuota / 100;
  l._diamondLeftToWin = goal < 1 ? 1 : goal;
}

bool LevelRun::heroOnCell() { return bestiole && bestiole->posX % 48 == 0 && bestiole->posY % 48 == 0; }
long LevelRun::heroCellX() { return bestiole ? bestiole->posX / 48 : 0; }
long LevelRun::heroCellY() { return bestiole ? bestiole->posY / 48 : 0; }

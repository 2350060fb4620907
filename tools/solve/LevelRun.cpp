/*
 * Sets up the game's globals for one map and advances them a frame at a time under given keys.
 * start() clears any earlier game before building the new one, and frame() then plays until an end
 * is known. That end comes either from the callback start() installs or from the frame's result
 * and game-over flag; afterwards frame() does nothing.
 */
#include "LevelRun.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Game.h"
#include "Globals.h"
#include "KGraphic.h"
#include "KKeyScript.h"
#include "KMiscTools.h"
#include "RandomState.h"
#include "Sounds.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

struct EndName {
  LevelEnd end;
  const char *name;
};
// Read in both directions by the two functions below; an end without a row here prints as "?" and
// cannot be parsed.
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
  // The parent is set because the paths below add the data folder themselves.
  KMiscTools::setProgramFolder(std::filesystem::absolute(dataFolder).parent_path().string().c_str());
  KGraphic::setScreenSize(640, 480, 16);
  // Both files are read before either result is tested, so one failing does not skip the other.
  const bool order = iniIndexTable.setIni(KMiscTools::makeFilePath("data\\levelsorder.ini"));
  const bool levels = iniReader.setIni(KMiscTools::makeFilePath("data\\levels.ini"));
  return order && levels;
}

LevelRun::~LevelRun() { release(); }

void LevelRun::release() {
  if (!levelPtr && !bestiole) return;
  endGame();
  FreeSounds();
}

// As a freshly started program starts a game on this map.
bool LevelRun::start(long position, char type) {
  release();
  resetGameState();
  // Must come before srand, which seeds whichever table is in use. own() acts only once, so srand
  // is what restarts the sequence on later runs.
  RandomState::own();
  std::srand(1);
  KKeyScript::reset();
  LoadSounds();
  position_ = position;
  type_ = type;
  frames_ = 0;
  end_ = LevelEnd::playing;
  frame_ = sGameFrame{};
  frame_.allowPause = false;
  // Called while playGameFrame runs, so end_ is already set when frame() looks at it.
  frame_.onLevelEnd = [this](ELevelEnd end) {
    end_ = end == ELevelEnd::secretDoor   ? LevelEnd::secretDoor
           : end == ELevelEnd::enigmoDoor ? LevelEnd::enigmoDoor
           : end == ELevelEnd::bonusDeath ? LevelEnd::bonusDeath
                                          : LevelEnd::exitDoor;
    return EFrameResult::stop;
  };
  return beginGame(position, type);
}

// One frame of the game's own loop; the level's end stops the run there.
void LevelRun::frame(const KKeySet &keys) {
  if (end_ != LevelEnd::playing || !levelPtr) return;
  KKeyScript::setHeld(keys);
  const EFrameResult result = playGameFrame(frame_);
  ++frames_;
  // An end set by the callback is kept; only a level still playing can become gameOver.
  if (end_ == LevelEnd::playing && (result == EFrameResult::leave || frame_.showGameOver))
    end_ = LevelEnd::gameOver;
}

// Positions are pixels, 48 to a cell: 96 is exactly cell 2, while 100 still counts as cell 2 but
// is not on it.
bool LevelRun::heroOnCell() { return bestiole && bestiole->posX % 48 == 0 && bestiole->posY % 48 == 0; }
long LevelRun::heroCellX() { return bestiole ? bestiole->posX / 48 : 0; }
long LevelRun::heroCellY() { return bestiole ? bestiole->posY / 48 : 0; }

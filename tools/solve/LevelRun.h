// LevelRun: one map played headless from a fresh game, frame by frame by the
// game's own frame function (the hero, the intro panel and its diamond goal,
// the world, the monsters, the drawing, the effects), which the game loop
// also runs. The end of the level stops the run in that frame.
//
// Rules that hold for it:
// - one run at a time: it owns the game's globals (levelPtr, monsters,
//   bestiole, cmiscObjects) from start() until it is destroyed;
// - the keys of a frame are the whole held set for that frame;
// - the game keeps a few counters in module statics (the level clock's
//   phase, the darker's return, the hero's bomb latch); a run is exact only
//   as the first one of its process, so a result that must match the game
//   is taken in a fresh process (see Verify).
#pragma once

#include "Game.h"
#include "KInput.h"

#include <string>

enum class LevelEnd {
  playing,
  exitDoor,    // left through the exit door
  secretDoor,  // entered a secret door
  enigmoDoor,  // entered the enigmo door with the key
  bonusDeath,  // died in a secret or enigmo level: the game moves on
  gameOver,    // the last life is gone
};

const char *levelEndName(LevelEnd end);
bool parseLevelEnd(const std::string &name, LevelEnd &end);

class LevelRun {
public:
  LevelRun() = default;
  ~LevelRun();
  LevelRun(const LevelRun &) = delete;
  LevelRun &operator=(const LevelRun &) = delete;

  // Points the game at a data folder and reads its index files.
  static bool openData(const std::string &dataFolder);

  // A new game on the map of this position and type, as the game starts one.
  bool start(long position, char type);
  void frame(const KKeySet &keys);

  LevelEnd end() const { return end_; }
  long frames() const { return frames_; }
  long position() const { return position_; }
  char type() const { return type_; }

  // The run's own counters, for a search that puts back a saved state.
  void restoreCounters(long frames, LevelEnd end) {
    frames_ = frames;
    end_ = end;
  }

  // The hero stands exactly on a cell (it may start a step).
  static bool heroOnCell();
  static long heroCellX();
  static long heroCellY();

private:
  void release();

  sGameFrame frame_;
  long position_ = 0;
  char type_ = 'L';
  long frames_ = 0;
  LevelEnd end_ = LevelEnd::playing;
};

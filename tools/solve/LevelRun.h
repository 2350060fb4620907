// LevelRun: one map played headless from a fresh game, frame by frame by the
// game's own frame function (the hero, the intro panel and its diamond goal,
// the world, the monsters, the drawing, the effects), which the game loop
// also runs. The end of the level stops the run in that frame.
//
// Rules that hold for it:
// - one run at a time: it owns the game's globals (levelPtr, monsters,
//   bestiole, cmiscObjects) from start() until it is destroyed;
// - start() begins as a freshly started program would (resetGameState, and
//   rand() seeded with 1), so a run plays the same whatever ran before it
//   in the process;
// - the keys of a frame are the whole held set for that frame.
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

  // The run's own state, for a search that puts back a saved one.
  struct sState {
    long frames = 0;
    LevelEnd end = LevelEnd::playing;
    bool showGameOver = false;  // the frame's game-over flag
  };
  sState state() const { return {frames_, end_, frame_.showGameOver}; }
  void restore(const sState &s) {
    frames_ = s.frames;
    end_ = s.end;
    frame_.showGameOver = s.showGameOver;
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

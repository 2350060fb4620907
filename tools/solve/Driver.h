// Driver: plays a move list on a LevelRun, choosing each frame's keys from
// the game's state (a step holds its arrow until the hero stands on the next
// cell, a goto plans the open way again after every cell), and records the
// frames of held keys it used: the replay of the solution.
//
// A move that cannot be done (a step that does not arrive, a goto with no
// way, a hero that dies) stops the drive with a message naming the move.
#pragma once

#include "LevelRun.h"
#include "Solution.h"

#include <string>
#include <vector>

struct KeyRun {
  KKeySet keys;
  long frames;
};

struct DriveResult {
  bool ok = false;
  std::string error;        // why not
  LevelEnd end = LevelEnd::playing;
  long frames = 0;
  long score = 0;
  long timeLeft = 0;
  std::vector<KeyRun> runs; // every frame's keys, merged into runs
};

class Driver {
public:
  static constexpr long kStepFrames = 120;  // a step that takes longer is stuck
  static constexpr long kEndFrames = 400;   // frames allowed after the last move
  static constexpr long kBombWait = 40;     // frames a bomb waits for its cell to be empty

  explicit Driver(LevelRun &run) : run_(run) {}

  // Takes the hero's lives now as the ones it must keep, and forgets the
  // frames recorded so far.
  void begin();

  // Plays the moves from the run's current state.
  DriveResult drive(const std::vector<Move> &moves, const std::string &name);

  // Drops a bomb on the hero's cell, waiting for a freshly dug cell to be
  // empty; false when there is no bomb or the cell will not take it.
  bool dropBomb();
  // One cell towards (dx, dy); false when it does not arrive.
  bool step(long dx, long dy);
  void hold(const KKeySet &keys, long frames);
  // The first cell of a shortest open way to (x, y), or false.
  static bool nextCellTowards(long x, long y, long &nx, long &ny);

  const std::vector<KeyRun> &runs() const { return runs_; }
  const std::string &error() const { return error_; }
  bool heroDied() const;
  void showGrid() const;

private:
  bool frame(const KKeySet &keys);
  bool play(const Move &move);

  LevelRun &run_;
  std::vector<KeyRun> runs_;
  std::string error_;
  long livesAtStart_ = 0;
};

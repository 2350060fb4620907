// Solution: a level's solution as a move list, the ".moves" files beside the
// level sources. Written by hand or by the search, it is the plan that the
// driver turns into the frames of held keys the game is played with.
//
//   ; comments run to the end of the line
//   level: 3 normal
//   end: exit 1234 560        (how it ends, at which frame, with what score;
//                             written by "solve record", checked by "solve check")
//   moves:
//   wait 60 R R D3 goto 12 5 bomb dig L
//
// Moves: L R U D (one cell; a number after it repeats it), goto X Y (walk
// the shortest open way to cell X, Y, planned again after every cell),
// wait N (N frames without a key), bomb (drop a bomb), dig L|R|U|D (eat the
// neighbour without moving, or push the rock there), show (print the grid
// to the standard error, for whoever writes a solution by hand).
#pragma once

#include "LevelRun.h"

#include <string>
#include <vector>

struct Move {
  enum class Kind { step, goTo, wait, bomb, dig, show };
  Kind kind = Kind::wait;
  long dx = 0, dy = 0;  // step, dig
  long count = 1;       // step repeats, wait frames
  long x = 0, y = 0;    // goto
  long line = 0;        // in the file, for messages
};

class Solution {
public:
  long position = 0;
  char type = 'L';
  std::vector<Move> moves;
  bool hasEnd = false;  // an expected outcome was recorded
  LevelEnd end = LevelEnd::playing;
  long endFrame = 0;
  long endScore = 0;

  // False with "name:line: message" in error.
  static bool parse(const std::string &name, const std::string &text, Solution &solution, std::string &error);
  // The text again, with the end line replaced by the given outcome.
  static std::string withEnd(const std::string &text, LevelEnd end, long frame, long score);
  static std::string moveName(const Move &move);
};

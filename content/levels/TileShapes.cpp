/*
 * Chooses a tile id from a cell's neighbours. Earth goes by the number and place of its open
 * sides, then by its corners; wall and trim go by whether they continue sideways, upwards or both,
 * and ignore the diagonals. The variety number only matters where several pictures fit.
 */
#include "TileShapes.h"

namespace {

enum class Run { alone, horizontal, vertical, mass };

Run runOf(const Around &a) {
  const bool horizontal = a.left || a.right;
  const bool vertical = a.up || a.down;
  if (horizontal && vertical) return Run::mass;
  if (horizontal) return Run::horizontal;
  if (vertical) return Run::vertical;
  return Run::alone;
}

// first, middle, last of a three-piece run.
long runPiece(bool continuesBefore, bool continuesAfter, long first, long middle, long last) {
  // The callers rule out a cell with no neighbour in the run, so the middle piece means both sides
  // continue.
  if (!continuesBefore && continuesAfter) return first;
  if (continuesBefore && !continuesAfter) return last;
  return middle;
}

}  // namespace

long TileShapes::earth(const Around &c, unsigned variety) {
  const bool up = !c.up, down = !c.down, left = !c.left, right = !c.right;  // open sides
  const int open = up + down + left + right;
  if (open == 4) return 133;
  if (open == 3) return (left && right) ? 149 : 134;
  if (open == 2) {
    if (up && down) return 134;
    if (left && right) return 149;
    // Opposite sides are dealt with above, so the two open sides meet at a corner here.
    if (up) return left ? 120 : 122;
    return left ? 152 : 154;
  }
  if (up) return 121;
  if (down) return 153;
  if (left) return 136;
  if (right) return 138;
  // All four sides are closed from here on; with several open diagonals the first in this order
  // wins.
  if (!c.upLeft) return 101;
  if (!c.upRight) return 102;
  if (!c.downLeft) return 117;
  if (!c.downRight) return 118;
  // Tested before the multiples of 3: variety 51 gives 150, 3 gives 1 and 4 gives 137.
  if (variety % 17 == 0) return 150;
  return variety % 3 == 0 ? 1 : 137;
}

long TileShapes::wall(const Around &j, unsigned variety) {
  switch (runOf(j)) {
  case Run::alone: return 27;
  case Run::horizontal: return runPiece(j.left, j.right, 20, 21, 22);
  case Run::vertical: return runPiece(j.up, j.down, 23, 24, 25);
  case Run::mass: break;
  }
  static const long blocks[] = {16, 17, 18, 19, 17, 19, 26, 16};
  return blocks[variety % 8];
}

long TileShapes::trim(const Around &j, unsigned variety) {
  switch (runOf(j)) {
  case Run::alone: return 27;
  case Run::horizontal: return runPiece(j.left, j.right, 123, 124, 125);
  case Run::vertical: return runPiece(j.up, j.down, 103, variety % 2 ? 135 : 119, 151);
  case Run::mass: break;
  }
  return 26;
}

// TileShapes: which of a block sheet's earth and wall variants a cell shows,
// from what its neighbours are. Every variant of a material behaves the same
// in the game (all earth ids are earth, all wall ids are walls); only the
// picture changes, so that earth has rounded edges where it meets open space
// and a one-cell wall reads as a beam or a column instead of a block.
//
// The variety number picks among equal variants (plain earth, earth with a
// find; the four wall blocks and the bricks); the same number always gives
// the same id.
#pragma once

struct Around {
  // Whether the neighbour on that side continues the material (or is
  // outside the level, which counts as solid).
  bool up = false, down = false, left = false, right = false;
  bool upLeft = false, upRight = false, downLeft = false, downRight = false;
};

class TileShapes {
public:
  // Earth: edges (120-122, 136-138, 152-154), notches (101, 102, 117, 118),
  // strips (134, 149), a lone lump (133) and plain earth (137, 1, 150).
  static long earth(const Around &closed, unsigned variety);
  // The main wall: blocks (16-19, 26), beams (20-22), columns (23-25) and
  // the ornate block (27) for a wall standing alone.
  static long wall(const Around &joined, unsigned variety);
  // The trim: ledges (123-125) and pillars (103, 119, 135, 151); a trim
  // mass is bricks (26) and a lone trim cell the ornate block (27).
  static long trim(const Around &joined, unsigned variety);
};

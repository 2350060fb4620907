// BlockSheet: a world's 48 x 48 block sheet (16 tiles a row, tile of id n at
// ((n mod 16) x 48, (n div 16) x 48)) and its 6 x 6 preview twin in the same
// id layout. Besides the tiles, every sheet carries the pieces the game cuts
// at fixed places: the eight compass frames at y 288-336 from x 384 (north,
// then clockwise), the key icon at (153, 484)-(180, 520) and the fifty-points
// sprite at (8, 500)-(31, 510); a piece wins over the tile it overlaps.
// Ids run to 172 and the pieces reach y 520, so the sheet is 11 rows high.
//
// Earth edge pieces, for maps that shape their earth (open = the side where
// the earth ends and the background shows):
//   120 121 122     top-left, top, top-right       (3 x 3 outer edges;
//   136 137 138     left, full, right               137 is plain earth)
//   152 153 154     bottom-left, bottom, bottom-right
//   101 102         inner corners: notch at top-left, top-right
//   117 118         notch at bottom-left, bottom-right
//   133 lone lump, 134 horizontal strip, 149 vertical strip, 150 earth with a find
// Walls: 16-19 blocks, 20-22 beam left/middle/right, 23-25 column top/middle/
// bottom, 26 small bricks, 27 ornate block, 28 the enigmo plate; in the trim
// material 103/119/135/151 a pillar top, middle, middle, bottom and 123-125 a
// ledge left, middle, right.
#pragma once

#include "Image.h"
#include "World.h"

class BlockSheet {
public:
  static constexpr long kTile = 48;
  static constexpr long kColumns = 16;
  static constexpr long kRows = 11;
  static constexpr long kWidth = kTile * kColumns;
  static constexpr long kHeight = kTile * kRows;
  static constexpr long kMiniTile = 6;

  static Image paint(const World &world);
  static Image preview(const World &world, const Image &sheet);
};

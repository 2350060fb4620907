// BackgroundSheet: a world's far layer, 32 x 32 tiles in a 640 x 512 sheet
// (20 tiles a row, 16 rows, tile of id n at ((n mod 20) x 32, (n div 20) x 32)).
// The picture wraps in both directions, so a background map that gives cell
// (x, y) the id (y mod 16) x 20 + (x mod 20) shows one seamless scene of any
// size. Darker and calmer than the blocks, so that play stays readable.
#pragma once

#include "Image.h"
#include "World.h"

class BackgroundSheet {
public:
  static constexpr long kTile = 32;
  static constexpr long kColumns = 20;
  static constexpr long kRows = 16;
  static constexpr long kWidth = kTile * kColumns;
  static constexpr long kHeight = kTile * kRows;

  static Image paint(const World &world);
};

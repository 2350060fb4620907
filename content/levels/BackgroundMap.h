// BackgroundMap: a world's far layer as a map of 32 x 32 tiles. The level
// view draws it at two thirds of the scroll and pins it (with a jump) once
// the view would run past its right or bottom edge, so a world's map must
// reach past the furthest view of its biggest level. The tile sheet wraps,
// so cell (x, y) holds tile (y mod 16) x 20 + (x mod 20) and any size shows
// one seamless scene.
#pragma once

#include "MapFile.h"

#include <string>
#include <vector>

class BackgroundMap {
public:
  static constexpr long kSheetColumns = 20;
  static constexpr long kSheetRows = 16;

  // Tiles across and down that a level of this many cells needs.
  static long widthFor(long levelColumns);
  static long heightFor(long levelRows);

  // The map's cells and header; the layer's blocs point into cells.
  static sLayer layer(long width, long height, const std::string &world, std::vector<sBloc> &cells);
  // "bkjungle.mapd"
  static std::string fileName(const std::string &world);
};

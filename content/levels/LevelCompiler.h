// LevelCompiler: a level source turned into the map the game reads - one
// block id per cell, and the layer record whose description holds the time
// limit (followed by the title) and whose sheet name chooses the world.
//
// The choice of variants (earth edges, wall beams, rock pictures,
// decorations) depends only on the source, so a source always compiles to
// the same bytes.
#pragma once

#include "LevelSource.h"
#include "MapFile.h"

#include <string>
#include <vector>

class LevelCompiler {
public:
  // Block ids row by row; -1 for an empty cell, as the map format has it.
  static std::vector<long> blockIds(const LevelSource &source);
  // The map's cells and header; the layer's blocs point into cells.
  static sLayer layer(const LevelSource &source, std::vector<sBloc> &cells);
  // "120 Title": the time limit first, so that the game reads it.
  static std::string description(const LevelSource &source);
  // "jungle.bmp"
  static std::string sheetName(const std::string &world);
};

// Legend: what each character of a level map written as text stands for -
// the level sources of levels/ (see levels/README.md) and the little maps
// the tests draw. One character is one cell of a kind (BlockCatalogue);
// characters outside the legend may be given a raw block id by a source's
// "define:" line.
#pragma once

#include "BlockCatalogue.h"

#include <optional>
#include <vector>

struct LegendEntry {
  char symbol;
  CellKind kind;
  const char *name;  // for messages and the documentation
};

class Legend {
public:
  static const std::vector<LegendEntry> &entries();
  // The kind of a fixed legend character, or nothing.
  static std::optional<CellKind> kindOf(char symbol);
  // Whether the character may be given a raw id by a define.
  static bool isDefinable(char symbol);
};

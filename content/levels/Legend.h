// Legend: what each character of a level source's grid stands for. One
// character is one cell; a kind names what the cell is, and the compiler
// turns the kind into a block id (walls and earth take the variant that fits
// their neighbours, see TileShapes). Characters outside the legend may be
// given a raw block id by a "define:" line of the source.
#pragma once

#include <optional>
#include <vector>

enum class CellKind {
  empty,
  earth,
  wall,            // the world's main wall material
  trim,            // the world's trim material: ledges and pillars
  explosableWall,  // opened by a blast
  plate,           // the enigmo plate: a wall that wants a rock on top
  secretDoor,
  exitDoor,
  enigmoDoor,
  key,
  compass,
  bomb,
  pill,
  extraLife,
  rock,
  diamond,
  lava,
  hero,
  sly,
  walker,
  bird,
  bat,
  darker,
  rat,
  decoration,      // passable, stops falling blocks; the picture is picked per cell
  raw,             // a block id given by a define
};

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

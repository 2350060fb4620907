/*
 * Translates the characters of a text map into cell kinds through one table, built on first use
 * and shared by all callers. kindOf scans that table from the top, and isDefinable relies on
 * kindOf so that a character with a fixed meaning cannot be given a second one.
 */
#include "Legend.h"

#include <cctype>

const std::vector<LegendEntry> &Legend::entries() {
  static const std::vector<LegendEntry> table = {
      {' ', CellKind::empty, "empty"},
      {':', CellKind::earth, "earth"},
      {'#', CellKind::wall, "wall"},
      {'=', CellKind::trim, "trim wall (ledge, pillar)"},
      {'x', CellKind::explosableWall, "explosable wall"},
      {'_', CellKind::plate, "enigmo plate"},
      {'S', CellKind::secretDoor, "secret door"},
      {'D', CellKind::exitDoor, "exit door"},
      {'E', CellKind::enigmoDoor, "enigmo door"},
      {'k', CellKind::key, "key"},
      {'c', CellKind::compass, "compass"},
      {'b', CellKind::bomb, "bomb"},
      {'p', CellKind::pill, "pill"},
      {'+', CellKind::extraLife, "extra life"},
      {'O', CellKind::rock, "rock"},
      {'*', CellKind::diamond, "diamond"},
      {'~', CellKind::lava, "lava source"},
      {'@', CellKind::hero, "hero start"},
      {'s', CellKind::sly, "sly"},
      {'g', CellKind::walker, "walker"},
      {'w', CellKind::bird, "bird"},
      {'v', CellKind::bat, "bat"},
      {'d', CellKind::darker, "darker"},
      {'r', CellKind::rat, "rat"},
      {'%', CellKind::decoration, "decoration"},
  };
  return table;
}

std::optional<CellKind> Legend::kindOf(char symbol) {
  for (const LegendEntry &e : entries())
    if (e.symbol == symbol) return e.kind;
  return std::nullopt;
}

bool Legend::isDefinable(char symbol) {
  // std::isgraph needs a value in the unsigned char range; a negative plain char passed directly
  // would be undefined behaviour.
  const auto c = static_cast<unsigned char>(symbol);
  // isgraph rejects spaces and control characters. 'Q' is definable, '#' is not because it already
  // means a wall.
  return std::isgraph(c) && !kindOf(symbol);
}

// The catalogue and the legend agree with themselves: what the compiler and
// the tests write for a kind is read back by the game as that kind, and every
// kind can be drawn in map text.
#include "BlockCatalogue.h"
#include "Legend.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

constexpr CellKind kEveryKind[] = {
    CellKind::empty,     CellKind::earth,      CellKind::wall,      CellKind::trim,
    CellKind::explosableWall, CellKind::plate, CellKind::secretDoor, CellKind::exitDoor,
    CellKind::enigmoDoor, CellKind::key,       CellKind::compass,   CellKind::bomb,
    CellKind::pill,      CellKind::extraLife,  CellKind::rock,      CellKind::diamond,
    CellKind::lava,      CellKind::hero,       CellKind::sly,       CellKind::walker,
    CellKind::bird,      CellKind::bat,        CellKind::darker,    CellKind::rat,
    CellKind::decoration,
};

TEST(BlockCatalogue, ThePlainIdOfEveryKindReadsBackAsThatKind) {
  for (CellKind kind : kEveryKind) {
    SCOPED_TRACE("plain id " + std::to_string(BlockCatalogue::plainId(kind)));
    EXPECT_EQ(BlockCatalogue::kindOf(BlockCatalogue::plainId(kind)), kind);
  }
  // The tiles the compiler picks for decorations must not carry behaviour.
  for (long id : BlockCatalogue::decorationTiles()) {
    SCOPED_TRACE("decoration tile " + std::to_string(id));
    EXPECT_EQ(BlockCatalogue::kindOf(id), CellKind::decoration);
  }
}

TEST(Legend, HasOneCharacterForEveryKind) {
  std::set<char> symbols;
  for (CellKind kind : kEveryKind) {
    int found = 0;
    for (const LegendEntry &e : Legend::entries())
      if (e.kind == kind) ++found;
    EXPECT_EQ(found, 1) << "kind of plain id " << BlockCatalogue::plainId(kind);
  }
  for (const LegendEntry &e : Legend::entries()) {
    EXPECT_TRUE(symbols.insert(e.symbol).second) << "'" << e.symbol << "' twice";
    EXPECT_NE(e.kind, CellKind::raw);
    EXPECT_FALSE(Legend::isDefinable(e.symbol));
  }
  EXPECT_EQ(Legend::entries().size(), std::size(kEveryKind));
}

}  // namespace

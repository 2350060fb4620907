// Compiling sources: the variant each earth and wall cell takes from its
// neighbours, and every legend character as the game's level builds it.
#include "LevelCompiler.h"

#include "game/LevelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Fills the fields directly and skips LevelSource::parse, so a case can use grids as small as 2 by
// 1 cells and leave out the hero. The type is not set here, and neither are the defines, which a
// test adds to the returned source when it needs them.
LevelSource sourceOf(const std::vector<std::string> &rows, const std::string &world = "jungle") {
  LevelSource s;
  s.world = world;
  s.position = 1;
  s.time = 150;
  s.title = "Test";
  s.rows = rows;
  return s;
}

// The ids come back row by row, so cell (x, y) sits at y * width + x: in a grid 4 cells wide, cell
// (1, 2) is entry 2 * 4 + 1 = 9. Both coordinates count from 0 and must lie inside the grid, as
// nothing checks them here.
long idAt(const std::vector<std::string> &rows, long x, long y) {
  const LevelSource s = sourceOf(rows);
  return LevelCompiler::blockIds(s)[static_cast<size_t>(y * s.width() + x)];
}

// The name also becomes the test's name in gtest, so it must be unique in the list and hold only
// letters, digits and underscores.
struct ShapeCase {
  const char *name;
  std::vector<std::string> rows;
  long x, y;
  // More than one id is listed where the compiler may pick among equal-looking variants; a cell
  // whose shape settles its tile lists just one.
  std::vector<long> ids;  // any of these
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ShapeCase.
// Without it a failure would show the bytes of the struct.
void PrintTo(const ShapeCase &c, std::ostream *os) { *os << c.name; }

class TileShapeChoice : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TileShapeChoice, FollowsTheNeighbours) {
  const ShapeCase &c = GetParam();
  const long id = idAt(c.rows, c.x, c.y);
  EXPECT_NE(std::find(c.ids.begin(), c.ids.end(), id), c.ids.end()) << "got id " << id;
}

// Accepted for earth with no open side. The test does not care which one is picked.
const std::vector<long> kPlainEarth = {1, 137, 150};
// Accepted for a wall inside a mass. Id 26 is in this list and is also the one answer for a mass
// of trim.
const std::vector<long> kWallBlocks = {16, 17, 18, 19, 26};

// Each case checks a single cell, and the blank border in many maps matters: outside the grid
// counts as closed, so the earth in ": " is open only to its right and gets 138. A mass of walls
// closes earth too, but a beam one cell thick does not: earth under "###" gets 121, the same top
// edge as earth under empty cells. In the notch cases all four direct neighbours are earth and a
// single diagonal is empty, which alone turns plain earth into 101 or 118.
INSTANTIATE_TEST_SUITE_P(
    Cases, TileShapeChoice,
    ::testing::Values(
        ShapeCase{"LoneEarthIsALump", {"   ", " : ", "   "}, 1, 1, {133}},
        ShapeCase{"EarthRowIsAStrip", {"     ", " ::: ", "     "}, 2, 1, {134}},
        ShapeCase{"EarthColumnIsAStrip", {"   ", " : ", " : ", " : ", "   "}, 1, 2, {149}},
        ShapeCase{"EarthEndOfARowIsAStrip", {"     ", " ::: ", "     "}, 1, 1, {134}},
        ShapeCase{"TopLeftCorner", {"    ", " :: ", " :: ", "    "}, 1, 1, {120}},
        ShapeCase{"BottomRightCorner", {"    ", " :: ", " :: ", "    "}, 2, 2, {154}},
        ShapeCase{"TopEdge", {"     ", " ::: ", " ::: ", "     "}, 2, 1, {121}},
        ShapeCase{"LeftEdge", {"    ", " :: ", " :: ", " :: ", "    "}, 1, 2, {136}},
        ShapeCase{"NotchTowardsAnOpenDiagonal", {" ::", ":::", ":::"}, 1, 1, {101}},
        ShapeCase{"NotchBottomRight", {":::", ":::", ":: "}, 1, 1, {118}},
        ShapeCase{"EarthMeetsFullWallsWithoutEdges", {"###", "#:#", "###"}, 1, 1, kPlainEarth},
        ShapeCase{"EarthAtTheLevelsEdgeIsClosedThere", {": "}, 0, 0, {138}},
        ShapeCase{"EarthOpensTowardsADiamond", {":::", ":*:", ":::"}, 1, 0, {153}},
        ShapeCase{"EarthOpensTowardsABeam", {"     ", " ### ", " ::: ", " ::: ", "     "}, 2, 2, {121}},
        ShapeCase{"BeamLeftEnd", {"     ", " ### ", "     "}, 1, 1, {20}},
        ShapeCase{"BeamMiddle", {"     ", " ### ", "     "}, 2, 1, {21}},
        ShapeCase{"BeamRightEnd", {"     ", " ### ", "     "}, 3, 1, {22}},
        ShapeCase{"ColumnTop", {"   ", " # ", " # ", " # ", "   "}, 1, 1, {23}},
        ShapeCase{"ColumnMiddle", {"   ", " # ", " # ", " # ", "   "}, 1, 2, {24}},
        ShapeCase{"ColumnBottom", {"   ", " # ", " # ", " # ", "   "}, 1, 3, {25}},
        ShapeCase{"WallStandingAlone", {"   ", " # ", "   "}, 1, 1, {27}},
        ShapeCase{"WallMass", {"    ", " ## ", " ## ", "    "}, 1, 1, kWallBlocks},
        ShapeCase{"TheEdgeOfTheLevelIsAMass", {"#  ", "   "}, 0, 0, kWallBlocks},
        ShapeCase{"WallJoinsAnExplosableWall", {"     ", " #x  ", "     "}, 1, 1, {20}},
        ShapeCase{"LedgeGrowsOutOfAWall", {"     ", " #== ", "     "}, 2, 1, {124}},
        ShapeCase{"LedgeEnd", {"     ", " #== ", "     "}, 3, 1, {125}},
        ShapeCase{"PillarTop", {"   ", " = ", " = ", " = ", "   "}, 1, 1, {103}},
        ShapeCase{"PillarMiddle", {"   ", " = ", " = ", " = ", "   "}, 1, 2, {119, 135}},
        ShapeCase{"PillarBottom", {"   ", " = ", " = ", " = ", "   "}, 1, 3, {151}},
        ShapeCase{"TrimMassIsBricks", {"    ", " == ", " == ", "    "}, 1, 1, {26}}),
    [](const ::testing::TestParamInfo<ShapeCase> &param) { return std::string(param.param.name); });

// The 400 rocks are enough to show the spread without fixing which rock gets which id.
TEST(LevelCompiler, RocksAndDecorationsVaryWithinTheirRange) {
  // A rock drawn as id 47 would show the next tile for a frame when it
  // starts to fall: no rock gets it.
  const LevelSource rocks = sourceOf(std::vector<std::string>(20, std::string(20, 'O')));
  std::vector<long> seen;
  for (long id : LevelCompiler::blockIds(rocks)) {
    EXPECT_GE(id, 32);
    EXPECT_LE(id, 46);
    seen.push_back(id);
  }
  // std::unique drops only neighbouring duplicates, hence the sort. The distance to its result is
  // the number of different ids: 15 are possible from 32 to 46, and at least 9 must turn up.
  std::sort(seen.begin(), seen.end());
  EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 8);

  // Decorations are checked against the catalogue's own list and not a range, so a tile added to
  // that list needs no change here.
  const auto &deco = BlockCatalogue::decorationTiles();
  for (long id : LevelCompiler::blockIds(sourceOf(std::vector<std::string>(10, std::string(10, '%')))))
    EXPECT_NE(std::find(deco.begin(), deco.end(), id), deco.end()) << id;
}

TEST(LevelCompiler, DefinedCharactersKeepTheirId) {
  // In this one-row map the defined cell is at the level's left edge and the earth has it as its
  // left neighbour.
  LevelSource s = sourceOf({"Q: "});
  s.defines['Q'] = 117;
  EXPECT_EQ(LevelCompiler::blockIds(s)[0], 117);
  // Earth meets defined earth without an edge: only its right side is open.
  EXPECT_EQ(LevelCompiler::blockIds(s)[1], 138);
}

// Every legend character, placed in a small walled level, as the game builds
// its cell.
class LegendInTheGame : public test::LevelFixture {
public:
  // The symbol goes to (1, 1) and the hero to (3, 2), unless the symbol is the hero itself, so the
  // level has exactly one start. A failed ASSERT leaves only this method: the calling test goes
  // on.
  void build(char symbol) {
    std::vector<std::string> rows = {"#####", "#   #", "#   #", "#####"};
    rows[1][1] = symbol;
    if (symbol != '@') rows[2][3] = '@';
    const LevelSource s = sourceOf(rows);
    std::vector<sBloc> cells;
    for (long id : LevelCompiler::blockIds(s)) cells.push_back(sBloc{false, id, 0});
    // The number 1 and the letter 'L' must match those given to LoadLevel below, which looks the
    // level up by them.
    data->addLevelIds(1, 'L', s.width(), s.height(), cells, LevelCompiler::description(s),
                      LevelCompiler::sheetName(s.world));
    ASSERT_TRUE(level().LoadLevel(1, 'L', true));
  }
  // Gives the kind of the first living monster. Since build places one symbol besides the hero,
  // that is the monster the symbol made; 0 stands for none, which works because the kinds in the
  // table start at 1.
  long monsterKindSpawned() {
    for (const sMonster &m : monsters->monsters)
      if (m.alive) return m.type;
    return 0;
  }
};

TEST_F(LegendInTheGame, EveryCharacterBuildsItsCatalogueCell) {
  struct Expect {
    char symbol;
    long type;
    long eatWhat;
    bool passable;
    bool explosable;
    long monster;  // kind spawned, 0 none
  };
  const Expect table[] = {
      {' ', kTypeNone, kItemNone, true, false, 0},    {':', kTypeNone, kItemEarth, true, false, 0},
      {'#', kTypeNone, kItemNone, false, false, 0},   {'=', kTypeNone, kItemNone, false, false, 0},
      {'x', kTypeNone, kItemNone, false, true, 0},    {'_', kTypeNone, kItemNone, false, false, 0},
      {'S', kTypeSecretDoor, kItemNone, true, false, 0}, {'D', kTypeExitDoor, kItemNone, true, false, 0},
      {'E', kTypeEnigmoDoor, kItemNone, true, false, 0}, {'k', kTypeKey, kItemKey, true, false, 0},
      {'c', kTypeNone, kItemCompass, true, false, 0}, {'b', kTypeNone, kItemBomb, true, false, 0},
      {'p', kTypeNone, kItemPill, true, false, 0},    {'+', kTypeNone, kItemLife, true, false, 0},
      {'O', kTypeRock, kItemRock, false, false, 0},   {'*', kTypeDiamond, kItemDiamond, true, false, 0},
      {'~', kTypeLava, kItemNone, false, false, 0},   {'@', kTypeNone, kItemNone, true, false, 0},
      {'s', kTypeNone, kItemNone, true, false, 1},    {'g', kTypeNone, kItemNone, true, false, 2},
      {'w', kTypeNone, kItemNone, true, false, 3},    {'v', kTypeNone, kItemNone, true, false, 4},
      {'d', kTypeNone, kItemNone, true, false, 5},    {'r', kTypeNone, kItemNone, true, false, 6},
      {'%', kTypeNone, kItemNone, true, false, 0},
  };
  // A character added to the legend without a row here fails at once. Only the sizes are compared,
  // so a row for a wrong character has to show up in the checks below.
  ASSERT_EQ(std::size(table), Legend::entries().size());
  for (const Expect &e : table) {
    // Names the character in each failure, as all rows share the same EXPECT lines.
    SCOPED_TRACE(std::string("character '") + e.symbol + "'");
    build(e.symbol);
    // The reference points into the loaded level, so it must not be used after FreeLevel at the
    // end of the round.
    const sSuperBloc &c = cell(1, 1);
    EXPECT_EQ(c.type, e.type);
    EXPECT_EQ(c.eatWhat, e.eatWhat);
    EXPECT_EQ(c.passable, e.passable);
    EXPECT_EQ(c.explosable, e.explosable);
    EXPECT_EQ(monsterKindSpawned(), e.monster);
    EXPECT_EQ(level()._diamondCount, e.symbol == '*' ? 1 : 0);
    if (e.symbol == '@') {
      // Cells are 48 pixels wide, so column 1 starts at 48. The usual hero cell in column 3 would
      // give 144.
      EXPECT_EQ(bestiole->startX, 48.0f);
    }
    if (e.symbol == '%') {
      // The decoration tile varies, so the test asks only that the cell is not empty.
      EXPECT_NE(c.id, 0);
    }
    if (e.symbol == '_') {
      EXPECT_EQ(c.id, 28);  // the plate the enigmo check looks for
    }
    // Frees the level before the next round loads another under the same number and type.
    level().FreeLevel();
  }
}

// Both values start in sourceOf, 150 as the time and "jungle" as the default world, and reach the
// game only through the description and sheet name that build hands over.
TEST_F(LegendInTheGame, TheGameReadsTheTimeLimitAndTheWorld) {
  build(' ');
  EXPECT_EQ(level()._normalTime, 150);
  EXPECT_EQ(level()._backgroundID, 1);
}

}  // namespace

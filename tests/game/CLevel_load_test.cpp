/*
 * Tests how a level is loaded, refused and freed, using map, order and picture files written by
 * the fixture. A test first puts files in place through data, then calls LoadLevel directly or
 * through load, and finally reads the fields of the one object that level() returns. Because that
 * object is reused, several tests load a good level first and then check what a failed load or
 * FreeLevel clears and what it keeps. Parameterised suites cover broken map bytes, time limits and
 * the pictures chosen for a world.
 */
#include "LevelFixture.h"

#include <cstring>
#include <string>

namespace {

using test::LevelFixture;

// Five columns by three rows, so 15 cells; the star sits at column 3 of row 1.
const std::vector<std::string> kSmall = {
    "#####",
    "#@ *#",
    "#####",
};

// Lets a test compare the tail of a file name whatever directory precedes it. A text no longer
// than n comes back whole, because size() - n would wrap around for a shorter one. The text must
// not be null.
std::string endOf(const char *text, size_t n) {
  const std::string s(text);
  return s.size() <= n ? s : s.substr(s.size() - n);
}

class LevelLoading : public LevelFixture {
protected:
  // Position n's map is n + 2 cells wide, so a loaded level tells which one it is.
  void addWideMap(long number, char type) {
    // The width follows the level number that the order file points to: position 3 ordered to
    // number 7 gives 9 cells. Adding 2 keeps the row non-empty for number 0.
    const std::string row(static_cast<size_t>(number + 2), '#');
    data->addLevel(number, type, {row, row});
  }
  // Checks sizes and storage together, so a level cannot pass with zero counts and a grid still
  // attached. It proves most when a good level was loaded before.
  void expectEmptyLevel() {
    EXPECT_EQ(level()._blocXCount, 0);
    EXPECT_EQ(level()._blocYCount, 0);
    EXPECT_EQ(level()._blocTotal, 0);
    EXPECT_EQ(level().superBlocsPtr, nullptr);
    EXPECT_EQ(level().layerStorage.blocs, nullptr);
  }
};

TEST_F(LevelLoading, FindsTheMapThroughBothIndexFiles) {
  addWideMap(7, 'L');
  addWideMap(7, 'S');
  addWideMap(9, 'E');
  data->setOrder(3, 7);
  data->setOrder(4, 9);
  ASSERT_TRUE(level().LoadLevel(3, 'L', false));
  EXPECT_EQ(level()._blocXCount, 9);
  // The L and S maps of number 7 are equally wide, so the width cannot tell them apart and the
  // type is checked as well.
  ASSERT_TRUE(level().LoadLevel(3, 'S', false));
  EXPECT_EQ(level()._blocXCount, 9);
  EXPECT_EQ(level().getLevelType(), 'S');
  ASSERT_TRUE(level().LoadLevel(4, 'E', false));
  EXPECT_EQ(level()._blocXCount, 11);
  // A position missing from the order file plays level number 0.
  addWideMap(0, 'L');
  ASSERT_TRUE(level().LoadLevel(55, 'L', false));
  EXPECT_EQ(level()._blocXCount, 2);
}

TEST_F(LevelLoading, LoadsCellsAndAnEmptyGridWithoutGraphics) {
  data->addLevel(1, 'L', kSmall);
  ASSERT_TRUE(level().LoadLevel(1, 'L', false));
  EXPECT_EQ(level()._blocXCount, 5);
  EXPECT_EQ(level()._blocYCount, 3);
  EXPECT_EQ(level()._blocTotal, 15);
  // Cells are stored row by row: row 1 times 5 columns plus column 3 is index 8, the star of
  // kSmall.
  EXPECT_EQ(level().layerStorage.blocs[1 * 5 + 3].id, 48);
  ASSERT_NE(level().superBlocsPtr, nullptr);
  EXPECT_EQ(cell(3, 1).id, 0);  // allocated, not built
  EXPECT_EQ(level().surf_blocs, nullptr);
  EXPECT_EQ(level()._backgroundID, 0);
}

TEST_F(LevelLoading, MissingMapFailsSilentlyAndLeavesAnEmptyLevel) {
  // The good load gives the level counts and grids, so the emptiness checked below has to come
  // from the failed load.
  load(kSmall);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(level().LoadLevel(2, 'L', true));  // no map key for L2
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  expectEmptyLevel();
  EXPECT_EQ(level().getLevelType(), 'L');
}

struct BrokenFile {
  // Also becomes the test name suffix, so it must be unique and made of letters, digits or
  // underscores.
  const char *what;
  std::string bytes;
};

// GoogleTest finds this by argument type and would otherwise dump the struct's raw bytes.
void PrintTo(const BrokenFile &c, std::ostream *os) { *os << c.what; }

// Builds a map file image: an 816-byte header, zero except for three fields, then 12 zero bytes
// per cell. The cell count is separate from the two dimensions so that a file can promise more
// cells than it holds.
std::string mapBytes(long xCount, long yCount, size_t cells, uint32_t identifier) {
  std::string b(816 + 12 * cells, '\0');
  // Stores the lowest byte first whatever the host's byte order: 3 becomes 03 00 00 00.
  auto put32 = [&b](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
  };
  put32(0, identifier);
  // Going through int32_t keeps the two's complement pattern of a negative size: -4 is stored as
  // FC FF FF FF.
  put32(264, static_cast<uint32_t>(static_cast<int32_t>(xCount)));
  put32(268, static_cast<uint32_t>(static_cast<int32_t>(yCount)));
  return b;
}

class BrokenMap : public LevelLoading, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenMap, IsRefusedWithTheMessageAndLeavesAnEmptyLevel) {
  load(kSmall);
  test::writeFile(data->path("maps/L1.mapd"), GetParam().bytes);
  // Both fields start with values the load must change, so the checks at the end cannot pass by
  // leftover state.
  level()._levelType = 'E';
  level()._gotSolved = true;
  // Capturing starts after the good load, so the exact comparison below sees just the output of
  // the refused one.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(level().LoadLevel(1, 'L', true));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), ": this is not a maped file\n");
  expectEmptyLevel();
  // The type and the result are set even by a failed load.
  EXPECT_EQ(level().getLevelType(), 'L');
  EXPECT_FALSE(level().gotSolved());
}

// "identifier" has a matching size, 816 + 4 * 12 = 864 bytes, and just a wrong identifier. "short"
// ends before the four identifier bytes do. "huge" declares 4,000,000 cells and holds none, and
// "cut" declares 9 cells but carries 5, or 60 of 108 bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenMap,
    ::testing::Values(BrokenFile{"identifier", mapBytes(2, 2, 4, 0x12345678)},
                      BrokenFile{"short", std::string("dpa")},
                      BrokenFile{"negative", mapBytes(-4, 2, 8, MapFile::kIdentifier)},
                      BrokenFile{"huge", mapBytes(2000, 2000, 0, MapFile::kIdentifier)},
                      BrokenFile{"cut", mapBytes(3, 3, 5, MapFile::kIdentifier)}),
    [](const auto &param) { return std::string(param.param.what); });

struct TimeCase {
  const char *description;
  long normalTime;
  long timeLeft;
};

// The quotes keep the empty description visible in a failure message.
void PrintTo(const TimeCase &c, std::ostream *os) { *os << '"' << c.description << '"'; }

class TimeLimit : public LevelLoading, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeLimit, ComesFromTheDescription) {
  load(kSmall, 'L', GetParam().description);
  EXPECT_EQ(level()._normalTime, GetParam().normalTime);
  EXPECT_EQ(level().getTimeLeft(), GetParam().timeLeft);
}

// Limits from 50 to 1000 inclusive are accepted; anything else, including text without a number or
// one too large to represent, gives 400. Leading spaces, a plus sign and trailing words are
// tolerated. The time left stops at 999, so 1000 is kept as the limit but starts the countdown at
// 999.
INSTANTIATE_TEST_SUITE_P(Texts, TimeLimit,
                         ::testing::Values(TimeCase{"49", 400, 400}, TimeCase{"50", 50, 50},
                                           TimeCase{"1000", 1000, 999},
                                           TimeCase{"1001", 400, 400}, TimeCase{"", 400, 400},
                                           TimeCase{"soon", 400, 400},
                                           TimeCase{"120 seconds", 120, 120},
                                           TimeCase{"  +75", 75, 75},
                                           TimeCase{"-300", 400, 400},
                                           TimeCase{"99999999999999999999999", 400, 400}));

struct WorldCase {
  const char *sheet;
  char type;
  // Zero stands for a sheet that matches no known world.
  long world;
  const char *panel;       // file name ends
  const char *background;
  const char *blocks;
  long backMapWidth;       // of the background map loaded
};

void PrintTo(const WorldCase &c, std::ostream *os) { *os << c.sheet << " type " << c.type; }

class WorldChoice : public LevelLoading, public ::testing::WithParamInterface<WorldCase> {};

TEST_P(WorldChoice, PicksPicturesPanelAndBackgroundMap) {
  const WorldCase &c = GetParam();
  data->writeWorld("ice");
  // The ice background map differs from the jungle one by its width.
  std::vector<sBloc> tiles(7 * 2, sBloc{false, 1, 0});
  test::writeMapIds(data->path("maps/bkice.mapd"), 7, 2, tiles, "", "");
  testing::internal::CaptureStderr();
  load(kSmall, c.type, "400", c.sheet);
  const std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_EQ(level()._backgroundID, c.world);
  EXPECT_EQ(endOf(level().surf_panel->_filename, std::strlen(c.panel)), c.panel);
  EXPECT_EQ(endOf(level().surf_fond->_filename, std::strlen(c.background)), c.background);
  EXPECT_EQ(endOf(level().surf_blocs->_filename, std::strlen(c.blocks)), c.blocks);
  EXPECT_EQ(level()._backblocXCount, c.backMapWidth);
  EXPECT_EQ(level()._backblocWidth, 32);
  if (c.world == 0) {
    EXPECT_NE(messages.find("unhandled bitmap case: no skin for this world, missing graphics !"),
              std::string::npos);
  }
  // The panel waits just off the left edge.
  EXPECT_FLOAT_EQ(level()._panelPosX, c.type != 'L' ? -8.0f : -100.0f);
  EXPECT_FLOAT_EQ(level()._panelSpeedX, 8.0f);
}

// The sheet name is matched without regard to case. The type picks the panel for E and S, while L
// takes the world's own. An unknown sheet such as lava.bmp keeps its own blocks but borrows the
// jungle panel, background and background map.
INSTANTIATE_TEST_SUITE_P(
    Worlds, WorldChoice,
    ::testing::Values(
        WorldCase{"jungle.bmp", 'L', 1, "niveaux/junglepanel.bmp", "niveaux/jungleback.bmp",
                  "niveaux/jungle.bmp", 4},
        WorldCase{"Jungle.BMP", 'L', 1, "niveaux/junglepanel.bmp", "niveaux/jungleback.bmp",
                  "niveaux/jungle.bmp", 4},
        WorldCase{"ice.bmp", 'E', 6, "niveaux/puzzle.bmp", "niveaux/iceback.bmp",
                  "niveaux/ice.bmp", 7},
        WorldCase{"ice.bmp", 'S', 6, "niveaux/hidden.bmp", "niveaux/iceback.bmp",
                  "niveaux/ice.bmp", 7},
        WorldCase{"lava.bmp", 'L', 0, "niveaux/junglepanel.bmp", "niveaux/jungleback.bmp",
                  "niveaux/lava.bmp", 4}));

TEST_F(LevelLoading, BuildsTheBackgroundGridFromItsSheet) {
  load(kSmall);
  // Jungle background tiles: a 64-pixel sheet holds 2 tiles per row.
  ASSERT_EQ(level()._backblocTotal, 12);
  // With 2 tiles per row, tile 3 falls in column 1 (3 % 2) and row 1 (3 / 2), so its 32-pixel
  // square runs from (32, 32) to (64, 64).
  const sSuperBloc &tile3 = level().backLevelPtr[3];
  EXPECT_FLOAT_EQ(tile3.x1, 32);
  EXPECT_FLOAT_EQ(tile3.y1, 32);
  EXPECT_FLOAT_EQ(tile3.x2, 64);
  EXPECT_FLOAT_EQ(tile3.y2, 64);
  EXPECT_EQ(level().layerBackScroll.blocs[3].id, 3);
}

TEST_F(LevelLoading, BrokenBackgroundMapLeavesNoBackground) {
  // The size fits 4 by 3 cells, so the zero identifier alone causes the refusal.
  test::writeFile(data->path("maps/bkjungle.mapd"), mapBytes(4, 3, 12, 0));
  testing::internal::CaptureStderr();
  load(kSmall);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), ": background map is not a maped file\n");
  EXPECT_EQ(level().backLevelPtr, nullptr);
  EXPECT_EQ(level().layerBackScroll.blocs, nullptr);
  EXPECT_EQ(level()._backblocTotal, 0);
  EXPECT_EQ(level()._blocTotal, 15);  // the level itself is fine
}

TEST_F(LevelLoading, FreeLevelKeepsWhatTheTallyReads) {
  load(kSmall, 'E', "300");
  // These values differ from what loading set, such as 123 against the 300 of the description, so
  // a reset inside FreeLevel would show.
  level()._gotSolved = true;
  level()._diamondLeftToWin = -2;
  level()._timeLeft = 123;
  level().FreeLevel();
  EXPECT_EQ(level().getLevelType(), 'E');
  EXPECT_TRUE(level().gotSolved());
  EXPECT_EQ(level().getTimeLeft(), 123);
  EXPECT_EQ(level().getLeftDiamond(), -2);
  expectEmptyLevel();
  EXPECT_EQ(level()._backgroundID, 0);
  EXPECT_EQ(level().surf_blocs, nullptr);
  EXPECT_EQ(level().surf_fond, nullptr);
  EXPECT_EQ(level().backLevelPtr, nullptr);
  EXPECT_NE(level().surf_panel, nullptr);  // the intro panel stays
  // The next load goes into the same object.
  load(kSmall);
  // The solved flag survives FreeLevel but not the next load, so it has to be read in between.
  EXPECT_FALSE(level().gotSolved());
  EXPECT_EQ(level()._blocTotal, 15);
}

TEST_F(LevelLoading, BonusLevelsAreSecretAndEnigmo) {
  // The element type is deduced from the first pair, and the other two braces convert to it.
  for (const auto &[type, secret] : {std::pair{'L', false}, {'S', true}, {'E', true}}) {
    load(kSmall, type);
    EXPECT_EQ(level().isSecretLevel(), secret) << type;
  }
}

TEST_F(LevelLoading, ConstructionLoadsTheWorldIndependentPictures) {
  const CLevel &l = level();
  EXPECT_EQ(l._blocWidth, 48);
  EXPECT_EQ(l._screenWidth, 640);
  EXPECT_EQ(l._screenHeight, 405);
  EXPECT_EQ(l._diamondQuota, 78);
  EXPECT_EQ(l.oldVorbleyPosX, -1);
  for (const KGraphic *picture : {l.surf_grignote, l.surf_grignbuffer, l.surf_lavemask, l.surf_bomb})
    ASSERT_TRUE(picture && picture->hasSurface());
  // 18 is the length of the expected ending and must change with it.
  EXPECT_EQ(endOf(l.surf_lavemask->_filename, 18), "perso/lavemask.bmp");
  EXPECT_NE(l.numbersText, nullptr);
}

}  // namespace

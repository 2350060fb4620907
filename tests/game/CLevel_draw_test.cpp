// The scrolled view: the camera arithmetic, the background layer, and what
// the blocks look like on screen.
#include "ActorFixture.h"

#include "Preferences.h"

#include <string>
#include <vector>

namespace {

TEST(LevelView, TheCameraIsLockedOnTheHeroAndStopsAtTheEdges) {
  struct Case {
    long hero, cells, view, home;
    long first, end, offset, heroScreen, scroll;
  };
  for (const Case &c : {
           // across (640 wide, the hero at 288 away from the edges)
           Case{1000, 50, 640, 288, 14, 29, 40, 288, 712},
           Case{1001, 50, 640, 288, 14, 29, 41, 288, 713},
           Case{100, 50, 640, 288, 0, 15, 0, 100, 0},
           Case{2300, 50, 640, 288, 36, 50, 32, 540, 1760},
           Case{0, 14, 640, 288, 0, 14, 0, 0, 0},
           Case{624, 14, 640, 288, 0, 14, 32, 592, 32},
           // down (405 high, the hero at 192)
           Case{1000, 50, 405, 192, 16, 26, 40, 192, 808},
           Case{900, 20, 405, 192, 11, 20, 27, 345, 555},
           Case{40, 9, 405, 192, 0, 9, 0, 40, 0},
           Case{384, 9, 405, 192, 0, 9, 27, 357, 27},
           // smaller than the view: centred, with a margin on both sides
           Case{96, 10, 640, 288, 0, 10, -80, 176, -80},
           Case{48, 5, 405, 192, 0, 5, -82, 130, -82},
       }) {
    const sViewAxis a = CLevel::viewAxis(c.hero, c.cells, c.view, c.home);
    const std::string what = std::to_string(c.hero) + " in " + std::to_string(c.cells);
    EXPECT_EQ(a.first, c.first) << what;
    EXPECT_EQ(a.end, c.end) << what;
    EXPECT_EQ(a.offset, c.offset) << what;
    EXPECT_EQ(a.heroScreen, c.heroScreen) << what;
    EXPECT_EQ(a.scroll(), c.scroll) << what;
  }
}

TEST(LevelView, EveryHeroPositionKeepsTheHeroWhereTheScrollSays) {
  for (const long cells : {14L, 15L, 23L, 50L}) {
    for (long hero = 0; hero <= (cells - 1) * 48; ++hero) {
      const sViewAxis a = CLevel::viewAxis(hero, cells, 640, 288);
      const long expected = std::min(std::max(hero - 288, 0L), cells * 48 - 640);
      ASSERT_EQ(a.scroll(), expected) << hero << " in " << cells;
      ASSERT_EQ(a.heroScreen, hero - a.scroll()) << hero << " in " << cells;
      // Every column the view shows is drawn.
      ASSERT_LE(a.first * 48 - a.scroll(), 0) << hero << " in " << cells;
      ASSERT_GE(a.end * 48 - a.scroll(), 640) << hero << " in " << cells;
    }
  }
}

TEST(LevelView, TheBackgroundMovesAtTwoThirdsAndHoldsStillAtItsEdges) {
  struct Case {
    long scrollX, scrollY, tilesX, tilesY;
    sBackView view;
  };
  for (const Case &c : {
           Case{0, 0, 40, 30, {1, 1, 0, 0}},  // 2 x 48 / 3 = 32: exactly one tile in
           Case{712, 808, 80, 60, {15, 17, 26, 26}},
           Case{713, 809, 80, 60, {15, 17, 27, 27}},
           Case{715, 811, 80, 60, {15, 17, 28, 28}},  // three pixels on, two on
           Case{-48, -30, 40, 30, {0, 0, 0, 0}},
           Case{2000, 2000, 40, 30, {20, 15, 0, 0}},  // the far edges of the map
           Case{500, 300, 10, 8, {-10, -7, 0, 0}},    // a map smaller than the view
       }) {
    const sBackView v = CLevel::backView(c.scrollX, c.scrollY, c.tilesX, c.tilesY);
    const std::string what = std::to_string(c.scrollX) + "," + std::to_string(c.scrollY);
    EXPECT_EQ(v.tileX, c.view.tileX) << what;
    EXPECT_EQ(v.tileY, c.view.tileY) << what;
    EXPECT_EQ(v.subX, c.view.subX) << what;
    EXPECT_EQ(v.subY, c.view.subY) << what;
  }
}

// Pictures whose every tile has a colour of its own: block id i of the
// sheet is red 8 x (i mod 32), green 16 x (i div 32), blue 64; background
// tile t is red 8 x t, blue 128; bomb frame f is red 8 x f, blue 192.
class LevelDrawing : public test::ActorFixture {
public:
  void SetUp() override {
    ActorFixture::SetUp();
    data->writePicture("niveaux/jungle.bmp", test::bmp24(768, 528, [](long x, long y) {
                         const long id = (y / 48) * 16 + x / 48;
                         return static_cast<uint32_t>((8 * (id % 32)) << 16 |
                                                      (16 * (id / 32)) << 8 | 64);
                       }));
    data->writePicture("niveaux/jungleback.bmp", test::bmp24(64, 64, [](long x, long y) {
                         return static_cast<uint32_t>((8 * ((y / 32) * 2 + x / 32)) << 16 | 128);
                       }));
    data->writePicture("perso/bombe.bmp", test::bmp24(480, 48, [](long x, long) {
                         return static_cast<uint32_t>((8 * (x / 48)) << 16 | 192);
                       }));
    std::vector<sBloc> tiles;
    for (long i = 0; i < 30 * 20; ++i) tiles.push_back(sBloc{false, i % 4, 0});
    test::writeMapIds(data->path("maps/bkjungle.mapd"), 30, 20, tiles, "", "");
    delete levelPtr;
    levelPtr = new CLevel;  // with the bomb sheet above
    useScreen();
    prefs.detail = true;
  }

  // What a screen pixel shows: a block id, a background tile, a bomb frame.
  static long blockOf(uint16_t p) {
    return (p & 0x1F) == 8 ? (p >> 11) + 32 * (((p >> 5) & 63) / 4) : -1;
  }
  static long backTileOf(uint16_t p) { return (p & 0x1F) == 16 ? p >> 11 : -1; }
  static long bombFrameOf(uint16_t p) { return (p & 0x1F) == 24 ? p >> 11 : -1; }

  // A rows x columns level of earth with a wall border, the hero at (1, 1).
  static std::vector<std::string> field(size_t columns, size_t rows, char fill = ':') {
    std::vector<std::string> lines(rows, "#" + std::string(columns - 2, fill) + "#");
    lines.front() = lines.back() = std::string(columns, '#');
    lines[1][1] = '@';
    return lines;
  }

  void draw(long heroX, long heroY) {
    bestiole->posX = heroX;
    bestiole->posY = heroY;
    level().DisplayLevel(static_cast<float>(heroX), static_cast<float>(heroY), bestiole);
  }
};

TEST_F(LevelDrawing, ALevelPixelIsDrawnWhereTheScrollPutsIt) {
  std::vector<std::string> map = field(50, 50);
  map[22][22] = 'O';
  start(map);
  draw(1000, 1000);
  EXPECT_EQ(bestiole->displayX, 288);
  EXPECT_EQ(bestiole->displayY, 267);
  EXPECT_EQ(level().GetScrollX(), 712);
  EXPECT_EQ(level().GetScrollY(), 808);
  // The rock of cell (22, 22) covers level pixels 1056..1103 on both axes.
  const long id = cell(22, 22).id;
  EXPECT_EQ(blockOf(pixel(1056 - 712, 1056 - 808 + 75)), id);
  EXPECT_EQ(blockOf(pixel(1103 - 712, 1103 - 808 + 75)), id);
  EXPECT_NE(blockOf(pixel(1104 - 712, 1056 - 808 + 75)), id);

  // One pixel further, everything moves one pixel.
  draw(1001, 1000);
  EXPECT_EQ(level().GetScrollX(), 713);
  EXPECT_EQ(blockOf(pixel(1056 - 713, 1056 - 808 + 75)), id);
  EXPECT_NE(blockOf(pixel(1103 - 712, 1056 - 808 + 75)), id);
}

TEST_F(LevelDrawing, EmptyCellsShowTheBackgroundOrBlackWithoutDetail) {
  start(field(30, 20, ' '));
  draw(48, 48);
  EXPECT_GE(backTileOf(pixel(300, 300)), 0);
  prefs.detail = false;
  clearScreen();
  screen->getSurfacePixels()[300 * 640 + 300] = 0x1234;
  draw(48, 48);
  EXPECT_EQ(pixel(300, 300), 0);
}

TEST_F(LevelDrawing, BlocksFallingIntoViewShowFromTheRowAboveOnlyBelowRowTwo) {
  struct Case {
    long heroY;  // the view's first row is heroY / 48 - 4
    bool shown;
  };
  for (const Case &c : {Case{9 * 48, true}, Case{7 * 48, true}, Case{6 * 48, false}}) {
    std::vector<std::string> map = field(20, 30, ' ');
    const long firstRow = c.heroY / 48 - 4;
    map[static_cast<size_t>(firstRow - 1)][10] = 'O';
    start(map);
    cell(10, firstRow - 1).depy = 24;  // half way down into the first row
    clearScreen();
    draw(10 * 48, c.heroY);
    ASSERT_EQ(level().GetScrollY(), firstRow * 48);
    // Screen x of column 10 with the hero at the same column: 288.
    EXPECT_EQ(blockOf(pixel(290, 75 + 10)) == cell(10, firstRow - 1).id, c.shown) << c.heroY;
  }
}

TEST_F(LevelDrawing, NibbledAndGrowingLavaCellsAreCutByTheirMaskFrames) {
  // Mask frame (column c, row r) is white but for a blue column at x = c and
  // a blue row at y = 24 + r.
  const auto mask = [](long x, long y) {
    return (x % 48 == x / 48 || y % 48 == 24 + y / 48) ? 0x0000FFu : 0xFFFFFFu;
  };
  data->writePicture("perso/grignote.bmp", test::bmp24(768, 192, mask));
  data->writePicture("perso/lavemask.bmp", test::bmp24(768, 192, mask));
  delete levelPtr;
  levelPtr = new CLevel;  // loads the masks
  std::vector<std::string> map = field(20, 12, ' ');
  map[3][4] = ':';
  map[3][6] = '~';
  start(map);
  sSuperBloc &earth = cell(4, 3);
  earth.beingEaten = true;
  earth.beingEatenStep = 5;
  earth.beingEatenDirection = 2;
  sSuperBloc &lava = cell(6, 3);
  lava.lavaTimer = 7;
  lava.lavaMask = 1;
  prefs.detail = false;
  draw(48, 48);
  struct Case {
    const sSuperBloc &cell;
    long x, y, column, row;
  };
  for (const Case &c : {Case{earth, 4 * 48, 3 * 48 + 75, 5, 2}, Case{lava, 6 * 48, 3 * 48 + 75, 7, 1}}) {
    EXPECT_EQ(pixel(c.x + c.column, c.y + 5), 0) << c.column;  // cut: the black shows
    EXPECT_EQ(blockOf(pixel(c.x + c.column + 1, c.y + 5)), c.cell.id) << c.column;
    EXPECT_EQ(pixel(c.x + 30, c.y + 24 + c.row), 0) << c.row;
    EXPECT_EQ(blockOf(pixel(c.x + 30, c.y + 23 + c.row)), c.cell.id) << c.row;
  }
}

TEST_F(LevelDrawing, ALitBombIsDrawnFromTheBombSheetWithoutItsMotion) {
  start(field(20, 12, ' '));
  ASSERT_TRUE(level().setBlocType(5, 4, kTypeBomb));
  sSuperBloc &bomb = cell(5, 4);
  bomb.anim = 3;
  bomb.depx = 20;
  bomb.depy = 20;
  prefs.detail = false;
  draw(48, 48);
  EXPECT_EQ(bombFrameOf(pixel(5 * 48 + 2, 4 * 48 + 75 + 2)), 3);
  EXPECT_EQ(bombFrameOf(pixel(5 * 48 + 47, 4 * 48 + 75 + 47)), 3);
}

TEST_F(LevelDrawing, ASmallLevelIsCentredOnBlack) {
  start({"#####", "#@  #", "#####"});  // 240 x 144 in a 640 x 405 play area
  draw(48, 48);
  const long left = (640 - 240) / 2, top = 75 + (405 - 144) / 2;
  EXPECT_EQ(level().GetScrollX(), -left);
  EXPECT_EQ(level().GetScrollY(), -(top - 75));
  EXPECT_EQ(bestiole->displayX, left + 48);
  EXPECT_EQ(bestiole->displayY, top + 48);
  EXPECT_EQ(blockOf(pixel(left, top)), cell(0, 0).id);
  EXPECT_EQ(blockOf(pixel(left + 239, top + 143)), cell(4, 2).id);
  // The background shows inside the level only.
  EXPECT_GE(backTileOf(pixel(left + 48 * 3 + 5, top + 48 + 5)), 0);
  for (const auto &[x, y] : {std::pair{left - 1, top}, {left + 240, top}, {left, top - 1},
                             {left, top + 144}, {10L, 470L}})
    EXPECT_EQ(pixel(x, y), 0) << x << "," << y;
}

}  // namespace

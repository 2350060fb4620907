/*
 * Draws the small map preview into an off-screen 640 x 480 surface and reads single pixels back to
 * tell which tile landed where. The fixture writes a sheet whose tiles each have their own colour,
 * then loads a map without graphics, loads the sheet and draws. The map has to be loaded first,
 * because the sheet's file name is made from the name stored in it. The surface is cleared before
 * drawing, so a pixel of 0 means that nothing was drawn there.
 */
#include "LevelFixture.h"

#include "KWindow.h"

#include <cstring>
#include <string>

namespace {

using test::LevelFixture;

// Preview tile t of the test sheets has its own colour (never the blue key).
uint32_t tileColour(long t) {
  // Tile 17 gives red 16 and green 24, so 0x101800. The added 8 keeps tile 0 from being black,
  // which would look like the cleared screen.
  return static_cast<uint32_t>((t % 16) * 16) << 16 | static_cast<uint32_t>((t / 16) * 16 + 8) << 8;
}

class Preview : public LevelFixture {
protected:
  void SetUp() override {
    LevelFixture::SetUp();
    screen.createPrimarySurface(640, 480, 16, false);
    KGraphic::setBackBuffer(&screen);
    writeSheet(60, 102);  // 10 tiles of 6 pixels per row, tiles 0..169
  }
  void TearDown() override {
    // The back buffer points at this fixture's own surface, so the pointer has to be dropped
    // before the surface is destroyed.
    KGraphic::setBackBuffer(nullptr);
    LevelFixture::TearDown();
  }

  void writeSheet(long width, long height) {
    data->writePicture("niveaux/minijungle.bmp",
                       test::bmp24(width, height, [width](long x, long y) {
                         // Tiles are numbered row by row: in a sheet 60 pixels wide, pixel (13, 7)
                         // lies in row 1, column 2, which is tile 12.
                         return tileColour(y / 6 * (width / 6) + x / 6);
                       }));
  }
  // Loads the map as the level selection does: no graphics, then the sheet.
  void preview(long width, long height, const std::vector<long> &ids) {
    std::vector<sBloc> cells;
    for (long id : ids) cells.push_back(sBloc{false, id, 0});
    data->addLevelIds(1, 'L', width, height, cells);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(level().LoadLevel(1, 'L', false));
    ASSERT_TRUE(level().LoadMiniLevel());
    screen.clearSurface();
    level().displayMiniLevel();
  }
  uint16_t pixel(long x, long y) { return screen.getSurfacePixels()[y * 640 + x]; }
  static uint16_t tile(long t) { return KGraphic::toRGB565(tileColour(t)); }

  KGraphic screen;
};

// The preview area is 300 pixels square with its corner at (38, 113), and a cell takes 6 pixels. A
// 60 x 40 map is cut to 50 columns, which fill the width, and its 240 pixels of height leave (300
// - 240) / 2 = 30 above, so top is 143.
struct Placement {
  long width, height;
  long left, top;          // screen position of the first cell
  long shownW, shownH;     // cells drawn
};

void PrintTo(const Placement &p, std::ostream *os) { *os << p.width << " x " << p.height; }

class PreviewPlacement : public Preview, public ::testing::WithParamInterface<Placement> {};

TEST_P(PreviewPlacement, CentresAtMostFiftyByFiftyCells) {
  const Placement &p = GetParam();
  // With one tile everywhere, the pixels just outside the expected rectangle show whether it is
  // too large or misplaced.
  preview(p.width, p.height, std::vector<long>(static_cast<size_t>(p.width * p.height), 7));
  const long right = p.left + 6 * p.shownW - 1;
  const long bottom = p.top + 6 * p.shownH - 1;
  EXPECT_EQ(pixel(p.left, p.top), tile(7));
  EXPECT_EQ(pixel(right, bottom), tile(7));
  EXPECT_EQ(pixel(p.left - 1, p.top), 0);
  EXPECT_EQ(pixel(p.left, p.top - 1), 0);
  EXPECT_EQ(pixel(right + 1, bottom), 0);
  EXPECT_EQ(pixel(right, bottom + 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PreviewPlacement,
                         ::testing::Values(Placement{60, 40, 38, 143, 50, 40},
                                           Placement{5, 5, 173, 248, 5, 5},
                                           Placement{50, 50, 38, 113, 50, 50},
                                           Placement{3, 70, 179, 113, 3, 50}));

TEST_F(Preview, KeysAndEnigmoDoorsStayHidden) {
  const std::vector<long> ids = {159, 160, -1, 161, 19, 170, 3, 162, -5, 0};
  // A 0 here stands for the colour of tile 0, not for an undrawn cell. Ids 160 to 162, negative
  // ids and 170, one past the sheet, all turn into it.
  const long shown[] = {159, 0, 0, 0, 19, 0, 3, 0, 0, 0};
  preview(10, 1, ids);
  // A 10 x 1 map starts at ((300 - 60) / 2 + 38, (300 - 6) / 2 + 113).
  for (long x = 0; x < 10; ++x) EXPECT_EQ(pixel(158 + 6 * x + 3, 260 + 3), tile(shown[x])) << x;
}

TEST_F(Preview, TilesOutsideTheSheetShowTileZero) {
  writeSheet(60, 12);  // tiles 0..19 only
  // Tile 9 ends the sheet's first row and tile 10 starts its second, so both sides of the row
  // change are covered.
  preview(3, 1, {25, 9, 10});
  EXPECT_EQ(pixel(38 + 141 + 1, 113 + 147 + 1), tile(0));
  EXPECT_EQ(pixel(38 + 141 + 7, 113 + 147 + 1), tile(9));
  EXPECT_EQ(pixel(38 + 141 + 13, 113 + 147 + 1), tile(10));
}

TEST_F(Preview, CheatModeListsKeysAndDoorsInReadingOrder) {
  isCheatMode = true;
  preview(3, 2, {0, 3, 161, 162, 0, 161});
  EXPECT_STREQ(KWindow::getTitle(), " | secret door | | key | | enigmo door |  | key |");
  // Fifty keys need more text than the title holds, so it is cut to 259 characters.
  preview(50, 1, std::vector<long>(50, 161));
  EXPECT_EQ(std::strlen(KWindow::getTitle()), 259u);
}

TEST_F(Preview, SheetNameKeepsTheCaseOfTheMap) {
  data->writePicture("niveaux/miniJungle.BMP", test::plainBmp(6, 6));
  data->addLevel(1, 'L', {"#"}, "400", "Jungle.BMP");
  ASSERT_TRUE(level().LoadLevel(1, 'L', false));
  level().LoadMiniLevel();
  EXPECT_NE(std::strstr(level().surf_miniblocs->_filename, "data/niveaux/miniJungle.BMP"), nullptr);
  // Once the level has been dressed, the name is lower case.
  level().FreeLevel();
  ASSERT_TRUE(level().LoadLevel(1, 'L', true));
  level().LoadMiniLevel();
  EXPECT_NE(std::strstr(level().surf_miniblocs->_filename, "data/niveaux/minijungle.bmp"), nullptr);
  EXPECT_TRUE(level().freeMiniLevel());
  EXPECT_EQ(level().surf_miniblocs, nullptr);
}

TEST_F(Preview, GeometryOfThePreviewSheet) {
  preview(1, 1, {0});
  // With 10 tiles per row, tile 13 is in column 3 and row 1, hence 18 and 6.
  EXPECT_EQ(level().GetTinyBlocLeft(13), 18);
  EXPECT_EQ(level().GetTinyBlocTop(13), 6);
  level().freeMiniLevel();
  EXPECT_EQ(level().GetTinyBlocLeft(13), 0);
  screen.clearSurface();
  level().displayMiniLevel();  // without a sheet nothing is drawn
  EXPECT_EQ(pixel(185 + 1, 260 + 1), 0);
}

}  // namespace

// The generated pictures, loaded through the game's own KGraphic: every file
// the game opens is there at the size its layout needs, fonts hold a glyph in
// every table rectangle, the fixed pieces of the block sheets sit where the
// game cuts them, nothing meant to be seen falls in the colour key's range,
// animations really move, and the generator gives the same bytes twice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FontTables.h"
#include "KGraphic.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Loads the generated pictures through KGraphic and examines their pixels by way of Picture, which
// tells whether a rectangle shows anything or equals another. Tables in the tests give the
// expected sizes, glyphs, pieces and animation frames, and the tests cut the sheets up
// accordingly. Coordinates are pixels in the whole sheet, mostly multiples of the 48-pixel tile.
// Only the last test leaves Picture aside: it runs the generator into a temporary folder and
// compares bytes.
const std::string kData = VORBLEY_DATA_DIR;
const char *const kWorlds[6] = {"jungle", "metal", "maya", "circus", "space", "ice"};

// x2 and y2 lie just outside the rectangle, so its width is x2 - x1 and neighbouring tiles share
// an edge value.
struct Rect {
  long x1, y1, x2, y2;
};

// The constructor does not throw when a file fails to load, so loaded() has to be checked before
// anything else is asked. Pixel reads have no bounds check: callers keep their rectangles inside
// width() and height().
class Picture {
public:
  explicit Picture(const std::string &relative) {
    KGraphic::setScreenSize(640, 480, 16);
    _graphic = std::make_unique<KGraphic>();
    _loaded = _graphic->loadPicture((kData + "/" + relative).c_str(), true, false, 31, 31);
  }
  bool loaded() const { return _loaded; }
  long width() const { return _graphic->_imageWidth; }
  long height() const { return _graphic->_imageHeight; }
  // Rows are taken to be width() pixels apart. The mask drops the top byte, so comparisons see the
  // colour alone, with blue in the lowest byte.
  uint32_t at(long x, long y) const {
    return _graphic->getBitmapBits()[static_cast<size_t>(y * width() + x)] & 0xffffff;
  }
  // What the game's keyed draw skips: every colour that reduces to the key.
  bool isKey(long x, long y) const {
    // Reducing to 5, 6 and 5 bits drops the low 3 bits of red and blue and the low 2 of green, so
    // every colour in these ranges ends up as pure blue. 0x0703f8 counts as key, while 0x0800ff
    // does not, since its red keeps a bit.
    const uint32_t p = at(x, y);
    return (p & 0xff) >= 248 && ((p >> 16) & 0xff) < 8 && ((p >> 8) & 0xff) < 4;
  }
  bool anyVisible(const Rect &r) const {
    for (long y = r.y1; y < r.y2; ++y)
      for (long x = r.x1; x < r.x2; ++x)
        if (!isKey(x, y)) return true;
    return false;
  }
  // The size comes from a alone; of b only the top left corner is used, so b has to be at least as
  // large.
  bool sameAs(const Rect &a, const Rect &b) const {
    for (long y = 0; y < a.y2 - a.y1; ++y)
      for (long x = 0; x < a.x2 - a.x1; ++x)
        if (at(a.x1 + x, a.y1 + y) != at(b.x1 + x, b.y1 + y)) return false;
    return true;
  }

private:
  std::unique_ptr<KGraphic> _graphic;
  bool _loaded = false;
};

struct Expected {
  std::string path;
  long width, height;
};

std::vector<Expected> expectedFiles() {
  std::vector<Expected> e;
  // All six worlds need the same four files. The sheet's 528 pixels are 11 rows of 48, and 11 * 16
  // tiles give the ids 0 to 175; the mini sheet has the same 11 rows at 6 pixels, which makes 66.
  for (const char *w : kWorlds) {
    const std::string n = w;
    e.push_back({"niveaux/" + n + ".bmp", 768, 528});       // 16 tiles a row, ids to 175
    e.push_back({"niveaux/mini" + n + ".bmp", 96, 66});     // the same ids at 6 x 6
    e.push_back({"niveaux/" + n + "back.bmp", 640, 512});
    e.push_back({"niveaux/" + n + "panel.bmp", 300, 230});
  }
  // Sizes written as products show the grid: belette.bmp has 17 columns and 18 rows of 48-pixel
  // cells, and explosion.bmp has 23 frames of 144.
  const std::vector<Expected> fixed = {
      {"niveaux/hidden.bmp", 300, 230}, {"niveaux/puzzle.bmp", 300, 230},
      {"niveaux/scgauche.bmp", 256, 405}, {"niveaux/scgauchesec.bmp", 256, 405},
      {"niveaux/clever.bmp", 256, 405}, {"niveaux/oops.bmp", 256, 405},
      {"niveaux/scdroite.bmp", 384, 405}, {"niveaux/fontejaune.bmp", 179, 26},
      {"niveaux/panelnum.bmp", 196, 27},
      {"perso/belette.bmp", 17 * 48, 18 * 48}, {"perso/slymon.bmp", 768, 192},
      {"perso/guarder.bmp", 768, 192}, {"perso/flyber.bmp", 768, 192}, {"perso/bat.bmp", 768, 192},
      {"perso/vorbleynoir.bmp", 768, 192}, {"perso/rat.bmp", 768, 192},
      {"perso/bombe.bmp", 40 * 48, 48}, {"perso/explosion.bmp", 23 * 144, 144},
      {"perso/grignote.bmp", 768, 192}, {"perso/lavemask.bmp", 768, 192},
      {"interface/menu.bmp", 640, 75}, {"interface/smallfont.bmp", 99, 16},
      {"interface/bigfont.bmp", 203, 30}, {"interface/alphab.bmp", 780, 32},
      {"interface/hiscorenum.bmp", 200, 31}, {"interface/hiscore.bmp", 641, 290},
      {"interface/gameover.bmp", 300, 230}, {"interface/gameoverYes.bmp", 264, 44},
      {"interface/gameoverNo.bmp", 264, 44}, {"interface/gameoverHi.bmp", 234, 230},
      {"interface/welcome.bmp", 160, 120}, {"interface/icon.bmp", 64, 64},
      {"intro/IntroPlay.bmp", 232, 58}, {"intro/IntroOption.bmp", 232, 58},
      {"intro/IntroQuit.bmp", 232, 58}, {"intro/IntroGauche.bmp", 330, 480},
      {"intro/IntroDroite.bmp", 330, 480}, {"intro/introanim.bmp", 19 * 202, 190},
      {"intro/intromenuoptions.bmp", 640, 290}, {"intro/intromusic.bmp", 280, 30},
      {"intro/introsound.bmp", 280, 30}, {"intro/introdetail.bmp", 280, 30},
      {"intro/introcontrol.bmp", 280, 30}, {"intro/introback.bmp", 280, 30},
      {"intro/introvolume1.bmp", 24, 24}, {"intro/introvolume2.bmp", 24, 24},
      {"intro/introhigh1.bmp", 96, 26}, {"intro/introhigh2.bmp", 96, 26},
      {"intro/introhigh3.bmp", 96, 26}, {"intro/introlow1.bmp", 96, 26},
      {"intro/introlow2.bmp", 96, 26}, {"intro/introlow3.bmp", 96, 26},
      {"intro/levelselect.bmp", 640, 480}, {"intro/levelselectfocus.bmp", 640, 480},
      {"intro/levelselectnum.bmp", 320, 32}, {"intro/congratulation.bmp", 440, 280},
      {"controls/control.bmp", 640, 300}, {"controls/controlback.bmp", 641, 40},
  };
  e.insert(e.end(), fixed.begin(), fixed.end());
  return e;
}

// Pictures the game draws opaque (blitRect): a key pixel would show as blue.
const char *const kOpaque[] = {
    "interface/menu.bmp", "interface/hiscore.bmp", "interface/gameoverYes.bmp",
    "interface/gameoverNo.bmp", "interface/welcome.bmp", "intro/IntroPlay.bmp",
    "intro/IntroOption.bmp", "intro/IntroQuit.bmp", "intro/introanim.bmp",
    "intro/intromenuoptions.bmp", "intro/levelselect.bmp", "intro/levelselectfocus.bmp",
    "controls/control.bmp", "controls/controlback.bmp"};

}  // namespace

TEST(Pictures, EveryFileLoadsAtTheSizeItsLayoutNeeds) {
  for (const Expected &e : expectedFiles()) {
    SCOPED_TRACE(e.path);
    const Picture p(e.path);
    // An assertion leaves the whole test, so the first file that does not load ends the walk,
    // while wrong sizes are reported and the walk goes on.
    ASSERT_TRUE(p.loaded());
    EXPECT_EQ(p.width(), e.width);
    EXPECT_EQ(p.height(), e.height);
  }
}

TEST(Pictures, EveryGlyphRectangleLiesInItsFontAndHoldsAGlyph) {
  // This table is filled at run time and has to be ready before the loop below walks it along with
  // the others.
  KFont letters[kLetterTableSize];
  buildLetterTable(letters);
  struct Font {
    const char *path;
    const KFont *table;
  };
  const Font fonts[] = {{"niveaux/fontejaune.bmp", tableJaune}, {"intro/levelselectnum.bmp", kftable},
                        {"interface/hiscorenum.bmp", highNumTable}, {"interface/smallfont.bmp", ksmlnb},
                        {"interface/bigfont.bmp", kbignb}, {"niveaux/panelnum.bmp", kNumbers},
                        {"interface/alphab.bmp", letters}};
  for (const Font &f : fonts) {
    const Picture p(f.path);
    ASSERT_TRUE(p.loaded()) << f.path;
    // There is no length to go by: each table, the one built here included, must end with an entry
    // whose _c is 0.
    for (const KFont *g = f.table; g->_c != 0; ++g) {
      SCOPED_TRACE(std::string(f.path) + " glyph " + g->_c);
      // The bounds are asserted before anyVisible reads any pixels. x2 may equal the width because
      // it lies just outside the glyph.
      ASSERT_GE(g->_x1, 0);
      ASSERT_GE(g->_y1, 0);
      ASSERT_LE(g->_x2, p.width());
      ASSERT_LE(g->_y2, p.height());
      EXPECT_TRUE(p.anyVisible({g->_x1, g->_y1, g->_x2, g->_y2}));
    }
  }
}

// Each fixed piece fills its own rectangle and nothing around it in its tile:
// a piece drawn a few pixels off would be cut short by the game.
TEST(Pictures, FixedPiecesOfEveryBlockSheetSitAtTheirCoordinates) {
  for (const char *w : kWorlds) {
    SCOPED_TRACE(w);
    const Picture p(std::string("niveaux/") + w + ".bmp");
    ASSERT_TRUE(p.loaded());
    struct Piece {
      Rect rect, tile;
    };
    // Tile ids count 16 to a row: 163 = 10 * 16 + 3, so its corner is at x 3 * 48 = 144 and y 10 *
    // 48 = 480.
    const Piece pieces[] = {{{153, 484, 180, 520}, {144, 480, 192, 528}},   // key icon in tile 163
                            {{8, 500, 31, 510}, {0, 480, 48, 528}}};         // fifty in tile 160
    for (const Piece &piece : pieces) {
      EXPECT_TRUE(p.anyVisible(piece.rect));
      for (long y = piece.tile.y1; y < piece.tile.y2; ++y)
        for (long x = piece.tile.x1; x < piece.tile.x2; ++x) {
          // Uses the same half-open edges as Rect, so column x2 already counts as outside and must
          // be key.
          const bool inside = x >= piece.rect.x1 && x < piece.rect.x2 && y >= piece.rect.y1 && y < piece.rect.y2;
          if (!inside) {
            ASSERT_TRUE(p.isKey(x, y)) << "stray pixel at " << x << "," << y;
          }
        }
    }
    // eight compass directions, clockwise from north at x 384: all different
    for (int d = 0; d < 8; ++d) {
      // These are tiles 104 to 111, in row 6 from column 8 on; direction 3, for example, covers x
      // 528 to 576. Each is compared with all the earlier ones, which covers every pair once.
      const Rect r{384 + 48 * d, 288, 432 + 48 * d, 336};
      EXPECT_TRUE(p.anyVisible(r)) << "compass frame " << d;
      for (int e = 0; e < d; ++e)
        EXPECT_FALSE(p.sameAs(r, {384 + 48 * e, 288, 432 + 48 * e, 336})) << d << " vs " << e;
    }
  }
}

TEST(Pictures, NoVisiblePixelFallsInTheKeyRange) {
  // Walks the folder instead of the list of expected files, so a newly added picture is checked
  // without being entered anywhere.
  for (const auto &entry : fs::recursive_directory_iterator(kData)) {
    if (entry.path().extension() != ".bmp") continue;
    const std::string relative = fs::relative(entry.path(), kData).string();
    SCOPED_TRACE(relative);
    const Picture p(relative);
    ASSERT_TRUE(p.loaded());
    for (long y = 0; y < p.height(); ++y)
      for (long x = 0; x < p.width(); ++x)
        if (p.isKey(x, y)) {
          // Within the key's range only the exact key colour may appear. A dark-red-tinted blue
          // such as 0x0402fa would look like part of the picture in the file but vanish when the
          // game draws it.
          ASSERT_EQ(p.at(x, y), 0x0000ffu) << "near-key colour at " << x << "," << y;
        }
  }
  for (const char *path : kOpaque) {
    // A missing file is passed over here because the size test already fails for it: every path in
    // kOpaque is also among the expected files.
    if (!fs::exists(kData + "/" + path)) continue;
    SCOPED_TRACE(path);
    const Picture p(path);
    for (long y = 0; y < p.height(); ++y)
      for (long x = 0; x < p.width(); ++x) ASSERT_FALSE(p.isKey(x, y)) << "hole at " << x << "," << y;
  }
  for (const char *w : kWorlds) {
    // The small tiles and the backdrops may not hold even the exact key colour, unlike the
    // full-size sheets.
    const Picture mini(std::string("niveaux/mini") + w + ".bmp");
    const Picture back(std::string("niveaux/") + w + "back.bmp");
    for (const Picture *p : {&mini, &back})
      for (long y = 0; y < p->height(); ++y)
        for (long x = 0; x < p->width(); ++x) ASSERT_FALSE(p->isKey(x, y)) << w << " " << x << "," << y;
  }
}

TEST(Pictures, ConsecutiveFramesOfEveryAnimationDiffer) {
  // pitch is the step from one frame to the next and may exceed w: introanim.bmp has frames 201
  // wide in steps of 202, and the column between them is not compared.
  struct Animation {
    std::string path;
    long x0, y0, w, h, pitch, frames;
  };
  std::vector<Animation> all;
  // The sheet is 17 cells wide, but only the last row uses them all; the other rows stop at 16.
  for (long row = 0; row < 18; ++row) all.push_back({"perso/belette.bmp", 0, row * 48, 48, 48, 48, row == 17 ? 17 : 16});
  for (const char *m : {"slymon", "guarder", "flyber", "bat", "vorbleynoir", "rat"})
    for (long row = 0; row < 4; ++row) all.push_back({std::string("perso/") + m + ".bmp", 0, row * 48, 48, 48, 48, 16});
  // Starts at the second cell, so 39 of the 40 are compared.
  all.push_back({"perso/bombe.bmp", 48, 0, 48, 48, 48, 39});
  all.push_back({"perso/explosion.bmp", 0, 0, 144, 144, 144, 23});
  for (long row = 0; row < 4; ++row) {
    all.push_back({"perso/grignote.bmp", 0, row * 48, 48, 48, 48, 16});
    all.push_back({"perso/lavemask.bmp", 0, row * 48, 48, 48, 48, 15});  // step 15: fully grown
  }
  all.push_back({"intro/introanim.bmp", 0, 0, 201, 190, 202, 19});
  for (const char *w : kWorlds) {
    const std::string sheet = std::string("niveaux/") + w + ".bmp";
    all.push_back({sheet, 8 * 48, 0, 48, 48, 48, 7});     // exit door 8..14
    for (long row = 2; row <= 5; ++row) all.push_back({sheet, 0, row * 48, 48, 48, 48, 16});  // rock, diamond, sparkle, lava
  }
  for (const Animation &a : all) {
    const Picture p(a.path);
    ASSERT_TRUE(p.loaded()) << a.path;
    // Each frame is compared with the one before it, starting at the second. The last is not
    // compared with the first, so a cycle may close on the same picture.
    for (long f = 1; f < a.frames; ++f) {
      const Rect prev{a.x0 + (f - 1) * a.pitch, a.y0, a.x0 + (f - 1) * a.pitch + a.w, a.y0 + a.h};
      const Rect cur{a.x0 + f * a.pitch, a.y0, a.x0 + f * a.pitch + a.w, a.y0 + a.h};
      EXPECT_FALSE(p.sameAs(prev, cur)) << a.path << " y " << a.y0 << " frame " << f;
    }
  }
}

// A mask used the wrong way round would bite the cell from the far side.
TEST(Pictures, MasksOpenTheCellFromTheSideTheMoveComesFrom) {
  struct Case {
    const char *path;
    long row, step;
    long clearX, clearY, keptX, keptY;  // a cleared pixel near the entry side, a kept one far from it
  };
  // Opposite directions test points at opposite edges: row 0 of grignote.bmp is cleared at x 46
  // and row 1 at x 1. Two rows swapped by mistake therefore fail just as an inverted mask does.
  const Case cases[] = {
      {"perso/grignote.bmp", 0, 6, 46, 24, 2, 24},   // moving left: the right edge goes first
      {"perso/grignote.bmp", 1, 6, 1, 24, 45, 24},
      {"perso/grignote.bmp", 2, 6, 24, 1, 24, 45},   // moving down: the top goes first
      {"perso/grignote.bmp", 3, 6, 24, 46, 24, 2},
      {"perso/lavemask.bmp", 0, 6, 2, 24, 46, 24},   // lava spread left grows in from the right
      {"perso/lavemask.bmp", 1, 6, 46, 24, 1, 24},
      {"perso/lavemask.bmp", 2, 6, 24, 46, 24, 1},   // spread down: grows from the top
      {"perso/lavemask.bmp", 3, 6, 24, 1, 24, 46},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.path) + " row " + std::to_string(c.row));
    const Picture p(c.path);
    ASSERT_TRUE(p.loaded());
    // Steps run across and directions run down, so step 6 of row 1 has its corner at 288, 48. The
    // points in the table are relative to that corner.
    const long ox = c.step * 48, oy = c.row * 48;
    EXPECT_TRUE(p.isKey(ox + c.clearX, oy + c.clearY));
    // A kept pixel has to be pure white; being merely different from the key is not enough.
    EXPECT_EQ(p.at(ox + c.keptX, oy + c.keptY), 0xffffffu);
  }
}

TEST(Pictures, TheGeneratorGivesTheSameBytesOnASecondRun) {
  const fs::path generator = fs::path(kData).parent_path() / "content" / "make-pictures";
  ASSERT_TRUE(fs::exists(generator));
  test::TempDir again;
  // The command goes through the shell, which discards the generator's output. Its status is 0
  // only when the program ran and ended without an error.
  const std::string command = generator.string() + " --data '" + again.path().string() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  long compared = 0;
  // Walks the new output and not kData, which also holds files this generator does not produce,
  // such as the sounds.
  for (const auto &entry : fs::recursive_directory_iterator(again.path())) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), again.path()).string();
    SCOPED_TRACE(relative);
    EXPECT_TRUE(test::readFile(entry.path().string()) == test::readFile(kData + "/" + relative));
    ++compared;
  }
  // Without this, a generator that wrote nothing would pass, since the loop would have had nothing
  // to compare.
  EXPECT_GT(compared, 0);
}

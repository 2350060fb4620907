/*
 * Checks clipping, opaque and keyed draws, copies between images, clearing and back-buffer grabs
 * by reading single RGB565 pixels afterwards. Most draw tests first flood the back buffer with the
 * marker value, so a pixel that still holds it was not written. Pictures are often position coded,
 * each pixel naming its own source coordinates, which shows where a drawn pixel came from as well
 * as that it was drawn. Tables of cases feed the parameterised tests, while the ScreenTest fixture
 * supplies a new back buffer for each one.
 */
#include "GraphicsTestSupport.h"
#include "KGraphic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using test::Bmp;
using test::MessageLog;
using test::positionCode;
using test::ScreenTest;

// --- clipping ----------------------------------------------------------------

struct Rect {
  // Source corners with x2 and y2 exclusive, then the destination of the top-left corner. A 48
  // pixel wide source therefore runs from 0 to 48.
  long x1, y1, x2, y2, dx, dy;
  bool operator==(const Rect &) const = default;
};

// googletest finds this by argument-dependent lookup and uses it to describe a case when it fails,
// in place of a raw byte dump.
void PrintTo(const Rect &r, std::ostream *os) {
  *os << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ") at (" << r.dx << ","
      << r.dy << ")";
}

struct ClipCase {
  Rect in;
  bool visible;
  Rect out;  // checked only when visible
};

void PrintTo(const ClipCase &c, std::ostream *os) { PrintTo(c.in, os); }

// The ScreenTest base sets the screen size to 640 x 480 before each case, and the interface adds
// GetParam().
class Clipping : public ScreenTest, public ::testing::WithParamInterface<ClipCase> {};

// The picture is 700 x 500, larger than the 640 x 480 screen.
TEST_P(Clipping, CutsAgainstPictureThenScreen) {
  KGraphic image;
  ASSERT_TRUE(image.createDxSurface(700, 500, 16));
  Rect r = GetParam().in;
  // All six values are passed by address and adjusted in place, so r holds the clipped rectangle
  // afterwards.
  EXPECT_EQ(image.doClipping(&r.x1, &r.y1, &r.x2, &r.y2, &r.dx, &r.dy), GetParam().visible);
  if (GetParam().visible) {
    EXPECT_EQ(r, GetParam().out);
  }
}

// Cutting the left or top moves the source start by the same amount as the destination: at dx -10,
// x1 becomes 10 and dx becomes 0. In the 700 wide case at -10 the right edge is cut as well: 640
// columns remain from x1 = 10, so x2 becomes 650.
INSTANTIATE_TEST_SUITE_P(
    Edges, Clipping,
    ::testing::Values(ClipCase{{0, 0, 48, 48, -10, 0}, true, {10, 0, 48, 48, 0, 0}},
                      ClipCase{{0, 0, 48, 48, 630, 0}, true, {0, 0, 10, 48, 630, 0}},
                      ClipCase{{0, 0, 48, 48, 641, 0}, false, {}},
                      // Exactly at the edge passes the test and ends empty.
                      ClipCase{{0, 0, 48, 48, 640, 0}, true, {0, 0, 0, 48, 640, 0}},
                      ClipCase{{0, 0, 48, 48, 0, 480}, true, {0, 0, 48, 0, 0, 480}},
                      ClipCase{{0, 0, 48, 48, 0, 481}, false, {}},
                      ClipCase{{0, 0, 48, 48, -48, 0}, true, {48, 0, 48, 48, 0, 0}},
                      ClipCase{{0, 0, 48, 48, -49, 0}, false, {}},
                      ClipCase{{0, 0, 48, 48, 0, -49}, false, {}},
                      // The picture's own size cuts first: 800 becomes 700.
                      ClipCase{{0, 0, 800, 48, 600, 0}, true, {0, 0, 40, 48, 600, 0}},
                      ClipCase{{0, 0, 700, 48, -10, 0}, true, {10, 0, 650, 48, 0, 0}},
                      ClipCase{{0, 0, 48, 600, 0, -10}, true, {0, 10, 48, 490, 0, 0}}));

// --- opaque and keyed draws to the back buffer --------------------------------

struct Probe {
  // The screen pixel to read and the picture pixel whose position code it must hold.
  long screenX, screenY, srcX, srcY;
};

struct DrawCase {
  const char *name;
  bool keyed;
  Rect r;
  long changed;  // pixels of the back buffer that the draw wrote
  std::vector<Probe> probes;
};

void PrintTo(const DrawCase &c, std::ostream *os) { *os << c.name; }

class DrawsToBackBuffer : public ScreenTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawsToBackBuffer, WritesExactlyTheClippedRectangle) {
  const DrawCase &c = GetParam();
  auto image = picture(test::positionCoded(48, 48));
  fill(kMarker);
  if (c.keyed)
    image->blitAlphaRect(c.r.x1, c.r.y1, c.r.x2, c.r.y2, c.r.dx, c.r.dy, false, false);
  else
    image->blitRect(c.r.x1, c.r.y1, c.r.x2, c.r.y2, c.r.dx, c.r.dy, false, false);
  // The count is exact because no position code equals the marker: codes have the top bit set and
  // 0x1234 does not.
  EXPECT_EQ(countNot(kMarker), c.changed);
  for (const Probe &p : c.probes)
    EXPECT_EQ(pixel(p.screenX, p.screenY), positionCode(p.srcX, p.srcY))
        << "at " << p.screenX << "," << p.screenY;
}

// The counts are visible columns times visible rows. LeftEdge loses 10 of its 48 columns, which
// leaves 38 * 48, and its first visible pixel comes from source column 10. SourceCutToPicture asks
// for columns 40 to 100 of a 48 wide picture and gets 8. An x2 and y2 of -1 mean the whole picture
// for blitRect only; the keyed draw takes them literally and writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawsToBackBuffer,
    ::testing::Values(
        DrawCase{"LeftEdge", false, {0, 0, 48, 48, -10, 0}, 38 * 48, {{0, 0, 10, 0}, {37, 47, 47, 47}}},
        DrawCase{"RightEdge", false, {0, 0, 48, 48, 630, 0}, 10 * 48, {{630, 0, 0, 0}, {639, 47, 9, 47}}},
        DrawCase{"BottomEdge", true, {0, 0, 48, 48, 5, 470}, 48 * 10, {{5, 479, 0, 9}}},
        DrawCase{"OnlyLastRow", true, {0, 0, 48, 48, 0, -47}, 48, {{0, 0, 0, 47}, {47, 0, 47, 47}}},
        DrawCase{"AtScreenWidth", false, {0, 0, 48, 48, 640, 0}, 0, {}},
        DrawCase{"PastScreenWidth", false, {0, 0, 48, 48, 641, 0}, 0, {}},
        DrawCase{"SourceCutToPicture", false, {40, 0, 100, 48, 600, 0}, 8 * 48, {{600, 0, 40, 0}, {607, 47, 47, 47}}},
        DrawCase{"WholePictureShorthand", false, {0, 0, -1, -1, 5, 5}, 48 * 48, {{5, 5, 0, 0}, {52, 52, 47, 47}}},
        DrawCase{"NoShorthandWhenKeyed", true, {0, 0, -1, -1, 5, 5}, 0, {}},
        DrawCase{"SubRectangle", true, {3, 4, 7, 9, 100, 200}, 4 * 5, {{100, 200, 3, 4}, {103, 204, 6, 8}}},
        // A source reaching outside the picture is refused whole.
        DrawCase{"SourceLeftOfPicture", false, {-5, 0, 10, 10, 100, 100}, 0, {}},
        DrawCase{"InvertedRectangle", false, {10, 10, 5, 20, 100, 100}, 0, {}}),
    [](const auto &p) { return std::string(p.param.name); });

struct KeyCase {
  uint32_t rgb;
  bool transparent;
  uint16_t drawn;  // the RGB565 value when drawn
};

void PrintTo(const KeyCase &c, std::ostream *os) { *os << std::hex << c.rgb; }

class ColourKey : public ScreenTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ColourKey, BlueKeyKeepsHighBitsOfEachChannel) {
  auto image = picture(test::solidBmp(2, 2, GetParam().rgb));
  fill(kMarker);
  image->blitAlphaRect(0, 0, 2, 2, 10, 10);
  EXPECT_EQ(pixel(10, 10), GetParam().transparent ? kMarker : GetParam().drawn);
  // The opaque draw covers the same square, so a pixel skipped as key above must now appear with
  // its own colour.
  image->blitRect(0, 0, 2, 2, 10, 10);
  EXPECT_EQ(pixel(11, 11), GetParam().drawn);
}

// Reduction to RGB565 drops the low 3 bits of red and blue and the low 2 of green, so several
// 24-bit colours become the key 0x001F. 0x0703FF does, as red 7 and green 3 both reduce to 0. One
// step more, red 8 or green 4, sets a bit that survives, and blue 0xF7 reduces to 30 instead of
// 31; those pixels are drawn.
INSTANTIATE_TEST_SUITE_P(Colours, ColourKey,
                         ::testing::Values(KeyCase{0x0000FF, true, 0x001F},
                                           KeyCase{0x0000FA, true, 0x001F},
                                           KeyCase{0x0000F8, true, 0x001F},
                                           KeyCase{0x0703FF, true, 0x001F},
                                           KeyCase{0x0800FF, false, 0x081F},
                                           KeyCase{0x0004FF, false, 0x003F},
                                           KeyCase{0x0000F7, false, 0x001E},
                                           KeyCase{0x000000, false, 0x0000},
                                           KeyCase{0xFFFFFF, false, 0xFFFF}));

// Widths with and without a vector tail, the fixed tile widths among them,
// over key pixels scattered through every lane.
TEST_F(ScreenTest, KeyedDrawSkipsEveryKeyPixelAtAnyWidth) {
  Bmp bmp = test::positionCoded(64, 2);
  // Every fifth pixel is a key, at a different offset in each row, and columns 21 to 29 form a
  // solid run of keys.
  const auto isKey = [](long x, long y) { return (x * 7 + y) % 5 == 0 || (x > 20 && x < 30); };
  for (long y = 0; y < 2; ++y)
    for (long x = 0; x < 64; ++x)
      if (isKey(x, y)) bmp.pixels[static_cast<size_t>(y * 64 + x)] = 0x0000FF;
  auto image = picture(bmp);
  for (long width : {64L, 48L, 37L, 32L, 17L, 16L, 5L}) {
    fill(kMarker);
    // The source starts at column 1, so width 64 reaches one column past the picture and is cut to
    // 63. Source column x lands on screen column x + 2.
    image->blitAlphaRect(1, 0, 1 + width, 2, 3, 7);
    for (long y = 0; y < 2; ++y)
      for (long x = 1; x < 1 + width && x < 64; ++x)
        ASSERT_EQ(pixel(x + 2, y + 7), isKey(x, y) ? kMarker : positionCode(x, y))
            << "width " << width << " at " << x << "," << y;
    // The columns just left and right of the drawn span must stay untouched, which catches a wide
    // write that overruns a short tail.
    EXPECT_EQ(pixel(2, 7), kMarker);
    EXPECT_EQ(pixel(std::min(width, 63L) + 3, 7), kMarker);
  }
}

TEST_F(ScreenTest, KeyZeroDrawsEverythingEvenBlack) {
  Bmp bmp = test::solidBmp(2, 1, 0x0000FF);
  bmp.pixels[1] = 0;
  // A key of 0 means no key at all, not black as the key: the black second pixel has the value 0
  // and must still be drawn.
  auto image = picture(bmp, 0);
  EXPECT_FALSE(image->hasColorKey());
  fill(kMarker);
  image->blitAlphaRect(0, 0, 2, 1, 0, 0);
  EXPECT_EQ(pixel(0, 0), 0x001F);
  EXPECT_EQ(pixel(1, 0), 0x0000);
}

TEST_F(ScreenTest, ImageWithoutSurfaceDrawsNothing) {
  // No surface is ever created for this image, so each call below must return without touching its
  // target.
  KGraphic empty;
  KGraphic work;
  ASSERT_TRUE(work.createDxSurface(4, 4, 16));
  fill(kMarker);
  empty.blitRect(0, 0, -1, -1, 0, 0);
  empty.blitAlphaRect(0, 0, 4, 4, 0, 0);
  empty.blitRectToSurface(&work, 0, 0, 4, 4, 0, 0);
  empty.blitAlphaRectBlue(&work, 0, 0, 4, 4, 0, 0);
  empty.clearSurface();
  EXPECT_EQ(countNot(kMarker), 0);
  EXPECT_EQ(work.getSurfacePixels()[0], 0);
}

// --- copies between images and the mask stamp ------------------------------------

TEST_F(ScreenTest, CopyToSurfaceIsOpaqueAndRefusedWholeWhenItDoesNotFit) {
  Bmp bmp = test::positionCoded(8, 8);
  bmp.pixels[3 * 8 + 2] = 0x0000FF;  // the key colour at (2, 3)
  auto image = picture(bmp);
  KGraphic work;
  ASSERT_TRUE(work.createDxSurface(10, 10, 16));
  auto at = [&](long x, long y) { return work.getSurfacePixels()[y * 10 + x]; };

  // Copies a 4 x 2 block to columns 1 to 4 and rows 1 to 2; (5, 2) and (1, 3), checked below, lie
  // just outside it.
  image->blitRectToSurface(&work, 2, 3, 6, 5, 1, 1);
  EXPECT_EQ(at(1, 1), 0x001F);
  EXPECT_EQ(at(2, 1), positionCode(3, 3));
  EXPECT_EQ(at(4, 2), positionCode(5, 4));
  EXPECT_EQ(at(5, 2), 0);
  EXPECT_EQ(at(1, 3), 0);

  // No clipping here: a rectangle that leaves either image is not drawn.
  image->blitRectToSurface(&work, 0, 0, 4, 4, 8, 0);
  // The call above would need target columns 8 to 11 of 10, and this one source columns 6 to 9 of
  // 8. Partial clipping would leave pixels at (8, 0) or (0, 0).
  image->blitRectToSurface(&work, 6, 0, 10, 4, 0, 0);
  EXPECT_EQ(at(8, 0), 0);
  EXPECT_EQ(at(0, 0), 0);
}

TEST_F(ScreenTest, MaskStampCutsTileAndKeepsWhiteKeyForGood) {
  const uint32_t red = 0xFF0000, green = 0x00FF00, white = 0xFFFFFF, blue = 0x0000FF;
  Bmp tileBmp = test::solidBmp(4, 1, red);
  tileBmp.pixels[3] = green;
  Bmp maskBmp = test::solidBmp(4, 1, white);
  maskBmp.pixels[1] = blue;
  maskBmp.pixels[2] = 0;
  auto tile = picture(tileBmp);
  auto mask = picture(maskBmp);
  auto work = picture(test::solidBmp(4, 1, 0x808080));

  // The order matters: the opaque copy replaces the grey with the tile, then the stamp writes the
  // mask's non-white pixels over it. Work then holds red, blue, black and green, and its own blue
  // key turns the second pixel into a hole.
  tile->blitRectToSurface(work.get(), 0, 0, 4, 1, 0, 0);
  mask->blitAlphaRectBlue(work.get(), 0, 0, 4, 1, 0, 0);
  fill(kMarker);
  work->blitAlphaRect(0, 0, 4, 1, 10, 10);
  EXPECT_EQ(pixel(10, 10), 0xF800);   // white mask: the tile shows
  EXPECT_EQ(pixel(11, 10), kMarker);  // blue mask: a hole
  EXPECT_EQ(pixel(12, 10), 0x0000);   // black mask: covers
  EXPECT_EQ(pixel(13, 10), 0x07E0);

  // The mask itself now leaves out white and draws its blue.
  mask->blitAlphaRect(0, 0, 4, 1, 20, 10);
  EXPECT_EQ(pixel(20, 10), kMarker);
  EXPECT_EQ(pixel(21, 10), 0x001F);
  EXPECT_EQ(pixel(22, 10), 0x0000);
  EXPECT_EQ(mask->getColorKey(), KGraphic::getWhiteColor());
}

TEST_F(ScreenTest, CopiesWithinOneImageReadTheOldPixels) {
  for (long x = 0; x < 100; ++x) back->getSurfacePixels()[x] = positionCode(x, 0);
  // Source and target overlap by 99 pixels. A plain left-to-right copy would read pixels it had
  // already overwritten and smear column 0 along the row.
  back->blitRect(0, 0, 100, 1, 1, 0);
  EXPECT_EQ(pixel(1, 0), positionCode(0, 0));
  EXPECT_EQ(pixel(100, 0), positionCode(99, 0));

  auto image = picture(test::positionCoded(6, 6));
  // The same hazard in two dimensions: the block moves one pixel right and down, over rows still
  // to be read.
  image->blitRectToSurface(image.get(), 0, 0, 4, 4, 1, 1);
  const uint16_t *p = image->getSurfacePixels();
  EXPECT_EQ(p[1 * 6 + 1], positionCode(0, 0));
  EXPECT_EQ(p[4 * 6 + 4], positionCode(3, 3));
  EXPECT_EQ(p[0], positionCode(0, 0));
}

// --- clearing, world view and grabbing the back buffer ---------------------------------

TEST_F(ScreenTest, ClearSurfaceFillsWithBlack) {
  fill(kMarker);
  back->clearSurface();
  EXPECT_EQ(countNot(0), 0);
  auto image = picture(test::solidBmp(3, 3, 0xFFFFFF));
  image->clearSurface();
  for (long i = 0; i < 9; ++i) EXPECT_EQ(image->getSurfacePixels()[i], 0);
}

TEST_F(ScreenTest, WorldViewClearsOnlyWhenAsked) {
  MessageLog log;
  fill(kMarker);
  KGraphic::setWorldView(0, 0, 0, 0, false);
  KGraphic::setDefaultWorldView();
  EXPECT_EQ(countNot(kMarker), 0);
  KGraphic::setWorldView(1, 2, 3, 4, true);
  EXPECT_EQ(countNot(0), 0);
  EXPECT_TRUE(log.lines().empty());

  // Only the registration is removed. The fixture still owns the surface, so its pixels can be
  // read to show that neither call cleared them, and each call must log one message.
  KGraphic::setBackBuffer(nullptr);
  fill(kMarker);
  KGraphic::setWorldView(0, 0, 0, 0, true);
  KGraphic::setDefaultWorldView();
  EXPECT_EQ(countNot(kMarker), 0);
  const std::string line = "No BackBuffer initialiased / Error";
  EXPECT_EQ(log.lines(), (std::vector<std::string>{line, line}));
}

TEST_F(ScreenTest, GrabbedFrameRedrawsExactlyAndOpaque) {
  // Every third pixel has the usual key colour, so a grab that kept a key would leave marker holes
  // in the keyed redraw.
  for (long i = 0; i < kW * kH; ++i)
    back->getSurfacePixels()[i] = static_cast<uint16_t>(i % 3 == 0 ? 0x001F : i * 7);
  const std::vector<uint16_t> frame(back->getSurfacePixels(), back->getSurfacePixels() + kW * kH);

  KGraphic grab;
  EXPECT_TRUE(grab.grabBackBuffer());
  EXPECT_FALSE(grab.hasColorKey());
  // The float sizes stay 0 after a grab although the surface is full size, so code that needs the
  // dimensions has to ask the surface.
  EXPECT_EQ(grab.fimageWidth, 0.0f);
  EXPECT_EQ(grab.fimageHeight, 0.0f);
  EXPECT_EQ(grab.getSurfaceWidth(), kW);
  EXPECT_EQ(grab.getSurfaceHeight(), kH);

  // With no key set, the keyed draw must give the same full copy as the opaque one.
  for (bool keyed : {false, true}) {
    fill(kMarker);
    if (keyed)
      grab.blitAlphaRect(0, 0, 640, 480, 0, 0);
    else
      grab.blitRect(0, 0, 640, 480, 0, 0);
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), back->getSurfacePixels())) << keyed;
  }
}

}  // namespace

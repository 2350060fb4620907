/*
 * Checks the arithmetic that puts a 640 x 480 picture on a larger or smaller output: the
 * whole-number scale, the centred rectangle, and the way back from a window point to a picture
 * pixel. Each table feeds one parameterised suite. The mapping tests start from the rectangle that
 * letterbox computes, so a wrong rectangle shows up there too.
 */
#include "KViewport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FitCase {
  long areaWidth, areaHeight;
  long scale;
};

// googletest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type; without it a failing case is reported as raw bytes.
void PrintTo(const FitCase &c, std::ostream *os) { *os << c.areaWidth << "x" << c.areaHeight; }

class FitScale : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitScale, LargestWholeFactorThatFitsNeverBelowOne) {
  const FitCase &c = GetParam();
  // The tighter side decides: 2560 x 1440 allows 4 across but only 1440 / 480 = 3 down, so 3. An
  // empty or negative area still gives 1.
  EXPECT_EQ(KViewport::fitScale(640, 480, c.areaWidth, c.areaHeight), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Desktops, FitScale,
                         ::testing::Values(FitCase{640, 480, 1}, FitCase{1279, 960, 1},
                                           FitCase{1280, 959, 1}, FitCase{1280, 960, 2},
                                           FitCase{1920, 1040, 2},  // full HD less a panel
                                           FitCase{1366, 740, 1}, FitCase{2560, 1440, 3},
                                           FitCase{3840, 2160, 4}, FitCase{600, 400, 1},
                                           FitCase{0, 0, 1}, FitCase{-5, 900, 1}));

struct BoxCase {
  long outputWidth, outputHeight;
  // The braces in the table fill this as x, y, width, height, scale.
  KViewport expected;
};

void PrintTo(const BoxCase &c, std::ostream *os) { *os << c.outputWidth << "x" << c.outputHeight; }

class Letterbox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(Letterbox, CentresTheScaledPicture) {
  const BoxCase &c = GetParam();
  // Each margin is half the spare space rounded down: (1920 - 1280) / 2 = 320, and for 639 wide
  // (639 - 640) / 2 = -0.5 becomes -1, where truncation would give 0.
  const KViewport v = KViewport::letterbox(640, 480, c.outputWidth, c.outputHeight);
  EXPECT_EQ(v.scale, c.expected.scale);
  EXPECT_EQ(v.x, c.expected.x);
  EXPECT_EQ(v.y, c.expected.y);
  EXPECT_EQ(v.width, c.expected.width);
  EXPECT_EQ(v.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, Letterbox,
    ::testing::Values(BoxCase{640, 480, {0, 0, 640, 480, 1}},
                      BoxCase{1920, 1080, {320, 60, 1280, 960, 2}},  // bars on all sides
                      BoxCase{1600, 1200, {160, 120, 1280, 960, 2}},
                      BoxCase{1281, 961, {0, 0, 1280, 960, 2}},      // odd spare pixel: left/top
                      BoxCase{2560, 1440, {320, 0, 1920, 1440, 3}},
                      // Smaller than the picture: 1x, cropped evenly.
                      BoxCase{600, 400, {-20, -40, 640, 480, 1}},
                      BoxCase{639, 479, {-1, -1, 640, 480, 1}}));

struct PointCase {
  long windowX, windowY;
  long pictureX, pictureY;
};

void PrintTo(const PointCase &c, std::ostream *os) { *os << c.windowX << "," << c.windowY; }

// A 1920 x 1080 output (picture at 2x from (320, 60)) seen through a window
// of 1920 x 1080 points, and through a dense display's 960 x 540 points.
class MouseMapping : public ::testing::TestWithParam<PointCase> {};

TEST_P(MouseMapping, WindowPointsBecomePicturePixels) {
  const PointCase &c = GetParam();
  const KViewport v = KViewport::letterbox(640, 480, 1920, 1080);
  long x = 0, y = 0;
  // The window size comes before the output size. Window point 322 is output pixel 322, and (322 -
  // 320) / 2 = 1 in the picture.
  v.windowToPicture(c.windowX, c.windowY, 1920, 1080, 1920, 1080, &x, &y);
  EXPECT_EQ(x, c.pictureX);
  EXPECT_EQ(y, c.pictureY);
  // Half the points on the dense display name the same output pixels.
  if (c.windowX % 2 == 0 && c.windowY % 2 == 0) {
    // (322, 62) is asked again as (161, 31), which the output doubles back to 322, 62. Odd points
    // are skipped because integer halving would lose a pixel.
    v.windowToPicture(c.windowX / 2, c.windowY / 2, 960, 540, 1920, 1080, &x, &y);
    EXPECT_EQ(x, c.pictureX);
    EXPECT_EQ(y, c.pictureY);
  }
}

INSTANTIATE_TEST_SUITE_P(Points, MouseMapping,
                         ::testing::Values(PointCase{320, 60, 0, 0}, PointCase{321, 61, 0, 0},
                                           PointCase{322, 62, 1, 1},
                                           PointCase{1599, 1019, 639, 479},
                                           PointCase{1600, 1020, 640, 480},  // just outside
                                           PointCase{319, 59, -1, -1},       // floor, not 0
                                           PointCase{0, 0, -160, -30},
                                           PointCase{1920, 1080, 800, 510}));

TEST(MouseMappingAtOneX, CroppedPictureKeepsItsOrigin) {
  // A window smaller than the picture: window (0, 0) shows picture (20, 40).
  const KViewport v = KViewport::letterbox(640, 480, 600, 400);
  long x = 0, y = 0;
  // The rectangle starts at (-20, -40) at scale 1, so 0 - (-20) = 20 and 0 - (-40) = 40.
  v.windowToPicture(0, 0, 600, 400, 600, 400, &x, &y);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 40);
}

}  // namespace

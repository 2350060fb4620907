// The start-up dialog's pictures and the help page, as generated: each
// picture fits the layout the game reads, every frame of a control differs
// from the others and none of it falls in the key, and the help page shows
// only pictures that are there and reaches nothing outside its folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "KGraphic.h"
#include "TestSupport.h"
#include "Welcome.h"

namespace fs = std::filesystem;
using namespace WelcomeLayout;

namespace {

// Holds the dialog's pictures against the constants of WelcomeLayout, and the help page against
// the files in its folder. The first test loads each picture through KGraphic and compares its
// 16-bit surface pixels frame by frame, then checks the layout constants against one another. The
// second test works on the page's text alone, with regular expressions and plain searches.
const std::string kData = VORBLEY_DATA_DIR;

// The screen mode is set before each load. A failed load is recorded without stopping the test, so
// the caller goes on to its size assertions.
std::unique_ptr<KGraphic> load(const std::string &relative) {
  KGraphic::setScreenSize(640, 480, 16);
  auto g = std::make_unique<KGraphic>();
  EXPECT_TRUE(g->loadPicture((kData + "/" + relative).c_str(), true, false, 31, 31)) << relative;
  return g;
}

// Frames stand side by side in one row, so with a frame width of 20, frame 2 starts at column 40.
// One differing pixel is enough.
bool frameDiffers(const KGraphic &g, long frameWidth, long a, long b) {
  const uint16_t *p = g.getSurfacePixels();
  for (long y = 0; y < g.getSurfaceHeight(); ++y)
    for (long x = 0; x < frameWidth; ++x)
      if (p[y * g.getSurfaceWidth() + a * frameWidth + x] != p[y * g.getSurfaceWidth() + b * frameWidth + x])
        return true;
  return false;
}

// Looks at the reduced 16-bit pixels, so a colour that becomes the key only through that reduction
// is found too.
bool anyKeyPixel(const KGraphic &g) {
  const uint16_t *p = g.getSurfacePixels();
  for (long i = 0; i < g.getSurfaceWidth() * g.getSurfaceHeight(); ++i)
    if (p[i] == g.getColorKey()) return true;
  return false;
}

}  // namespace

TEST(DialogPictures, EachFitsTheLayoutAndEveryStateLooksItsOwn) {
  struct Case {
    const char *file;
    long width, height, frames;
  };
  const Case cases[] = {
      {"interface/dialog.bmp", kWidth, kHeight, 1},
      {"interface/welcome.bmp", kPictureWidth, kPictureHeight, 1},
      {"interface/dialogweb.bmp", kWebWidth, kWebHeight, 1},
      {"interface/dialogcheck.bmp", kBoxWidth, kBoxHeight, 4},
      {"interface/dialogok.bmp", kButtonWidth, kButtonHeight, 3},
      {"interface/dialogquit.bmp", kButtonWidth, kButtonHeight, 3},
      {"interface/dialoghelp.bmp", kButtonWidth, kButtonHeight, 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    const auto g = load(c.file);
    // These must be assertions: frameDiffers takes its offsets from the layout's width, and too
    // narrow a picture would make it read beyond its rows.
    ASSERT_EQ(g->getSurfaceWidth(), c.width * c.frames);
    ASSERT_EQ(g->getSurfaceHeight(), c.height);
    EXPECT_FALSE(anyKeyPixel(*g)) << "every pixel is meant to be seen";
    for (long a = 0; a < c.frames; ++a)
      for (long b = a + 1; b < c.frames; ++b) EXPECT_TRUE(frameDiffers(*g, c.width, a, b)) << a << " and " << b;
  }
  // Every control lies inside the dialog, clear of the others.
  EXPECT_LE(kPictureY + kPictureHeight, kBoxY);
  EXPECT_LE(kPictureY + kPictureHeight, kWebY);
  EXPECT_LE(kPictureX + kPictureWidth, kBoxX);
  EXPECT_LE(kBoxY + kBoxHeight, kButtonY);
  EXPECT_LE(kWebY + kWebHeight, kButtonY);
  // Help, Quit and OK stand in this order from left to right, so checking each against its right
  // neighbour, and the last against the dialog's edge, covers them all.
  EXPECT_LE(kHelpX + kButtonWidth, kQuitX);
  EXPECT_LE(kQuitX + kButtonWidth, kOkX);
  EXPECT_LE(kOkX + kButtonWidth, kWidth);
  EXPECT_LE(kButtonY + kButtonHeight, kHeight);
}

TEST(HelpPage, ShowsOnlyPicturesThatAreThereAndReachesNothingOutside) {
  const std::string page = test::readFile(kData + "/help/index.html");
  ASSERT_FALSE(page.empty());
  // Matches script tags as well as pictures, so levels.js too must be a file beside the page.
  const std::regex source("src=\"([^\"]*)\"");
  std::set<std::string> shown;
  for (auto m = std::sregex_iterator(page.begin(), page.end(), source); m != std::sregex_iterator(); ++m) {
    const std::string name = (*m)[1];
    EXPECT_EQ(name.find('/'), std::string::npos) << name << ": a picture beside the page";
    EXPECT_TRUE(fs::is_regular_file(kData + "/help/" + name)) << name;
    shown.insert(name);
  }
  for (const char *needed : {"hero.png", "diamond.png", "rock.png", "sly.png", "walker.png", "bird.png",
                             "bat.png", "darker.png", "rat.png", "world-jungle.png", "world-ice.png"})
    EXPECT_TRUE(shown.count(needed)) << needed;
  // The search covers the whole text and not only the links, so the page cannot hold // even in a
  // script comment.
  for (const char *outside : {"http:", "https:", "//", "@import", "url("})
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
  // The only script it loads is the level list beside it.
  const std::regex script("<script src=\"([^\"]*)\"");
  for (auto m = std::sregex_iterator(page.begin(), page.end(), script); m != std::sregex_iterator(); ++m)
    EXPECT_EQ(std::string((*m)[1]), "levels.js");
}

#include "GraphicsTestSupport.h"
#include "KText.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using test::positionCode;

// Glyphs 10 x 10 with an advance of 20: 'A' at x 0, 'B' at x 10, and a second
// 'A' at x 20 that a lookup must never reach. No space glyph.
KFont kTable[] = {
    {'A', 0, 0, 10, 10, 20, 10},
    {'B', 10, 0, 20, 10, 20, 10},
    {'A', 20, 0, 30, 10, 20, 10},
    {0, 0, 0, 0, 0, 0, 0},
    {'C', 0, 0, 10, 10, 20, 10},  // after the end row: never read
};

class TextTest : public test::ScreenTest {
protected:
  void SetUp() override {
    ScreenTest::SetUp();
    const std::string path = dir.file("font.bmp");
    test::writeFile(path, test::positionCoded(30, 10).bytes());
    text = std::make_unique<KText>(path.c_str(), kTable);
    fill(kMarker);
  }
  // The font picture's column drawn at screen x of row 0, or -1 for none; at
  // a glyph's left edge 'A' reads as 0 and 'B' as 10.
  long glyphAt(long x) const {
    const uint16_t v = pixel(x, 0);
    return v == kMarker ? -1 : (v & 0xFF);
  }

  test::TempDir dir;
  std::unique_ptr<KText> text;
};

TEST_F(TextTest, LookupTakesFirstRowAndStopsAtEndRow) {
  EXPECT_EQ(text->getCharIndex('A'), 0);
  EXPECT_EQ(text->getCharIndex('B'), 1);
  EXPECT_EQ(text->getCharIndex('a'), -1);
  EXPECT_EQ(text->getCharIndex('C'), -1);
  EXPECT_EQ(text->getCharIndex(' '), -1);
}

TEST_F(TextTest, WidthSumsAdvancesOfKnownCharacters) {
  struct WidthCase {
    const char *txt;
    long kerning;
    long width;
  };
  for (const WidthCase &c : {WidthCase{"AB", 2, 44}, WidthCase{"A B", 0, 40}, WidthCase{"AB", -5, 30},
                             WidthCase{"??", 3, 0}, WidthCase{"", 0, -1}, WidthCase{nullptr, 0, -1}})
    EXPECT_EQ(text->getStringWidth(c.txt, c.kerning), c.width) << (c.txt ? c.txt : "null");
}

TEST_F(TextTest, FromLeftSkipsUnknownCharactersWithoutGap) {
  text->drawStringFromLeft("A B", 10, 0, 0);
  EXPECT_EQ(glyphAt(9), -1);
  EXPECT_EQ(glyphAt(10), 0);
  EXPECT_EQ(glyphAt(30), 10);
  EXPECT_EQ(glyphAt(40), -1);
  EXPECT_EQ(countNot(kMarker), 2 * 100);
  // Every row of a glyph lands at the given top.
  EXPECT_EQ(pixel(39, 9), positionCode(19, 9));
}

TEST_F(TextTest, FromRightEndsAtX) {
  text->drawStringFromRight("AB", 100, 0, 2);
  EXPECT_EQ(glyphAt(78), 10);
  EXPECT_EQ(glyphAt(56), 0);
  EXPECT_EQ(glyphAt(88), -1);
  EXPECT_EQ(countNot(kMarker), 2 * 100);
}

TEST_F(TextTest, CentredLeftEdgeRoundsTowardZero) {
  text->drawStringCentered("AB", 0, 101, 0, 2);  // (101 - 44) / 2 = 28
  EXPECT_EQ(glyphAt(28), 0);
  EXPECT_EQ(glyphAt(50), 10);

  fill(kMarker);
  text->drawStringCentered("AB", 0, 1, 0, 2);  // (1 - 44) / 2 = -21, not -22
  EXPECT_EQ(glyphAt(0), -1);
  EXPECT_EQ(glyphAt(1), 10);
}

TEST_F(TextTest, EmptyNullAndUnknownTextsDrawNothing) {
  for (const char *txt : {"", static_cast<const char *>(nullptr), "??"}) {
    text->drawStringFromLeft(txt, 10, 0, 0);
    text->drawStringFromRight(txt, 100, 0, 0);
    text->drawStringCentered(txt, 0, 100, 0, 0);
  }
  EXPECT_EQ(countNot(kMarker), 0);
}

TEST_F(TextTest, NegativeKerningOverlapsGlyphs) {
  text->drawStringFromLeft("AB", 0, 0, -15);  // B starts 5 pixels after A
  EXPECT_EQ(glyphAt(0), 0);
  EXPECT_EQ(glyphAt(5), 10);
  EXPECT_EQ(countNot(kMarker), 15 * 10);
}

}  // namespace

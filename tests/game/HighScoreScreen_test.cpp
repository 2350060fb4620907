// The high-score screen: the five entries over the table's picture, names
// from the left at x 280, scores right-aligned at x 245, and the keys that
// leave it.
#include "FrontEndFixture.h"

#include "HighScoreScreen.h"

namespace {

namespace colour = test::colour;

class HighScoreScreen : public test::FrontEndFixture {
protected:
  void SetUp() override {
    FrontEndFixture::SetUp();
    loadMenu();
    currentSection = 3;
  }
  void frame(const KKeySet &held = KKeySet()) {
    KKeyScript::setHeld(held);
    displayHighScores();
  }
};

TEST_F(HighScoreScreen, EachEntryShowsItsNameAndItsScoreInTheirColumns) {
  const sHighscore table[5] = {{{'C', 'A', 'N'}, 0, 1234567}, {{'g', 'e', 'r'}, 0, 40}, {{'Z', 'X', 'Y'}, 0, 30},
                               {{'i', 't', 'a'}, 0, 20}, {{'f', 'r', 'a'}, 0, 7}};
  std::copy(std::begin(table), std::end(table), highscores);
  frame();
  EXPECT_TRUE(shows(0, 126, colour::scores));
  EXPECT_TRUE(shows(639, 415, colour::scores));
  for (long k = 0; k < 5; ++k) {
    const long y = 159 + 55 * k;
    const sHighscore &e = table[k];
    for (long i = 0; i < 3; ++i) {
      const long letter = (e.name[i] | 0x20) - 'a';  // either case, one glyph
      EXPECT_TRUE(shows(280 + 29 * i, y, colour::letter(letter))) << "entry " << k << " letter " << i;
      EXPECT_TRUE(shows(280 + 29 * i + 28, y + 31, colour::letter(letter)));
    }
    // The last digit's advance ends at x 245.
    const long last = e.score % 10;
    EXPECT_TRUE(shows(226, y, colour::digit(last))) << "entry " << k;
    EXPECT_TRUE(shows(246, y, colour::scores));
  }
  // 1234567 written leftwards from 245: seven glyphs of advance 20, the 1 of 14.
  EXPECT_TRUE(shows(245 - 20 * 6 - 14, 159, colour::digit(1)));
  EXPECT_TRUE(shows(245 - 20 * 6 - 15, 159, colour::scores));
}

TEST_F(HighScoreScreen, UpDownOrSpaceGoBackToTheMenu) {
  struct Case {
    EKeyboardLayout key;
    long section;
  };
  const Case cases[] = {{K_VK_UP, 0}, {K_VK_DOWN, 0}, {K_VK_SPACE, 0}, {K_VK_RETURN, 3}, {K_VK_ESCAPE, 3}, {K_VK_LEFT, 3}};
  for (const Case &c : cases) {
    currentSection = 3;
    doNothingTimer = 900;
    frame(keys({c.key}));
    EXPECT_EQ(currentSection, c.section) << "key " << c.key;
    EXPECT_EQ(doNothingTimer, c.section == 0 ? 0 : 900);
  }
  frame(keys({K_VK_SPACE}));
  EXPECT_FALSE(KInput::isPressed(K_VK_SPACE)) << "Space is waited for, or the menu would take it";
}

}  // namespace

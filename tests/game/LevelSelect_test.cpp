// The level selection: stepping the number with its repeat, Shift and
// bounds, play and back, the lit regions and the digits, the hard-mode
// chord and the preview of a position without a map.
#include "FrontEndFixture.h"

namespace {

namespace colour = test::colour;

class LevelSelect : public test::FrontEndFixture {
protected:
  // Runs the screen over the scripted frames, then leaves it with back
  // (Down, then Return) so that no script can leave it running.
  void run() {
    KKeyScript::push(keys({K_VK_DOWN}), 1);
    KKeyScript::push(keys({K_VK_RETURN}), 1);
    ShowLevelSelection();
    EXPECT_TRUE(KKeyScript::finished()) << "the screen was left before the end of the script";
  }
  static void hold(const KKeySet &k, unsigned long frames) { KKeyScript::push(k, frames); }
  static void press(const KKeySet &k) { pressInScript(k); }
  static KKeySet right() { return keys({K_VK_RIGHT}); }
  static KKeySet left() { return keys({K_VK_LEFT}); }
  static KKeySet shiftRight() { return keys({K_VK_RIGHT, K_VK_L_SHIFT}); }
  static KKeySet shiftLeft() { return keys({K_VK_LEFT, K_VK_R_SHIFT}); }
};

TEST_F(LevelSelect, ArrowsStepTheNumberWithinTheLevelsReached) {
  struct Case {
    const char *what;
    long avail, start;
    std::vector<KKeySet> presses;
    long expected;
  };
  const Case cases[] = {
      {"only the first level reached", 1, 1, {right(), right(), shiftRight(), left()}, 1},
      {"one step", 37, 30, {right()}, 31},
      {"Shift stops at the highest reached", 37, 30, {shiftRight()}, 37},
      {"Shift and left stop at 1", 100, 5, {shiftLeft()}, 1},
      {"ten and back one", 100, 50, {shiftRight(), left()}, 59},
      {"all reached", 100, 95, {shiftRight(), right()}, 100},
      {"a position beyond the highest is brought back", 20, 101, {}, 20},
      {"a position below 1 is brought back", 20, 0, {}, 1},
  };
  for (const Case &c : cases) {
    availLevel = c.avail;
    gCurrentLevel = c.start;
    hold(none(), 1);
    for (const KKeySet &k : c.presses) press(k);
    run();
    EXPECT_EQ(gCurrentLevel, c.expected) << c.what;
  }
}

TEST_F(LevelSelect, AnArrowHeldWhenTheScreenOpensStepsOnlyOncePressedAgain) {
  availLevel = 100;
  for (bool pressedAgain : {false, true}) {
    gCurrentLevel = 10;
    KKeyScript::setHeld(right());
    hold(right(), 20);
    if (pressedAgain) {
      hold(none(), 1);
      press(right());
    }
    run();
    EXPECT_EQ(gCurrentLevel, pressedAgain ? 11 : 10);
  }
}

TEST_F(LevelSelect, AHeldArrowRepeatsFasterAndFaster) {
  // Steps come on the 1st frame held, then after 51, 46, 41 ... 6 frames,
  // then every 3 frames.
  struct Case {
    unsigned long framesHeld;
    long steps;
  };
  const Case cases[] = {{1, 1},  {51, 1},  {52, 2},   {97, 2},   {98, 3},   {285, 10},
                        {286, 11}, {288, 11}, {289, 12}, {292, 13}, {295, 14}};
  for (const Case &c : cases) {
    availLevel = 100;
    gCurrentLevel = 1;
    hold(none(), 1);
    hold(right(), c.framesHeld);
    run();
    EXPECT_EQ(gCurrentLevel, 1 + c.steps) << c.framesHeld << " frames held";
  }
}

TEST_F(LevelSelect, ReleasingTheArrowStartsTheRepeatAfresh) {
  availLevel = 100;
  gCurrentLevel = 1;
  hold(none(), 1);
  hold(right(), 98);  // three steps, the repeat at 40 frames by now
  hold(none(), 1);
  hold(right(), 51);  // one step at once, the next only after 51 frames
  run();
  EXPECT_EQ(gCurrentLevel, 5);
}

TEST_F(LevelSelect, ReturnOnPlayStartsTheGameAtTheShownPosition) {
  for (long position : {1, 2, 3}) addLevel(position);
  availLevel = 3;
  gLevel = 1;
  hold(none(), 1);
  press(right());
  press(keys({K_VK_DOWN}));
  press(keys({K_VK_UP}));
  press(right());
  hold(keys({K_VK_RETURN}), 1);
  hold(none(), 5);                 // the game
  hold(keys({K_VK_ESCAPE}), 1);   // leaves it
  ShowLevelSelection();
  EXPECT_TRUE(KKeyScript::finished());
  EXPECT_EQ(gLevel, 3);
  EXPECT_EQ(gCurrentLevel, 3);
  EXPECT_EQ(surf_Selection, nullptr) << "the screen's pictures are freed before the game";
  EXPECT_EQ(kText, nullptr);
}

TEST_F(LevelSelect, ReturnOnBackLeavesWithoutAGame) {
  availLevel = 5;
  gCurrentLevel = 4;
  gLevel = 77;
  hold(none(), 1);
  run();
  EXPECT_EQ(gLevel, 77) << "no game was played";
  EXPECT_EQ(gCurrentLevel, 4);
  EXPECT_EQ(surf_Selection, nullptr);
  EXPECT_NE(levelPtr, nullptr) << "the preview's level stays for the next game";
  EXPECT_EQ(levelPtr->surf_miniblocs, nullptr) << "its preview sheet does not";
}

TEST_F(LevelSelect, TheScreenLightsWhatIsHeldAndChosenAndWritesTheNumbers) {
  availLevel = 100;
  gCurrentLevel = 7;
  hold(none(), 1);
  // The last frame holds Right while back is chosen and taken.
  KKeyScript::push(keys({K_VK_DOWN}), 1);
  KKeyScript::push(keys({K_VK_RIGHT, K_VK_RETURN}), 1);
  ShowLevelSelection();
  EXPECT_TRUE(shows(268, 418, colour::selectionLit)) << "right arrow";
  EXPECT_TRUE(shows(354, 475, colour::selectionLit));
  EXPECT_TRUE(shows(12, 415, colour::selection)) << "left arrow not held";
  EXPECT_TRUE(shows(379, 369, colour::selectionLit)) << "back chosen";
  EXPECT_TRUE(shows(384, 300, colour::selection)) << "play not chosen";
  // "8" centred between 79 and 179 (advance 32), "100" from 208 (1 is 17 wide).
  EXPECT_TRUE(shows(79 + (100 - 32) / 2, 430, colour::bigDigit(8)));
  EXPECT_TRUE(shows(79 + (100 - 32) / 2 - 1, 430, colour::selection));
  EXPECT_TRUE(shows(208, 430, colour::bigDigit(1)));
  EXPECT_TRUE(shows(208 + 17, 430, colour::bigDigit(0)));
}

TEST_F(LevelSelect, TheHardModeChordWorksOnceWithItsSound) {
  const unsigned long before = plays(snd_eatBonus);
  hold(none(), 1);
  hold(keys({K_VK_H, K_VK_R}), 3);
  hold(keys({K_VK_H, K_VK_R, K_VK_D}), 3);
  run();
  EXPECT_TRUE(isHardMode);
  EXPECT_EQ(plays(snd_eatBonus), before + 1);
}

TEST_F(LevelSelect, ThePreviewLoadsAMapOnlyWhenTheNumberChanges) {
  addLevel(1);
  // A 6 x 3 map at 6 pixels a cell, centred in the square (38, 113)-(338, 413).
  const long left = 38 + (300 - 36) / 2, top = 113 + (300 - 18) / 2;
  fillScreen(colour::selection);
  displayTheMiniLevel(1);
  EXPECT_TRUE(shows(left, top, 0x808080));
  EXPECT_TRUE(shows(left + 35, top + 17, 0x808080));
  EXPECT_TRUE(shows(left - 1, top, colour::selection));
  EXPECT_TRUE(shows(left + 36, top + 18, colour::selection));

  std::filesystem::remove(data->path("maps/L1.mapd"));
  fillScreen(colour::selection);
  displayTheMiniLevel(1);
  EXPECT_TRUE(shows(left, top, 0x808080)) << "the same number keeps the map it holds";

  // Another number without a map: an empty preview, and no message.
  fillScreen(colour::selection);
  displayTheMiniLevel(2);
  EXPECT_EQ(currentlyDisplayed, 2);
  EXPECT_TRUE(shows(left, top, colour::selection));
  EXPECT_TRUE(shows(188, 263, colour::selection));
}

}  // namespace

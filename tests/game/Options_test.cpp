// The options screen: rows, sliders and their knobs, the detail switch and
// its indicators, the ways out, and the range the volumes are kept in.
#include "FrontEndFixture.h"

namespace {

namespace colour = test::colour;

// Drives DisplayOptions one frame at a time with chosen keys held, then checks the preferences,
// the section number, the beep count and the pixels shown. All the state is global: optionsPos
// picks the row, prefs holds what the rows change, and currentSection is 1 while the options are
// open. SetUp opens the screen with one keyless frame; a test then picks a row, holds keys for
// some frames and looks at the result.
class Options : public test::FrontEndFixture {
protected:
  void SetUp() override {
    FrontEndFixture::SetUp();
    currentSection = 1;
    frame(none());  // loads the pictures; the latches start from keys that are up
  }
  void frame(const KKeySet &held, int count = 1) {
    for (int i = 0; i < count; ++i) {
      KKeyScript::setHeld(held);
      DisplayOptions();
    }
  }
  // The keyless frame draws the new row and lets the latches go, so the next key held counts as a
  // fresh press.
  void onRow(long row) {
    optionsPos = row;
    frame(none());
  }
};

TEST_F(Options, HoldingLeftOnTheMusicRowRunsTheVolumeDownToZeroAndNoFurther) {
  onRow(0);
  EXPECT_TRUE(shows(238, 182, colour::knobLit)) << "50 stands at x 238";
  EXPECT_TRUE(shows(238, 242, colour::knob)) << "the other slider's knob is not lit";
  // One step a frame: 50 frames take the volume from 50 to exactly 0, and the 5 that follow find
  // it at the limit.
  frame(keys({K_VK_LEFT}), 50);
  EXPECT_EQ(prefs.volumeZik, 0);
  frame(keys({K_VK_LEFT}), 5);
  EXPECT_EQ(prefs.volumeZik, 0);
  EXPECT_TRUE(shows(70, 182, colour::knobLit));
  // From 0 the volume reaches 80 after 80 frames and the last 10 change nothing. The knob travels
  // from x 70 to x 340, 270 pixels for 80 steps, so 50 falls at 70 + 168.75, the 238 checked
  // above.
  frame(keys({K_VK_RIGHT}), 90);
  EXPECT_EQ(prefs.volumeZik, 80);
  frame(none());
  EXPECT_TRUE(shows(340, 182, colour::knobLit));
  EXPECT_EQ(prefs.volumeSFX, 50) << "the other volume is untouched";
}

TEST_F(Options, TheSoundRowMovesTheEffectsVolumeAndBothArrowsTogetherCancel) {
  onRow(1);
  frame(keys({K_VK_RIGHT}), 3);
  EXPECT_EQ(prefs.volumeSFX, 53);
  // 53 is far from both limits, so neither arrow's step is swallowed and the two cancel in each
  // frame.
  frame(keys({K_VK_LEFT, K_VK_RIGHT}), 3);
  EXPECT_EQ(prefs.volumeSFX, 53);
  EXPECT_EQ(prefs.volumeZik, 50);
  frame(none());
  EXPECT_TRUE(shows(volumeKnobX(53), 242, colour::knobLit));
  EXPECT_TRUE(shows(238, 182, colour::knob));
}

TEST_F(Options, VolumesOutOfRangeAreBroughtInOnlyWhenTheScreenShows) {
  // SetUp has already opened the screen; closing it and freeing its pictures makes the next frame
  // a first showing again.
  currentSection = 0;
  freeMenuOptions();
  prefs.volumeZik = 95;
  prefs.volumeSFX = -7;
  EXPECT_EQ(prefs.volumeZik, 95) << "a loaded value is not checked";
  currentSection = 1;
  optionsPos = 2;
  frame(none());
  EXPECT_EQ(prefs.volumeZik, 80);
  EXPECT_EQ(prefs.volumeSFX, 0);
}

TEST_F(Options, TheDetailRowSwitchesAtOnceAndShowsItsChoice) {
  onRow(2);
  // An odd number of frames on purpose of the check: Left selects high, whereas a toggle would end
  // on low after three.
  frame(keys({K_VK_LEFT}), 3);
  EXPECT_TRUE(prefs.detail) << "already high";
  EXPECT_TRUE(shows(175, 280, colour::highLit));
  frame(keys({K_VK_RIGHT}));
  EXPECT_FALSE(prefs.detail);
  EXPECT_TRUE(shows(281, 280, colour::lowLit));
  EXPECT_EQ(prefs.volumeZik, 50);
  EXPECT_EQ(prefs.volumeSFX, 50);
}

TEST_F(Options, TheIndicatorHasItsOwnLookOnEachRow) {
  struct Case {
    long row;
    bool detail;
    long x;
    uint32_t shown;
  };
  // Rows 0, 1 and 4 share the plain look, row 2 has the lit one and row 3 its own. High is probed
  // at x 175, low at x 281.
  const Case cases[] = {
      {0, true, 175, colour::high},         {1, false, 281, colour::low},
      {2, true, 175, colour::highLit},      {3, true, 175, colour::highControls},
      {3, false, 281, colour::lowControls}, {4, false, 281, colour::low},
  };
  for (const Case &c : cases) {
    prefs.detail = c.detail;
    onRow(c.row);
    EXPECT_TRUE(shows(c.x, 280, c.shown)) << "row " << c.row;
    EXPECT_TRUE(shows(c.detail ? 281 : 175, 280, colour::options)) << "row " << c.row << ": one indicator only";
  }
}

TEST_F(Options, RowsMoveOncePerPressAndStopSilentlyAtTheEnds) {
  const KKeySet up = keys({K_VK_UP}), down = keys({K_VK_DOWN});
  struct Step {
    KKeySet held;
    long row;
    unsigned long beeps;
  };
  // Beeps are counted from the start of the table. The second Down in a row is the same press
  // still held; the last Down is a new press on row 4, which has no row below it.
  const Step steps[] = {
      {up, 0, 0},   {none(), 0, 0}, {down, 1, 1}, {down, 1, 1}, {none(), 1, 1}, {down, 2, 2},
      {none(), 2, 2}, {down, 3, 3}, {none(), 3, 3}, {down, 4, 4}, {none(), 4, 4}, {down, 4, 4},
      {none(), 4, 4}, {up, 3, 5},
  };
  const unsigned long first = plays(snd_menuBip);
  for (const Step &s : steps) {
    frame(s.held);
    EXPECT_EQ(optionsPos, s.row);
    EXPECT_EQ(plays(snd_menuBip) - first, s.beeps);
  }
}

TEST_F(Options, EscapeLeavesFromEveryRowKeepingTheChanges) {
  for (long row = 0; row < 5; ++row) {
    onRow(row);
    // A different value for each row, 10 to 14, so one left over from the row before cannot pass.
    prefs.volumeSFX = static_cast<int16_t>(10 + row);
    frame(keys({K_VK_ESCAPE}));
    EXPECT_EQ(currentSection, 0) << "row " << row;
    EXPECT_EQ(surf_options, nullptr) << "the pictures are freed";
    EXPECT_EQ(prefs.volumeSFX, 10 + row);
    currentSection = 1;
  }
}

TEST_F(Options, ReturnActsOnlyOnTheControlsAndBackRows) {
  for (long row = 0; row < 3; ++row) {
    onRow(row);
    frame(keys({K_VK_RETURN}));
    frame(keys({K_VK_SPACE}));
    EXPECT_EQ(currentSection, 1) << "row " << row;
  }
  onRow(3);
  frame(keys({K_VK_SPACE}));
  EXPECT_EQ(currentSection, 2);
  EXPECT_NE(surf_controls, nullptr) << "the controls screen is loaded";
  EXPECT_NE(surf_options, nullptr) << "the options keep their pictures meanwhile";

  currentSection = 1;
  onRow(4);
  frame(keys({K_VK_RETURN}));
  EXPECT_EQ(currentSection, 0);
  EXPECT_EQ(surf_options, nullptr);
}

TEST_F(Options, HeldArrowsRepeatTheBeep) {
  onRow(2);
  const unsigned long before = plays(snd_menuBip);
  // Only the first frame changes the setting to low, yet all four beep: the sound follows the held
  // key, not the change.
  frame(keys({K_VK_RIGHT}), 4);
  // The headless beep is never still playing, so each frame starts it anew.
  EXPECT_EQ(plays(snd_menuBip) - before, 4u);
}

}  // namespace

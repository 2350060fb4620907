// The main menu: the sliding panels, what waits for them, the menu keys and
// their latches, the hidden keys, the idle display of the high scores, the
// way back from the level selection, and the end of the loop.
#include "FrontEndFixture.h"

#include "HiddenKeys.h"

namespace {

using test::colour::item;
namespace colour = test::colour;

class MainMenu : public test::FrontEndFixture {
protected:
  // Frames of menuFrame with the given keys held in each.
  void frames(int count, const KKeySet &held = KKeySet()) {
    for (int i = 0; i < count; ++i) {
      KKeyScript::setHeld(held);
      menuFrame();
    }
  }
  // One frame of DisplayMenus alone with the keys held.
  long displayMenus(const KKeySet &held) {
    KKeyScript::setHeld(held);
    return DisplayMenus();
  }
  static constexpr int kFramesUntilPanelsIn = 56;
};

TEST_F(MainMenu, PanelsSlideInAcceleratingAndNothingElseShowsBeforeThey) {
  currentMenu = 2;  // Quit: a Return acted on too early would end the run
  startMenu();
  frames(1, keys({K_VK_RETURN}));
  // 1% of 330 pixels in: the left panel's last 4 columns, the right's first 4.
  EXPECT_TRUE(shows(3, 240, colour::leftPanel));
  EXPECT_TRUE(shows(4, 240, 0));
  EXPECT_TRUE(shows(636, 240, colour::rightPanel));
  EXPECT_TRUE(shows(635, 240, 0));

  frames(kFramesUntilPanelsIn - 2, keys({K_VK_RETURN, K_VK_UP}));
  EXPECT_LT(pcent, 100.0f);
  EXPECT_FALSE(KWindow::isQuit()) << "menu keys wait for the panels";
  EXPECT_EQ(currentMenu, 2);
  EXPECT_TRUE(shows(49, 314, colour::leftPanel)) << "no item is drawn yet";
  EXPECT_TRUE(shows(500, 200, colour::rightPanel)) << "no animation yet";

  frames(1);
  EXPECT_EQ(pcent, 100.0f);
  EXPECT_EQ(speed, 2.0f);
  EXPECT_TRUE(shows(49, 314, item[2])) << "the lit Quit item";
  EXPECT_TRUE(shows(425, 115, colour::animFrame(0)));
  EXPECT_TRUE(shows(329, 240, colour::leftPanel)) << "the left panel covers the right one";
  EXPECT_TRUE(shows(330, 240, colour::rightPanel));
  EXPECT_TRUE(shows(639, 240, colour::rightPanel));
}

TEST_F(MainMenu, TheAnimationAdvancesEveryFourthFrameAndLoopsAfterNineteen) {
  startMenu();
  frames(kFramesUntilPanelsIn);
  struct Case {
    int framesLater;
    long shownFrame;
  };
  // The first frame with the panels in showed frame 0 and counted one.
  const Case cases[] = {{3, 0}, {1, 1}, {4, 2}, {4 * 16, 18}, {4, 0}};
  for (const Case &c : cases) {
    frames(c.framesLater);
    EXPECT_TRUE(shows(425, 115, colour::animFrame(c.shownFrame))) << "frame " << c.shownFrame;
  }
  // Only the strip's 201 columns: the 202nd column of a frame is never shown.
  EXPECT_TRUE(shows(625, 115, colour::animFrame(0)));
  EXPECT_TRUE(shows(626, 115, colour::rightPanel));
}

TEST_F(MainMenu, HiddenKeysWorkFromTheFirstFrame) {
  startMenu();
  frames(1, keys({K_VK_F8}));
  EXPECT_TRUE(isCheatMode);
  const unsigned long before = plays(snd_eatDiamond);
  frames(2, keys({K_VK_7, K_VK_3, K_VK_V}));
  EXPECT_EQ(plays(snd_eatDiamond), before + 2) << "the chime sounds on every frame of the chord";
  EXPECT_EQ(availLevel, 100);
  EXPECT_EQ(test::readFile(KMiscTools::makeFilePath("availvl.raw")), std::string("\x64\0\0\0", 4));
  frames(1, keys({K_VK_7, K_VK_3}));
  EXPECT_EQ(plays(snd_eatDiamond), before + 2) << "two of the three keys do nothing";
  frames(1);
  EXPECT_TRUE(isCheatMode) << "cheat mode stays on";
}

TEST_F(MainMenu, UpAndDownMoveOncePerPressAndStopSilentlyAtTheEnds) {
  loadMenu();
  displayMenus(none());  // the latches start from keys that are up
  const KKeySet up = keys({K_VK_UP}), down = keys({K_VK_DOWN}), both = keys({K_VK_UP, K_VK_DOWN});
  struct Step {
    KKeySet held;
    long menu;
    unsigned long beeps;
  };
  const Step steps[] = {
      {up, 0, 0},     // at the top: kept, no sound
      {none(), 0, 0}, {down, 1, 1},
      {down, 1, 1},   // held: no second move
      {down, 1, 1},   {none(), 1, 1}, {down, 2, 2},
      {none(), 2, 2}, {down, 2, 2},   // at the bottom: kept, no sound
      {none(), 2, 2}, {both, 2, 4},   // up then down in the same frame
      {none(), 2, 4}, {up, 1, 5},
  };
  const unsigned long first = plays(snd_menuBip);
  doNothingTimer = 500;
  for (const Step &s : steps) {
    EXPECT_EQ(displayMenus(s.held), 0);
    EXPECT_EQ(currentMenu, s.menu);
    EXPECT_EQ(plays(snd_menuBip) - first, s.beeps);
  }
  EXPECT_EQ(doNothingTimer, 0) << "a held arrow counts as activity";
  fillScreen(0);
  displayMenus(none());
  EXPECT_TRUE(shows(49, 245, item[1])) << "only the highlighted item is drawn";
  EXPECT_TRUE(shows(49, 176, 0));
}

TEST_F(MainMenu, ReturnOrSpaceTakesTheHighlightedItem) {
  loadMenu();
  struct Case {
    long menu;
    EKeyboardLayout key;
    long result;
    long section;
    unsigned long beeps;
    bool quits;
  };
  const Case cases[] = {
      {0, K_VK_RETURN, 1, 0, 1, false},
      {0, K_VK_SPACE, 1, 0, 1, false},
      {1, K_VK_RETURN, 0, 1, 1, false},
      {2, K_VK_SPACE, 0, 0, 0, true},
  };
  for (const Case &c : cases) {
    currentMenu = c.menu;
    currentSection = 0;
    optionsPos = 3;
    doNothingTimer = 99;
    const unsigned long before = plays(snd_menuBip);
    EXPECT_EQ(displayMenus(keys({c.key, K_VK_DOWN})), c.result) << "item " << c.menu;
    EXPECT_EQ(currentSection, c.section);
    EXPECT_EQ(plays(snd_menuBip) - before, c.beeps);
    EXPECT_EQ(KWindow::isQuit(), c.quits);
    EXPECT_EQ(doNothingTimer, 0);
    EXPECT_EQ(currentMenu, c.menu) << "the arrow held with it is not read";
    if (c.section == 1) {
      EXPECT_EQ(optionsPos, 0) << "the options open on their first row";
    }
  }
}

TEST_F(MainMenu, LeftAloneItShowsTheHighScoresForFourHundredFrames) {
  startMenu();
  frames(kFramesUntilPanelsIn - 1);
  std::vector<long> sectionAfter;
  for (int i = 0; i < 1201; ++i) {
    frames(1);
    sectionAfter.push_back(currentSection);
  }
  // Frames counted from the first with the panels in.
  EXPECT_EQ(sectionAfter[799], 0);
  EXPECT_EQ(sectionAfter[800], 3) << "the table comes after the 801st idle frame";
  EXPECT_EQ(std::count(sectionAfter.begin(), sectionAfter.end(), 3), 400);
  EXPECT_EQ(sectionAfter[1199], 3);
  EXPECT_EQ(sectionAfter[1200], 0);
  EXPECT_EQ(doNothingTimer, 0);

  frames(801);
  ASSERT_EQ(currentSection, 3);
  frames(1);
  EXPECT_TRUE(shows(0, 130, colour::scores)) << "the table's picture from its column 1";
  frames(1, keys({K_VK_DOWN}));
  EXPECT_EQ(currentSection, 0) << "a key brings the menu back early";
}

TEST_F(MainMenu, BackFromTheLevelSelectionThePanelsSlideInAgainOnTheSameItem) {
  startMenu();
  frames(kFramesUntilPanelsIn);
  ASSERT_EQ(currentMenu, 0);
  // Inside the level selection: back, chosen with Down and Return.
  KKeyScript::push(keys({K_VK_DOWN}), 1);
  KKeyScript::push(keys({K_VK_RETURN}), 1);
  frames(1, keys({K_VK_RETURN}));
  EXPECT_EQ(pcent, 0.0f);
  EXPECT_EQ(speed, 1.0f);
  EXPECT_EQ(doNothingTimer, 0);
  EXPECT_EQ(currentMenu, 0);
  EXPECT_NE(surf_leftPanel, nullptr) << "the menu's pictures are back";
  EXPECT_EQ(surf_Selection, nullptr) << "the level selection's are gone";
  frames(1);
  EXPECT_TRUE(shows(3, 240, colour::leftPanel));
  EXPECT_TRUE(shows(4, 240, colour::selection)) << "the panels slide in over the last picture";
}

TEST_F(MainMenu, QuitEndsTheLoopAndEveryPictureIsFreed) {
  KKeyScript::push(none(), kFramesUntilPanelsIn + 2);
  pressInScript(keys({K_VK_DOWN}));
  KKeyScript::push(keys({K_VK_RETURN}), 1);  // Options
  KKeyScript::push(none(), 3);
  pressInScript(keys({K_VK_DOWN}));
  pressInScript(keys({K_VK_DOWN}));
  pressInScript(keys({K_VK_DOWN}));
  KKeyScript::push(keys({K_VK_RETURN}), 1);  // controls
  KKeyScript::push(none(), 2);
  KKeyScript::push(keys({K_VK_ESCAPE}), 1);  // back to the options
  KKeyScript::push(none(), 2);
  KKeyScript::push(keys({K_VK_ESCAPE}), 1);  // back to the menu
  KKeyScript::push(none(), 2);
  pressInScript(keys({K_VK_DOWN}));
  KKeyScript::push(keys({K_VK_RETURN}), 1);  // Quit
  // doMenu's own loop, with a bound so that a Quit not taken fails the test
  // instead of idling for ever.
  startMenu();
  int frame = 0;
  for (; frame < 1000 && !KWindow::isQuit(); ++frame) menuFrame();
  endMenu();
  EXPECT_TRUE(KWindow::isQuit());
  EXPECT_LT(frame, 1000);
  EXPECT_TRUE(KKeyScript::finished());
  EXPECT_EQ(currentMenu, 2);
  EXPECT_EQ(currentSection, 0);
  for (KGraphic *picture : {surf_leftPanel, surf_rightPanel, surf_Anim, surf_play[0], surf_play[1], surf_play[2],
                            surf_highscores, surf_options, surf_controls, surf_controlback})
    EXPECT_EQ(picture, nullptr);
  EXPECT_EQ(text_highscoresFont, nullptr);
  EXPECT_EQ(text_highscoresNum, nullptr);
  EXPECT_NE(snd_Music, nullptr) << "the music goes on until the sounds are freed";
}

}  // namespace

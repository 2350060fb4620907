// The ending: the congratulation panel slides in over the frozen last frame
// of play until Space or Return; a Space held from the game does not end it.
#include "FrontEndFixture.h"

#include "Ending.h"

namespace {

namespace colour = test::colour;
constexpr uint32_t kLastFrame = 0x408040;

class Ending : public test::FrontEndFixture {
protected:
  void SetUp() override {
    FrontEndFixture::SetUp();
    fillScreen(kLastFrame);
  }
};

TEST_F(Ending, ThePanelSlidesTenPixelsAFrameToTheMiddleUntilAKey) {
  struct Case {
    EKeyboardLayout key;
    unsigned long framesBefore;
    long panelX;  // where the panel stands in the last frame shown
  };
  // The 440-wide panel starts at -300 and rests at (640 - 440) / 2 = 100.
  const Case cases[] = {{K_VK_SPACE, 25, -50}, {K_VK_RETURN, 60, 100}};
  for (const Case &c : cases) {
    fillScreen(kLastFrame);
    KKeyScript::setHeld(keys({K_VK_SPACE, K_VK_RETURN}));  // held as play ended
    KKeyScript::push(none(), c.framesBefore - 1);
    KKeyScript::push(keys({c.key}), 1);
    const unsigned long start = KWindow::getFrameCount();
    showTheEnd();
    EXPECT_EQ(KWindow::getFrameCount() - start, c.framesBefore);
    const long left = std::max(0L, c.panelX);
    EXPECT_TRUE(shows(left, 100, colour::congratulation));
    EXPECT_TRUE(shows(c.panelX + 439, 379, colour::congratulation));
    EXPECT_TRUE(shows(c.panelX + 440, 100, kLastFrame)) << "the frozen frame around it";
    EXPECT_TRUE(shows(left, 99, kLastFrame));
    EXPECT_TRUE(shows(left, 380, kLastFrame));
    if (c.panelX > 0) {
      EXPECT_TRUE(shows(c.panelX - 1, 100, kLastFrame));
    }
  }
  EXPECT_NE(snd_Music, nullptr) << "the menu's tune plays";
}

TEST_F(Ending, TheHardModeChordWorksThereOnceWithItsSound) {
  const unsigned long before = plays(snd_eatBonus);
  KKeyScript::push(keys({K_VK_H, K_VK_R, K_VK_D}), 4);
  KKeyScript::push(keys({K_VK_SPACE}), 1);
  showTheEnd();
  EXPECT_TRUE(isHardMode);
  EXPECT_EQ(plays(snd_eatBonus), before + 1);
}

TEST_F(Ending, ClosingTheWindowEndsIt) {
  gameWindow->terminate();
  const unsigned long start = KWindow::getFrameCount();
  showTheEnd();
  EXPECT_EQ(KWindow::getFrameCount() - start, 1u);
}

}  // namespace

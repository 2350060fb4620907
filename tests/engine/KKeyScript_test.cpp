#include "KInput.h"
#include "KKeyScript.h"
#include "KWindow.h"

#include <gtest/gtest.h>

namespace {

class ScriptedKeys : public ::testing::Test {
protected:
  void SetUp() override { KKeyScript::reset(); }
  void TearDown() override { KKeyScript::reset(); }
};

TEST_F(ScriptedKeys, EachPresentedFrameMakesTheNextScriptedFrameCurrent) {
  KKeyScript::push(KKeyScript::keys({K_VK_LEFT}), 2);
  KKeyScript::push(KKeyScript::keys({K_VK_SPACE, K_VK_A}), 1);
  EXPECT_FALSE(KInput::isPressed(K_VK_LEFT));  // nothing before the first frame
  struct Frame {
    bool left, space, a;
  };
  for (const Frame f : {Frame{true, false, false}, {true, false, false}, {false, true, true},
                        {false, false, false}}) {
    KWindow::flipBackBuffer(true);
    EXPECT_EQ(KInput::isPressed(K_VK_LEFT), f.left);
    EXPECT_EQ(KInput::isPressed(K_VK_SPACE), f.space);
    EXPECT_EQ(KInput::isPressed(K_VK_A), f.a);
    EXPECT_EQ(KInput::isPressed(K_VK_B), false);
  }
  EXPECT_TRUE(KKeyScript::finished());
  EXPECT_EQ(KKeyScript::framesAdvanced(), 4u);
}

TEST_F(ScriptedKeys, EitherControlOrShiftKeyAnswersForBoth) {
  for (const auto &[held, other] : {std::pair{K_VK_R_CONTROL, K_VK_L_CONTROL},
                                    {K_VK_L_CONTROL, K_VK_R_CONTROL},
                                    {K_VK_L_SHIFT, K_VK_R_SHIFT}, {K_VK_R_SHIFT, K_VK_L_SHIFT}}) {
    KKeyScript::setHeld(KKeyScript::keys({held}));
    EXPECT_TRUE(KInput::isPressed(other)) << held;
    // Waiting for one to be let go waits for both.
    KInput::waitForKeyRelease(other);
    EXPECT_FALSE(KInput::isPressed(held)) << held;
  }
}

TEST_F(ScriptedKeys, AWaitForReleaseLastsUntilTheNextFrame) {
  KKeyScript::push(KKeyScript::keys({K_VK_RETURN, K_VK_UP}), 3);
  KWindow::flipBackBuffer(true);
  KInput::waitForKeyRelease(K_VK_RETURN);  // returns at once, never spins
  EXPECT_FALSE(KInput::isPressed(K_VK_RETURN));
  EXPECT_TRUE(KInput::isPressed(K_VK_UP));
  KInput::waitForKeyRelease(K_VK_ESCAPE);  // a key that is up
  KWindow::flipBackBuffer(true);
  EXPECT_TRUE(KInput::isPressed(K_VK_RETURN));  // still held in the script
}

}  // namespace

/*
 * Drives KInput from a script in place of a real keyboard and mouse. Keys are queued with push or
 * set at once with setHeld, and flipBackBuffer moves the script on by one frame, so what isPressed
 * answers depends on how many frames were presented. Frozen keys, as used by a replay, take the
 * place of the live ones until they are unfrozen. The tests also fix how left and right Control
 * and Shift stand in for each other.
 */
#include "KInput.h"
#include "KKeyScript.h"
#include "KWindow.h"

#include <gtest/gtest.h>

namespace {

class ScriptedKeys : public ::testing::Test {
protected:
  // The script is static state shared by all tests, so it is cleared on both sides of each one.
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
  // Two frames of Left, one of Space with A, then one more flip past the end, where no key is
  // held. That last flip counts too, which is why framesAdvanced gives 4 for 3 scripted frames.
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
    // Takes effect at once, with no frame presented in between.
    KKeyScript::setHeld(KKeyScript::keys({held}));
    EXPECT_TRUE(KInput::isPressed(other)) << held;
    // Waiting for one to be let go waits for both.
    KInput::waitForKeyRelease(other);
    EXPECT_FALSE(KInput::isPressed(held)) << held;
  }
}

TEST_F(ScriptedKeys, AWaitForReleaseLastsUntilTheNextFrame) {
  // Return is held for three frames so that it is still down in the script after the second flip;
  // the wait hides it only for the rest of the first frame.
  KKeyScript::push(KKeyScript::keys({K_VK_RETURN, K_VK_UP}), 3);
  KWindow::flipBackBuffer(true);
  KInput::waitForKeyRelease(K_VK_RETURN);  // returns at once, never spins
  EXPECT_FALSE(KInput::isPressed(K_VK_RETURN));
  EXPECT_TRUE(KInput::isPressed(K_VK_UP));
  KInput::waitForKeyRelease(K_VK_ESCAPE);  // a key that is up
  KWindow::flipBackBuffer(true);
  EXPECT_TRUE(KInput::isPressed(K_VK_RETURN));  // still held in the script
}

// A replay may hold one key of a pair; the frame must see the pair.
TEST_F(ScriptedKeys, OneKeyOfAPairAnswersForBoth) {
  struct Case {
    EKeyboardLayout held, other;
  };
  for (const Case c : {Case{K_VK_R_CONTROL, K_VK_L_CONTROL}, {K_VK_L_CONTROL, K_VK_R_CONTROL},
                       {K_VK_R_SHIFT, K_VK_L_SHIFT}, {K_VK_L_SHIFT, K_VK_R_SHIFT}}) {
    KKeyScript::setHeld(KKeyScript::keys({K_VK_SPACE}));  // the live keys do not count
    KInput::freezeKeys(KKeyScript::keys({c.held}));
    EXPECT_TRUE(KInput::isPressed(c.other)) << c.held;
    EXPECT_FALSE(KInput::isPressed(K_VK_SPACE)) << c.held;
    // heldKeys reports both keys of the pair although one was frozen, whereas getFrozenKeys
    // returns the set exactly as it was given.
    EXPECT_EQ(KInput::heldKeys(), KKeyScript::keys({c.held, c.other})) << c.held;
    KKeySet frozen;
    ASSERT_TRUE(KInput::getFrozenKeys(&frozen));
    EXPECT_EQ(frozen, KKeyScript::keys({c.held})) << "the set stays as frozen";
    // Waiting for the other one lets the held one go too, until the next set.
    KInput::waitForKeyRelease(c.other);
    EXPECT_FALSE(KInput::isPressed(c.held)) << c.held;
    // Space was held live all along and merely covered by the frozen set, so it answers again.
    KInput::unfreezeKeys();
    EXPECT_TRUE(KInput::isPressed(K_VK_SPACE)) << "live again";
  }
}

TEST_F(ScriptedKeys, NoIdentifierBeyondTheTableAnswers) {
  // With all keys held, a false answer below can only come from the range check. The highest valid
  // identifier is kKeyCount - 1.
  KInput::freezeKeys(KKeySet().set());
  EXPECT_TRUE(KInput::isPressed(K_VK_OEM_7));
  EXPECT_FALSE(KInput::isPressed(static_cast<EKeyboardLayout>(kKeyCount)));
  EXPECT_TRUE(KInput::answeringFor(static_cast<EKeyboardLayout>(kKeyCount)).none());
  KInput::waitForKeyRelease(static_cast<EKeyboardLayout>(kKeyCount));  // changes nothing
  EXPECT_EQ(KInput::heldKeys(), KKeySet().set());
}

TEST_F(ScriptedKeys, ThePointerIsWhereTheScriptPutIt) {
  KKeyScript::pointAt(-40, 70000, true);
  EXPECT_EQ(KInput::getMouseX(), -40);
  // 70000 is limited to the largest signed 16-bit value; simply cutting it to 16 bits would give
  // 4464.
  EXPECT_EQ(KInput::getMouseY(), 32767) << "16 bits at the most";
  EXPECT_TRUE(KInput::getLeftButtonState());
  KKeyScript::reset();
  EXPECT_EQ(KInput::getMouseX(), 0);
  EXPECT_FALSE(KInput::getLeftButtonState());
}

}  // namespace

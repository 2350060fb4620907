// A fresh program in the same process: one call clears what a run leaves.
#include "KDialogScript.h"
#include "KEngine.h"
#include "KInput.h"
#include "KKeyScript.h"
#include "KWindow.h"

#include <gtest/gtest.h>

namespace {

// What a run leaves behind: a closed window (quit set), frames, a frozen
// set, a hidden pointer, unused key and dialog scripts.
void playARun() {
  KWindow window;
  ASSERT_TRUE(window.createGameWindow(640, 480, 16, true, "Vorbley"));
  KWindow::flipBackBuffer(true);
  KWindow::flipBackBuffer(true);
  KInput::freezeKeys(KKeyScript::keys({K_VK_LEFT}));
  KInput::hidePointer();
  KKeyScript::push(KKeyScript::keys({K_VK_RETURN}), 5);
  KDialogScript::key(KDialog::Key::enter);
}

TEST(FreshProgram, OneCallClearsWhatARunLeft) {
  playARun();
  ASSERT_TRUE(KWindow::isQuit());
  KEngine::resetProgramState();
  EXPECT_FALSE(KWindow::isQuit());
  EXPECT_EQ(KWindow::getFrameCount(), 0u);
  EXPECT_STREQ(KWindow::getTitle(), "");
  EXPECT_FALSE(KInput::getFrozenKeys(nullptr));
  EXPECT_TRUE(KInput::isPointerShown());
  EXPECT_TRUE(KKeyScript::finished());
  EXPECT_EQ(KKeyScript::framesAdvanced(), 0u);
  EXPECT_TRUE(KDialogScript::finished());
}

TEST(FreshProgram, AnOpenWindowKeepsItsTitleButNotTheQuitFlag) {
  KEngine::resetProgramState();
  KWindow window;
  ASSERT_TRUE(window.createGameWindow(640, 480, 16, true, "Vorbley"));
  window.terminate();
  KEngine::resetProgramState();
  EXPECT_FALSE(KWindow::isQuit());
  EXPECT_STREQ(KWindow::getTitle(), "Vorbley");
}

}  // namespace

// The dialog's SDL window on a video driver that shows nothing: the wait
// must end at once (nobody could ever answer), and SDL is left as it was.
#include "KDialog.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

TEST(DialogOnSdl, ADriverThatShowsNothingEndsTheWaitAtOnce) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  unsetenv("DISPLAY");
  KDialog dialog("Welcome", 100, 50);
  dialog.addButton(1, nullptr, 0, 0, 20, 10, true);
  EXPECT_EQ(dialog.waitForCommand(), KDialog::kNoCommand);
  EXPECT_FALSE(dialog.isOpen());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the video subsystem is given back";
  EXPECT_EQ(SDL_GetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE), nullptr) << "and the close-box hint";
  SDL_Quit();
}

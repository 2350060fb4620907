// A virtual game pad through the live KInput, on SDL's headless drivers.
#include "KInput.h"
#include "KWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

class VirtualPad : public ::testing::Test {
protected:
  // The pad subsystem is brought up here and not left to the input's first
  // start: SDL_Quit at the end of every test shuts it down again, and the
  // input starts it only once per program.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("DISPLAY");  // no message box may ever wait for a click here
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    KInput::initInput(nullptr);
  }
  // The input sees the pad go before SDL goes, so no test finds a pad of
  // the one before it in the input's list.
  void TearDown() override {
    if (joystick) SDL_JoystickClose(joystick);
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    for (int i = 0; i < 10; ++i) KWindow::processEvents();
    SDL_Quit();
  }

  // Plugs a pad in while the input is already running, and lets the frames
  // take the news, as the game loop would.
  void plugIn() {
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(device)) << "no pad mapping for the virtual device";
    joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    for (int i = 0; i < 10; ++i) KWindow::processEvents();
  }

  void setButton(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
  }

  int device = -1;
  SDL_Joystick *joystick = nullptr;
};

TEST_F(VirtualPad, PluggedInWhileRunningSteersAsKeys) {
  plugIn();
  EXPECT_FALSE(KInput::isPressed(K_VK_SPACE));
  setButton(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_TRUE(KInput::isPressed(K_VK_SPACE));
  EXPECT_TRUE(KInput::heldKeys().test(K_VK_SPACE));
  setButton(SDL_CONTROLLER_BUTTON_A, false);
  setButton(SDL_CONTROLLER_BUTTON_B, true);
  EXPECT_FALSE(KInput::isPressed(K_VK_SPACE));
  EXPECT_TRUE(KInput::isPressed(K_VK_L_CONTROL));
  EXPECT_TRUE(KInput::isPressed(K_VK_R_CONTROL));
}

TEST_F(VirtualPad, StickBeyondTheDeadZoneIsAnArrow) {
  plugIn();
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -3000);
  EXPECT_FALSE(KInput::isPressed(K_VK_LEFT));
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  EXPECT_TRUE(KInput::isPressed(K_VK_LEFT));
}

TEST_F(VirtualPad, WaitForReleaseSeesTheButtonLetGo) {
  plugIn();
  setButton(SDL_CONTROLLER_BUTTON_START, true);
  ASSERT_TRUE(KInput::isPressed(K_VK_P));
  std::thread release([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    setButton(SDL_CONTROLLER_BUTTON_START, false);
  });
  KInput::waitForKeyRelease(K_VK_P);  // hangs if the wait does not poll the pad
  release.join();
  EXPECT_FALSE(KInput::isPressed(K_VK_P));
}

TEST_F(VirtualPad, PulledOutReleasesItsKeys) {
  plugIn();
  setButton(SDL_CONTROLLER_BUTTON_X, true);
  ASSERT_TRUE(KInput::isPressed(K_VK_RETURN));
  SDL_JoystickClose(joystick);
  joystick = nullptr;
  SDL_JoystickDetachVirtual(device);
  device = -1;
  for (int i = 0; i < 10; ++i) KWindow::processEvents();
  EXPECT_FALSE(KInput::isPressed(K_VK_RETURN));
}

}  // namespace

// The real KWindow on SDL's headless video driver: what reaches the display
// and how window events drive the quit flag and the freeze.
#include "KEngine.h"
#include "KGraphic.h"
#include "KWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

class HeadlessWindow : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("DISPLAY");  // no message box may ever wait for a click here
    KEngine::resetProgramState();
    window = new KWindow;
    ASSERT_TRUE(window->createGameWindow(640, 480, 16, true, "Vorbley"));
    sdlWindow = static_cast<SDL_Window *>(KWindow::getWindowHandle());
    ASSERT_NE(sdlWindow, nullptr);
    KWindow::setFrameRate(0);  // no need to wait out real frames here
  }
  // The window is in front again before it goes: the freeze a test left
  // would otherwise hold the next test's window, which the platform layer
  // opens in the same process state.
  void TearDown() override {
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    for (int i = 0; i < 20; ++i) KWindow::processEvents();
    delete window;
    SDL_Quit();
  }

  void pushWindowEvent(SDL_WindowEventID what) {
    SDL_Event e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(what);
    e.window.windowID = SDL_GetWindowID(sdlWindow);
    SDL_PushEvent(&e);
  }

  // The colour of an output pixel as the display shows it.
  uint32_t shownPixel(int x, int y) {
    uint32_t pixel = 0;
    const SDL_Rect one = {x, y, 1, 1};
    SDL_RenderReadPixels(SDL_GetRenderer(sdlWindow), &one, SDL_PIXELFORMAT_RGB888, &pixel, 4);
    return pixel & 0xFFFFFF;
  }

  // Back buffer: red everywhere, a white pixel at (0, 0) and a blue one at
  // the far corner.
  void paintBackBuffer() {
    KGraphic *screen = KGraphic::getBackBuffer();
    ASSERT_NE(screen, nullptr);
    uint16_t *pixels = screen->getSurfacePixels();
    for (int i = 0; i < 640 * 480; ++i) pixels[i] = 0xF800;
    pixels[0] = 0xFFFF;
    pixels[640 * 480 - 1] = 0x001F;
  }

  KWindow *window = nullptr;
  SDL_Window *sdlWindow = nullptr;
};

TEST_F(HeadlessWindow, OpensWithTheCallersTitleAndABlackBackBuffer) {
  EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), "Vorbley");
  EXPECT_STREQ(KWindow::getTitle(), "Vorbley");
  EXPECT_EQ(KWindow::getFrameCount(), 0u);  // the opening presents are the window's own
  KGraphic *screen = KGraphic::getBackBuffer();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->getSurfaceWidth(), 640);
  ASSERT_EQ(screen->getSurfaceHeight(), 480);
  EXPECT_EQ(screen->getSurfacePixels()[640 * 240 + 320], 0);
  KWindow::setTitle("Other");
  EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), "Other");
}

TEST_F(HeadlessWindow, PresentsTheBackBufferInItsColours) {
  paintBackBuffer();
  KWindow::flipBackBuffer(true);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(SDL_GetRenderer(sdlWindow), &w, &h);
  ASSERT_EQ(w, 640);  // the headless desktop fits only 1x
  ASSERT_EQ(h, 480);
  EXPECT_EQ(shownPixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(shownPixel(320, 240), 0xFF0000u);
  EXPECT_EQ(shownPixel(639, 479), 0x0000FFu);
}

TEST_F(HeadlessWindow, AResizedWindowShowsAWholeMultipleWithBlackBars) {
  SDL_SetWindowSize(sdlWindow, 1400, 1000);
  for (int i = 0; i < 20; ++i) KWindow::processEvents();  // the resize reaches the renderer
  paintBackBuffer();
  KWindow::flipBackBuffer(true);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(SDL_GetRenderer(sdlWindow), &w, &h);
  ASSERT_EQ(w, 1400);
  ASSERT_EQ(h, 1000);
  // 2x, centred: the picture covers (60, 20) to (1339, 979).
  struct Probe {
    int x, y;
    uint32_t rgb;
  };
  const Probe probes[] = {{59, 20, 0x000000},   {60, 19, 0x000000},   {60, 20, 0xFFFFFF},
                          {61, 21, 0xFFFFFF},   {62, 20, 0xFF0000},   {700, 500, 0xFF0000},
                          {1338, 978, 0x0000FF}, {1339, 979, 0x0000FF}, {1340, 979, 0x000000},
                          {1339, 980, 0x000000}};
  for (const Probe &p : probes) EXPECT_EQ(shownPixel(p.x, p.y), p.rgb) << p.x << "," << p.y;
}

TEST_F(HeadlessWindow, CloseRequestSetsQuitButKeepsTheWindow) {
  EXPECT_FALSE(KWindow::isQuit());
  pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  for (int i = 0; i < 20 && !KWindow::isQuit(); ++i) KWindow::processEvents();
  EXPECT_TRUE(KWindow::isQuit());
  EXPECT_EQ(SDL_GetWindowFromID(SDL_GetWindowID(sdlWindow)), sdlWindow);
  KWindow::flipBackBuffer(true);  // still presentable; the loops unwind on their own
  EXPECT_TRUE(KWindow::isQuit());
}

// A focus loss freezes the next present until the event that ends it: the
// other thread marks that it has sent it before it does, so a present that
// returns early finds the mark unset.
class FreezeEnd : public HeadlessWindow,
                  public ::testing::WithParamInterface<SDL_WindowEventID> {};

TEST_P(FreezeEnd, PresentingWaitsWhileTheWindowIsAway) {
  for (int i = 0; i < 50; ++i) KWindow::processEvents();  // settle the opening events
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  std::atomic<bool> sent{false};
  const SDL_WindowEventID end = GetParam();
  std::thread other([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sent = true;
    pushWindowEvent(end);
  });
  const unsigned long before = KWindow::getFrameCount();
  KWindow::flipBackBuffer(true);
  const bool wasSent = sent;
  other.join();
  EXPECT_TRUE(wasSent);
  EXPECT_EQ(KWindow::getFrameCount(), before + 1);
  EXPECT_EQ(KWindow::isQuit(), end == SDL_WINDOWEVENT_CLOSE);
}

INSTANTIATE_TEST_SUITE_P(Events, FreezeEnd,
                         ::testing::Values(SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_CLOSE));

}  // namespace

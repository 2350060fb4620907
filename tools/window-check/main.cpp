// window-check: opens the real game window and shows a test pattern, to
// look at the presentation and the input by eye or from a script.
//
//   window-check [--fullscreen] [--program-folder DIR]
//
// The pattern: eight colour bars, a one-pixel checkerboard in the top-left
// corner (any blur turns it grey), and a panel with the frame counter, the
// pointer position and the names of the keys held. Each change of the held
// keys or of the pointer is printed on standard output:
//   ready
//   frame 12 keys LEFT SPACE        (keys none when nothing is held)
//   frame 12 mouse 100 50 up        (down while the left button is held)
//   quit escape after 345 frames    (or: quit closed ...)
// Escape or the window's close box ends it.
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "KeyNames.h"
#include "PixelFont.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kBarsHeight = 360;
constexpr int kCheckerSize = 32;
constexpr uint16_t kBars[8] = {0xFFFF, 0xFFE0, 0x07FF, 0x07E0, 0xF81F, 0xF800, 0x001F, 0x0000};
constexpr uint16_t kPanel = 0x2104;
constexpr uint16_t kText = 0xFFFF;

std::string upper(std::string text) {
  for (char &c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

void drawBars(uint16_t *pixels) {
  for (int y = 0; y < kBarsHeight; ++y)
    for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = kBars[x / (kWidth / 8)];
  for (int y = 0; y < kCheckerSize; ++y)
    for (int x = 0; x < kCheckerSize; ++x) pixels[y * kWidth + x] = ((x + y) % 2) ? 0xFFFF : 0x0000;
}

// Key names wrapped over the panel's lines.
void drawKeys(KGraphic *screen, const std::string &keys, int y) {
  const int perLine = (kWidth - 16) / PixelFont::advance(2);
  for (size_t start = 0; start < keys.size() && y < kHeight - 14; start += static_cast<size_t>(perLine)) {
    PixelFont::draw(screen, keys.substr(start, static_cast<size_t>(perLine)).c_str(), 8, y, 2, kText);
    y += 18;
  }
}

void drawPattern(KGraphic *screen, const std::string &keys, short mx, short my, bool button) {
  uint16_t *pixels = screen->getSurfacePixels();
  if (!pixels) return;
  drawBars(pixels);
  for (int i = kBarsHeight * kWidth; i < kWidth * kHeight; ++i) pixels[i] = kPanel;
  char line[96];
  std::snprintf(line, sizeof line, "FRAME %lu  %s", KWindow::getFrameCount(),
                KWindow::isFullscreen() ? "FULL SCREEN" : "WINDOW");
  PixelFont::draw(screen, line, 8, kBarsHeight + 8, 2, kText);
  std::snprintf(line, sizeof line, "MOUSE %d %d %s", mx, my, button ? "DOWN" : "UP");
  PixelFont::draw(screen, line, 8, kBarsHeight + 26, 2, kText);
  PixelFont::draw(screen, "KEYS:", 8, kBarsHeight + 44, 2, kText);
  drawKeys(screen, upper(keys), kBarsHeight + 62);
}

}  // namespace

int main(int argc, char **argv) {
  bool fullscreen = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--fullscreen") == 0) {
      fullscreen = true;
    } else if (std::strcmp(argv[i], "--program-folder") == 0 && i + 1 < argc) {
      KMiscTools::setProgramFolder(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--fullscreen] [--program-folder DIR]\n", argv[0]);
      return 2;
    }
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  auto *window = new KWindow;
  if (!window->createGameWindow(kWidth, kHeight, 16, !fullscreen, "Vorbley window check")) {
    std::fprintf(stderr, "window-check: the window could not be opened\n");
    delete window;
    return 1;
  }
  std::printf("ready\n");

  std::string lastKeys;
  short lastX = -32768, lastY = -32768;
  bool lastButton = false, first = true;
  const char *reason = "closed";
  while (!KWindow::isQuit()) {
    const KKeySet held = KInput::heldKeys();
    const std::string keys = keyNames(held, " ", "none");
    const short mx = KInput::getMouseX(), my = KInput::getMouseY();
    const bool button = KInput::getLeftButtonState();
    if (first || keys != lastKeys)
      std::printf("frame %lu keys %s\n", KWindow::getFrameCount(), keys.c_str());
    if (first || mx != lastX || my != lastY || button != lastButton)
      std::printf("frame %lu mouse %d %d %s\n", KWindow::getFrameCount(), mx, my, button ? "down" : "up");
    first = false;
    lastKeys = keys;
    lastX = mx;
    lastY = my;
    lastButton = button;
    if (held.test(K_VK_ESCAPE)) {
      reason = "escape";
      break;
    }
    drawPattern(KGraphic::getBackBuffer(), keys, mx, my, button);
    KWindow::flipBackBuffer(true);
  }
  std::printf("quit %s after %lu frames\n", reason, KWindow::getFrameCount());
  delete window;
  return 0;
}

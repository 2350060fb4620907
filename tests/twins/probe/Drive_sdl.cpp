#include "TwinProbe.h"

#include "KInput.h"
#include "KWindow.h"

#include <SDL.h>

#include <cstdlib>

void Drive::prepare() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  unsetenv("DISPLAY");  // no message box may ever wait for a click here
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void Drive::placePointer(int x, int y) {
  // The dummy video driver has no pointer of its own: SDL keeps the place a
  // warp asks for as the desktop's pointer, without giving the window the
  // pointer's focus, so the place is asked for in desktop coordinates (SDL
  // keeps it within the window's size: the probe's places allow for that).
  // The window shows the picture at 1x.
  auto *window = static_cast<SDL_Window *>(KWindow::getWindowHandle());
  int wx = 0, wy = 0;
  SDL_GetWindowPosition(window, &wx, &wy);
  SDL_WarpMouseInWindow(window, x + wx, y + wy);
}

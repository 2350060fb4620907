// KWindowPlatform: what a KWindow twin does on its platform; internal to
// engine/.
//
// KWindow itself (KWindow.cpp) is one core for both twins: the window's
// state below, the opening and closing sequence, the frame count, the title
// and the quit flag. A twin only opens, shows and closes its window and
// takes the platform's news: sdl/ a real window, null/ nothing at all (its
// frames advance the scripted keys).
#pragma once

#include <string>

class KGraphic;

// The one window's state, kept by the core; the twins read it, and set quit
// and fullscreen when the platform says so.
struct KWindowState {
  // What the desktop mode change would have been. The desktop is never
  // switched: the picture is scaled instead. All zero when nothing was asked.
  struct DisplayMode {
    short width, height, depth;
  };

  KGraphic *backBuffer = nullptr;  // the picture every draw goes to
  short width = 0, height = 0;     // game screen size (640 x 480)
  short depth = 0;                 // 16
  bool windowed = true;            // asked for a window rather than full screen
  bool fullscreen = false;         // the picture fills the desktop
  bool open = false;               // createGameWindow has opened the window, not yet deleted
  bool quit = false;               // the program is to end
  unsigned long frames = 0;        // frames presented by flipBackBuffer
  std::string title;               // the caption last set
  unsigned frameRate = 60;         // presentation pace; 0: as fast as the display allows
  DisplayMode dv = {};
};

KWindowState &windowState();

namespace KWindowPlatform {

// The window itself, titled windowState().title, not shown yet; false when
// it cannot be made.
bool open();
// The display device and the mode for windowState().fullscreen; false (after
// its message box) when they cannot be had.
bool openDisplay();
// The window is ready: show it.
void show();
// Shows the back buffer once, at the pace.
void present();
// The frame is over: serve at most one pending event, and stand still while
// the window is away.
void endFrame();
// At most one pending event.
void processEvents();
// The platform's side of terminate.
void requestEnd();
// Notices what the platform says without an event (a destroyed window).
void poll();
void setTitle(const char *title);
void setFrameRate(unsigned framesPerSecond);
void *handle();
// The window and the display device go.
void close();

}  // namespace KWindowPlatform

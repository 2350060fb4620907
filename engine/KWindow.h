// KWindow: the one game window, the frame presentation and the quit flag.
//
// flipBackBuffer is the only pacing of the program: it presents the back
// buffer (KGraphic's screen model), keeps the rate at 60 frames per second,
// serves at most one pending window event, and blocks while the window is
// not in front. Every loop of the game tests isQuit() after its frame;
// closing the window sets the flag, and within a program it is never
// cleared once set: only a new KWindow or a fresh program (KEngine) clears it.
//
// One core (KWindow.cpp) keeps the state and the sequences for two twins
// (KWindowPlatform.h): sdl/ (a real window) and null/ (headless: presents
// nothing, never waits, and each frame advances the scripted keys).
#pragma once

class KWindow {
public:
  KWindow();
  ~KWindow();
  KWindow(const KWindow &) = delete;
  KWindow &operator=(const KWindow &) = delete;

  bool createGameWindow(short width, short height, short depth, bool windowed,
                        const char *windowTitle);
  bool initDirectx(bool fullscreen);
  void terminate();

  static void flipBackBuffer(bool = true);
  static void processEvents();
  static bool isQuit();
  static void setTitle(const char *title);
  static void *getWindowHandle();

  // The desktop's mode is never changed; these record what was asked.
  static bool SwitchToResolution(short width, short height, short depth);
  static void RestoreResolution();

  // Presentation pace in frames per second (60 unless changed); 0 presents as
  // fast as the display allows. Benchmarks and tools only: the game keeps 60.
  static void setFrameRate(unsigned framesPerSecond);
  // The picture fills the desktop (Alt+Enter switches at any time).
  static bool isFullscreen();

  // Frames presented by flipBackBuffer since the program started (the
  // window's own opening presents do not count).
  static unsigned long getFrameCount();
  // The caption last set (createGameWindow or setTitle).
  static const char *getTitle();

  // A fresh program: the quit flag clear, no frame presented, the pace at 60;
  // with no window open, no title either (KEngine).
  static void resetState();
};

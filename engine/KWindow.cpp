// KWindow's core, the same for both twins: the window's state, the opening
// and closing sequence, the frame count, the title and the quit flag. The
// twins (KWindowPlatform) only open, show and close the platform's window.
#include "KWindow.h"

#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindowPlatform.h"

KWindowState &windowState() {
  static KWindowState state;
  return state;
}

KWindow::KWindow() {
  KWindowState &s = windowState();
  s.fullscreen = false;
  s.dv = {};
  s.quit = false;
  s.backBuffer = nullptr;
}

KWindow::~KWindow() {
  KWindowState &s = windowState();
  delete s.backBuffer;
  s.backBuffer = nullptr;
  KGraphic::setBackBuffer(nullptr);
  KWindowPlatform::close();
  s.open = false;
  RestoreResolution();
  s.quit = true;
}

bool KWindow::createGameWindow(short width, short height, short depth, bool windowed,
                               const char *windowTitle) {
  KWindowState &s = windowState();
  s.width = width;
  s.height = height;
  s.depth = depth;
  s.windowed = windowed;
  KGraphic::setScreenSize(width, height, depth);
  KMiscTools::initMiscTools();
  s.title = windowTitle ? windowTitle : "";
  if (windowed) SwitchToResolution(-1, -1, 16);
  s.open = true;  // from here on the destructor closes whatever was made
  if (!KWindowPlatform::open()) return false;
  KInput::initInput(KWindowPlatform::handle());
  if (!initDirectx(!windowed)) return false;
  KWindowPlatform::show();
  KGraphic::setBackBuffer(s.backBuffer);
  // Three presents with a clear between them, so that every page of the
  // display starts black. They are the window's own: not counted as frames.
  KWindowPlatform::present();
  KGraphic::setWorldView(0, 0, 0, 0, true);
  KWindowPlatform::present();
  KGraphic::setWorldView(0, 0, 0, 0, true);
  KWindowPlatform::present();
  return true;
}

bool KWindow::initDirectx(bool fullscreen) {
  KWindowState &s = windowState();
  s.fullscreen = fullscreen;
  if (!KWindowPlatform::openDisplay()) return false;
  delete s.backBuffer;
  s.backBuffer = new KGraphic;
  if (!s.backBuffer->createPrimarySurface(s.width, s.height, s.depth, fullscreen)) return false;
  s.backBuffer->clearSurface();
  return true;
}

void KWindow::terminate() {
  windowState().quit = true;
  KWindowPlatform::requestEnd();
}

void KWindow::flipBackBuffer(bool) {
  ++windowState().frames;
  KWindowPlatform::present();
  KWindowPlatform::endFrame();
}

void KWindow::processEvents() { KWindowPlatform::processEvents(); }

bool KWindow::isQuit() {
  KWindowPlatform::poll();
  return windowState().quit;
}

void KWindow::setTitle(const char *title) {
  KWindowState &s = windowState();
  s.title = title ? title : "";
  KWindowPlatform::setTitle(s.title.c_str());
}

void *KWindow::getWindowHandle() { return KWindowPlatform::handle(); }

bool KWindow::SwitchToResolution(short width, short height, short depth) {
  windowState().dv = {width, height, depth};
  return true;
}

void KWindow::RestoreResolution() {
  KWindowState &s = windowState();
  if (s.dv.height != 0) s.dv = {};
}

void KWindow::setFrameRate(unsigned framesPerSecond) {
  windowState().frameRate = framesPerSecond;
  KWindowPlatform::setFrameRate(framesPerSecond);
}

bool KWindow::isFullscreen() { return windowState().fullscreen; }

unsigned long KWindow::getFrameCount() { return windowState().frames; }

const char *KWindow::getTitle() { return windowState().title.c_str(); }

void KWindow::resetState() {
  KWindowState &s = windowState();
  s.quit = false;
  s.frames = 0;
  s.frameRate = 60;
  s.dv = {};
  if (!s.open) {
    s.title.clear();
    s.fullscreen = false;
  }
  KWindowPlatform::setFrameRate(s.frameRate);
}

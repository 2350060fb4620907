// Headless KWindow: no window, no waiting. A presented frame advances the
// scripted keys, so the game loops run at full speed under a script.
#include "KWindow.h"

#include "KGraphic.h"
#include "KKeyScript.h"
#include "KMiscTools.h"

#include <cstdio>
#include <string>

namespace {

KGraphic *backBuffer = nullptr;
bool _quit = false;
unsigned long frames = 0;
std::string title;
short _windowWidth = 0, _windowHeight = 0;
bool _fullscreen = false;

}  // namespace

KWindow::KWindow() { _quit = false; }

KWindow::~KWindow() {
  delete backBuffer;
  backBuffer = nullptr;
  KGraphic::setBackBuffer(nullptr);
  RestoreResolution();
  _quit = true;
}

bool KWindow::createGameWindow(short width, short height, short depth, bool windowed,
                               const char *windowTitle) {
  _windowWidth = width;
  _windowHeight = height;
  KGraphic::setScreenSize(width, height, depth);
  KMiscTools::initMiscTools();
  title = windowTitle ? windowTitle : "";
  if (!initDirectx(!windowed)) return false;
  KGraphic::setBackBuffer(backBuffer);
  KGraphic::setWorldView(0, 0, 0, 0, true);
  return true;
}

bool KWindow::initDirectx(bool fullscreen) {
  _fullscreen = fullscreen;
  delete backBuffer;
  backBuffer = new KGraphic;
  if (!backBuffer->createPrimarySurface(_windowWidth, _windowHeight, 16, false)) return false;
  backBuffer->clearSurface();
  return true;
}

void KWindow::terminate() { _quit = true; }

void KWindow::flipBackBuffer(bool) {
  ++frames;
  KKeyScript::advanceFrame();
}

void KWindow::processEvents() {}

bool KWindow::isQuit() { return _quit; }

void KWindow::setTitle(const char *t) { title = t ? t : ""; }

void *KWindow::getWindowHandle() { return nullptr; }

bool KWindow::SwitchToResolution(short, short, short) { return true; }

void KWindow::RestoreResolution() {}

// Headless frames never wait, whatever the rate.
void KWindow::setFrameRate(unsigned) {}

bool KWindow::isFullscreen() { return _fullscreen; }

unsigned long KWindow::getFrameCount() { return frames; }

const char *KWindow::getTitle() { return title.c_str(); }

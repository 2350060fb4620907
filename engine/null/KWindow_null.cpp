// Headless KWindow platform: no window, no waiting. A presented frame
// advances the scripted keys, so the game loops run at full speed under a
// script.
#include "KKeyScript.h"
#include "KWindowPlatform.h"

bool KWindowPlatform::open() { return true; }
bool KWindowPlatform::openDisplay() { return true; }
void KWindowPlatform::show() {}
void KWindowPlatform::present() {}
void KWindowPlatform::endFrame() { KKeyScript::advanceFrame(); }
void KWindowPlatform::processEvents() {}
void KWindowPlatform::requestEnd() {}
void KWindowPlatform::poll() {}
void KWindowPlatform::setTitle(const char *) {}
// Headless frames never wait, whatever the rate.
void KWindowPlatform::setFrameRate(unsigned) {}
void *KWindowPlatform::handle() { return nullptr; }
void KWindowPlatform::close() {}

// Headless KInput platform: the held keys and the pointer come from KKeyScript.
#include "KInputPlatform.h"
#include "KKeyScript.h"

#include <deque>

namespace {

struct Run {
  KKeySet keys;
  unsigned long frames;
};

KKeySet current;
std::deque<Run> script;
unsigned long advanced = 0;
long pointerX = 0, pointerY = 0;
bool pointerButton = false;

}  // namespace

namespace KKeyScript {

void reset() {
  KInput::unfreezeKeys();
  current.reset();
  script.clear();
  advanced = 0;
  pointAt(0, 0, false);
}

void setHeld(const KKeySet &keys) { current = keys; }

void hold(EKeyboardLayout key, bool down) { current.set(static_cast<size_t>(key), down); }

void push(const KKeySet &keys, unsigned long frames) {
  if (frames > 0) script.push_back({keys, frames});
}

void advanceFrame() {
  ++advanced;
  if (script.empty()) {
    current.reset();
    return;
  }
  current = script.front().keys;
  if (--script.front().frames == 0) script.pop_front();
}

bool finished() { return script.empty(); }

unsigned long framesAdvanced() { return advanced; }

void pointAt(long x, long y, bool leftButton) {
  pointerX = x;
  pointerY = y;
  pointerButton = leftButton;
}

KKeySet keys(std::initializer_list<EKeyboardLayout> list) {
  KKeySet set;
  for (EKeyboardLayout k : list) set.set(static_cast<size_t>(k));
  return set;
}

}  // namespace KKeyScript

void KInputPlatform::init(void *) {}

KKeySet KInputPlatform::keysDown(const KKeySet &asked) { return current & asked; }

// Nothing can release a scripted key while the game waits, so the wait
// itself is the release: the keys are up until the next frame begins.
void KInputPlatform::waitUntilUp(const KKeySet &keys) { current &= ~keys; }

void KInputPlatform::pointer(long *x, long *y, bool *leftButton) {
  *x = pointerX;
  *y = pointerY;
  *leftButton = pointerButton;
}

void KInputPlatform::showPointer(bool) {}

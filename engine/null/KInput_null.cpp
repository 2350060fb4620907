// Headless KInput: the held keys come from KKeyScript.
#include "KInput.h"
#include "KKeyScript.h"

#include <deque>
#include <utility>

namespace {

struct Run {
  KKeySet keys;
  unsigned long frames;
};

KKeySet current;
std::deque<Run> script;
unsigned long advanced = 0;
int pointerCount = 0;  // shown while 0 or more, like the desktop's counter
bool keysFrozen = false;
KKeySet frozenSet;

// Clears a key of a set, with its twin of a Shift or Control pair.
void releaseIn(KKeySet &set, EKeyboardLayout keyCode) {
  set.reset(static_cast<size_t>(keyCode));
  if (keyCode == K_VK_L_SHIFT || keyCode == K_VK_R_SHIFT) {
    set.reset(K_VK_L_SHIFT);
    set.reset(K_VK_R_SHIFT);
  }
  if (keyCode == K_VK_L_CONTROL || keyCode == K_VK_R_CONTROL) {
    set.reset(K_VK_L_CONTROL);
    set.reset(K_VK_R_CONTROL);
  }
}

}  // namespace

namespace KKeyScript {

void reset() {
  current.reset();
  keysFrozen = false;
  script.clear();
  advanced = 0;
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

KKeySet keys(std::initializer_list<EKeyboardLayout> list) {
  KKeySet set;
  for (EKeyboardLayout k : list) set.set(static_cast<size_t>(k));
  return set;
}

}  // namespace KKeyScript

void KInput::initInput(void *) {}

bool KInput::isPressed(EKeyboardLayout keyCode) {
  const size_t index = static_cast<unsigned>(keyCode) & 0xFFu;
  if (index >= static_cast<size_t>(kKeyCount)) return false;
  const KKeySet &held = keysFrozen ? frozenSet : current;
  // Either Shift or Control key answers for both identifiers, as live.
  switch (keyCode) {
  case K_VK_L_SHIFT:
  case K_VK_R_SHIFT: return held.test(K_VK_L_SHIFT) || held.test(K_VK_R_SHIFT);
  case K_VK_L_CONTROL:
  case K_VK_R_CONTROL: return held.test(K_VK_L_CONTROL) || held.test(K_VK_R_CONTROL);
  default: return held.test(index);
  }
}

void KInput::waitForKeyRelease(EKeyboardLayout keyCode) {
  // Nothing can release a scripted key while the game waits, so the wait
  // itself is the release: the key is up until the next frame begins.
  if (static_cast<size_t>(keyCode) >= static_cast<size_t>(kKeyCount)) return;
  releaseIn(current, keyCode);
  if (keysFrozen) releaseIn(frozenSet, keyCode);
}

short KInput::getMouseX() { return 0; }
short KInput::getMouseY() { return 0; }
bool KInput::getLeftButtonState() { return false; }

void KInput::showPointer() {
  if (pointerCount < 0) pointerCount = 0;
}

void KInput::hidePointer() {
  if (pointerCount >= 0) pointerCount = -1;
}

bool KInput::isPointerShown() { return pointerCount >= 0; }

KKeySet KInput::heldKeys() { return keysFrozen ? frozenSet : current; }

void KInput::freezeKeys(const KKeySet &keys) {
  frozenSet = keys;
  keysFrozen = true;
}

void KInput::unfreezeKeys() { keysFrozen = false; }

bool KInput::getFrozenKeys(KKeySet *keys) {
  if (keysFrozen && keys) *keys = frozenSet;
  return keysFrozen;
}

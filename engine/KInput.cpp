// KInput's core, the same for both twins: frozen key sets, the Shift and
// Control pairs, the pointer's shown state. The twins (KInputPlatform) only
// read the devices or the script.
#include "KInput.h"

#include "KInputPlatform.h"

#include <algorithm>

namespace {

bool keysFrozen = false;  // questions answer from frozenSet (see freezeKeys)
KKeySet frozenSet;
int pointerCount = 0;     // shown while 0 or more, like the desktop's counter

// The identifier's row in the key table: its low 8 bits; kKeyCount when it
// names no key.
size_t rowOf(EKeyboardLayout keyCode) {
  const size_t row = static_cast<unsigned>(keyCode) & 0xFFu;
  return row < static_cast<size_t>(kKeyCount) ? row : static_cast<size_t>(kKeyCount);
}

KKeySet heldNow(const KKeySet &asked) {
  return keysFrozen ? frozenSet & asked : KInputPlatform::keysDown(asked);
}

short toShort(long v) { return static_cast<short>(std::clamp<long>(v, -32768, 32767)); }

}  // namespace

KKeySet KInput::answeringFor(EKeyboardLayout keyCode) {
  KKeySet keys;
  const size_t row = rowOf(keyCode);
  if (row == static_cast<size_t>(kKeyCount)) return keys;
  keys.set(row);
  for (const auto &[a, b] : {std::pair{K_VK_L_SHIFT, K_VK_R_SHIFT}, {K_VK_L_CONTROL, K_VK_R_CONTROL}})
    if (row == static_cast<size_t>(a) || row == static_cast<size_t>(b)) keys.set(a).set(b);
  return keys;
}

KKeySet KInput::withPairs(const KKeySet &held) {
  KKeySet answered = held;
  for (size_t i = 0; i < static_cast<size_t>(kKeyCount); ++i)
    if (held.test(i)) answered |= answeringFor(static_cast<EKeyboardLayout>(i));
  return answered;
}

void KInput::initInput(void *hwnd) { KInputPlatform::init(hwnd); }

bool KInput::isPressed(EKeyboardLayout keyCode) {
  const KKeySet asked = answeringFor(keyCode);
  return asked.any() && heldNow(asked).any();
}

void KInput::waitForKeyRelease(EKeyboardLayout keyCode) {
  const KKeySet keys = answeringFor(keyCode);
  if (keys.none()) return;
  KInputPlatform::waitUntilUp(keys);
  // The live keys are up; a frozen set lets them go until the next one.
  if (keysFrozen) frozenSet &= ~keys;
}

short KInput::getMouseX() {
  long x = 0, y = 0;
  bool button = false;
  KInputPlatform::pointer(&x, &y, &button);
  return toShort(x);
}

short KInput::getMouseY() {
  long x = 0, y = 0;
  bool button = false;
  KInputPlatform::pointer(&x, &y, &button);
  return toShort(y);
}

bool KInput::getLeftButtonState() {
  long x = 0, y = 0;
  bool button = false;
  KInputPlatform::pointer(&x, &y, &button);
  return button;
}

void KInput::showPointer() {
  if (pointerCount < 0) pointerCount = 0;
  KInputPlatform::showPointer(true);
}

void KInput::hidePointer() {
  if (pointerCount >= 0) pointerCount = -1;
  KInputPlatform::showPointer(false);
}

bool KInput::isPointerShown() { return pointerCount >= 0; }

KKeySet KInput::heldKeys() { return withPairs(heldNow(KKeySet().set())); }

void KInput::freezeKeys(const KKeySet &keys) {
  frozenSet = keys;
  keysFrozen = true;
}

void KInput::unfreezeKeys() { keysFrozen = false; }

bool KInput::getFrozenKeys(KKeySet *keys) {
  if (keysFrozen && keys) *keys = frozenSet;
  return keysFrozen;
}

void KInput::resetState() {
  keysFrozen = false;
  frozenSet.reset();
  pointerCount = 0;
  KInputPlatform::showPointer(true);
}

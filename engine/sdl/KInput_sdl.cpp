// Live KInput on SDL: keyboard state by scancode, game pads, global pointer.
#include "KInput.h"

#include "KGraphic.h"
#include "KInput_sdl.h"
#include "KSdlKeys.h"
#include "KViewport.h"
#include "KWindow_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace {

SDL_Window *_hwnd = nullptr;  // mouse positions are relative to its picture
int pointerCount = 0;         // shown while 0 or more, like the desktop's counter
KKeySet ignored;              // read as up until seen up (see ignoreHeldKeys)
std::vector<SDL_GameController *> pads;
bool padsReady = false;       // the controller subsystem is up
bool everFocused = false;     // the window has had the keyboard focus once
bool hadFocus = false;        // the window had the keyboard focus at the last pump
bool chordDown = false;       // Alt+Enter is down and has been counted
bool togglePending = false;   // Alt+Enter was pressed, the window has not taken it yet
bool keysFrozen = false;      // questions answer from frozenSet (see freezeKeys)
KKeySet frozenSet;

// Events that only change state; the state is read live, so they never queue.
constexpr Uint32 kStateOnlyEvents[] = {
    SDL_KEYDOWN,           SDL_KEYUP,              SDL_TEXTEDITING,        SDL_TEXTINPUT,
    SDL_TEXTEDITING_EXT,   SDL_KEYMAPCHANGED,      SDL_MOUSEMOTION,        SDL_MOUSEBUTTONDOWN,
    SDL_MOUSEBUTTONUP,     SDL_MOUSEWHEEL,         SDL_JOYAXISMOTION,      SDL_JOYBALLMOTION,
    SDL_JOYHATMOTION,      SDL_JOYBUTTONDOWN,      SDL_JOYBUTTONUP,        SDL_JOYBATTERYUPDATED,
    SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP,
    SDL_CONTROLLERTOUCHPADDOWN, SDL_CONTROLLERTOUCHPADMOTION, SDL_CONTROLLERTOUCHPADUP,
    SDL_CONTROLLERSENSORUPDATE, SDL_FINGERDOWN,   SDL_FINGERUP,           SDL_FINGERMOTION,
    SDL_DOLLARGESTURE,     SDL_DOLLARRECORD,       SDL_MULTIGESTURE,       SDL_SENSORUPDATE,
    SDL_DROPFILE,          SDL_DROPTEXT,           SDL_DROPBEGIN,          SDL_DROPCOMPLETE,
};

void watchForChord() {
  const Uint8 *keys = SDL_GetKeyboardState(nullptr);
  const bool alt = keys[SDL_SCANCODE_LALT] || keys[SDL_SCANCODE_RALT];
  const bool enter = keys[SDL_SCANCODE_RETURN] || keys[SDL_SCANCODE_KP_ENTER];
  if (!(alt && enter)) {
    chordDown = false;
    return;
  }
  if (chordDown) return;
  chordDown = true;
  togglePending = true;
  ignored.set(K_VK_RETURN);
  ignored.set(K_VK_MENU);
}

KKeySet liveKeys();

void pump() {
  SDL_PumpEvents();
  // Pads are polled here too, so that their state is fresh even where SDL
  // would skip the update because their events are not queued.
  if (padsReady) SDL_GameControllerUpdate();
  // Keys already down when the window gets the focus were pressed for
  // another window (or sent while the game was frozen): not for the game.
  const bool focused = _hwnd && SDL_GetKeyboardFocus() == _hwnd;
  if (focused && !hadFocus) ignored |= liveKeys();
  hadFocus = focused;
  watchForChord();
}

bool isOpen(SDL_JoystickID id) {
  return std::any_of(pads.begin(), pads.end(), [id](SDL_GameController *pad) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id;
  });
}

void openPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  if (isOpen(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  if (SDL_GameController *pad = SDL_GameControllerOpen(deviceIndex)) pads.push_back(pad);
}

void closePad(SDL_JoystickID id) {
  for (auto it = pads.begin(); it != pads.end(); ++it) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == id) {
      SDL_GameControllerClose(*it);
      pads.erase(it);
      return;
    }
  }
}

// Pads steer only while the game window has the keyboard: SDL stops
// updating them in the background, and a button left held there must not
// hold a wait forever. A window that never had the focus (a display without
// focus at all) listens to them.
bool padsListen() {
  if (!_hwnd) return true;
  const bool focused = SDL_GetKeyboardFocus() == _hwnd;
  if (focused) everFocused = true;
  return focused || !everFocused;
}

KKeySet padsHeld() {
  KKeySet held;
  if (pads.empty() || !padsListen()) return held;
  for (SDL_GameController *pad : pads) {
    bool buttons[SDL_CONTROLLER_BUTTON_MAX] = {};
    for (int i = 0; i < KSdlKeys::kPadButtonCount; ++i) {
      const SDL_GameControllerButton b = KSdlKeys::kPadButtons[i].button;
      buttons[b] = SDL_GameControllerGetButton(pad, b) != 0;
    }
    held |= KSdlKeys::padKeys(buttons, SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                              SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
  }
  return held;
}

bool keyboardHolds(EKeyboardLayout id, const Uint8 *state, int count) {
  const KSdlKeys::Keys keys = KSdlKeys::keysOf(id);
  auto down = [state, count](SDL_Scancode s) {
    return s != SDL_SCANCODE_UNKNOWN && static_cast<int>(s) < count && state[s] != 0;
  };
  return down(keys.first) || down(keys.second);
}

// Everything held right now, without the ignore rule; the caller pumps.
KKeySet liveKeys() {
  int count = 0;
  const Uint8 *state = SDL_GetKeyboardState(&count);
  KKeySet held = padsHeld();
  for (int i = 0; i < kKeyCount; ++i)
    if (keyboardHolds(static_cast<EKeyboardLayout>(i), state, count)) held.set(static_cast<size_t>(i));
  return held;
}

bool accepted(size_t index, bool live) {
  if (!ignored.test(index)) return live;
  if (!live) ignored.reset(index);
  return false;
}

// Window coordinates of the pointer and the left button. Over the window
// SDL's own record is exact; elsewhere SDL may answer from a cache that only
// some kinds of motion refresh, so the display is asked where it can be.
void pointerInWindow(int *x, int *y, bool *leftButton) {
  if (KWindowSdl::queryPointer(x, y, leftButton)) return;
  SDL_PumpEvents();
  Uint32 buttons = 0;
  if (SDL_GetMouseFocus() == _hwnd) {
    buttons = SDL_GetMouseState(x, y);
  } else {
    int wx = 0, wy = 0;
    buttons = SDL_GetGlobalMouseState(x, y);
    SDL_GetWindowPosition(_hwnd, &wx, &wy);
    *x -= wx;
    *y -= wy;
  }
  *leftButton = (buttons & SDL_BUTTON_LMASK) != 0;
}

void pointerInPicture(long *x, long *y) {
  if (!_hwnd) {
    int gx = 0, gy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    *x = gx;
    *y = gy;
    return;
  }
  int px = 0, py = 0, ww = 0, wh = 0;
  bool button = false;
  pointerInWindow(&px, &py, &button);
  SDL_GetWindowSize(_hwnd, &ww, &wh);
  int ow = ww, oh = wh;
  if (SDL_Renderer *renderer = SDL_GetRenderer(_hwnd)) SDL_GetRendererOutputSize(renderer, &ow, &oh);
  const long pw = KGraphic::getScreenWidth() > 0 ? KGraphic::getScreenWidth() : 640;
  const long ph = KGraphic::getScreenHeight() > 0 ? KGraphic::getScreenHeight() : 480;
  KViewport::letterbox(pw, ph, ow, oh).windowToPicture(px, py, ww, wh, ow, oh, x, y);
}

short toShort(long v) { return static_cast<short>(std::clamp<long>(v, -32768, 32767)); }

bool isPressedLive(EKeyboardLayout keyCode) {
  const size_t index = static_cast<size_t>(keyCode);
  pump();
  int count = 0;
  const Uint8 *state = SDL_GetKeyboardState(&count);
  const bool live = keyboardHolds(static_cast<EKeyboardLayout>(index), state, count) ||
                    padsHeld().test(index);
  return accepted(index, live);
}

// A waited-for key is up until the next frozen set, with its twin of a
// Shift or Control pair.
void releaseFrozen(EKeyboardLayout keyCode) {
  frozenSet.reset(static_cast<size_t>(keyCode));
  if (keyCode == K_VK_L_SHIFT || keyCode == K_VK_R_SHIFT) {
    frozenSet.reset(K_VK_L_SHIFT);
    frozenSet.reset(K_VK_R_SHIFT);
  }
  if (keyCode == K_VK_L_CONTROL || keyCode == K_VK_R_CONTROL) {
    frozenSet.reset(K_VK_L_CONTROL);
    frozenSet.reset(K_VK_R_CONTROL);
  }
}

}  // namespace

namespace KInputSdl {

void forgetWindow() { _hwnd = nullptr; }

void onEvent(const SDL_Event &event) {
  switch (event.type) {
  case SDL_CONTROLLERDEVICEADDED: openPad(event.cdevice.which); break;
  case SDL_CONTROLLERDEVICEREMOVED: closePad(event.cdevice.which); break;
  default: break;
  }
}

void ignoreHeldKeys(const KKeySet &extra) {
  pump();
  ignored |= liveKeys() | extra;
}

bool takeScreenToggle() {
  const bool pending = togglePending;
  togglePending = false;
  return pending;
}

void watchChord() { pump(); }

}  // namespace KInputSdl

void KInput::initInput(void *hwnd) {
  _hwnd = static_cast<SDL_Window *>(hwnd);
  if (!padsReady) padsReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  for (Uint32 type : kStateOnlyEvents) SDL_EventState(type, SDL_IGNORE);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
  if (padsReady)
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openPad(i);
  // Whatever was held before the window existed starts from a clean slate.
  KInputSdl::ignoreHeldKeys();
}

bool KInput::isPressed(EKeyboardLayout keyCode) {
  const size_t index = static_cast<unsigned>(keyCode) & 0xFFu;
  if (index >= static_cast<size_t>(kKeyCount)) return false;
  if (keysFrozen) return frozenSet.test(index);
  return isPressedLive(static_cast<EKeyboardLayout>(index));
}

void KInput::waitForKeyRelease(EKeyboardLayout keyCode) {
  // Losing the focus releases every key, so this also ends when the window
  // goes to the background. A pending request to end (close box, signal)
  // ends it too: the game's loops then see it at their next frame.
  const size_t index = static_cast<unsigned>(keyCode) & 0xFFu;
  if (index >= static_cast<size_t>(kKeyCount)) return;
  while (isPressedLive(static_cast<EKeyboardLayout>(index)) && !SDL_HasEvent(SDL_QUIT))
    SDL_Delay(1);
  if (keysFrozen) releaseFrozen(static_cast<EKeyboardLayout>(index));
}

short KInput::getMouseX() {
  long x = 0, y = 0;
  pointerInPicture(&x, &y);
  return toShort(x);
}

short KInput::getMouseY() {
  long x = 0, y = 0;
  pointerInPicture(&x, &y);
  return toShort(y);
}

bool KInput::getLeftButtonState() {
  if (!_hwnd) return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
  int x = 0, y = 0;
  bool button = false;
  pointerInWindow(&x, &y, &button);
  return button;
}

void KInput::showPointer() {
  if (pointerCount < 0) pointerCount = 0;
  SDL_ShowCursor(SDL_ENABLE);
}

void KInput::hidePointer() {
  if (pointerCount >= 0) pointerCount = -1;
  SDL_ShowCursor(SDL_DISABLE);
}

bool KInput::isPointerShown() { return pointerCount >= 0; }

KKeySet KInput::heldKeys() {
  if (keysFrozen) return frozenSet;
  pump();
  const KKeySet live = liveKeys();
  KKeySet held;
  for (size_t i = 0; i < static_cast<size_t>(kKeyCount); ++i) held.set(i, accepted(i, live.test(i)));
  return held;
}

void KInput::freezeKeys(const KKeySet &keys) {
  frozenSet = keys;
  keysFrozen = true;
}

void KInput::unfreezeKeys() { keysFrozen = false; }

bool KInput::getFrozenKeys(KKeySet *keys) {
  if (keysFrozen && keys) *keys = frozenSet;
  return keysFrozen;
}

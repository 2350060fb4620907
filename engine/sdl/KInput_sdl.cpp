// The live KInput platform on SDL: keyboard state by scancode, game pads,
// the global pointer. KInput's core (engine/KInput.cpp) answers the questions.
#include "KInputPlatform.h"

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
KKeySet ignored;              // read as up until seen up (see ignoreHeldKeys)
std::vector<SDL_GameController *> pads;  // open while the controller subsystem is up
bool everFocused = false;     // the window has had the keyboard focus once
bool hadFocus = false;        // the window had the keyboard focus at the last pump
bool chordDown = false;       // Alt+Enter is down and has been counted
bool togglePending = false;   // Alt+Enter was pressed, the window has not taken it yet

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

KKeySet liveKeys(const KKeySet &asked = KKeySet().set());

void pump() {
  SDL_PumpEvents();
  // Pads are polled here too, so that their state is fresh even where SDL
  // would skip the update because their events are not queued.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerUpdate();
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
  if (pads.empty() || !padsListen() || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return held;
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

// The asked keys held right now, without the ignore rule; the caller pumps.
KKeySet liveKeys(const KKeySet &asked) {
  int count = 0;
  const Uint8 *state = SDL_GetKeyboardState(&count);
  KKeySet held = padsHeld() & asked;
  for (size_t i = 0; i < static_cast<size_t>(kKeyCount); ++i)
    if (asked.test(i) && keyboardHolds(static_cast<EKeyboardLayout>(i), state, count)) held.set(i);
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

void KInputPlatform::init(void *window) {
  _hwnd = static_cast<SDL_Window *>(window);
  // SDL shut down since (SDL_Quit) closed the pads with the subsystem.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
    pads.clear();
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  const bool padsReady = SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
  for (Uint32 type : kStateOnlyEvents) SDL_EventState(type, SDL_IGNORE);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
  if (padsReady)
    for (int i = 0; i < SDL_NumJoysticks(); ++i) openPad(i);
  // Whatever was held before the window existed starts from a clean slate.
  KInputSdl::ignoreHeldKeys();
}

KKeySet KInputPlatform::keysDown(const KKeySet &asked) {
  pump();
  const KKeySet live = liveKeys(asked);
  KKeySet down;
  for (size_t i = 0; i < static_cast<size_t>(kKeyCount); ++i)
    if (asked.test(i)) down.set(i, accepted(i, live.test(i)));
  return down;
}

void KInputPlatform::waitUntilUp(const KKeySet &keys) {
  // Losing the focus releases every key, so this also ends when the window
  // goes to the background. A pending request to end (close box, signal)
  // ends it too: the game's loops then see it at their next frame.
  while (keysDown(keys).any() && !SDL_HasEvent(SDL_QUIT)) SDL_Delay(1);
}

void KInputPlatform::pointer(long *x, long *y, bool *leftButton) {
  if (!_hwnd) {
    int gx = 0, gy = 0;
    const Uint32 buttons = SDL_GetGlobalMouseState(&gx, &gy);
    *x = gx;
    *y = gy;
    *leftButton = (buttons & SDL_BUTTON_LMASK) != 0;
    return;
  }
  int px = 0, py = 0, ww = 0, wh = 0;
  pointerInWindow(&px, &py, leftButton);
  SDL_GetWindowSize(_hwnd, &ww, &wh);
  int ow = ww, oh = wh;
  if (SDL_Renderer *renderer = SDL_GetRenderer(_hwnd)) SDL_GetRendererOutputSize(renderer, &ow, &oh);
  const long pw = KGraphic::getScreenWidth() > 0 ? KGraphic::getScreenWidth() : 640;
  const long ph = KGraphic::getScreenHeight() > 0 ? KGraphic::getScreenHeight() : 480;
  KViewport::letterbox(pw, ph, ow, oh).windowToPicture(px, py, ww, wh, ow, oh, x, y);
}

void KInputPlatform::showPointer(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

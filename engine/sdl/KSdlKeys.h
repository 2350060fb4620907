// KSdlKeys: the engine's key identifiers on SDL's keyboard and game pads.
//
// Each identifier keeps the meaning of its virtual-key code (KeyboardLayout)
// and answers for one or two physical keys: either Alt and both Enter keys
// count alike; left and right Shift and Control are keys of their own here
// (KInput's core makes each pair answer alike). Letters follow the keyboard
// layout: the physical key that types the letter, or the US position when
// the layout types no Latin letters. Every other key is positional. A game
// pad steers like the keyboard: D-pad and left stick are the arrows, A is
// Space, B is left Control (the bomb), X is Return, Start is P, Back is Escape.
#pragma once

#include "KInput.h"

#include <SDL.h>

#include <cstdint>

class KSdlKeys {
public:
  // Where the current layout puts a key code (SDL_GetScancodeFromKey in play).
  using LayoutLookup = SDL_Scancode (*)(SDL_Keycode);

  // The physical keys behind an identifier; unused slots are UNKNOWN.
  struct Keys {
    SDL_Scancode first;
    SDL_Scancode second;
  };

  static Keys keysOf(EKeyboardLayout id, LayoutLookup layout = SDL_GetScancodeFromKey);
  static Keys keysOfVirtualKey(uint16_t virtualKey, LayoutLookup layout);

  // Stick deflection (of 32767) below which the stick counts as centred.
  static constexpr int kStickDeadZone = 8000;

  struct PadButton {
    SDL_GameControllerButton button;
    EKeyboardLayout key;
  };
  static const PadButton kPadButtons[];
  static const int kPadButtonCount;

  // The identifiers held by one pad in the given state.
  static KKeySet padKeys(const bool (&buttons)[SDL_CONTROLLER_BUTTON_MAX], int leftX, int leftY);
};

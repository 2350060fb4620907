// KInput: is a key held right now, and where is the pointer.
//
// No queue and no history: each question reads the live state (sdl/) or the
// scripted state of the current frame (null/), unless a key set is frozen.
// Callers keep their own latches to act once per press. Both Shift
// identifiers answer for either Shift key, both Control identifiers for
// either Control key - live, scripted and frozen alike, so a set that holds
// only right Control drops a bomb (left Control) on both twins; letters
// follow the keyboard layout.
//
// One core (KInput.cpp) answers every question for both twins; a twin only
// reads its devices (KInputPlatform.h).
#pragma once

#include <bitset>
#include <cstdint>

enum EKeyboardLayout {
  K_VK_LEFT, K_VK_UP, K_VK_DOWN, K_VK_RIGHT, K_VK_SPACE, K_VK_L_SHIFT, K_VK_R_SHIFT, K_VK_RETURN,
  K_VK_R_CONTROL, K_VK_L_CONTROL, K_VK_F1, K_VK_F2, K_VK_F3, K_VK_F4, K_VK_F5, K_VK_F6, K_VK_F7,
  K_VK_F8, K_VK_F9, K_VK_F10, K_VK_F11, K_VK_F12, K_VK_BACK, K_VK_TAB, K_VK_ESCAPE, K_VK_A, K_VK_B,
  K_VK_C, K_VK_D, K_VK_E, K_VK_F, K_VK_G, K_VK_H, K_VK_I, K_VK_J, K_VK_K, K_VK_L, K_VK_M, K_VK_N,
  K_VK_O, K_VK_P, K_VK_Q, K_VK_R, K_VK_S, K_VK_T, K_VK_U, K_VK_V, K_VK_W, K_VK_X, K_VK_Y, K_VK_Z,
  K_VK_0, K_VK_1, K_VK_2, K_VK_3, K_VK_4, K_VK_5, K_VK_6, K_VK_7, K_VK_8, K_VK_9, K_VK_NUM0,
  K_VK_NUM1, K_VK_NUM2, K_VK_NUM3, K_VK_NUM4, K_VK_NUM5, K_VK_NUM6, K_VK_NUM7, K_VK_NUM8,
  K_VK_NUM9, K_VK_MULTIPLY, K_VK_ADD, K_VK_SUBTRACT, K_VK_DECIMAL, K_VK_DIVIDE, K_VK_CLEAR,
  K_VK_MENU, K_VK_LWIN, K_VK_RWIN, K_VK_NUMLOCK, K_VK_SCROLL, K_VK_OEM_1, K_VK_OEM_PLUS,
  K_VK_OEM_COMMA, K_VK_OEM_MINUS, K_VK_OEM_PERIOD, K_VK_OEM_2, K_VK_OEM_3, K_VK_OEM_4, K_VK_OEM_5,
  K_VK_OEM_6, K_VK_OEM_7,
};

constexpr int kKeyCount = 93;

// One row of the key table: the engine's identifier and the virtual-key code
// of the same meaning (the platform layer maps those to its own keys).
struct KeyStroke {
  uint16_t toucheID;
  uint16_t KeyCode;
};

extern const KeyStroke KeyboardLayout[kKeyCount];

// The set of held keys, one bit per identifier.
using KKeySet = std::bitset<kKeyCount>;

class KInput {
public:
  static void initInput(void *hwnd);
  static bool isPressed(EKeyboardLayout keyCode);
  // Returns once the key is up. Live: a busy wait that pumps the keyboard
  // state. Scripted: the key counts as released from now to the next frame.
  static void waitForKeyRelease(EKeyboardLayout keyCode);
  static short getMouseX();
  static short getMouseY();
  static bool getLeftButtonState();
  static void showPointer();
  static void hidePointer();
  static bool isPointerShown();

  // Every identifier isPressed answers true for right now, both keys of a
  // pair included (recorders and tests read it).
  static KKeySet heldKeys();

  // Frozen keys, for recording: while a set is frozen, isPressed and
  // heldKeys answer from it instead of the live state, so that a whole frame
  // sees exactly the keys recorded for it. waitForKeyRelease still waits for
  // the key to come up, then clears it from the set (both identifiers of a
  // Shift or Control pair). unfreezeKeys returns to the live state.
  static void freezeKeys(const KKeySet &keys);
  static void unfreezeKeys();
  // True, with the set, while keys are frozen.
  static bool getFrozenKeys(KKeySet *keys);

  // The identifiers that answer alike for keyCode: itself, and the other
  // key of its Shift or Control pair; none for a value that names no key.
  static KKeySet answeringFor(EKeyboardLayout keyCode);
  // A set of held keys with each pair completed: what isPressed answers.
  static KKeySet withPairs(const KKeySet &held);

  // A fresh program: nothing frozen, the pointer shown (KEngine).
  static void resetState();
};

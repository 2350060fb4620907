/*
 * Translates key identifiers into SDL scancodes, and the state of a game pad into the same
 * identifiers. For the keyboard, keysOf fetches the virtual-key code from KeyboardLayout and
 * keysOfVirtualKey sorts it by range, then by single code; only letters consult the layout lookup.
 * Pads take a separate path through padKeys and its button table. Nothing is cached, so a changed
 * keyboard layout counts from the next call.
 */
#include "KSdlKeys.h"

namespace {

constexpr SDL_Scancode kNone = SDL_SCANCODE_UNKNOWN;

KSdlKeys::Keys one(SDL_Scancode s) { return {s, kNone}; }
KSdlKeys::Keys two(SDL_Scancode a, SDL_Scancode b) { return {a, b}; }

// Relies on SDL numbering both letter scancodes and letter key codes consecutively. For 0x51 the
// index is 16, which is Q in the US position; on a French AZERTY layout the lookup for 'q' returns
// SDL_SCANCODE_A instead. A null lookup selects the US position.
KSdlKeys::Keys letter(uint16_t virtualKey, KSdlKeys::LayoutLookup layout) {
  const int index = virtualKey - 0x41;
  const SDL_Scancode usPosition = static_cast<SDL_Scancode>(SDL_SCANCODE_A + index);
  if (!layout) return one(usPosition);
  const SDL_Scancode typed = layout(static_cast<SDL_Keycode>(SDLK_a + index));
  // Non-Latin layouts type no 'a' at all: keep the key where the US layout has it.
  return one(typed != kNone ? typed : usPosition);
}

KSdlKeys::Keys digit(uint16_t virtualKey) {
  // SDL orders the top row 1..9 then 0.
  if (virtualKey == 0x30) return one(SDL_SCANCODE_0);
  // For example, 0x35 is 4 past 0x31 and gives SDL_SCANCODE_5.
  return one(static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (virtualKey - 0x31)));
}

KSdlKeys::Keys keypadDigit(uint16_t virtualKey) {
  if (virtualKey == 0x60) return one(SDL_SCANCODE_KP_0);
  return one(static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + (virtualKey - 0x61)));
}

}  // namespace

// The bound check comes before the table read, so an identifier outside the table yields no key.
KSdlKeys::Keys KSdlKeys::keysOf(EKeyboardLayout id, LayoutLookup layout) {
  const unsigned index = static_cast<unsigned>(id) & 0xFFu;
  if (index >= static_cast<unsigned>(kKeyCount)) return one(kNone);
  return keysOfVirtualKey(KeyboardLayout[index].KeyCode, layout);
}

// A code without a match gets UNKNOWN in both slots, which the keyboard reader treats as not held.
// The function-key range ends at 0x7B, F12, because SDL's scancodes for F13 onwards do not follow
// on from F12.
KSdlKeys::Keys KSdlKeys::keysOfVirtualKey(uint16_t vk, LayoutLookup layout) {
  if (vk >= 0x41 && vk <= 0x5A) return letter(vk, layout);
  if (vk >= 0x30 && vk <= 0x39) return digit(vk);
  if (vk >= 0x60 && vk <= 0x69) return keypadDigit(vk);
  if (vk >= 0x70 && vk <= 0x7B) return one(static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (vk - 0x70)));
  switch (vk) {
  case 0x25: return one(SDL_SCANCODE_LEFT);
  case 0x26: return one(SDL_SCANCODE_UP);
  case 0x27: return one(SDL_SCANCODE_RIGHT);
  case 0x28: return one(SDL_SCANCODE_DOWN);
  case 0x20: return one(SDL_SCANCODE_SPACE);
  case 0x0D: return two(SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER);
  // Each Shift and Control identifier is its own key here; that either key
  // answers for both identifiers is KInput's rule, the same on every twin.
  case 0xA0: return one(SDL_SCANCODE_LSHIFT);
  case 0xA1: return one(SDL_SCANCODE_RSHIFT);
  case 0xA2: return one(SDL_SCANCODE_LCTRL);
  case 0xA3: return one(SDL_SCANCODE_RCTRL);
  case 0x12: return two(SDL_SCANCODE_LALT, SDL_SCANCODE_RALT);
  case 0x08: return one(SDL_SCANCODE_BACKSPACE);
  case 0x09: return one(SDL_SCANCODE_TAB);
  case 0x1B: return one(SDL_SCANCODE_ESCAPE);
  case 0x6A: return one(SDL_SCANCODE_KP_MULTIPLY);
  case 0x6B: return one(SDL_SCANCODE_KP_PLUS);
  case 0x6D: return one(SDL_SCANCODE_KP_MINUS);
  case 0x6E: return one(SDL_SCANCODE_KP_PERIOD);
  case 0x6F: return one(SDL_SCANCODE_KP_DIVIDE);
  case 0x0C: return one(SDL_SCANCODE_CLEAR);
  case 0x5B: return one(SDL_SCANCODE_LGUI);
  case 0x5C: return one(SDL_SCANCODE_RGUI);
  case 0x90: return one(SDL_SCANCODE_NUMLOCKCLEAR);
  case 0x91: return one(SDL_SCANCODE_SCROLLLOCK);
  case 0xBA: return one(SDL_SCANCODE_SEMICOLON);
  case 0xBB: return one(SDL_SCANCODE_EQUALS);
  case 0xBC: return one(SDL_SCANCODE_COMMA);
  case 0xBD: return one(SDL_SCANCODE_MINUS);
  case 0xBE: return one(SDL_SCANCODE_PERIOD);
  case 0xBF: return one(SDL_SCANCODE_SLASH);
  case 0xC0: return one(SDL_SCANCODE_GRAVE);
  case 0xDB: return one(SDL_SCANCODE_LEFTBRACKET);
  case 0xDC: return one(SDL_SCANCODE_BACKSLASH);
  case 0xDD: return one(SDL_SCANCODE_RIGHTBRACKET);
  case 0xDE: return one(SDL_SCANCODE_APOSTROPHE);
  default: return one(kNone);
  }
}

// Row order is free, but a button needs a row to count: the pad reader queries just the buttons
// listed here.
const KSdlKeys::PadButton KSdlKeys::kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, K_VK_LEFT}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, K_VK_RIGHT},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, K_VK_UP},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, K_VK_DOWN},
    {SDL_CONTROLLER_BUTTON_A, K_VK_SPACE},        {SDL_CONTROLLER_BUTTON_B, K_VK_L_CONTROL},
    {SDL_CONTROLLER_BUTTON_X, K_VK_RETURN},       {SDL_CONTROLLER_BUTTON_START, K_VK_P},
    {SDL_CONTROLLER_BUTTON_BACK, K_VK_ESCAPE},
};
// Computed here because the header declares the array without a size.
const int KSdlKeys::kPadButtonCount = static_cast<int>(sizeof kPadButtons / sizeof kPadButtons[0]);

// Buttons and stick add up, and the axes are tested separately, so a diagonal holds two arrows. A
// deflection of exactly 8000 still counts as centred, while 8001 does not. SDL's vertical axis
// grows downwards, hence negative is up.
KKeySet KSdlKeys::padKeys(const bool (&buttons)[SDL_CONTROLLER_BUTTON_MAX], int leftX, int leftY) {
  KKeySet held;
  for (const PadButton &b : kPadButtons)
    if (buttons[b.button]) held.set(b.key);
  if (leftX < -kStickDeadZone) held.set(K_VK_LEFT);
  if (leftX > kStickDeadZone) held.set(K_VK_RIGHT);
  if (leftY < -kStickDeadZone) held.set(K_VK_UP);
  if (leftY > kStickDeadZone) held.set(K_VK_DOWN);
  return held;
}

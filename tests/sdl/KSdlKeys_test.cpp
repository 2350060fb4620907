#include "sdl/KSdlKeys.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>

namespace {

// Letters run without gaps in both SDL's keycodes and its scancodes, so the offset carries over:
// SDLK_c is 2 past SDLK_a and gives SDL_SCANCODE_C. Other keys get no answer, so the digits,
// arrows and signs expected below cannot come from the layout.
SDL_Scancode usLayout(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (key - SDLK_a));
  return SDL_SCANCODE_UNKNOWN;
}

// The French layout swaps A/Q and Z/W and types M on the US semicolon key.
SDL_Scancode frenchLayout(SDL_Keycode key) {
  // Letters not listed keep their US place, such as B.
  switch (key) {
  case SDLK_a: return SDL_SCANCODE_Q;
  case SDLK_q: return SDL_SCANCODE_A;
  case SDLK_z: return SDL_SCANCODE_W;
  case SDLK_w: return SDL_SCANCODE_Z;
  case SDLK_m: return SDL_SCANCODE_SEMICOLON;
  default: return usLayout(key);
  }
}

// A Cyrillic layout types no Latin letter at all.
SDL_Scancode cyrillicLayout(SDL_Keycode) { return SDL_SCANCODE_UNKNOWN; }

// The second key is kNone for an identifier that a single physical key answers for.
struct KeyCase {
  EKeyboardLayout id;
  SDL_Scancode first;
  SDL_Scancode second;
};

// These cases have no name generator and are only numbered by gtest, so this text tells which
// identifier failed.
void PrintTo(const KeyCase &c, std::ostream *os) { *os << "identifier " << c.id; }

class KeysOfIdentifier : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeysOfIdentifier, AnswerForThePhysicalKeysOfTheSameMeaning) {
  const KeyCase &c = GetParam();
  const KSdlKeys::Keys keys = KSdlKeys::keysOf(c.id, usLayout);
  EXPECT_EQ(keys.first, c.first);
  EXPECT_EQ(keys.second, c.second);
}

constexpr SDL_Scancode kNone = SDL_SCANCODE_UNKNOWN;

// Most identifiers have one key. Menu stands for both Alt keys, and Return also takes the keypad's
// Enter.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeysOfIdentifier,
    ::testing::Values(
        // The virtual-key codes of Down and Right are not in arrow order.
        KeyCase{K_VK_DOWN, SDL_SCANCODE_DOWN, kNone}, KeyCase{K_VK_RIGHT, SDL_SCANCODE_RIGHT, kNone},
        // Left and right are keys of their own here; KInput pairs them.
        KeyCase{K_VK_L_SHIFT, SDL_SCANCODE_LSHIFT, kNone},
        KeyCase{K_VK_R_SHIFT, SDL_SCANCODE_RSHIFT, kNone},
        KeyCase{K_VK_L_CONTROL, SDL_SCANCODE_LCTRL, kNone},
        KeyCase{K_VK_R_CONTROL, SDL_SCANCODE_RCTRL, kNone},
        KeyCase{K_VK_MENU, SDL_SCANCODE_LALT, SDL_SCANCODE_RALT},
        KeyCase{K_VK_RETURN, SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER},
        // SDL puts 0 after 9 on both the top row and the keypad.
        KeyCase{K_VK_0, SDL_SCANCODE_0, kNone}, KeyCase{K_VK_1, SDL_SCANCODE_1, kNone},
        KeyCase{K_VK_9, SDL_SCANCODE_9, kNone}, KeyCase{K_VK_NUM0, SDL_SCANCODE_KP_0, kNone},
        KeyCase{K_VK_NUM1, SDL_SCANCODE_KP_1, kNone}, KeyCase{K_VK_NUM9, SDL_SCANCODE_KP_9, kNone},
        KeyCase{K_VK_F1, SDL_SCANCODE_F1, kNone}, KeyCase{K_VK_F12, SDL_SCANCODE_F12, kNone},
        KeyCase{K_VK_BACK, SDL_SCANCODE_BACKSPACE, kNone},
        KeyCase{K_VK_SUBTRACT, SDL_SCANCODE_KP_MINUS, kNone},
        KeyCase{K_VK_OEM_MINUS, SDL_SCANCODE_MINUS, kNone},
        KeyCase{K_VK_OEM_3, SDL_SCANCODE_GRAVE, kNone},
        KeyCase{K_VK_OEM_7, SDL_SCANCODE_APOSTROPHE, kNone}));

// Plain tests under the name of the parameterized suite: gtest lists that one as
// Keys/KeysOfIdentifier, so a filter on KeysOfIdentifier.* runs only the plain ones.
TEST(KeysOfIdentifier, OutOfRangeIdentifiersAnswerForNoKey) {
  // Valid identifiers run from 0 to kKeyCount - 1, so this is the first one past the end.
  EXPECT_EQ(KSdlKeys::keysOf(static_cast<EKeyboardLayout>(kKeyCount), usLayout).first, kNone);
  EXPECT_EQ(KSdlKeys::keysOfVirtualKey(0xFF, usLayout).first, kNone);
}

// Every identifier has a key, and no key answers for two identifiers: not
// even the Shift and Control pairs, which KInput's core pairs on every twin.
TEST(KeysOfIdentifier, EveryIdentifierHasItsOwnKey) {
  // Collects for each physical key the identifiers that claim it. A key claimed twice ends with a
  // set of two.
  std::map<SDL_Scancode, std::set<int>> owners;
  for (int i = 0; i < kKeyCount; ++i) {
    const KSdlKeys::Keys keys = KSdlKeys::keysOf(static_cast<EKeyboardLayout>(i), usLayout);
    EXPECT_NE(keys.first, kNone) << "identifier " << i;
    owners[keys.first].insert(i);
    // Without this check, all identifiers that have no second key would meet under kNone and look
    // like a clash.
    if (keys.second != kNone) owners[keys.second].insert(i);
  }
  for (const auto &[key, ids] : owners) EXPECT_EQ(ids.size(), 1u) << SDL_GetScancodeName(key);
}

// The lookup is the layout the case runs under, and the expected key is compared with the first
// key only.
struct LayoutCase {
  const char *layout;
  KSdlKeys::LayoutLookup lookup;
  EKeyboardLayout id;
  SDL_Scancode expected;
};

void PrintTo(const LayoutCase &c, std::ostream *os) { *os << c.layout << " identifier " << c.id; }

class LettersFollowTheLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LettersFollowTheLayout, TheKeyThatTypesTheLetter) {
  const LayoutCase &c = GetParam();
  EXPECT_EQ(KSdlKeys::keysOf(c.id, c.lookup).first, c.expected) << c.layout;
}

// For A the French lookup answers with the key at the US Q position, and that answer is used. When
// the lookup knows no key for a letter, as with the Cyrillic layout, the letter keeps its US
// position, so A stays SDL_SCANCODE_A and the game can still be played.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LettersFollowTheLayout,
    ::testing::Values(LayoutCase{"us", usLayout, K_VK_A, SDL_SCANCODE_A},
                      LayoutCase{"fr", frenchLayout, K_VK_A, SDL_SCANCODE_Q},
                      LayoutCase{"fr", frenchLayout, K_VK_Q, SDL_SCANCODE_A},
                      LayoutCase{"fr", frenchLayout, K_VK_W, SDL_SCANCODE_Z},
                      LayoutCase{"fr", frenchLayout, K_VK_M, SDL_SCANCODE_SEMICOLON},
                      LayoutCase{"fr", frenchLayout, K_VK_B, SDL_SCANCODE_B},
                      // Digits stay where they are whatever the layout types there.
                      LayoutCase{"fr", frenchLayout, K_VK_1, SDL_SCANCODE_1},
                      LayoutCase{"ru", cyrillicLayout, K_VK_A, SDL_SCANCODE_A},
                      LayoutCase{"ru", cyrillicLayout, K_VK_Z, SDL_SCANCODE_Z}));

struct PadCase {
  const char *what;
  SDL_GameControllerButton button;  // SDL_CONTROLLER_BUTTON_INVALID: none
  // SDL axis values from -32768 to 32767; negative is left and up.
  int leftX, leftY;
  KKeySet expected;
};

void PrintTo(const PadCase &c, std::ostream *os) { *os << c.what; }

class PadKeys : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadKeys, SteerLikeTheKeyboard) {
  const PadCase &c = GetParam();
  bool buttons[SDL_CONTROLLER_BUTTON_MAX] = {};
  // SDL_CONTROLLER_BUTTON_INVALID is -1 and would index before the array, so the stick-only cases
  // leave all buttons up.
  if (c.button != SDL_CONTROLLER_BUTTON_INVALID) buttons[c.button] = true;
  EXPECT_EQ(KSdlKeys::padKeys(buttons, c.leftX, c.leftY), c.expected) << c.what;
}

// Builds the expected set, which is compared as a whole: an extra key fails a case just as a
// missing one does.
KKeySet keys(std::initializer_list<EKeyboardLayout> list) {
  KKeySet set;
  for (EKeyboardLayout k : list) set.set(k);
  return set;
}

constexpr SDL_GameControllerButton kNoButton = SDL_CONTROLLER_BUTTON_INVALID;
// The zone includes its limit: a stick at exactly kDz gives no key, one step further gives the
// arrow.
constexpr int kDz = KSdlKeys::kStickDeadZone;

// Each axis is judged by itself, so a diagonal gives two arrows. When the stick and the D-pad
// point the same way, the set holds that arrow once. The bomb button sets only the left Control
// here.
INSTANTIATE_TEST_SUITE_P(
    Pads, PadKeys,
    ::testing::Values(
        PadCase{"A", SDL_CONTROLLER_BUTTON_A, 0, 0, keys({K_VK_SPACE})},
        PadCase{"B is the bomb", SDL_CONTROLLER_BUTTON_B, 0, 0, keys({K_VK_L_CONTROL})},
        PadCase{"X", SDL_CONTROLLER_BUTTON_X, 0, 0, keys({K_VK_RETURN})},
        PadCase{"Y does nothing", SDL_CONTROLLER_BUTTON_Y, 0, 0, KKeySet()},
        PadCase{"Start", SDL_CONTROLLER_BUTTON_START, 0, 0, keys({K_VK_P})},
        PadCase{"Back", SDL_CONTROLLER_BUTTON_BACK, 0, 0, keys({K_VK_ESCAPE})},
        PadCase{"D-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, 0, keys({K_VK_LEFT})},
        PadCase{"D-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, 0, keys({K_VK_RIGHT})},
        PadCase{"D-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, 0, 0, keys({K_VK_UP})},
        PadCase{"D-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 0, keys({K_VK_DOWN})},
        PadCase{"stick inside the dead zone", kNoButton, -kDz, kDz, KKeySet()},
        PadCase{"stick left", kNoButton, -kDz - 1, 0, keys({K_VK_LEFT})},
        PadCase{"stick right, full", kNoButton, 32767, 0, keys({K_VK_RIGHT})},
        PadCase{"stick up, full", kNoButton, 0, -32768, keys({K_VK_UP})},
        PadCase{"stick down-left", kNoButton, -20000, 20000, keys({K_VK_LEFT, K_VK_DOWN})},
        PadCase{"stick and D-pad agree", SDL_CONTROLLER_BUTTON_DPAD_UP, 0, -30000, keys({K_VK_UP})}));

}  // namespace

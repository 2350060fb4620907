/*
 * Turns key identifiers into text through one constant table indexed by the identifier's numeric
 * value. keyName checks a single index against the table, while keyNames walks the whole table and
 * treats each position as a bit number of the set, so the enum values, the bits and the table
 * order must agree.
 */
#include "KeyNames.h"

namespace {

// In the order of EKeyboardLayout.
const char *const kNames[kKeyCount] = {
    "LEFT", "UP", "DOWN", "RIGHT", "SPACE", "L_SHIFT", "R_SHIFT", "RETURN", "R_CONTROL",
    "L_CONTROL", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "BACK",
    "TAB", "ESCAPE", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
    "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8",
    "9", "NUM0", "NUM1", "NUM2", "NUM3", "NUM4", "NUM5", "NUM6", "NUM7", "NUM8", "NUM9",
    "MULTIPLY", "ADD", "SUBTRACT", "DECIMAL", "DIVIDE", "CLEAR", "MENU", "LWIN", "RWIN", "NUMLOCK",
    "SCROLL", "OEM_1", "OEM_PLUS", "OEM_COMMA", "OEM_MINUS", "OEM_PERIOD", "OEM_2", "OEM_3",
    "OEM_4", "OEM_5", "OEM_6", "OEM_7",
};

}  // namespace

const char *keyName(EKeyboardLayout key) {
  const auto index = static_cast<int>(key);
  return index >= 0 && index < kKeyCount ? kNames[index] : "?";
}

std::string keyNames(const KKeySet &keys, const char *separator, const char *none) {
  std::string text;
  for (int i = 0; i < kKeyCount; ++i) {
    if (!keys.test(static_cast<size_t>(i))) continue;
    // The text is empty only before the first name, so the separator lands strictly between names:
    // LEFT and UP with "+" give "LEFT+UP".
    if (!text.empty()) text += separator;
    text += kNames[i];
  }
  return text.empty() ? none : text;
}

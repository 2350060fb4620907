/*
 * Answers from the key state alone and remembers nothing between calls.
 */
#include "HiddenKeys.h"

#include "KInput.h"

bool isCheatKeyHeld() { return KInput::isPressed(K_VK_F8); }

bool isOpenAllChordHeld() {
  return KInput::isPressed(K_VK_7) && KInput::isPressed(K_VK_3) && KInput::isPressed(K_VK_V);
}

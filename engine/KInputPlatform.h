// KInputPlatform: what a KInput twin reads from its platform; internal to
// engine/.
//
// KInput itself (KInput.cpp) is one core for both twins: the frozen key
// sets, the rule that a Shift or Control identifier answers for both keys of
// its pair, the pointer's shown state and the 16-bit pointer answers. A twin
// only says which keys are down, waits for keys to come up, and reads or
// shows the pointer: sdl/ from the live devices, null/ from KKeyScript.
// A twin answers for each identifier's own key only; the pairs are the
// core's business.
#pragma once

#include "KInput.h"

namespace KInputPlatform {

// initInput: the window the pointer is relative to (may be null).
void init(void *window);
// Of the asked identifiers, those whose key is down right now.
KKeySet keysDown(const KKeySet &asked);
// Returns once none of the keys is down (scripted: they are up from now to
// the next frame).
void waitUntilUp(const KKeySet &keys);
// The pointer in picture coordinates (may lie outside the picture) and the
// left button.
void pointer(long *x, long *y, bool *leftButton);
void showPointer(bool shown);

}  // namespace KInputPlatform

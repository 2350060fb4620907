// KKeyScript: the headless key source behind the null KInput.
//
// The script is a queue of runs (held-key set, frame count). Each presented
// frame (the null KWindow::flipBackBuffer) makes the next scripted frame the
// current one; once the script is used up no key is held. Tests may also set
// the current set directly, and place the pointer. Only tools and tests that
// link the null engine use this header.
#pragma once

#include "KInput.h"

namespace KKeyScript {

void reset();                                 // empty script, no key held or frozen, frame 0,
                                              // pointer at (0, 0) with the button up
void setHeld(const KKeySet &keys);            // the current frame's keys, now
void hold(EKeyboardLayout key, bool down);    // one key of the current set
void push(const KKeySet &keys, unsigned long frames);  // append a run
void advanceFrame();                          // the next scripted frame becomes current
bool finished();                              // no scripted frame is left
unsigned long framesAdvanced();               // frames advanced since reset
void pointAt(long x, long y, bool leftButton);  // the pointer, in picture coordinates

// A key set from a list of identifiers.
KKeySet keys(std::initializer_list<EKeyboardLayout> list);

}  // namespace KKeyScript

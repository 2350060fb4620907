// The twin probe: one program built on each engine twin. It runs the same
// script through the engine's shared interfaces (KInput, KWindow, KEngine)
// and prints every answer, one line per step, so that test_twins can hold
// the two transcripts side by side.
#pragma once

// What only a twin of its own can do to its platform; each probe build has
// its driver (Drive_null.cpp, Drive_sdl.cpp).
namespace Drive {

// Before anything else: the platform the probe runs on (no display needed).
void prepare();
// Puts the pointer at a point of the picture, as if the player moved it.
// Returns once the platform has taken it.
void placePointer(int x, int y);

}  // namespace Drive

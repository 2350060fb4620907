// The SDL window's watch for its own destruction; internal to engine/sdl/.
//
// Another program may destroy the game window outright (on X11 this is one
// request away). The watch turns that into the quit flag so that the game
// unwinds and saves as after a close, instead of dying on the display
// errors that follow: errors about the destroyed window are swallowed.
// Where the platform has no such watch these do nothing.
//
// The pointer is asked of the display directly where that is possible:
// SDL answers positions outside the window from a cache that only some
// kinds of pointer motion refresh.
#pragma once

#include <SDL.h>

namespace KWindowSdl {

// Before SDL's video starts.
void prepareDisplay();
void watchForDestruction(SDL_Window *window);
bool wasDestroyed();
// Once the window is gone, before SDL's video shuts down: settle what the
// display still has to say about it. Errors about a destroyed window stay
// swallowed for the rest of the run.
void stopWatching();

// The pointer relative to the window's top-left corner, and the left
// button. False where the display cannot be asked (the caller asks SDL).
bool queryPointer(int *x, int *y, bool *leftButton);

}  // namespace KWindowSdl

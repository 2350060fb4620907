// What the SDL window tells the SDL keyboard and pad module; internal to
// engine/sdl/.
//
// Once initInput has run, keyboard, mouse and pad events no longer enter the
// event queue (they would pile up, since a frame takes at most one event):
// every question reads the live state instead. Pads plugged in or out still
// arrive as events and are handed over through onEvent.
#pragma once

#include "KInput.h"

#include <SDL.h>

namespace KInputSdl {

// The window is about to go: positions are no longer relative to it.
void forgetWindow();

// Pads plugged in or pulled out.
void onEvent(const SDL_Event &event);

// Every identifier held now, and the extra ones, read as up until they have
// been seen up once: keys that arrived while the game was frozen, or the
// keys of a chord the window itself acted on, are never acted on again.
void ignoreHeldKeys(const KKeySet &extra = KKeySet());

// Alt+Enter is the window's own chord. Every read of the keyboard looks for
// it, and its keys read as up from the moment it is seen, so the game never
// acts on that Enter. True once per press of the chord.
bool takeScreenToggle();
// Reads the keyboard for the chord without asking about any key.
void watchChord();

}  // namespace KInputSdl

// Controls: the screen that shows the keys, reached from the options screen
// and drawn as a section of the main menu. Its pictures exist only while it
// is open; its "back" label blinks, 29 frames on and 32 off.
#pragma once

class KGraphic;

extern KGraphic *surf_controls;     // "data\controls\control.bmp", at (0, 125)
extern KGraphic *surf_controlback;  // "data\controls\controlback.bmp", at (0, 378)

// The blink at its program-start phase.
void resetControlsState();
// Frees, then loads both pictures; true.
bool loadControls();
// One frame, called by the main menu while its section is 2. Return, Escape
// or Space goes back to the options.
void displayControls();
void freeControls();

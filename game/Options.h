// Options: the options screen, one section of the main menu - the music and
// effects volumes on two sliders, the detail level, the way to the controls
// screen and back. It changes prefs at once; the file is written at the end
// of the program (Preferences.h).
//
// Its pictures are loaded on the first frame of each visit and freed when
// the player leaves with Escape or Back; a visit of the controls screen keeps
// them. The volumes are brought into 0 to 80 on every frame it shows.
#pragma once

class KGraphic;

extern long optionsPos;  // row: 0 music, 1 sound, 2 detail, 3 controls, 4 back

extern KGraphic *surf_options;   // the screen, at (0, 128); null: nothing loaded
extern KGraphic *surf_music;     // lit row labels
extern KGraphic *surf_sound;
extern KGraphic *surf_detail;
extern KGraphic *surf_control;
extern KGraphic *surf_back;
extern KGraphic *surf_volbtn;    // slider knob
extern KGraphic *surf_volbtnon;  // knob of the highlighted slider
extern KGraphic *surf_high, *surf_high1, *surf_high2;  // detail indicators at (175, 280)
extern KGraphic *surf_low, *surf_low1, *surf_low2;     // at (281, 280)

// optionsPos and the row keys' latches at their program-start values.
void resetOptionsState();

// The knob's x for a volume of 0 to 80: 70 to 340.
long volumeKnobX(long volume);

bool loadOptionMenu();
void freeMenuOptions();
// One frame of the screen, called by the main menu while its section is 1.
void DisplayOptions();

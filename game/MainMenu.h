// MainMenu: the program's home loop. Two side panels slide in, an animation
// plays, and Play, Options and Quit are offered; the same loop hosts the
// options, the controls and the high-score table as sections drawn inside
// its frame, and runs the level selection (and the games played from it)
// when Play is chosen. Left alone it shows the high scores for a while.
//
// Rules that hold for it:
// - every frame looks at the hidden keys first (HiddenKeys.h), whatever the
//   section and however far the panels are in;
// - until the panels are fully in, neither the animation nor a section is
//   drawn, and the menu keys have no effect;
// - menu keys act once per press through their latches; Return and Space
//   act on every frame they are held;
// - the menu's pictures are freed while the level selection runs and loaded
//   again afterwards, which also restarts the menu music.
#pragma once

#include "KText.h"
#include "FontTables.h"

class KGraphic;

extern KGraphic *surf_leftPanel;   // "data\intro\IntroGauche.bmp"
extern KGraphic *surf_rightPanel;  // "data\intro\IntroDroite.bmp"
extern KGraphic *surf_Anim;        // 19 frames 201 wide at a pitch of 202, shown at (425, 115)
extern KGraphic *surf_play[3];     // the lit item: 0 Play, 1 Options, 2 Quit
// The high-score screen's picture and fonts, loaded here, drawn by it.
extern KGraphic *surf_highscores;
extern KText *text_highscoresFont;
extern KText *text_highscoresNum;
extern KFont highFontsTable[kLetterTableSize];

extern float pcent;        // how far the panels are in, 0 to 100
extern float speed;        // pcent gained per frame, 1.0 rising to 2.0
extern long currentMenu;   // highlighted item: 0 Play, 1 Options, 2 Quit

// The variables above and the menu's own (its animation, its key latches)
// at their program-start values.
void resetMenuState();

// Runs until the quit flag is set; then frees the menu's, the options' and
// the controls' pictures. Returns 0.
long doMenu();
// doMenu's three parts, for tests that look between frames: both display
// pages cleared, the pictures loaded and the panels out; one frame; the
// pictures of every section freed.
void startMenu();
void menuFrame();
void endMenu();
// Frees, then loads the menu's pictures and fonts, and starts the menu
// music afresh; true.
bool loadMenu();
// Frees the menu's pictures and fonts; the music goes on. Returns 0.
long freeMenu();
// One frame of the main menu section: the lit item and the menu keys; 1
// when Play was chosen.
long DisplayMenus();

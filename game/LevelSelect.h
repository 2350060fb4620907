// LevelSelect: the screen that offers every level position reached so far
// (1 to availLevel) with a small preview of its map, and starts a game from
// the chosen one. The arrows step the number (Shift: by ten) with a repeat
// that speeds up while held; Up and Down choose between play and back.
//
// Its pictures exist only while it runs. The CLevel it makes for the
// preview stays in levelPtr after it ends; the next game replaces it. The
// preview reloads a map only when the number changes.
#pragma once

class KGraphic;
class KText;

extern KGraphic *surf_Selection;    // "data\intro\levelselect.bmp"
extern KGraphic *surf_SelectionOn;  // the same screen lit, "data\intro\levelselectfocus.bmp"
extern KText *kText;                // big digits, "data\intro\levelselectnum.bmp"
extern long currentlyDisplayed;     // position the preview holds; -1 for none
extern long presstimer;             // frames an arrow has been held since the last step

// currentlyDisplayed and presstimer at their program-start values.
void resetLevelSelectState();
// Runs the screen; returns after a game played from it has ended, after
// back, or when the window closes.
void ShowLevelSelection();
bool LoadGraphics();
void freeGraphics();
// Draws the preview of a position, loading its map first if the preview
// holds another one. A map that cannot be read leaves the preview empty.
void displayTheMiniLevel(long levelIndex);

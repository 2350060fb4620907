// Program: the whole run - the start-up dialog, then start-up in its fixed
// order, the main menu, and shutdown in its fixed order. The entry point
// (main.cpp) only calls runProgram; tests run it on the headless engine.
//
// Start-up after "Ok": the program folder and clock, the 640 x 480 x 16
// window, the keyboard, the high scores, the two level indexes, the
// preferences, the fourteen sounds, the highest level reached (which needs
// the preferences), the pointer hidden, then the menu. Shutdown: the menu's
// pictures, the high scores saved, the pointer shown, the sounds and music
// freed, the preferences saved, the window deleted.
#pragma once

// 0 after a normal run or "Quit" in the dialog; 1 when neither the dialog
// nor the game window could be shown.
int runProgram();

// The game window as start-up opens it: the screen size 640 x 480 x 16,
// then the window, in a window or full screen, with this title, held in
// gameWindow. False, with gameWindow null again, when it cannot be opened.
// The tools that show the game open their window the same way.
bool openGameWindow(bool windowed, const char *title);
// Deletes the game window, which gives the display back; gameWindow null.
void closeGameWindow();

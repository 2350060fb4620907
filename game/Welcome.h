// Welcome: the start-up dialog that asks whether to play in a window or on
// the whole screen, the file that remembers the answer, and the help page.
//
// "fullscreen.stt" lives in the current folder (not the program's): one
// byte, 1 for a window and 0 for full screen; any byte other than 0 reads as
// a window. It is replaced atomically, and a folder that cannot be written
// keeps the choice for this run only. The dialog's pictures are drawn by the
// content generator to WelcomeLayout; both sides read it from there.
#pragma once

#include "WelcomeLayout.h"

// How the dialog ended.
enum class EWelcome { ok, quit, noDisplay };

// Loads the choice, runs the dialog until "Ok" or "Quit", saves the choice
// (after "Quit" too). The dialog also ends as "Quit" does when the program
// is asked to end from outside, and with noDisplay when it cannot be shown.
EWelcome runWelcomeDialog();
// The same; true for "Ok".
bool ShowWelcomeDialog();

// "fullscreen.stt" into isWindowed; a missing file keeps the value.
void loadFullScreenState();
// isWindowed into "fullscreen.stt"; nothing happens when it cannot be written.
void saveFullScreenState();

// Asks the desktop to show "data\help\index.html"; does not wait.
void ShowHelp();

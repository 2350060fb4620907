// Welcome: the start-up dialog that asks whether to play in a window or on
// the whole screen, the file that remembers the answer, and the help page.
//
// "fullscreen.stt" lives in the current folder (not the program's): one
// byte, 1 for a window and 0 for full screen; any byte other than 0 reads as
// a window. It is replaced atomically, and a folder that cannot be written
// keeps the choice for this run only. The dialog's pictures are drawn by the
// content generator to the layout below; both sides read it from here.
#pragma once

namespace WelcomeLayout {

constexpr const char *kTitle = "Welcome to Vorbley !";
constexpr const char *kWebAddress = "vorbley.example.org";

// Control ids.
constexpr long kPictureId = 1032;
constexpr long kFullScreenBoxId = 105;
constexpr long kOkId = 102;
constexpr long kQuitId = 103;
constexpr long kHelpId = 107;

// Dialog pixels; the window shows them enlarged by a whole factor.
constexpr long kWidth = 360;
constexpr long kHeight = 210;
constexpr long kPictureX = 8, kPictureY = 16;      // "data\interface\welcome.bmp", 160 x 120
constexpr long kPictureWidth = 160, kPictureHeight = 120;
constexpr long kBoxX = 180, kBoxY = 137;           // one frame of the box's strip
constexpr long kBoxWidth = 150, kBoxHeight = 24;
constexpr long kWebX = 16, kWebY = 142;            // the web address
constexpr long kWebWidth = 144, kWebHeight = 22;
constexpr long kButtonY = 171;                     // one frame of a button's strip
constexpr long kButtonWidth = 75, kButtonHeight = 26;
constexpr long kHelpX = 8, kQuitX = 180, kOkX = 277;

}  // namespace WelcomeLayout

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

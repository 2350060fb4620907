// KDialogScript: the headless event source behind the null KDialog.
//
// The script is a queue of key presses and clicks. waitForCommand on the
// null engine feeds them to the dialog in order and returns at the first
// button press; once the script is used up it returns kNoCommand, as a real
// dialog does when the program is asked to end, so no headless run can wait
// forever. Only tools and tests that link the null engine use this header.
#pragma once

#include "KDialog.h"

#include <string>

namespace KDialogScript {

void reset();                  // empty script, nothing shown
void key(KDialog::Key key);    // append a key press
void click(long controlId);    // append a click in the middle of a control
void clickAt(long x, long y);  // append a click at a dialog point
bool finished();               // no scripted event is left

// What the last dialog shown looked like: its title, and whether a window of
// it is open now.
std::string lastTitle();
bool isShown();

}  // namespace KDialogScript

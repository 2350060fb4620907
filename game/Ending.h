// The ending after the last level position: a congratulation panel slides
// over the frozen last frame, with the intro tune, until Space or Return.
// The hard-mode chord works here too.
#pragma once

// Runs the ending until a key or the window closes.
void showTheEnd();

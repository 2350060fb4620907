// KPlatform: the few services that the portable engine modules need from the
// platform. Implemented twice, in sdl/ (real desktop) and null/ (headless);
// an executable links exactly one of them.
#pragma once

namespace KPlatform {

// Shows a modal message box when a display is available and returns when it
// is closed. Without a display it writes "caption: text" to standard error
// and returns at once, so that no headless run can hang on it.
void showMessageBox(const char *caption, const char *text);

// Asks the desktop to open a local file in its default viewer. Never runs a
// shell; returns false when the request could not even be made.
bool openFile(const char *absolutePath);

// A fresh program (KEngine): forgets what the twin keeps between calls - on
// the headless twin the key and dialog scripts; the real one keeps nothing.
void resetState();

}  // namespace KPlatform

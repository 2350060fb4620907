// KMiscTools: the program folder and data paths, the millisecond clock, a
// short busy wait and the message box.
//
// Data names are written with backslashes ("data\levels.ini"); on this
// platform every backslash of a built path becomes '/'. makeFilePath returns
// one shared buffer that the next call overwrites: use the result at once.
#pragma once

#include <cstdint>

class KMiscTools {
public:
  // Program folder = the executable's folder; starts the clock.
  static void initMiscTools();

  // Full path of a name relative to the program folder, at most 259 chars.
  static char *makeFilePath(const char *filename);

  // Modal box with an OK button; headless runs print "caption: text" instead.
  static void messageBox(const char *title, const char *text);
  // Sends every later message box to hook instead of the platform; null
  // gives them back. Fuzzing harnesses use it to keep their output readable.
  using MessageBoxHook = void (*)(const char *title, const char *text);
  static void setMessageBoxHook(MessageBoxHook hook);

  static void initMillisecond();
  // Milliseconds since a fixed origin; only differences are meaningful.
  static uint32_t getMilliseconds();
  // Waits at least the given time, serving window events when asked.
  static void pause(long milliseconds, bool pollevents);

  static const char *getProgramFolder();
  // Tools and tests that live outside the game's folder point the data root
  // here instead of at their own executable's folder.
  static void setProgramFolder(const char *folder);

  // The folder part of an executable path: cut at the last '/' found while
  // scanning from the last character back to the second one.
  static void folderOfExecutable(const char *exePath, char *folder, unsigned long folderSize);
};

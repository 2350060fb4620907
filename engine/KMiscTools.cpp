/*
 * Builds data paths below one program folder, reads a steady millisecond clock, waits on it and
 * routes message boxes. The folder sits in a static buffer that initMiscTools fills from the
 * running executable unless setProgramFolder came first; while it is still empty, asking for the
 * folder or for a path runs that setup on demand.
 */
#include "KMiscTools.h"

#include "KLog.h"
#include "KPlatform.h"
#include "KWindow.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace {

constexpr size_t kPathSize = 260;

char currentFilePath[kPathSize];  // program folder, no trailing separator
char builtPath[kPathSize];        // makeFilePath's shared result
bool folderOverridden = false;
KMiscTools::MessageBoxHook messageBoxHook = nullptr;

int _HighFreq = 0;
int64_t _unitsPerSecond = 0;

// The program's only log holder opens no file.
KLog _kLog(kLogOpenAndCloseFiles);

}  // namespace

void KMiscTools::folderOfExecutable(const char *exePath, char *folder, unsigned long folderSize) {
  if (folderSize == 0) return;
  std::snprintf(folder, folderSize, "%s", exePath ? exePath : "");
  const size_t len = std::strlen(folder);
  // Index 0 is not tested, so "/opt/game/run" becomes "/opt/game" but "/run" stays whole, as does
  // a path without a separator.
  for (size_t i = len; i-- > 1;) {
    if (folder[i] == '/' || folder[i] == '\\') {
      folder[i] = '\0';
      return;
    }
  }
}

void KMiscTools::initMiscTools() {
  if (!folderOverridden) {
    char exe[kPathSize] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    // readlink writes no terminator and returns -1 on failure; the byte held back above leaves
    // room for the zero, and a failure gives an empty path.
    exe[n > 0 ? n : 0] = '\0';
    folderOfExecutable(exe, currentFilePath, sizeof currentFilePath);
  }
  initMillisecond();
}

void KMiscTools::setProgramFolder(const char *folder) {
  std::snprintf(currentFilePath, sizeof currentFilePath, "%s", folder ? folder : "");
  folderOverridden = true;
}

const char *KMiscTools::getProgramFolder() {
  if (currentFilePath[0] == '\0') initMiscTools();
  return currentFilePath;
}

char *KMiscTools::makeFilePath(const char *filename) {
  builtPath[0] = '\0';
  if (currentFilePath[0] == '\0') initMiscTools();
  if (!filename) filename = "";
  // The join below adds its own separator, so one leading one is dropped: "\data\a.ini" under
  // "/opt/game" gives "/opt/game/data/a.ini".
  if (filename[0] == '\\' || filename[0] == ':' || filename[0] == '/') ++filename;
  // folder + '/' + name, cut at 259 characters like a bounded "%s\\%s".
  size_t n = 0;
  auto append = [&n](const char *text) {
    while (*text && n + 1 < sizeof builtPath) builtPath[n++] = *text++;
  };
  append(currentFilePath);
  append("/");
  append(filename);
  builtPath[n] = '\0';
  for (char *p = builtPath; *p; ++p)
    if (*p == '\\') *p = '/';
  return builtPath;
}

void KMiscTools::messageBox(const char *title, const char *text) {
  if (messageBoxHook) {
    messageBoxHook(title ? title : "", text ? text : "");
    return;
  }
  KPlatform::showMessageBox(title ? title : "", text ? text : "");
}

void KMiscTools::setMessageBoxHook(MessageBoxHook hook) { messageBoxHook = hook; }

void KMiscTools::initMillisecond() {
  // The steady clock is the high-resolution counter here; it always exists.
  _HighFreq = 1;
  _unitsPerSecond = static_cast<int64_t>(std::chrono::steady_clock::period::den) /
                    static_cast<int64_t>(std::chrono::steady_clock::period::num);
}

uint32_t KMiscTools::getMilliseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  // Keeps the low 32 bits, so the value wraps about every 49.7 days.
  return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

void KMiscTools::pause(long milliseconds, bool pollevents) {
  const uint32_t t0 = getMilliseconds();
  for (;;) {
    // The unsigned difference stays right across a wrap: from 4294967290 to 10 is 16 ms. A gap of
    // 2^31 ms or more turns negative and ends the wait.
    const auto elapsed = static_cast<int32_t>(getMilliseconds() - t0);
    if (elapsed < 0) return;
    // Served before the time test, so even a pause of 0 handles events once.
    if (pollevents) KWindow::processEvents();
    if (elapsed >= milliseconds) return;
    std::this_thread::yield();
  }
}

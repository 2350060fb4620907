// KLog: the engine's log file holder. The program keeps one instance whose
// policy opens no file, so a normal run writes no log at all.
#pragma once

#include <cstdio>

enum KLogFileType {
  kLogKeepFilesOpen = 1,      // the four files are opened at construction and kept open
  kLogOpenAndCloseFiles = 2,  // no file is held open
};

class KLog {
public:
  explicit KLog(KLogFileType type);
  ~KLog();
  KLog(const KLog &) = delete;
  KLog &operator=(const KLog &) = delete;

  KLogFileType getFileType() const { return _logFileType; }
  bool isOpen() const { return _info || _error || _fatal || _debug; }
  // Which kinds of message the policy wants written, whether a file is open or not.
  bool wantsInfo() const { return _logInfo; }
  bool wantsErrors() const { return _logError; }
  bool wantsFatals() const { return _logFatal; }
  bool wantsDebug() const { return _logDebug; }

private:
  bool _logInfo;   // information messages wanted (false)
  FILE *_info;     // "infos.log"
  bool _logError;  // error messages wanted (true)
  FILE *_error;    // "errors.log"
  bool _logFatal;  // fatal messages wanted (true)
  FILE *_fatal;    // "fatals.log"
  bool _logDebug;  // debug messages wanted (true)
  FILE *_debug;    // "debug.log"
  KLogFileType _logFileType;
};

/*
 * Opens four log files for writing when the holder is told to keep them open, and closes them with
 * it; no message is written here.
 */
#include "KLog.h"

#include <initializer_list>

KLog::KLog(KLogFileType type)
    : _logInfo(false), _info(nullptr), _logError(true), _error(nullptr), _logFatal(true),
      _fatal(nullptr), _logDebug(true), _debug(nullptr), _logFileType(type) {
  if (type != kLogKeepFilesOpen) return;
  // Bare names: the logs go to the process's current folder.
  _info = std::fopen("infos.log", "w");
  _error = std::fopen("errors.log", "w");
  _fatal = std::fopen("fatals.log", "w");
  _debug = std::fopen("debug.log", "w");
}

KLog::~KLog() {
  if (_logFileType != kLogKeepFilesOpen) return;
  // A file that could not be opened is null and is skipped.
  for (FILE *f : {_info, _error, _fatal, _debug})
    if (f) std::fclose(f);
}

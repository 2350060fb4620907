// KIniReader: values from a small INI text held whole in memory.
//
// Lookups are plain text searches, not a parse: the section pattern "[name]"
// matches its first occurrence anywhere, the key pattern "key=" matches its
// first occurrence anywhere after it (even past the next section header or
// as the tail of a longer key), and the value runs to the next carriage
// return. Nothing is trimmed and matching is case-sensitive. The level index
// files rely on exactly these rules, so do not "improve" them.
#pragma once

#include <cstddef>

class KIniReader {
public:
  KIniReader();
  ~KIniReader();
  KIniReader(const KIniReader &) = delete;
  KIniReader &operator=(const KIniReader &) = delete;

  // Loads the whole file. A file that cannot be opened leaves the previous
  // text loaded; an empty file or a failed allocation leaves nothing loaded.
  bool setIni(const char *iniFile);
  // Replaces the text with a copy of size bytes, as if read from a file of
  // that content; the file name is left as it was.
  bool setIniFromMemory(const char *bytes, long size);

  // Copies at most bufferlen - 1 bytes of the value, always terminated.
  // On failure the buffer is zero-filled (when bufferlen > 1).
  bool getString(const char *section, const char *variable, char *buffer, long bufferlen) const;

  // strtol-style decimal value at the start of the text; 0 when not found.
  long getValue(const char *section, const char *variable) const;

  const char *getIniFilename() const { return iniFilename; }
  long getLength() const { return memIniLen; }

private:
  void release();
  char iniFilename[260];  // last name given to setIni, at most 259 characters
  char *memIni;           // file bytes plus a terminating NUL; null when empty
  long memIniLen;         // file size in bytes, terminator not counted
};

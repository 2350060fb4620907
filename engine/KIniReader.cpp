/*
 * Keeps one text in a malloc'ed buffer and scans it afresh for each lookup; no index is built.
 * setIni and setIniFromMemory replace the text, getString finds the section, then the key from
 * there on, and copies the value out, and getValue converts what getString returns. memIni and
 * memIniLen change together, so a null text has length 0.
 */
#include "KIniReader.h"

#include "KFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Like strstr, but bounded by the end of the loaded text. The text may hold
// NUL bytes of its own; a search never runs past memIni + memIniLen.
const char *findText(const char *from, const char *end, const char *pattern) {
  const size_t patternLen = std::strlen(pattern);
  if (patternLen == 0) return from;
  if (from > end || static_cast<size_t>(end - from) < patternLen) return nullptr;
  // The last place where the whole pattern still fits, so memcmp cannot read past end. With 10
  // bytes of text and a pattern of 4, this is offset 6.
  const char *last = end - patternLen;
  for (const char *p = from; p <= last; ++p) {
    p = static_cast<const char *>(std::memchr(p, pattern[0], static_cast<size_t>(last - p) + 1));
    if (!p) return nullptr;
    if (std::memcmp(p, pattern, patternLen) == 0) return p;
  }
  return nullptr;
}

}  // namespace

KIniReader::KIniReader() : iniFilename{}, memIni(nullptr), memIniLen(0) {}

KIniReader::~KIniReader() { std::free(memIni); }

void KIniReader::release() {
  std::free(memIni);
  memIni = nullptr;
  memIniLen = 0;
}

bool KIniReader::setIni(const char *iniFile) {
  // Recorded before the open, so the name changes even when the open fails and the old text stays.
  std::snprintf(iniFilename, sizeof iniFilename, "%s", iniFile ? iniFile : "");

  FILE *f = KFile::openForReading(iniFile);
  if (!f) return false;
  release();

  const long size = KFile::fileSize(f);
  char *text = size > 0 ? static_cast<char *>(std::malloc(static_cast<size_t>(size) + 1)) : nullptr;
  if (!text) {
    std::fclose(f);
    return false;
  }
  const size_t got = std::fread(text, 1, static_cast<size_t>(size), f);
  std::fclose(f);
  // A file that shrank while being read keeps what was there.
  text[got] = '\0';
  memIni = text;
  memIniLen = static_cast<long>(got);
  return true;
}

// The old text is freed before anything is checked or copied, so a refused call leaves the reader
// empty, and bytes must not point into the text now loaded.
bool KIniReader::setIniFromMemory(const char *bytes, long size) {
  release();
  if (!bytes || size <= 0) return false;
  char *text = static_cast<char *>(std::malloc(static_cast<size_t>(size) + 1));
  if (!text) return false;
  std::memcpy(text, bytes, static_cast<size_t>(size));
  text[size] = '\0';
  memIni = text;
  memIniLen = size;
  return true;
}

bool KIniReader::getString(const char *section, const char *variable, char *buffer,
                           long bufferlen) const {
  if (bufferlen <= 1 || !buffer) return false;
  // Cleared up front so that each later failure returns an empty string.
  std::memset(buffer, 0, static_cast<size_t>(bufferlen));
  if (!memIni || !section || !variable) return false;

  char pattern[256];
  // The text is searched as a C string: a NUL byte inside the file ends it.
  const char *end = memIni + strnlen(memIni, static_cast<size_t>(memIniLen));

  std::snprintf(pattern, sizeof pattern, "[%s]", section);
  const char *sectionAt = findText(memIni, end, pattern);
  if (!sectionAt) return false;

  std::snprintf(pattern, sizeof pattern, "%s=", variable);
  const char *keyAt = findText(sectionAt, end, pattern);
  if (!keyAt) return false;

  const char *value = keyAt + std::strlen(pattern);
  const char *cr = static_cast<const char *>(std::memchr(value, '\r', static_cast<size_t>(end - value)));
  // Without a further carriage return the value is the whole rest of the text.
  const char *valueEnd = cr ? cr : end;

  size_t len = static_cast<size_t>(valueEnd - value);
  // A longer value is cut without an error: 12345 into a buffer of 4 gives 123 and still returns
  // true.
  if (len > static_cast<size_t>(bufferlen - 1)) len = static_cast<size_t>(bufferlen - 1);
  std::memcpy(buffer, value, len);
  buffer[len] = '\0';
  return true;
}

// A result of 0 can mean a missing key, a value that does not start with a number, or a real 0;
// use getString to tell them apart.
long KIniReader::getValue(const char *section, const char *variable) const {
  char buffer[256];
  if (!getString(section, variable, buffer, sizeof buffer)) return 0;
  return std::strtol(buffer, nullptr, 10);
}

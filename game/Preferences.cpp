#include "Preferences.h"

#include "Globals.h"
#include "KFile.h"
#include "KMiscTools.h"

#include <cstring>

namespace {

constexpr const char *kPrefsFile = "preferences.raw";

void toBytes(const sPreferences &p, unsigned char out[16]) {
  std::memcpy(out, &p, 16);
  out[4] = p.detail ? 1 : 0;
}

}  // namespace

sPreferences defaultPreferences() {
  sPreferences p{};
  p.volumeZik = 50;
  p.volumeSFX = 50;
  p.detail = true;
  p.lastlevel = 5;
  p.lastPlayed = 1;
  return p;
}

sPreferences prefs = defaultPreferences();

void loadPrefs() {
  unsigned char bytes[16];
  toBytes(prefs, bytes);
  // A short file overwrites only the bytes it holds.
  if (KFile::readPrefix(KMiscTools::makeFilePath(kPrefsFile), bytes, sizeof bytes) < 0) return;
  // The detail byte is read as a truth value: any byte other than 0 means
  // high detail (a raw copy of another value into a bool would be invalid).
  const bool detail = bytes[4] != 0;
  bytes[4] = 0;
  std::memcpy(&prefs, bytes, sizeof bytes);
  prefs.detail = detail;
}

void savePrefs() {
  prefs.lastPlayed = static_cast<int32_t>(gCurrentLevel);
  unsigned char bytes[16];
  toBytes(prefs, bytes);
  KFile::replaceFile(KMiscTools::makeFilePath(kPrefsFile), bytes, sizeof bytes);
}

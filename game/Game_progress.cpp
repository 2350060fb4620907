// "availvl.raw": the highest level position reached, 4 bytes, signed 32-bit
// little-endian, no header.
#include "Game.h"

#include "Globals.h"
#include "KFile.h"
#include "KMiscTools.h"
#include "Preferences.h"

#include <cstdint>

namespace {

constexpr const char *kFileName = "availvl.raw";
constexpr long kFirstPosition = 1;
constexpr long kLastPosition = 100;

void encode(long value, unsigned char (&bytes)[4]) {
  const auto bits = static_cast<uint32_t>(static_cast<int32_t>(value));
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
}

long decode(const unsigned char (&bytes)[4]) {
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(bytes[i]) << (8 * i);
  return static_cast<int32_t>(bits);
}

long clampPosition(long position) {
  if (position < kFirstPosition) return kFirstPosition;
  if (position > kLastPosition) return kLastPosition;
  return position;
}

}  // namespace

void saveMaxLevel(long level) {
  if (level <= availLevel) return;
  availLevel = level;
  unsigned char bytes[4];
  encode(level, bytes);
  // A file that cannot be written leaves the new position in memory only.
  KFile::replaceFile(KMiscTools::makeFilePath(kFileName), bytes, sizeof bytes);
  availLevel = clampPosition(availLevel);
}

void loadMaxLevel() {
  unsigned char bytes[4];
  encode(availLevel, bytes);
  // A short file overwrites only the bytes it holds.
  if (KFile::readPrefix(KMiscTools::makeFilePath(kFileName), bytes, sizeof bytes) < 0) return;
  availLevel = clampPosition(decode(bytes));
  long offered = prefs.lastPlayed;
  if (offered < 0) offered = 0;
  if (offered > availLevel) offered = availLevel;
  gCurrentLevel = offered;
}

// Replay: one level played from its start, as the keys held in each frame,
// with what came of it - the file format and its checks.
//
// A replay names its level (position and type) and carries the checksum of
// the level's map file, so that a changed map is told apart from a changed
// game. It holds the held-key sets of every frame as runs (set, frame
// count), and the expected outcome: how the level ended, in which frame,
// with what score, time left and lives, and a hash of the final grid.
//
// File layout, little-endian:
//    0  4  magic "VRPL"
//    4  2  format version (1)
//    6  2  flags: bit 0 hard mode was on when the level was built
//    8  4  level position, 1 to 100
//   12  1  level type 'L', 'S' or 'E'; 3 bytes 0
//   16  4  the rand() seed set just before the level was loaded
//   20  4  number of runs n
//   24  8  FNV-1a 64 checksum of the level's map file
//   32 16n runs: frame count (at least 1), then 12 bytes of key bits (bit k
//          of byte k / 8 is key identifier k of EKeyboardLayout)
//   then 32 bytes of outcome: end code (1 byte, EReplayEnd), 3 bytes 0,
//          the last frame played, score, time left, lives (4 bytes each),
//          4 bytes 0, the grid hash (8 bytes)
// Anything else - a wrong size, a bad field, non-zero reserved bytes, more
// than kMaxReplayFrames frames - is refused with a message, never trusted.
#pragma once

#include "KInput.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CLevel;

// How a replayed level ended.
enum class EReplayEnd : uint8_t {
  unfinished = 0,  // the keys ran out first (or the recording's window closed)
  exitDoor = 1,
  secretDoor = 2,
  enigmoDoor = 3,
  bonusDeath = 4,  // the hero died in a bonus level and its wait ran out
  gameOver = 5,    // the last life was lost
  left = 6,        // Escape
};

struct sReplayOutcome {
  EReplayEnd end = EReplayEnd::unfinished;
  uint32_t frame = 0;     // the frame in which the level ended, counted from 1
  int32_t score = 0;      // the hero's score then, before any tally
  int32_t timeLeft = 0;
  int32_t lives = 0;
  uint64_t gridHash = 0;  // Replay::gridHash of the level then
  bool operator==(const sReplayOutcome &) const = default;
};

struct sReplayRun {
  KKeySet keys;
  uint32_t frames = 0;
};

struct sReplay {
  long position = 1;
  char levelType = 'L';
  bool hardMode = false;
  uint32_t seed = 1;
  uint64_t levelChecksum = 0;
  std::vector<sReplayRun> runs;
  sReplayOutcome outcome;

  uint64_t totalFrames() const;
  // Appends one frame's keys, extending the last run when they are the same.
  void addFrame(const KKeySet &keys);
};

constexpr uint32_t kReplayVersion = 1;
constexpr uint64_t kMaxReplayFrames = 1000000;  // over four and a half hours of play

namespace Replay {

std::vector<unsigned char> encode(const sReplay &replay);
// False, with the reason in error, for anything but a well-formed replay.
bool decode(const unsigned char *bytes, size_t size, sReplay &replay, std::string &error);

// Writes the file atomically (KFile::replaceFile).
bool save(const char *path, const sReplay &replay);
bool load(const char *path, sReplay &replay, std::string &error);

uint64_t fnv1a(const void *bytes, size_t size, uint64_t hash = 14695981039346656037ull);
// The checksum of the map file the game would load for this level, found
// through the index files; false when there is no such file.
bool levelChecksum(long position, char levelType, uint64_t &checksum);
// A hash of every cell's id, behaviour, item and motion.
uint64_t gridHash(const CLevel &level);

const char *endName(EReplayEnd end);
const char *typeName(char levelType);
// "RIGHT+SPACE" (KeyNames.h, in identifier order), or "-" for no key.
std::string keysText(const KKeySet &keys);

}  // namespace Replay

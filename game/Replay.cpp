/*
 * Turns a recorded game into bytes and back, and computes the two hashes that tie it to its map
 * and to the state it ended in. addFrame packs equal frames into runs, encode writes header, runs
 * and outcome, and decode reads the same fields in the same order, refusing whatever does not fit.
 * save and load put a file around these two. Any change to the layout has to be made in encode,
 * decode and the size constants together.
 */
#include "Replay.h"

#include "CLevel.h"
#include "Globals.h"
#include "KFile.h"
#include "KeyNames.h"
#include "KMiscTools.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr unsigned char kMagic[4] = {'V', 'R', 'P', 'L'};
// 4 magic, 2 version, 2 flags, 4 position, 1 level type, 3 zeros, 4 seed, 4 run count and 8
// checksum.
constexpr size_t kHeaderSize = 32;
// 4 bytes of frame count, then the key bits.
constexpr size_t kRunSize = 16;
// Room for 96 keys, one bit each; bits from kKeyCount up must be 0.
constexpr size_t kKeyBytes = 12;
// 1 end, 3 zeros, 4 each for frame, score, time and lives, 4 zeros and 8 hash.
constexpr size_t kOutcomeSize = 32;
constexpr uint16_t kFlagHardMode = 1;
constexpr long kMaxMapFile = 16 * 1024 * 1024;  // far above any map; refuses a device or worse

// Low byte first whatever the machine's own order: 0x0102 is written as 02 01.
void put16(std::vector<unsigned char> &out, uint16_t v) {
  for (int i = 0; i < 2; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put32(std::vector<unsigned char> &out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put64(std::vector<unsigned char> &out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void putZeros(std::vector<unsigned char> &out, size_t n) {
  for (size_t i = 0; i < n; ++i) out.push_back(0);
}
void putBytes(std::vector<unsigned char> &out, const unsigned char *bytes, size_t n) {
  for (size_t i = 0; i < n; ++i) out.push_back(bytes[i]);
}

// Reads little-endian fields in order from a buffer whose size was checked.
class Reader {
public:
  explicit Reader(const unsigned char *bytes) : p_(bytes) {}
  uint8_t u8() { return *p_++; }
  uint16_t u16() { return static_cast<uint16_t>(take(2)); }
  uint32_t u32() { return static_cast<uint32_t>(take(4)); }
  int32_t i32() { return static_cast<int32_t>(u32()); }
  uint64_t u64() { return take(8); }
  bool zeros(size_t n) {
    bool all = true;
    // Stops moving forward after the first byte that is not 0, so the reader may be used further
    // only when the answer is true. decode gives up at once otherwise.
    for (size_t i = 0; i < n; ++i) all = all && *p_++ == 0;
    return all;
  }
  // With skip, lets decode look at the key bytes in place and then step over them.
  const unsigned char *here() const { return p_; }
  void skip(size_t n) { p_ += n; }

private:
  uint64_t take(int n) {
    uint64_t v = 0;
    // Widened before the shift, because a shift of 32 or more needs the 64-bit type. The bytes 02
    // 01 give 2 + 256 = 258.
    for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(*p_++) << (8 * i);
    return v;
  }
  const unsigned char *p_;
};

bool isLevelType(char c) { return c == 'L' || c == 'S' || c == 'E'; }

// Returns false so that a caller can set the message and fail in one statement.
bool refuse(std::string &error, const std::string &why) {
  error = why;
  return false;
}

// The same lookup as the level loader's: position -> level number -> map name.
bool mapFileOf(long position, char levelType, char *path, size_t size) {
  char key[32];
  // Two lookups: position 7 asks for "L7", and if that gives 12, a secret level then asks for
  // "S12" to get the map's name.
  std::snprintf(key, sizeof key, "L%ld", position);
  const long number = iniIndexTable.getValue("INDEX", key);
  std::snprintf(key, sizeof key, "%c%ld", levelType, number);
  char name[260] = "";
  if (!iniReader.getString("LEVELS", key, name, sizeof name) || name[0] == '\0') return false;
  std::snprintf(path, size, "%s", KMiscTools::makeFilePath(name));
  return true;
}

}  // namespace

// Summed in 64 bits, since a single run may already fill 32.
uint64_t sReplay::totalFrames() const {
  uint64_t total = 0;
  for (const sReplayRun &r : runs) total += r.frames;
  return total;
}

void sReplay::addFrame(const KKeySet &keys) {
  // Three frames with one key and two with none become two runs, of 3 and 2. A run whose count is
  // full is followed by a new one with the same keys, so the count never wraps to 0.
  if (!runs.empty() && runs.back().keys == keys && runs.back().frames < UINT32_MAX) {
    ++runs.back().frames;
    return;
  }
  runs.push_back({keys, 1});
}

namespace Replay {

std::vector<unsigned char> encode(const sReplay &replay) {
  std::vector<unsigned char> out;
  // The exact final size: two runs make 32 + 32 + 32 = 96 bytes.
  out.reserve(kHeaderSize + kRunSize * replay.runs.size() + kOutcomeSize);
  putBytes(out, kMagic, sizeof kMagic);
  put16(out, kReplayVersion);
  put16(out, replay.hardMode ? kFlagHardMode : 0);
  // Negative numbers keep their bit pattern through the unsigned cast, and i32 turns it back;
  // score, time and lives below rely on the same.
  put32(out, static_cast<uint32_t>(replay.position));
  out.push_back(static_cast<unsigned char>(replay.levelType));
  putZeros(out, 3);
  put32(out, replay.seed);
  put32(out, static_cast<uint32_t>(replay.runs.size()));
  put64(out, replay.levelChecksum);
  for (const sReplayRun &run : replay.runs) {
    put32(out, run.frames);
    // Key k goes to bit k % 8 of byte k / 8: key 10 sets bit 2 of byte 1.
    unsigned char bits[kKeyBytes] = {};
    for (size_t k = 0; k < static_cast<size_t>(kKeyCount); ++k)
      if (run.keys.test(k)) bits[k / 8] = static_cast<unsigned char>(bits[k / 8] | (1u << (k % 8)));
    putBytes(out, bits, sizeof bits);
  }
  const sReplayOutcome &o = replay.outcome;
  out.push_back(static_cast<unsigned char>(o.end));
  putZeros(out, 3);
  put32(out, o.frame);
  put32(out, static_cast<uint32_t>(o.score));
  put32(out, static_cast<uint32_t>(o.timeLeft));
  put32(out, static_cast<uint32_t>(o.lives));
  putZeros(out, 4);
  put64(out, o.gridHash);
  return out;
}

bool decode(const unsigned char *bytes, size_t size, sReplay &replay, std::string &error) {
  // The header and the outcome are there even without runs, so 64 bytes is the least. This check
  // also covers the reads up to the run count.
  if (!bytes || size < kHeaderSize + kOutcomeSize) return refuse(error, "too short for a replay");
  if (std::memcmp(bytes, kMagic, sizeof kMagic) != 0) return refuse(error, "not a replay file");
  Reader in(bytes + sizeof kMagic);
  // Checked before the other fields, whose layout depends on it.
  const uint16_t version = in.u16();
  if (version != kReplayVersion)
    return refuse(error, "replay format version " + std::to_string(version) + " is not known");
  const uint16_t flags = in.u16();
  // Unknown bits are refused and not dropped, so a replay is never played under rules it did not
  // ask for.
  if (flags & ~kFlagHardMode) return refuse(error, "unknown replay flags");
  // Filled on the side and moved out at the very end, so the caller's replay is unchanged when
  // decoding fails.
  sReplay r;
  r.hardMode = (flags & kFlagHardMode) != 0;
  const int32_t position = in.i32();
  if (position < 1 || position > 100) return refuse(error, "level position out of range");
  r.position = position;
  r.levelType = static_cast<char>(in.u8());
  if (!isLevelType(r.levelType)) return refuse(error, "unknown level type");
  if (!in.zeros(3)) return refuse(error, "reserved header bytes are not zero");
  r.seed = in.u32();
  const uint32_t runCount = in.u32();
  r.levelChecksum = in.u64();
  // The size must be exactly what the run count says.
  if ((size - kHeaderSize - kOutcomeSize) / kRunSize != runCount ||
      (size - kHeaderSize - kOutcomeSize) % kRunSize != 0)
    return refuse(error, "file size does not match its run count");

  uint64_t frames = 0;
  // Comes after the size check, so the memory asked for is bounded by the bytes really present. A
  // size of 96 leaves 32, exactly two runs; 98 would leave a rest of 2 and is refused.
  r.runs.reserve(runCount);
  for (uint32_t i = 0; i < runCount; ++i) {
    sReplayRun run;
    run.frames = in.u32();
    if (run.frames == 0) return refuse(error, "a run of no frames");
    frames += run.frames;
    // Tested after each run, so the 64-bit sum stops just past the limit and cannot wrap.
    if (frames > kMaxReplayFrames) return refuse(error, "more frames than a replay may hold");
    const unsigned char *bits = in.here();
    // Goes through all 96 bits, beyond the last key too, so that a stray bit is refused and set
    // gets only keys that exist.
    for (size_t k = 0; k < kKeyBytes * 8; ++k) {
      if (!(bits[k / 8] & (1u << (k % 8)))) continue;
      if (k >= static_cast<size_t>(kKeyCount)) return refuse(error, "a key that does not exist");
      run.keys.set(k);
    }
    in.skip(kKeyBytes);
    r.runs.push_back(run);
  }

  sReplayOutcome &o = r.outcome;
  const uint8_t end = in.u8();
  // Compared before the cast, so left must stay the highest value of EReplayEnd; an end added
  // after it would be refused here.
  if (end > static_cast<uint8_t>(EReplayEnd::left)) return refuse(error, "unknown level end");
  o.end = static_cast<EReplayEnd>(end);
  if (!in.zeros(3)) return refuse(error, "reserved outcome bytes are not zero");
  o.frame = in.u32();
  o.score = in.i32();
  o.timeLeft = in.i32();
  o.lives = in.i32();
  if (!in.zeros(4)) return refuse(error, "reserved outcome bytes are not zero");
  o.gridHash = in.u64();
  // Equal is allowed: the outcome may fall on the last frame.
  if (o.frame > frames) return refuse(error, "the outcome lies past the last frame");
  replay = std::move(r);
  return true;
}

bool save(const char *path, const sReplay &replay) {
  const std::vector<unsigned char> bytes = encode(replay);
  return KFile::replaceFile(path, bytes.data(), bytes.size());
}

bool load(const char *path, sReplay &replay, std::string &error) {
  FILE *file = KFile::openForReading(path);
  if (!file) return refuse(error, "cannot be opened");
  const long size = KFile::fileSize(file);
  // The worst case is a new run on every frame, since a run holds at least one.
  const long limit = static_cast<long>(kHeaderSize + kOutcomeSize + kRunSize * kMaxReplayFrames);
  if (size < 0 || size > limit) {
    std::fclose(file);
    return refuse(error, "not a replay file (size)");
  }
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  // An empty file skips the read and is then refused by decode as too short.
  const size_t read = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  if (read != bytes.size()) return refuse(error, "cannot be read");
  return decode(bytes.data(), bytes.size(), replay, error);
}

// Passing an earlier result as hash continues it, so hashing two pieces in turn equals hashing
// them joined. The product wraps at 64 bits, which is defined for unsigned numbers and part of the
// method.
uint64_t fnv1a(const void *bytes, size_t size, uint64_t hash) {
  const auto *p = static_cast<const unsigned char *>(bytes);
  for (size_t i = 0; i < size; ++i) {
    hash ^= p[i];
    hash *= 1099511628211ull;
  }
  return hash;
}

// checksum is written only on success. It covers the map file's bytes, so any edit of the map,
// however small, is meant to show as a different value.
bool levelChecksum(long position, char levelType, uint64_t &checksum) {
  char path[300];
  if (!mapFileOf(position, levelType, path, sizeof path)) return false;
  FILE *file = KFile::openForReading(path);
  if (!file) return false;
  const long size = KFile::fileSize(file);
  // Refused before the buffer is made, so the size never drives a huge allocation.
  if (size < 0 || size > kMaxMapFile) {
    std::fclose(file);
    return false;
  }
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  const size_t read = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  if (read != bytes.size()) return false;
  checksum = fnv1a(bytes.data(), bytes.size());
  return true;
}

// Chains the two dimensions and then five fields of every bloc in index order. Changing the
// fields, their order or their width changes the result, and outcomes already stored would no
// longer match.
uint64_t gridHash(const CLevel &level) {
  uint64_t hash = fnv1a(&level._blocXCount, sizeof level._blocXCount);
  hash = fnv1a(&level._blocYCount, sizeof level._blocYCount, hash);
  // Without a grid the hash stands for the dimensions alone.
  if (!level.superBlocsPtr) return hash;
  for (long i = 0; i < level._blocTotal; ++i) {
    const sSuperBloc &c = level.superBlocsPtr[i];
    // Whole pixels of motion: what a player could see.
    const int32_t fields[5] = {static_cast<int32_t>(c.id), static_cast<int32_t>(c.type),
                               static_cast<int32_t>(c.eatWhat), static_cast<int32_t>(c.depx),
                               static_cast<int32_t>(c.depy)};
    // Hashes the copied fields and not the struct itself, so padding and the members left out
    // cannot affect it.
    hash = fnv1a(fields, sizeof fields, hash);
  }
  return hash;
}

const char *endName(EReplayEnd end) {
  switch (end) {
  case EReplayEnd::unfinished: return "unfinished";
  case EReplayEnd::exitDoor: return "exit door";
  case EReplayEnd::secretDoor: return "secret door";
  case EReplayEnd::enigmoDoor: return "enigmo door";
  case EReplayEnd::bonusDeath: return "death in a bonus level";
  case EReplayEnd::gameOver: return "game over";
  case EReplayEnd::left: return "left with Escape";
  }
  // Reached only by a value outside the enum's names. The switch has no default, which lets a
  // compiler warn when a new end lacks its name.
  return "?";
}

const char *typeName(char levelType) {
  switch (levelType) {
  case 'S': return "secret";
  case 'E': return "enigmo";
  // 'L' lands here, and so does any letter that decode would refuse.
  default: return "normal";
  }
}

std::string keysText(const KKeySet &keys) { return keyNames(keys, "+", "-"); }

}  // namespace Replay

// The generated sound effects and tunes: present, loaded by the game's own
// sound set through SDL2_mixer, of the designed lengths, below full scale,
// looping without a jump, distinct from one another, balanced as the game
// plays them, and the same bytes when generated again.
#include "KMiscTools.h"
#include "KSound.h"
#include "Sounds.h"

#include "TestSupport.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <filesystem>
#include <map>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each check starts from two tables, kEffects and kTunes, which name the wave files below kData.
// One test plays them through the game's own KSound objects and mixer, while the measuring tests
// parse the bytes with readWav and work on the raw samples. fingerprint and heardDecibels reduce
// an effect to a few numbers that are then compared across the table. The last two tests look at
// the generator's output around kData, and one of them runs the generator again into a temporary
// folder.
const fs::path kData = VORBLEY_DATA_DIR;

// The result of readWav. valid must be checked before the rest is used. samples are read as 16-bit
// whatever bits says, and seconds() counts each one as a full frame, which holds for mono only.
struct Wav {
  bool valid = false;
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
  double seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0.0; }
};

// Joins count bytes, lowest first: 44 AC 00 00 gives 0xAC44 = 44100. The inner cast to uint8_t
// matters because char may be signed, and 0xAC would then widen to 0xFFFFFFAC. Nothing is
// bounds-checked here, so the caller makes sure that at + count lies within bytes.
uint32_t readLE(const std::string &bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return value;
}

Wav readWav(const fs::path &path) {
  const std::string bytes = test::readFile(path.string());
  Wav wav;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return wav;
  // Chunks are taken in file order and unknown ones are skipped by their size. The condition
  // leaves room for the 8-byte chunk header that is read next.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const uint32_t size = readLE(bytes, at + 4, 4);
    const size_t body = at + 8;
    // A chunk that claims more bytes than the file has ends the walk before any of it is read, so
    // a truncated data chunk adds no samples.
    if (body + size > bytes.size()) return wav;
    if (id == "fmt " && size >= 16) {
      wav.format = static_cast<int>(readLE(bytes, body, 2));
      wav.channels = static_cast<int>(readLE(bytes, body + 2, 2));
      wav.rate = static_cast<int>(readLE(bytes, body + 4, 4));
      wav.bits = static_cast<int>(readLE(bytes, body + 14, 2));
    } else if (id == "data") {
      // Stopping at i + 1 < size leaves out a single odd byte at the end instead of reading past
      // the chunk.
      for (size_t i = 0; i + 1 < size; i += 2)
        wav.samples.push_back(static_cast<int16_t>(readLE(bytes, body + i, 2)));
      // A data chunk that comes before fmt finds format still 0 and does not make the file valid.
      wav.valid = wav.format != 0;
    }
    // RIFF pads a chunk of odd size with one byte that the size does not count: a body of 5 bytes
    // takes up 6.
    at = body + size + (size & 1);
  }
  return wav;
}

// sound points at the game's global pointer and not at the object, so the table can be built
// before LoadSounds runs and still reach what it creates.
struct Effect {
  const char *file;
  KSound **sound;
  bool loops;
  double gameGain;  // the share of the effects volume the game plays it at
  double minSeconds, maxSeconds;
};

// Lengths follow the game's timing at 60 frames a second: a cell of digging
// takes 24 frames, a push 48, the door opens in 66, a fuse burns 114, a time
// unit lasts 76, and the tally replays its tick while it counts.
const Effect kEffects[] = {
    {"select.wav", &snd_menuBip, false, 0.5, 0.05, 0.15},
    {"pushroc.wav", &snd_pushRock, true, 0.25, 0.8, 0.8},
    {"diamant.wav", &snd_eatDiamond, false, 0.25, 0.3, 1.0},
    {"prisebombe.wav", &snd_eatBonus, false, 1.0, 0.2, 0.6},
    {"mort.wav", &snd_explode, false, 0.5, 0.8, 2.0},
    {"posebombe.wav", &snd_meche, false, 0.5, 1.0, 1.9},
    {"mangebloc.wav", &snd_eat, false, 1.0, 0.1, 0.4},
    {"porte.wav", &snd_porte, true, 1.0, 1.1, 1.1},
    {"timing.wav", &snd_timing, false, 1.0, 0.05, 0.5},
    {"lave.wav", &snd_lava, true, 1.0, 1.0, 3.0},
    {"meditation.wav", &snd_medit, true, 0.5, 1.0, 3.0},
    {"pierre.wav", &snd_FallRock, false, 1.0, 0.2, 0.6},
    {"decompte.wav", &snd_decompte, false, 0.5, 0.03, 0.15},
    {"fruit.wav", &snd_fruit, false, 1.0, 0.8, 2.0},
};

// Tempo and bars fix the length: at 120 beats a minute with 4 beats in a bar, a bar lasts 2 s and
// 32 bars last 64 s.
struct TuneDesign {
  const char *file;
  double bpm;
  int beatsPerBar;
  int bars;
};

// spacemain.wav comes closest to the one-minute minimum, with 32 * 4 * 60 / 124 = 61.9 s, so a
// faster tempo needs more bars. decompte.wav is also an effect's name; only the folder tells them
// apart.
const TuneDesign kTunes[] = {
    {"intro.wav", 120, 4, 32},   {"decompte.wav", 100, 4, 28},   {"jungle.wav", 104, 4, 28},
    {"spacemain.wav", 124, 4, 32}, {"incamain.wav", 92, 4, 24}, {"circusmain.wav", 150, 4, 40},
    {"icemain.wav", 84, 3, 32},
};

constexpr int kEffectRate = 44100;
constexpr int kMusicRate = 22050;
constexpr int kFullScale = 32767;

fs::path effectPath(const Effect &e) { return kData / "bruits" / e.file; }
fs::path tunePath(const TuneDesign &t) { return kData / "musiques" / t.file; }

std::vector<fs::path> everyFile() {
  std::vector<fs::path> files;
  for (const Effect &e : kEffects) files.push_back(effectPath(e));
  for (const TuneDesign &t : kTunes) files.push_back(tunePath(t));
  return files;
}

// Works in int because the magnitude of -32768 does not fit in int16_t. An empty vector gives 0,
// which the test for silence rejects.
int peakOf(const std::vector<int16_t> &s) {
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

// |s[i - 1] - 2 s[i] + s[i + 1]| with the samples taken round the loop.
int bend(const std::vector<int16_t> &s, long long i) {
  const auto n = static_cast<long long>(s.size());
  // The remainder of a negative number is negative in C++, so -1 % n is -1; adding n and reducing
  // again gives n - 1, the last sample. s must not be empty.
  auto at = [&](long long k) { return static_cast<int>(s[static_cast<size_t>(((k % n) + n) % n)]); };
  return std::abs(at(i - 1) - 2 * at(i) + at(i + 1));
}

TEST(AudioFiles, DecodeThroughTheMixerAsTheGameLoadsThem) {
  // The dummy driver lets SDL open its audio without a sound card. It has to be chosen before the
  // audio is opened.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  KMiscTools::setProgramFolder(kData.parent_path().c_str());
  LoadSounds();
  for (const Effect &e : kEffects) {
    ASSERT_NE(*e.sound, nullptr) << e.file;
    // Each sound is expected to have been played exactly once, so no two rows of the table may
    // share a pointer.
    playEffect(*e.sound, 80);
    EXPECT_EQ((*e.sound)->getPlayCount(), 1u) << e.file << " did not load";
  }
  for (const TuneDesign &t : kTunes) {
    playTune((std::string("data\\musiques\\") + t.file).c_str());
    // The expected count is 1 for each tune and not a running total, so the test relies on
    // playTune starting afresh with every file.
    EXPECT_EQ(snd_Music->getPlayCount(), 1u) << t.file << " did not load";
    EXPECT_TRUE(Mix_PlayingMusic()) << t.file;
  }
  FreeSounds();
  EXPECT_EQ(KSound::getInstanceCount(), 0);
}

TEST(AudioFiles, EffectsAre16BitMonoOfTheirDesignedLengths) {
  for (const Effect &e : kEffects) {
    const Wav wav = readWav(effectPath(e));
    ASSERT_TRUE(wav.valid) << e.file;
    EXPECT_EQ(wav.format, 1) << e.file;
    EXPECT_EQ(wav.channels, 1) << e.file;
    EXPECT_EQ(wav.bits, 16) << e.file;
    EXPECT_EQ(wav.rate, kEffectRate) << e.file;
    // Rows with equal limits rely on the millisecond of slack: pushroc.wav at 0.8 s is 35280
    // samples, and up to 44 more or fewer pass.
    EXPECT_GE(wav.seconds(), e.minSeconds - 1e-3) << e.file;
    EXPECT_LE(wav.seconds(), e.maxSeconds + 1e-3) << e.file;
  }
}

TEST(AudioFiles, TunesAreWholeBarsOfAtLeastAMinute) {
  for (const TuneDesign &t : kTunes) {
    const Wav wav = readWav(tunePath(t));
    ASSERT_TRUE(wav.valid) << t.file;
    EXPECT_EQ(wav.format, 1) << t.file;
    EXPECT_EQ(wav.channels, 1) << t.file;
    EXPECT_EQ(wav.bits, 16) << t.file;
    EXPECT_EQ(wav.rate, kMusicRate) << t.file;
    const double barSeconds = t.beatsPerBar * 60.0 / t.bpm;
    // The length must be right to the sample. It is rounded once for the whole tune, not bar by
    // bar: incamain.wav comes to 1380521.74 and so needs 1380522 samples.
    EXPECT_EQ(wav.samples.size(), static_cast<size_t>(std::llround(t.bars * barSeconds * kMusicRate))) << t.file;
    EXPECT_GE(wav.seconds(), 60.0) << t.file;
  }
}

TEST(AudioFiles, StayBelowFullScaleAndAreNotSilent) {
  for (const fs::path &file : everyFile()) {
    const Wav wav = readWav(file);
    ASSERT_TRUE(wav.valid) << file;
    const int peak = peakOf(wav.samples);
    // Multiplying before dividing keeps the integer arithmetic meaningful: the limit is 31783,
    // while 97 / 100 alone would be 0. The lower limit is 8191.
    EXPECT_LT(peak, kFullScale * 97 / 100) << file;
    EXPECT_GT(peak, kFullScale / 4) << file;
  }
}

// A loop must go on from its last sample into its first as it does inside:
// the bend of the waveform across the seam (its second difference) is no
// sharper than the bends right beside it, which a phase or level jump would
// break. Every effect also starts and ends at rest: the game replays even the
// looping ones only once they have ended, so their ends meet silence.
TEST(AudioFiles, LoopsJoinWithoutAJumpAndEffectsStartAndEndAtRest) {
  struct Case {
    fs::path file;
    bool loops, effect;
  };
  std::vector<Case> files;
  for (const Effect &e : kEffects) files.push_back({effectPath(e), e.loops, true});
  for (const TuneDesign &t : kTunes) files.push_back({tunePath(t), true, false});
  for (const auto &[file, loops, effect] : files) {
    const Wav wav = readWav(file);
    // The validity flag is not tested here: an unreadable file has no samples and stops at this
    // line. That also protects front() and back() below, which need a non-empty vector.
    ASSERT_GT(wav.samples.size(), 2000u) << file;
    const std::vector<int16_t> &s = wav.samples;
    if (loops) {
      const auto n = static_cast<long long>(s.size());
      // Only these two bends use samples from both ends: bend(s, 0) reads the last sample, and
      // bend(s, n - 1) reads the first.
      const int seam = std::max(bend(s, 0), bend(s, n - 1));
      int around = 0;
      for (long long i = 1; i <= 16; ++i) around = std::max({around, bend(s, i), bend(s, n - 1 - i)});
      // The 16 leaves room for rounding where the ends are almost flat. If a flat end at 0 met a
      // flat start at 1000, both seam bends would be 1000 against a limit of 16.
      EXPECT_LE(seam, 3 * around + 16) << file << ": bend across the seam " << seam << ", beside it " << around;
    }
    if (effect) {
      EXPECT_LE(std::abs(s.front()), kFullScale / 100) << file;
      EXPECT_LE(std::abs(s.back()), kFullScale / 100) << file;
    }
  }
}

// Energy in 24 bands spaced evenly in pitch from 60 Hz to 16 kHz, summed over
// the whole sound, and the loudness contour in 16 slices of its length.
struct Fingerprint {
  std::vector<double> bands;
  std::vector<double> contour;
  double seconds = 0;
};

// Radix-2 transform in place, without scaling. The size must be a power of two, which is not
// checked.
void fft(std::vector<std::complex<double>> &a) {
  const size_t n = a.size();
  // j follows i with its bits reversed, by adding one at the top bit and carrying downwards: for n
  // = 8 it runs 4, 2, 6, 1 and so on. The test i < j swaps each pair once; a second swap would
  // undo the first.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Each pass merges neighbouring transforms of len / 2 into one of len. u and v are copies, since
  // both places are overwritten.
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wn = 1;
      for (size_t k = 0; k < len / 2; ++k, wn *= w) {
        const auto u = a[i + k], v = a[i + k + len / 2] * wn;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

Fingerprint fingerprint(const Wav &wav) {
  constexpr size_t kWindow = 1024;
  constexpr int kBands = 24, kSlices = 16;
  Fingerprint f;
  f.seconds = wav.seconds();
  f.bands.assign(kBands, 0.0);
  f.contour.assign(kSlices, 0.0);
  // Frames overlap by half, because the window fades each one out towards its edges. A sound
  // shorter than 1024 samples gives no frame and leaves all bands at 0.
  for (size_t start = 0; start + kWindow <= wav.samples.size(); start += kWindow / 2) {
    std::vector<std::complex<double>> frame(kWindow);
    for (size_t i = 0; i < kWindow; ++i)
      frame[i] = wav.samples[start + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kWindow));
    fft(frame);
    // Bin 0 is left out because its logarithm does not exist, and the upper half because it
    // mirrors the lower for real samples.
    for (size_t bin = 1; bin < kWindow / 2; ++bin) {
      const double hz = static_cast<double>(bin) * wav.rate / kWindow;
      // At 44100 Hz, bin 10 is 430.7 Hz and lands at 8.47, so in band 8. floor is needed because a
      // plain cast would pull values just below 0 into band 0.
      const int band = static_cast<int>(std::floor(kBands * std::log(hz / 60.0) / std::log(16000.0 / 60.0)));
      if (band >= 0 && band < kBands) f.bands[static_cast<size_t>(band)] += std::norm(frame[bin]);
    }
  }
  for (size_t i = 0; i < wav.samples.size(); ++i)
    f.contour[i * kSlices / wav.samples.size()] += static_cast<double>(wav.samples[i]) * wav.samples[i];
  return f;
}

// Compares shape and ignores loudness. The entries are sums of squares, so the result lies between
// 0 and 1. An all-zero vector counts as 1.0, so silence never passes for a difference.
double cosine(const std::vector<double> &a, const std::vector<double> &b) {
  const double dot = std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
  const double na = std::sqrt(std::inner_product(a.begin(), a.end(), a.begin(), 0.0));
  const double nb = std::sqrt(std::inner_product(b.begin(), b.end(), b.begin(), 0.0));
  return na > 0 && nb > 0 ? dot / (na * nb) : 1.0;
}

TEST(AudioFiles, NoTwoEffectsAreAlike) {
  std::vector<Fingerprint> prints;
  for (const Effect &e : kEffects) prints.push_back(fingerprint(readWav(effectPath(e))));
  for (size_t a = 0; a < prints.size(); ++a) {
    for (size_t b = a + 1; b < prints.size(); ++b) {
      // Two effects are alike only if length, spectrum and contour all agree. Lengths of 0.30 s
      // and 0.35 s have a ratio of 0.857 and count as the same.
      const bool sameLength = std::fabs(prints[a].seconds / prints[b].seconds - 1.0) < 0.2;
      const double spectrum = cosine(prints[a].bands, prints[b].bands);
      const double contour = cosine(prints[a].contour, prints[b].contour);
      EXPECT_FALSE(sameLength && spectrum > 0.97 && contour > 0.97)
          << kEffects[a].file << " and " << kEffects[b].file << " sound alike (spectrum " << spectrum
          << ", contour " << contour << ")";
    }
  }
}

// What the player hears of an effect: its level over its loudest tenth of a
// second, scaled by the share of the effects volume the game plays it at.
double heardDecibels(const Effect &e) {
  const Wav wav = readWav(effectPath(e));
  const size_t window = std::min(wav.samples.size(), static_cast<size_t>(wav.rate / 10));
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < wav.samples.size(); ++i) {
    // A running sum: the newest square comes in and the one that left the window goes out. The
    // squares are whole numbers far below 2^53 in total, so no rounding error builds up.
    sum += static_cast<double>(wav.samples[i]) * wav.samples[i];
    if (i >= window) sum -= static_cast<double>(wav.samples[i - window]) * wav.samples[i - window];
    if (i + 1 >= window) loudest = std::max(loudest, sum);
  }
  // A gain of 0.5 takes off 6 dB and 0.25 takes off 12 dB, so an effect played softly has to be
  // recorded louder to come out level.
  const double rms = std::sqrt(loudest / static_cast<double>(window)) / kFullScale;
  return 20 * std::log10(rms * e.gameGain);
}

TEST(AudioFiles, EffectsAreBalancedAsTheGamePlaysThem) {
  std::vector<double> levels;
  for (const Effect &e : kEffects) levels.push_back(heardDecibels(e));
  std::vector<double> sorted = levels;
  std::sort(sorted.begin(), sorted.end());
  // Sorting a copy keeps levels in table order, so that index i still names the right file. Of the
  // 14 values this takes the upper of the two in the middle.
  const double median = sorted[sorted.size() / 2];
  for (size_t i = 0; i < levels.size(); ++i)
    EXPECT_NEAR(levels[i], median, 8.0) << kEffects[i].file << " is heard at " << levels[i] << " dB";
}

// Runs a program without a shell and waits for it; its exit status.
int run(const std::vector<std::string> &argv) {
  // execv needs an array of pointers that ends in null. The pointers refer to the strings in argv,
  // which outlive the call, and args[0] is used as a path without a search.
  std::vector<char *> args;
  for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  const pid_t child = fork();
  // execv returns only if it failed. _exit then ends the child without running the test program's
  // exit handlers or flushing its copied buffers.
  if (child == 0) {
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AudioFiles, SameBytesOnASecondRun) {
  const fs::path build = kData.parent_path();
  const fs::path generator = build / "content" / "make-audio";
  ASSERT_TRUE(fs::exists(generator)) << generator;
  test::TempDir again;
  const fs::path data = again.path() / "data";
  ASSERT_EQ(run({generator.string(), "--data", data.string(), "--review", (again.path() / "data-review").string()}), 0);
  for (const fs::path &file : everyFile()) {
    const fs::path copy = data / fs::relative(file, kData);
    // EXPECT_TRUE on the comparison keeps a failure from printing two whole sound files. A missing
    // copy reads as an empty string and so counts as different.
    EXPECT_TRUE(test::readFile(file.string()) == test::readFile(copy.string())) << file << " differs";
  }
  EXPECT_EQ(test::readFile((build / "data-review" / "audio.html").string()),
            test::readFile((again.path() / "data-review" / "audio.html").string()));
}

TEST(AudioFiles, ReviewPageHasAPlayerForEverySound) {
  const std::string page = test::readFile((kData.parent_path() / "data-review" / "audio.html").string());
  for (const Effect &e : kEffects)
    EXPECT_NE(page.find(std::string("src=\"../data/bruits/") + e.file + "\""), std::string::npos) << e.file;
  for (const TuneDesign &t : kTunes)
    EXPECT_NE(page.find(std::string("src=\"../data/musiques/") + t.file + "\""), std::string::npos) << t.file;
}

}  // namespace

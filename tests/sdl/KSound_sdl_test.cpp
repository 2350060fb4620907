// KSound on SDL2_mixer, checked against what the mixer really plays. Most
// tests run the disk audio driver unthrottled and read back the mixed output
// (44100 Hz, 16-bit stereo). The fixtures are constant (DC) signals, so every
// mixed frame is the sum of the voices sounding at that moment times their
// volumes: the level tells how many copies played and how loud. A test that
// needs some output before it goes on waits until the mixer's own thread
// has mixed it (MixCount), however slowly that thread is served.
#include "KSound.h"

#include "TestSupport.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kLevel = 4000;  // three copies sum to 12000: no clipping

void putLE(std::string &out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A mono 16-bit PCM WAV at 44100 Hz holding `level` for the given duration.
std::string dcWav(int level, double seconds) {
  const auto frames = static_cast<uint32_t>(seconds * kRate);
  std::string wav = "RIFF";
  putLE(wav, 36 + frames * 2, 4);
  wav += "WAVEfmt ";
  putLE(wav, 16, 4);
  putLE(wav, 1, 2);  // PCM
  putLE(wav, 1, 2);  // mono
  putLE(wav, kRate, 4);
  putLE(wav, kRate * 2, 4);
  putLE(wav, 2, 2);
  putLE(wav, 16, 2);
  wav += "data";
  putLE(wav, frames * 2, 4);
  for (uint32_t i = 0; i < frames; ++i) putLE(wav, static_cast<uint16_t>(static_cast<int16_t>(level)), 2);
  return wav;
}

// Holds the audio device's lock: the mixer stands still, so calls made meanwhile
// take effect in the same mixed buffer (the lock is recursive for this thread).
class MixerFreeze {
public:
  MixerFreeze() {
    for (SDL_AudioDeviceID id = 1; id < 32 && !_device; ++id)
      if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) _device = id;
    if (_device) SDL_LockAudioDevice(_device);
  }
  ~MixerFreeze() {
    if (_device) SDL_UnlockAudioDevice(_device);
  }
  MixerFreeze(const MixerFreeze &) = delete;
  MixerFreeze &operator=(const MixerFreeze &) = delete;

private:
  SDL_AudioDeviceID _device = 0;
};

// The one mixer channel playing, or -1.
int playingChannel() {
  MixerFreeze freeze;
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
    if (Mix_Playing(channel)) return channel;
  return -1;
}

// Polls until done() or a generous deadline; false at the deadline.
template <typename Done> bool waitUntil(Done done) {
  for (int ms = 0; ms < 20000; ++ms) {
    if (done()) return true;
    SDL_Delay(1);
  }
  return false;
}

// What the mixer has mixed since start(), counted on its thread after every
// channel and the music: output frames, and those in which something sounds.
class MixCount {
public:
  // Call once the library is open (after the first load).
  static void start() {
    frames_ = 0;
    sounding_ = 0;
    Mix_SetPostMix(&count, nullptr);
  }
  static void stop() { Mix_SetPostMix(nullptr, nullptr); }
  static long frames() { return frames_; }
  static long sounding() { return sounding_; }
  // Waits until the mixer has mixed this many more frames than now.
  static bool waitForFrames(long more) {
    const long target = frames_ + more;
    return waitUntil([target] { return frames_ >= target; });
  }
  static bool waitForSounding(long atLeast) {
    return waitUntil([atLeast] { return sounding_ >= atLeast; });
  }

private:
  static void count(void *, Uint8 *stream, int bytes) {
    const auto *samples = reinterpret_cast<const int16_t *>(stream);
    const int frames = bytes / 4;
    long loud = 0;
    for (int i = 0; i < frames; ++i) loud += samples[2 * i] != 0;
    frames_ += frames;
    sounding_ += loud;
  }
  static inline std::atomic<long> frames_{0};
  static inline std::atomic<long> sounding_{0};
};

bool mixerSilent() { return Mix_Playing(-1) == 0 && !Mix_PlayingMusic(); }

struct Output {
  std::vector<int16_t> left;  // the right channel must be the same (mono sources)
  bool stereoEqual = true;

  int peak() const {
    int peak = 0;
    for (int16_t v : left) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
  }
  size_t framesNear(int level, int tolerance) const {
    return static_cast<size_t>(std::count_if(left.begin(), left.end(), [&](int16_t v) {
      return std::abs(v - level) <= tolerance;
    }));
  }
  // The frames from the first sound to the last one, both included.
  std::vector<int16_t> sounding() const {
    auto first = std::find_if(left.begin(), left.end(), [](int16_t v) { return v != 0; });
    auto last = std::find_if(left.rbegin(), left.rend(), [](int16_t v) { return v != 0; });
    if (first == left.end()) return {};
    return std::vector<int16_t>(first, last.base());
  }
};

class DiskAudio : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", _dir.file("mixed.raw").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    KSound::setGlobalVolumes(100, 100);
  }
  void TearDown() override { MixCount::stop(); }

  std::string fixture(const std::string &name, int level, double seconds) {
    const std::string path = _dir.file(name);
    test::writeFile(path, dcWav(level, seconds));
    return path;
  }

  // Call once every KSound is gone: the library has closed the output file.
  Output output() const {
    EXPECT_EQ(KSound::getInstanceCount(), 0);
    const std::string raw = test::readFile(_dir.file("mixed.raw"));
    Output out;
    for (size_t i = 0; i + 3 < raw.size(); i += 4) {
      auto sample = [&](size_t at) {
        return static_cast<int16_t>(static_cast<uint8_t>(raw[at]) | (static_cast<uint8_t>(raw[at + 1]) << 8));
      };
      out.left.push_back(sample(i));
      if (sample(i) != sample(i + 2)) out.stereoEqual = false;
    }
    return out;
  }

  test::TempDir _dir;
};

TEST_F(DiskAudio, AnEffectSoundsThreeTimesAtOnceAndRefusesAFourth) {
  const double seconds = 0.5;
  {
    KSound effect;
    ASSERT_TRUE(effect.loadSample(fixture("dc.wav", kLevel, seconds).c_str(), 200, false));
    {
      MixerFreeze freeze;
      for (int copy = 0; copy < 3; ++copy) {
        effect.playSample();
        EXPECT_TRUE(effect.isPlaying()) << "copy " << copy;
      }
      effect.playSample();
      EXPECT_FALSE(effect.isPlaying()) << "a fourth copy has nothing to address";
      effect.setVolume(0);  // must not reach the third copy
    }
    EXPECT_EQ(effect.getPlayCount(), 3u);
    ASSERT_TRUE(waitUntil(mixerSilent));
    EXPECT_FALSE(effect.isPlaying());
    {
      MixerFreeze freeze;
      effect.playSample();  // the finished copies free their places
      EXPECT_TRUE(effect.isPlaying());
    }
    ASSERT_TRUE(waitUntil(mixerSilent));
  }
  const Output out = output();
  EXPECT_TRUE(out.stereoEqual);
  EXPECT_NEAR(out.peak(), 3 * kLevel, 3);
  const auto wholeCopy = static_cast<size_t>(seconds * kRate);
  EXPECT_GE(out.framesNear(3 * kLevel, 3), wholeCopy);
  EXPECT_GE(out.framesNear(kLevel, 3), wholeCopy) << "the copy played after the others ended";
}

TEST_F(DiskAudio, ALoopingEffectRepeatsUntilStoppedWithOneCopyAtATime) {
  const double seconds = 0.01;
  {
    KSound ambient;
    ASSERT_TRUE(ambient.loadSample(fixture("loop.wav", kLevel, seconds).c_str(), 200, true));
    MixCount::start();
    ambient.playSample();
    const auto loops = static_cast<long>(30 * seconds * kRate);
    ASSERT_TRUE(MixCount::waitForSounding(loops)) << "thirty loop lengths heard";
    EXPECT_TRUE(ambient.isPlaying());
    ambient.stopSample();
    EXPECT_FALSE(ambient.isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);

    ambient.playSample();
    EXPECT_TRUE(ambient.isPlaying());
    ambient.playSample();
    EXPECT_EQ(Mix_Playing(-1), 1) << "a looping effect allows one copy";
    EXPECT_EQ(ambient.getPlayCount(), 2u);
  }
  const Output out = output();
  EXPECT_NEAR(out.peak(), kLevel, 3);
  EXPECT_GT(out.framesNear(kLevel, 3), static_cast<size_t>(20 * seconds * kRate));
}

enum class Ending { Stopped, RanOut };

class FinishedHandle : public DiskAudio, public ::testing::WithParamInterface<Ending> {};

// The mixer hands a finished playback's channel to the next one; the old
// handle must then address nothing.
TEST_P(FinishedHandle, NeverActsOnTheNextPlaybackOfItsChannel) {
  const bool stopped = GetParam() == Ending::Stopped;
  KSound first;
  KSound second;
  ASSERT_TRUE(first.loadSample(fixture("a.wav", kLevel, 0.01).c_str(), 200, stopped));
  ASSERT_TRUE(second.loadSample(fixture("b.wav", 2 * kLevel, 0.01).c_str(), 200, true));

  int firstChannel;
  {
    MixerFreeze freeze;
    first.playSample();
    firstChannel = playingChannel();
  }
  ASSERT_GE(firstChannel, 0);
  if (stopped) first.stopSample();
  ASSERT_TRUE(waitUntil(mixerSilent));
  EXPECT_FALSE(first.isPlaying());

  second.playSample();
  ASSERT_EQ(playingChannel(), firstChannel) << "premise: the channel is reused";
  EXPECT_FALSE(first.isPlaying());
  first.setVolume(0);
  first.stopSample();
  EXPECT_EQ(Mix_Playing(firstChannel), 1);
  EXPECT_EQ(Mix_Volume(firstChannel, -1), MIX_MAX_VOLUME);
  EXPECT_TRUE(second.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Endings, FinishedHandle, ::testing::Values(Ending::Stopped, Ending::RanOut),
                         [](const auto &param) {
                           return param.param == Ending::Stopped ? std::string("Stopped")
                                                                : std::string("RanOut");
                         });

struct VolumeCase {
  const char *name;
  int effectsVolume;   // global, setGlobalVolumes
  int earlierVolume;   // a finished playback on the same channel; -1: none
  int volumeBefore;    // setVolume before the playback; -1: none
  int volumeAfter;     // setVolume right after playSample; -1: none
  int expectedLevel;
};

class EffectVolume : public DiskAudio, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(EffectVolume, ScalesWhatIsHeard) {
  const VolumeCase &c = GetParam();
  {
    KSound effect;
    ASSERT_TRUE(effect.loadSample(fixture("loop.wav", kLevel, 0.01).c_str(), 200, true));
    KSound::setGlobalVolumes(-1, c.effectsVolume);
    if (c.earlierVolume >= 0) {
      effect.playSample();
      effect.setVolume(c.earlierVolume);
      effect.stopSample();
      ASSERT_TRUE(waitUntil(mixerSilent));
    }
    if (c.volumeBefore >= 0) effect.setVolume(c.volumeBefore);
    MixCount::start();
    {
      MixerFreeze freeze;
      effect.playSample();
      if (c.volumeAfter >= 0) effect.setVolume(c.volumeAfter);
    }
    // Every mix from here on has the playback in it: ten loop lengths of
    // them, heard or muted.
    ASSERT_TRUE(MixCount::waitForFrames(static_cast<long>(0.1 * kRate)));
    effect.stopSample();
    EXPECT_EQ(Mix_MasterVolume(-1), (c.effectsVolume * MIX_MAX_VOLUME + 50) / 100);
  }
  const Output out = output();
  const std::vector<int16_t> heard = out.sounding();
  if (c.expectedLevel == 0) {
    EXPECT_TRUE(heard.empty());
    return;
  }
  ASSERT_FALSE(heard.empty());
  if (c.earlierVolume >= 0) {
    // Only the last playback is audible; judge its end, long after its start.
    EXPECT_NEAR(heard.back(), c.expectedLevel, 40);
  } else {
    EXPECT_EQ(out.framesNear(c.expectedLevel, 40), heard.size()) << "one level throughout";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EffectVolume,
    ::testing::Values(VolumeCase{"Full", 100, -1, -1, 100, kLevel},
                      VolumeCase{"HalfOnThePlayback", 100, -1, -1, 50, kLevel / 2},
                      VolumeCase{"HalfGlobally", 50, -1, -1, 100, kLevel / 2},
                      VolumeCase{"HalfOfHalf", 50, -1, -1, 50, kLevel / 4},
                      VolumeCase{"PlaybackMuted", 100, -1, -1, 0, 0},
                      VolumeCase{"EffectsMuted", 0, -1, -1, 100, 0},
                      VolumeCase{"BeforeThePlaybackDoesNothing", 100, -1, 10, -1, kLevel},
                      VolumeCase{"ChannelForgetsTheEarlierVolume", 100, 10, -1, -1, kLevel}),
    [](const auto &param) { return std::string(param.param.name); });

TEST_F(DiskAudio, MusicLoopsWithoutAGapAtTheGlobalMusicVolume) {
  const double seconds = 0.01;
  {
    KSound keeper;  // keeps the library open once the music object is gone
    {
      KSound music;
      ASSERT_TRUE(music.loadStream(fixture("tune.wav", kLevel, seconds).c_str(), true));
      MixCount::start();
      {
        MixerFreeze freeze;
        music.playStream(true);
        music.setVolume(50);
      }
      EXPECT_FALSE(music.isPlaying()) << "a stream object reports no playback";
      EXPECT_TRUE(Mix_PlayingMusic());
      EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
      EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME) << "effects keep their volume";
      ASSERT_TRUE(MixCount::waitForSounding(static_cast<long>(30 * seconds * kRate))) << "thirty loops heard";
    }
    EXPECT_FALSE(Mix_PlayingMusic()) << "deleting the music object stops it";
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the last KSound stops the library";
  const Output out = output();
  const std::vector<int16_t> heard = out.sounding();
  EXPECT_GT(heard.size(), static_cast<size_t>(20 * seconds * kRate)) << "it loops";
  EXPECT_EQ(out.framesNear(kLevel / 2, 40), heard.size()) << "no gap where the loop joins";
}

TEST_F(DiskAudio, FailedLoadsLeaveASilentObject) {
  KSound sound;
  EXPECT_FALSE(sound.loadSample(_dir.file("missing.wav").c_str(), 200, false));
  const std::string junk = _dir.file("junk.wav");
  test::writeFile(junk, std::string("RIFF\x10\0\0\0WAVEjunkjunk", 20));
  EXPECT_FALSE(sound.loadSample(junk.c_str(), 200, false));
  EXPECT_FALSE(sound.loadStream(_dir.file("missing.wav").c_str(), true));
  EXPECT_FALSE(sound.loadSample(nullptr, 200, false));
  sound.playSample();
  sound.playStream(true);
  sound.setVolume(50);
  sound.stopSample();
  EXPECT_FALSE(sound.isPlaying());
  EXPECT_EQ(sound.getPlayCount(), 0u);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

struct NoDeviceCase {
  const char *name;
  const char *driver;
  const char *device;  // AUDIODEV, or null
};

class NoAudioDevice : public ::testing::TestWithParam<NoDeviceCase> {};

TEST_P(NoAudioDevice, EverySoundIsSilentAndNothingFails) {
  test::TempDir dir;
  const std::string wav = dir.file("dc.wav");
  test::writeFile(wav, dcWav(kLevel, 0.1));
  setenv("SDL_AUDIODRIVER", GetParam().driver, 1);
  if (GetParam().device) setenv("AUDIODEV", GetParam().device, 1);
  {
    KSound effect;
    KSound music;
    EXPECT_FALSE(effect.loadSample(wav.c_str(), 200, false));
    EXPECT_FALSE(music.loadStream(wav.c_str(), true));
    effect.playSample();
    effect.setVolume(50);
    effect.stopSample();
    music.playStream(true);
    music.setVolume(50);
    KSound::setGlobalVolumes(40, 40);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_EQ(effect.getPlayCount() + music.getPlayCount(), 0u);
  }
  unsetenv("AUDIODEV");
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

  // The failure leaves nothing behind: a device that works is used next time.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  KSound later;
  EXPECT_TRUE(later.loadSample(wav.c_str(), 200, false));
}

INSTANTIATE_TEST_SUITE_P(Cases, NoAudioDevice,
                         ::testing::Values(NoDeviceCase{"UnknownDriver", "no-such-driver", nullptr},
                                           NoDeviceCase{"MissingDevice", "alsa", "vorbley:missing"}),
                         [](const auto &param) { return std::string(param.param.name); });

}  // namespace

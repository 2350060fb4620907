// KSound on SDL2_mixer.
//
// The mixer has no per-sample playback limit and its channel numbers are
// reused, so this module keeps its own books: every mixer channel counts the
// playbacks started on it (main thread only) and the playbacks finished on it
// (the channel-finished callback, which may run on the audio thread and so
// only bumps an atomic counter). A playback handle is (channel, generation);
// it is alive while its generation is the channel's latest and that one has
// not finished. Channels are picked by this module, never by the mixer, and a
// channel is free when everything started on it has finished.
#include "KSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <unordered_map>

int KSound::_instanceCount = 0;

namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kMixChunkFrames = 1024;  // about 23 ms of latency
constexpr int kMaxMixerChannels = 256;
constexpr int kSamplePlaybacks = 3;
constexpr int kLoopingSamplePlaybacks = 1;
constexpr int kChannelBits = 16;
constexpr unsigned long kChannelMask = (1UL << kChannelBits) - 1;
constexpr unsigned long kGenerationMask = ULONG_MAX >> kChannelBits;
constexpr unsigned long kNoPlayback = 0;
constexpr unsigned long kNeverPlayed = ~0UL;

struct ChannelBooks {
  unsigned started = 0;                // main thread only
  std::atomic<unsigned> finished = 0;  // bumped by the channel-finished callback
};

struct Sample {
  Mix_Chunk *chunk = nullptr;
  int maxPlaybacks = kSamplePlaybacks;
  bool loop = false;
  std::array<unsigned long, kSamplePlaybacks> playbacks{};  // handles, 0 = empty slot
};

struct Stream {
  Mix_Music *music = nullptr;
  bool loop = false;
};

std::array<ChannelBooks, kMaxMixerChannels> channels;
bool audioOpen = false;
int allocatedChannels = 0;  // mixer channels allocated (never shrinks while open)
int neededChannels = 0;     // sum of the playback limits of the loaded samples
int musicVolume = 100;      // 0-100, kept across a restart of the library
int effectsVolume = 100;

std::unordered_map<unsigned long, Sample> samples;
std::unordered_map<unsigned long, Stream> streams;
unsigned long nextHandle = 1;

void SDLCALL onChannelFinished(int channel) {
  if (channel >= 0 && channel < kMaxMixerChannels)
    channels[static_cast<size_t>(channel)].finished.fetch_add(1, std::memory_order_release);
}

int toMixerVolume(int volume) {
  return (std::clamp(volume, 0, 100) * MIX_MAX_VOLUME + 50) / 100;
}

unsigned long makeHandle(int channel, unsigned generation) {
  return ((generation & kGenerationMask) << kChannelBits) | static_cast<unsigned long>(channel + 1);
}

// The mixer channel of a handle that is still playing, else -1.
int liveChannel(unsigned long handle) {
  if (handle == kNoPlayback || handle == kNeverPlayed || !audioOpen) return -1;
  const int channel = static_cast<int>(handle & kChannelMask) - 1;
  if (channel < 0 || channel >= allocatedChannels) return -1;
  const ChannelBooks &books = channels[static_cast<size_t>(channel)];
  const bool latest = (books.started & kGenerationMask) == (handle >> kChannelBits);
  const bool finished = books.finished.load(std::memory_order_acquire) == books.started;
  return latest && !finished ? channel : -1;
}

int freeChannel() {
  for (int channel = 0; channel < allocatedChannels; ++channel) {
    const ChannelBooks &books = channels[static_cast<size_t>(channel)];
    if (books.finished.load(std::memory_order_acquire) == books.started) return channel;
  }
  return -1;
}

void ensureMixerChannels() {
  const int wanted = std::min(neededChannels, kMaxMixerChannels);
  if (audioOpen && wanted > allocatedChannels) allocatedChannels = Mix_AllocateChannels(wanted);
}

int livePlaybacks(const Sample &sample) {
  return static_cast<int>(std::count_if(sample.playbacks.begin(), sample.playbacks.end(),
                                        [](unsigned long h) { return liveChannel(h) >= 0; }));
}

void rememberPlayback(Sample &sample, unsigned long handle) {
  for (unsigned long &slot : sample.playbacks) {
    if (liveChannel(slot) < 0) {
      slot = handle;
      return;
    }
  }
}

void closeLibrary() {
  if (!audioOpen) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_ChannelFinished(nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioOpen = false;
  allocatedChannels = 0;
  // Handles of this session must stay dead if the library is started again.
  for (ChannelBooks &books : channels) books.finished.store(books.started);
}

void freeSampleHandle(unsigned long handle) {
  auto found = samples.find(handle);
  if (found == samples.end()) return;
  if (audioOpen) Mix_FreeChunk(found->second.chunk);  // halts its playbacks first
  neededChannels -= found->second.maxPlaybacks;
  samples.erase(found);
}

void freeStreamHandle(unsigned long handle) {
  auto found = streams.find(handle);
  if (found == streams.end()) return;
  if (audioOpen) Mix_FreeMusic(found->second.music);  // stops it if it is the one playing
  streams.erase(found);
}

}  // namespace

KSound::KSound() : _sample(0), _stream(0), _channel(kNeverPlayed), _playCount(0) {
  if (++_instanceCount == 1) init();
}

KSound::~KSound() {
  freeSampleHandle(_sample);
  freeStreamHandle(_stream);
  if (--_instanceCount == 0) closeLibrary();
}

void KSound::init() {
  if (audioOpen) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, kOutputChannels, kMixChunkFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  audioOpen = true;
  Mix_ChannelFinished(onChannelFinished);
  allocatedChannels = std::min(Mix_AllocateChannels(-1), kMaxMixerChannels);
  ensureMixerChannels();
  Mix_MasterVolume(toMixerVolume(effectsVolume));
  Mix_VolumeMusic(toMixerVolume(musicVolume));
}

bool KSound::loadSample(const char *sampleName, int, bool loop) {
  freeSampleHandle(_sample);
  _sample = 0;
  if (!audioOpen || !sampleName) return false;
  Mix_Chunk *chunk = Mix_LoadWAV(sampleName);
  if (!chunk) return false;
  Sample sample;
  sample.chunk = chunk;
  sample.loop = loop;
  sample.maxPlaybacks = loop ? kLoopingSamplePlaybacks : kSamplePlaybacks;
  _sample = nextHandle++;
  samples.emplace(_sample, sample);
  neededChannels += sample.maxPlaybacks;
  ensureMixerChannels();
  return true;
}

void KSound::playSample() {
  auto found = samples.find(_sample);
  if (found == samples.end()) return;
  Sample &sample = found->second;
  const int channel = livePlaybacks(sample) < sample.maxPlaybacks ? freeChannel() : -1;
  if (channel < 0) {
    _channel = kNoPlayback;
    return;
  }
  ChannelBooks &books = channels[static_cast<size_t>(channel)];
  const unsigned generation = ++books.started;
  Mix_Volume(channel, MIX_MAX_VOLUME);  // a channel keeps the volume of its last playback
  if (Mix_PlayChannel(channel, sample.chunk, sample.loop ? -1 : 0) < 0) {
    books.finished.fetch_add(1, std::memory_order_release);  // nothing started: no callback
    _channel = kNoPlayback;
    return;
  }
  _channel = makeHandle(channel, generation);
  rememberPlayback(sample, _channel);
  ++_playCount;
}

bool KSound::isPlaying() { return liveChannel(_channel) >= 0; }

void KSound::stopSample() {
  const int channel = liveChannel(_channel);
  if (channel >= 0) Mix_HaltChannel(channel);
}

bool KSound::loadStream(const char *streamName, bool loop) {
  freeStreamHandle(_stream);
  _stream = 0;
  if (!audioOpen || !streamName) return false;
  Mix_Music *music = Mix_LoadMUS(streamName);
  if (!music) return false;
  _stream = nextHandle++;
  streams.emplace(_stream, Stream{music, loop});
  return true;
}

void KSound::playStream(bool loop) {
  auto found = streams.find(_stream);
  if (found == streams.end()) return;
  const bool looping = loop || found->second.loop;
  if (Mix_PlayMusic(found->second.music, looping ? -1 : 1) != 0) return;
  _channel = kNoPlayback;
  ++_playCount;
}

void KSound::setVolume(int volume) {
  if (_stream) {
    setGlobalVolumes(volume, -1);
    return;
  }
  const int channel = liveChannel(_channel);
  if (channel >= 0) Mix_Volume(channel, toMixerVolume(volume));
}

void KSound::setGlobalVolumes(int volumeMusic, int volumeSFX) {
  if (volumeMusic >= 0) {
    musicVolume = std::min(volumeMusic, 100);
    if (audioOpen) Mix_VolumeMusic(toMixerVolume(musicVolume));
  }
  if (volumeSFX >= 0) {
    effectsVolume = std::min(volumeSFX, 100);
    if (audioOpen) Mix_MasterVolume(toMixerVolume(effectsVolume));
  }
}

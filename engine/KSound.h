// KSound: one sound effect (a sample played on demand, several copies at
// once) or one music stream (a looping file).
//
// Volumes are 0-100. A sample allows 3 playbacks at once (1 when it loops);
// a further playSample starts nothing and leaves no playback to address, so
// the setVolume that callers make right after it does nothing. _channel
// addresses exactly one playback: once that playback is over, isPlaying,
// stopSample and setVolume never touch a later playback that happens to use
// the same mixer channel. setVolume on a stream sets the global music volume.
// No audio device means silence, never a failure.
//
// Two implementations: sdl/ (SDL2_mixer) and null/ (silent, counts plays).
#pragma once

class KSound {
public:
  KSound();
  ~KSound();
  KSound(const KSound &) = delete;
  KSound &operator=(const KSound &) = delete;

  void init();
  bool loadSample(const char *sampleName, int, bool loop);
  void playSample();
  bool isPlaying();
  void stopSample();
  bool loadStream(const char *streamName, bool loop);
  void playStream(bool loop);
  void setVolume(int volume);
  static void setGlobalVolumes(int volumeMusic, int volumeSFX);

  // Playbacks started by playSample and playStream (tests read it).
  unsigned long getPlayCount() const { return _playCount; }
  static int getInstanceCount() { return _instanceCount; }

private:
  unsigned long _sample;     // handle of the loaded sample, 0 when none
  unsigned long _stream;     // handle of the opened stream, 0 when none
  unsigned long _channel;    // last playback; ~0 before the first, 0 when none started
  unsigned long _playCount;
  static int _instanceCount;
};

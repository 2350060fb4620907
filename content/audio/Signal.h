// Signal: one mono sound being made, as floats at a fixed rate, and its
// 16-bit PCM WAV file.
//
// A circular signal is a loop: whatever is added past its end continues at
// its start, so note tails and echoes cross the seam and the last frame
// joins the first without a jump. A one-shot signal drops what falls past
// its end. Samples are kept in -1..1 by whoever writes them; the WAV writer
// rounds and clamps, it never wraps.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class Signal {
public:
  Signal(int rate, double seconds, bool circular);

  int rate() const { return _rate; }
  bool circular() const { return _circular; }
  size_t size() const { return _samples.size(); }
  double seconds() const { return static_cast<double>(size()) / _rate; }
  float &operator[](size_t i) { return _samples[i]; }
  float operator[](size_t i) const { return _samples[i]; }
  const std::vector<float> &samples() const { return _samples; }

  // Adds at a frame that may lie outside the signal (before or after it).
  void add(long long frame, float value) {
    if (frame >= 0 && frame < static_cast<long long>(_samples.size()))
      _samples[static_cast<size_t>(frame)] += value;
    else
      addOutside(frame, value);
  }
  // Adds `other` scaled, starting at `frame`.
  void mix(const Signal &other, long long frame, float gain);

  void scale(float gain);
  float peak() const;
  double rms() const;
  // Scales so that the peak is `target` (silence stays silence).
  void normalizePeak(float target);
  // Raised-cosine fades at the ends (one-shots start and stop at rest).
  void fadeIn(double seconds);
  void fadeOut(double seconds);
  // Removes any constant offset (keeps loops and tails centred on zero).
  void removeDc();

  // Mono 16-bit PCM; false when the file cannot be written.
  bool writeWav(const std::string &path) const;

private:
  void addOutside(long long frame, float value);

  int _rate;
  bool _circular;
  std::vector<float> _samples;
};

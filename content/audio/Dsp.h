// Dsp: the small signal-processing kit of the sound generator: a seeded noise
// source, a sine table, band-limited oscillator corrections, filters and a
// soft limiter.
//
// Everything is deterministic: no library random numbers, no clock and no
// shared state, so the same build writes the same bytes on every run. Filters are
// the zero-delay state-variable form, stable at any cutoff below Nyquist.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace dsp {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// xorshift32: a fixed sequence per seed, the same on every platform.
class Rng {
public:
  explicit Rng(uint32_t seed) : _state(seed ? seed : 0x9E3779B9u) {}
  uint32_t next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return _state;
  }
  float unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
  float bipolar() { return unit() * 2.0f - 1.0f; }                               // [-1, 1)
  float range(float low, float high) { return low + (high - low) * unit(); }

private:
  uint32_t _state;
};

constexpr int kSineSize = 8192;
extern const std::array<float, kSineSize + 1> kSineTable;

// sin(2 pi phase) for a phase in cycles, from a table with linear interpolation.
inline float sine(double phase) {
  const double position = (phase - std::floor(phase)) * kSineSize;
  const int index = static_cast<int>(position);
  const float fraction = static_cast<float>(position - index);
  return kSineTable[index] + (kSineTable[index + 1] - kSineTable[index]) * fraction;
}

// Correction that turns a naive saw or square edge into a band-limited one;
// t is the phase in cycles [0, 1), dt the phase increment per sample.
float polyBlep(double t, double dt);
float saw(double phase, double dt);                      // -1..1
float pulse(double phase, double dt, double width);      // -1..1, width in (0, 1)

// MIDI note number to frequency (A4 = 69 = 440 Hz).
double noteFrequency(double midiNote);

// Zero-delay-feedback state-variable filter: low, band and high outputs.
class Svf {
public:
  void set(double cutoffHz, double resonance, double rate);  // resonance 0..~0.95
  void process(float input);
  float low = 0, band = 0, high = 0;

private:
  float _g = 0, _k = 2, _a1 = 0, _a2 = 0, _a3 = 0;
  float _ic1 = 0, _ic2 = 0;
};

// One-pole low-pass smoother (also gives a high-pass as input - low).
class OnePole {
public:
  void set(double cutoffHz, double rate);
  float process(float input) {
    _state += _coefficient * (input - _state);
    return _state;
  }

private:
  float _coefficient = 1, _state = 0;
};

// Transparent below the knee, then bends smoothly toward `ceiling`.
float softLimit(float x, float knee, float ceiling);

}  // namespace dsp

/*
 * Builds the sine table once during static initialisation and supplies the oscillators, filter
 * coefficients and limiter that shape a sound. The oscillators keep no state: the caller advances
 * a phase in cycles and passes the step per sample. Filters do keep state, and set changes only
 * coefficients, so a cutoff can move in mid-sound without a restart.
 */
#include "Dsp.h"

#include <cmath>

namespace dsp {

// The extra last entry lets interpolation read index + 1 when index is 8191.
const std::array<float, kSineSize + 1> kSineTable = [] {
  std::array<float, kSineSize + 1> t{};
  for (int i = 0; i <= kSineSize; ++i) t[static_cast<size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSineSize));
  return t;
}();

// Nonzero only within one sample of the wrap. At t = 0 it returns -1, which lifts the saw's -1 to
// 0, the middle of its jump.
float polyBlep(double t, double dt) {
  if (dt <= 0) return 0;
  if (t < dt) {
    const double x = t / dt;
    return static_cast<float>(x + x - x * x - 1.0);
  }
  if (t > 1.0 - dt) {
    const double x = (t - 1.0) / dt;
    return static_cast<float>(x * x + x + x + 1.0);
  }
  return 0;
}

float saw(double phase, double dt) {
  const double t = phase - std::floor(phase);
  return static_cast<float>(2.0 * t - 1.0) - polyBlep(t, dt);
}

float pulse(double phase, double dt, double width) {
  const double t = phase - std::floor(phase);
  // Phase measured from the falling edge, so the same correction can be subtracted there.
  double shifted = t + 1.0 - width;
  shifted -= std::floor(shifted);
  const float naive = t < width ? 1.0f : -1.0f;
  return naive + polyBlep(t, dt) - polyBlep(shifted, dt);
}

double noteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

void Svf::set(double cutoffHz, double resonance, double rate) {
  // The tangent below grows without bound at half the rate, so the cutoff stops at 0.45 of it.
  const double limited = std::fmin(cutoffHz, rate * 0.45);
  const double g = std::tan(kPi * std::fmax(limited, 1.0) / rate);
  // Damping runs from 2 at no resonance down to 0.04, and stays above zero so that ringing dies
  // out.
  const double k = 2.0 - 2.0 * std::fmin(std::fmax(resonance, 0.0), 0.98);
  _g = static_cast<float>(g);
  _k = static_cast<float>(k);
  _a1 = static_cast<float>(1.0 / (1.0 + g * (g + k)));
  _a2 = _g * _a1;
  _a3 = _g * _a2;
}

void Svf::process(float input) {
  const float v3 = input - _ic2;
  const float v1 = _a1 * _ic1 + _a2 * v3;
  const float v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
  _ic1 = 2 * v1 - _ic1;
  _ic2 = 2 * v2 - _ic2;
  low = v2;
  band = v1;
  high = input - _k * v1 - v2;
}

void OnePole::set(double cutoffHz, double rate) {
  _coefficient = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / rate));
}

float softLimit(float x, float knee, float ceiling) {
  const float magnitude = std::fabs(x);
  if (magnitude <= knee) return x;
  const float room = ceiling - knee;
  // tanh has slope 1 at zero, so the curve leaves the knee without a corner; ceiling must be above
  // knee.
  const float bent = knee + room * std::tanh((magnitude - knee) / room);
  return x < 0 ? -bent : bent;
}

}  // namespace dsp

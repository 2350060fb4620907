/*
 * Holds a sound as floats while it is made, then levels, fades and writes it out. Voices add
 * frames through the inline add, which handles frames inside the signal itself and leaves the
 * others to addOutside, where loop and one-shot differ. Floats may exceed 1 until writing, when
 * they are clamped to 16 bits.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace {

// Emits the low byte first whatever the machine's byte order: 0x1234 in two bytes becomes 34 12.
void putLE(std::string &out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

int16_t toPcm(float sample) {
  const double scaled = std::round(static_cast<double>(sample) * 32767.0);
  // Clamping comes before the cast because an out-of-range conversion is undefined; the limits are
  // symmetric, so -32768 is never written.
  return static_cast<int16_t>(std::clamp(scaled, -32767.0, 32767.0));
}

}  // namespace

Signal::Signal(int rate, double seconds, bool circular)
    : _rate(rate), _circular(circular),
      _samples(static_cast<size_t>(std::llround(seconds * rate)), 0.0f) {}

void Signal::addOutside(long long frame, float value) {
  const auto length = static_cast<long long>(_samples.size());
  if (!_circular || length == 0) return;
  frame %= length;
  // The remainder keeps the sign of frame: in a loop of 100 frames, -3 stays -3 and becomes 97
  // here.
  if (frame < 0) frame += length;
  _samples[static_cast<size_t>(frame)] += value;
}

void Signal::mix(const Signal &other, long long frame, float gain) {
  // With equal sizes and no offset every frame is in range, so the bounds test in add can be
  // skipped.
  if (frame == 0 && other.size() == size()) {
    for (size_t i = 0; i < size(); ++i) _samples[i] += other[i] * gain;
    return;
  }
  for (size_t i = 0; i < other.size(); ++i) add(frame + static_cast<long long>(i), other[i] * gain);
}

void Signal::scale(float gain) {
  for (float &s : _samples) s *= gain;
}

float Signal::peak() const {
  float peak = 0;
  for (float s : _samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

double Signal::rms() const {
  if (_samples.empty()) return 0;
  double sum = 0;
  for (float s : _samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(_samples.size()));
}

void Signal::normalizePeak(float target) {
  const float current = peak();
  // Silence would divide by zero, so it is left as it is.
  if (current > 0) scale(target / current);
}

void Signal::fadeIn(double seconds) {
  const auto frames = std::min(_samples.size(), static_cast<size_t>(seconds * _rate));
  // The first sample is multiplied by exactly 0.
  for (size_t i = 0; i < frames; ++i)
    _samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(frames)));
}

void Signal::fadeOut(double seconds) {
  const auto frames = std::min(_samples.size(), static_cast<size_t>(seconds * _rate));
  const size_t start = _samples.size() - frames;
  // i + 1 makes the gain of the very last sample 0, so the sound ends at rest.
  for (size_t i = 0; i < frames; ++i)
    _samples[start + i] *= static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * static_cast<double>(i + 1) / static_cast<double>(frames)));
}

void Signal::removeDc() {
  if (_samples.empty()) return;
  double sum = 0;
  for (float s : _samples) sum += s;
  const auto mean = static_cast<float>(sum / static_cast<double>(_samples.size()));
  for (float &s : _samples) s -= mean;
}

bool Signal::writeWav(const std::string &path) const {
  const auto dataBytes = static_cast<uint32_t>(_samples.size() * 2);
  std::string wav = "RIFF";
  // The size field counts what follows it: 4 bytes of WAVE, 24 of format chunk, 8 of data header,
  // then the samples.
  putLE(wav, 36 + dataBytes, 4);
  wav += "WAVEfmt ";
  putLE(wav, 16, 4);
  putLE(wav, 1, 2);  // PCM
  putLE(wav, 1, 2);  // mono
  putLE(wav, static_cast<uint32_t>(_rate), 4);
  putLE(wav, static_cast<uint32_t>(_rate) * 2, 4);
  putLE(wav, 2, 2);
  putLE(wav, 16, 2);
  wav += "data";
  putLE(wav, dataBytes, 4);
  wav.reserve(wav.size() + dataBytes);
  for (float s : _samples) putLE(wav, static_cast<uint16_t>(toPcm(s)), 2);

  std::error_code ignored;
  // An error here is not reported directly; if the folder is absent, opening the file fails and
  // the result is false.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(wav.data(), static_cast<std::streamsize>(wav.size()));
  return static_cast<bool>(out);
}

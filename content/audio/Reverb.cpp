/*
 * Feeds a signal through six parallel combs, sums them, passes the sum through three all-passes in
 * series and adds the result to the output. All delay memory is local to one addRoom call, so
 * separate calls do not affect each other. The output's rate sets the delay lengths, and the sent
 * signal's length sets how many frames are processed.
 */
#include "Reverb.h"

#include "Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Delay lengths in frames at 44100 Hz, mutually prime so the echoes do not pile up.
constexpr std::array<int, 6> kCombFrames = {1557, 1617, 1491, 1422, 1277, 1356};
// These short delays blur each comb echo into many.
constexpr std::array<int, 3> kAllpassFrames = {556, 441, 341};

class Comb {
public:
  explicit Comb(size_t frames) : _buffer(frames, 0.0f) {}
  float process(float input, float feedback, float damping) {
    // Reading before the slot is overwritten makes the delay exactly the buffer's length.
    const float out = _buffer[_index];
    // A low-pass inside the feedback path, so treble loses more than bass on every round.
    _filtered = out * (1 - damping) + _filtered * damping;
    _buffer[_index] = input + _filtered * feedback;
    if (++_index == _buffer.size()) _index = 0;
    return out;
  }

private:
  std::vector<float> _buffer;
  size_t _index = 0;
  float _filtered = 0;
};

class Allpass {
public:
  explicit Allpass(size_t frames) : _buffer(frames, 0.0f) {}
  float process(float input) {
    const float delayed = _buffer[_index];
    const float out = delayed - input;
    _buffer[_index] = input + delayed * 0.5f;
    if (++_index == _buffer.size()) _index = 0;
    return out;
  }

private:
  std::vector<float> _buffer;
  size_t _index = 0;
};

size_t scaled(int frames44k, int rate) {
  // At 22050 Hz, 1557 becomes 779. The minimum of 1 keeps a buffer from being empty, which process
  // would index.
  return static_cast<size_t>(std::max(1L, std::lround(frames44k * rate / 44100.0)));
}

}  // namespace

void Reverb::addRoom(Signal &out, const Signal &send, const RoomSettings &room) {
  std::vector<Comb> combs;
  for (int frames : kCombFrames) combs.emplace_back(scaled(frames, out.rate()));
  std::vector<Allpass> allpasses;
  for (int frames : kAllpassFrames) allpasses.emplace_back(scaled(frames, out.rate()));

  // The default size 0.75 gives 0.91 and size 1 gives 0.98; feedback must stay below 1 or the tail
  // would never die.
  const auto feedback = static_cast<float>(0.7 + 0.28 * room.size);
  const auto damping = static_cast<float>(room.damping);
  const auto wet = static_cast<float>(room.wet / static_cast<double>(combs.size()) * 2.0);
  const long long preDelay = std::llround(room.preDelay * out.rate());
  const long long length = static_cast<long long>(send.size());
  // A loop runs a warm-up pass first; a one-shot lets the tail ring past its
  // end into nothing.
  const int passes = out.circular() ? 2 : 1;
  // The filters are not cleared between passes: what the first leaves in them is the tail entering
  // the second.
  for (int pass = 0; pass < passes; ++pass) {
    for (long long i = 0; i < length; ++i) {
      const float input = send[static_cast<size_t>(i)] * 0.1f;
      float sum = 0;
      for (Comb &comb : combs) sum += comb.process(input, feedback, damping);
      for (Allpass &allpass : allpasses) sum = allpass.process(sum);
      // The factor 10 undoes the 0.1 applied to the input.
      if (pass == passes - 1) out.add(i + preDelay, sum * wet * 10.0f);
    }
  }
}

#include "KFramePacer.h"

KFramePacer::KFramePacer(uint64_t ticksPerSecond, unsigned framesPerSecond)
    : _ticksPerSecond(ticksPerSecond ? ticksPerSecond : 1),
      _fps(framesPerSecond ? framesPerSecond : 1), _origin(0), _frame(0), _running(false) {}

uint64_t KFramePacer::dueTime(unsigned frame) const {
  // frame < _fps, so the product stays far from overflowing.
  return _origin + frame * _ticksPerSecond / _fps;
}

uint64_t KFramePacer::schedule(uint64_t now) {
  if (_running) {
    // Whole seconds move the origin by exactly one second of ticks.
    if (++_frame == _fps) {
      _frame = 0;
      _origin += _ticksPerSecond;
    }
    const uint64_t due = dueTime(_frame);
    const uint64_t stallLimit = kStallPeriods * _ticksPerSecond / _fps;
    if (now <= due || now - due <= stallLimit) return due;
  }
  _running = true;
  _origin = now;
  _frame = 0;
  return now;
}

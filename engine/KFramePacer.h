// KFramePacer: the frame clock that holds presentation at a fixed rate.
//
// Deadlines are absolute: frame n of a run is due at origin + n periods,
// computed in whole counter ticks, so rounding never accumulates and the
// rate does not drift however long the game runs. A frame that comes a
// little late is shown at once and the next ones catch up; after a long
// stall (or a freeze while the window was away) the count starts afresh from
// now instead of racing through the missed frames. Pure arithmetic on the
// counter values it is given: the caller owns the clock and the sleeping.
#pragma once

#include <cstdint>

class KFramePacer {
public:
  // Later than this many periods past its deadline, a frame restarts the count.
  static constexpr uint64_t kStallPeriods = 3;

  KFramePacer(uint64_t ticksPerSecond, unsigned framesPerSecond);

  // The counter value at which the frame now ready may be shown; the next
  // call answers for the frame after it. The first frame of a run is due now.
  uint64_t schedule(uint64_t now);

  // The next frame starts a new run (after a freeze).
  void restart() { _running = false; }

  unsigned framesPerSecond() const { return _fps; }

private:
  uint64_t dueTime(unsigned frame) const;

  uint64_t _ticksPerSecond;  // counter frequency
  unsigned _fps;             // frames per second, at least 1
  uint64_t _origin;          // counter value at which frame 0 of this second was due
  unsigned _frame;           // frame number within the second, 0 to _fps - 1
  bool _running;             // false until the first frame of a run is scheduled
};

#include "KFramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

// Runs frames that each take `work` ticks before asking for their deadline
// and are shown exactly on it (or at once when late); returns the deadline
// of frame `count` (frame 0 is due at `start`).
uint64_t runFrames(KFramePacer &pacer, uint64_t start, uint64_t work, unsigned count) {
  uint64_t now = start;
  uint64_t due = pacer.schedule(now);
  for (unsigned i = 0; i < count; ++i) {
    now = (due > now ? due : now) + work;
    due = pacer.schedule(now);
  }
  return due;
}

struct DriftCase {
  uint64_t ticksPerSecond;
  unsigned frames;
};

void PrintTo(const DriftCase &c, std::ostream *os) { *os << c.frames << " frames at " << c.ticksPerSecond; }

class NoDrift : public ::testing::TestWithParam<DriftCase> {};

TEST_P(NoDrift, DeadlinesStayOnExactMultiplesOfTheSecond) {
  const DriftCase &c = GetParam();
  KFramePacer pacer(c.ticksPerSecond, 60);
  const uint64_t start = 123456789;
  const uint64_t last = runFrames(pacer, start, 1, c.frames);
  // Frame n is due at start + floor(n * ticks / 60), whatever n is.
  const uint64_t seconds = c.frames / 60, rest = c.frames % 60;
  EXPECT_EQ(last, start + seconds * c.ticksPerSecond + rest * c.ticksPerSecond / 60);
}

INSTANTIATE_TEST_SUITE_P(Counters, NoDrift,
                         ::testing::Values(DriftCase{1000, 1}, DriftCase{1000, 59},
                                           DriftCase{1000, 60}, DriftCase{1000, 6001},
                                           DriftCase{1000000000, 216000},  // an hour
                                           DriftCase{10000000, 100003}));

TEST(FramePacer, FirstFrameIsDueAtOnceThenOnePeriodApart) {
  KFramePacer pacer(6000, 60);
  EXPECT_EQ(pacer.schedule(500), 500u);
  EXPECT_EQ(pacer.schedule(510), 600u);
  EXPECT_EQ(pacer.schedule(620), 700u);
}

TEST(FramePacer, ALittleLateKeepsTheScheduleToCatchUp) {
  KFramePacer pacer(6000, 60);  // 100 ticks a frame
  pacer.schedule(0);
  EXPECT_EQ(pacer.schedule(250), 100u);  // 1.5 periods late: shown at once
  EXPECT_EQ(pacer.schedule(255), 200u);
  EXPECT_EQ(pacer.schedule(260), 300u);  // back on the grid
}

TEST(FramePacer, ALongStallStartsAfreshInsteadOfRacing) {
  KFramePacer pacer(6000, 60);
  pacer.schedule(0);
  const uint64_t late = 100 + (KFramePacer::kStallPeriods + 1) * 100;
  EXPECT_EQ(pacer.schedule(late), late);
  EXPECT_EQ(pacer.schedule(late + 5), late + 100);
}

TEST(FramePacer, RestartMakesTheNextFrameDueNow) {
  KFramePacer pacer(6000, 60);
  pacer.schedule(0);
  pacer.schedule(10);
  pacer.restart();
  EXPECT_EQ(pacer.schedule(150), 150u);
  EXPECT_EQ(pacer.schedule(160), 250u);
}

TEST(FramePacer, ZeroRatesAreClampedInsteadOfDividingByZero) {
  KFramePacer pacer(0, 0);
  EXPECT_EQ(pacer.framesPerSecond(), 1u);
  EXPECT_EQ(pacer.schedule(5), 5u);
  EXPECT_EQ(pacer.schedule(5), 6u);
}

}  // namespace

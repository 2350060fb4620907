// One world step (CLevel::AnimateLevel) on a busy 50 x 50 level - rocks and
// diamonds falling and rolling off each other, lava spreading into open
// space, earth being nibbled - beside a plain walk over the same cells.
// The level is put back to its first state every few hundred steps so that
// the measured steps stay busy instead of settling down.
#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Globals.h"
#include "KGraphic.h"
#include "Sounds.h"
#include "game/MapText.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long kSize = 50;
constexpr long kStepsPerRound = 400;  // two lava spreadings, many falls and rolls

// Walls around. The busy level has the shapes levels have: stacks of rocks
// and diamonds that pour through a sieve, piles to roll off, and lava
// caverns that fill up - about 750 blocks, a third of them moving in an
// average step. The noise level throws the same kinds of cell at random,
// the worst case for the processor's branch prediction.
std::vector<std::string> busyLevel(bool noise) {
  std::vector<std::string> lines(kSize, std::string(kSize, ' '));
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % 100;
  };
  for (long y = 0; y < kSize; ++y) {
    for (long x = 0; x < kSize; ++x) {
      char &c = lines[y][x];
      if (x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1) {
        c = '#';
      } else if (noise) {
        const unsigned r = next();
        if (y < kSize / 2)
          c = r < 35 ? 'O' : r < 60 ? '*' : r < 64 ? ':' : ' ';
        else
          c = r < 3 ? '~' : r < 8 ? 'O' : r < 12 ? '*' : r < 14 ? '%' : ' ';
      } else {
        const long band = (x - 1) % 8;
        if (y <= 16) {  // stacks over a sieve
          c = band <= 5 ? ((x * 7 + y * 3) % 5 == 0 ? '*' : 'O') : ' ';
        } else if (y == 17) {
          c = (band == 1 || band == 4) ? ' ' : '#';
        } else if (y <= 32) {  // piles with gaps to roll into
          const bool pile = (y % 3 == 0) && band >= 2 && band <= 6;
          c = pile ? ((x + y) % 4 == 0 ? '*' : 'O') : ' ';
          if (y % 3 == 1 && band == 4) c = 'O';
        } else if (y == 33) {
          c = band == 3 || band == 7 ? ' ' : '#';
        } else {  // lava caverns
          c = ((y == 40 || y == 46) && (band == 2 || band == 6)) ? '~' : ' ';
          if (y % 4 == 0 && band == 4) c = 'O';
        }
      }
    }
  }
  lines[1][1] = '@';
  return lines;
}

class BusyWorld {
public:
  explicit BusyWorld(bool noise) {
    KGraphic::setScreenSize(640, 480, 16);
    LoadSounds();
    monsters = new CMonster;
    bestiole = new CVorbley;
    cmiscObjects = new CMiscObjects;
    levelPtr = new CLevel;
    data_.addLevel(1, 'L', busyLevel(noise));
    levelPtr->LoadLevel(1, 'L', true);
    start_.assign(levelPtr->superBlocsPtr, levelPtr->superBlocsPtr + levelPtr->_blocTotal);
  }
  ~BusyWorld() {
    deleteGameObjects();
    FreeSounds();
  }
  void restart() {
    std::memcpy(levelPtr->superBlocsPtr, start_.data(), start_.size() * sizeof(sSuperBloc));
    cmiscObjects->resetFifty();
  }
  long changedCells() const {
    long n = 0;
    for (size_t i = 0; i < start_.size(); ++i)
      n += std::memcmp(&start_[i], &levelPtr->superBlocsPtr[i], sizeof(sSuperBloc)) != 0;
    return n;
  }

private:
  test::DataFolder data_;
  std::vector<sSuperBloc> start_;
};

BusyWorld &world(bool noise) {
  static std::unique_ptr<BusyWorld> instance;
  static bool instanceNoise = false;
  if (!instance || instanceNoise != noise) {
    instance.reset();  // one level object at a time, as in the game
    instance = std::make_unique<BusyWorld>(noise);
    instanceNoise = noise;
  }
  return *instance;
}

void runSteps(benchmark::State &state, bool noise) {
  BusyWorld &w = world(noise);
  w.restart();
  long steps = 0;
  long changed = 0;
  for (auto _ : state) {
    if (++steps % kStepsPerRound == 0) {
      state.PauseTiming();
      changed = w.changedCells();
      w.restart();
      state.ResumeTiming();
    }
    levelPtr->AnimateLevel();
  }
  state.counters["cells"] = static_cast<double>(kSize * kSize);
  state.counters["changed_per_round"] = static_cast<double>(changed);
}

void BM_WorldStep(benchmark::State &state) { runSteps(state, false); }
BENCHMARK(BM_WorldStep);

void BM_WorldStepNoise(benchmark::State &state) { runSteps(state, true); }
BENCHMARK(BM_WorldStepNoise);

// The same cells read once each, in the step's column order.
void BM_PlainCellLoop(benchmark::State &state) {
  world(false).restart();
  const sSuperBloc *grid = levelPtr->superBlocsPtr;
  for (auto _ : state) {
    long sum = 0;
    for (long x = 0; x < kSize; ++x)
      for (long y = kSize - 1; y >= 0; --y) {
        const sSuperBloc &c = grid[y * kSize + x];
        sum += c.id + c.type + static_cast<long>(c.speedy);
      }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["cells"] = static_cast<double>(kSize * kSize);
}
BENCHMARK(BM_PlainCellLoop);

}  // namespace

BENCHMARK_MAIN();

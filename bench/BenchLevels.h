// Level texts for the benchmarks: a walled square of scattered earth, walls,
// rocks and diamonds, and monsters of the six kinds on a regular lattice.
// The scatter is a fixed linear congruential sequence, so every run times
// the same level.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Cumulative percentages: below earth ':', below wall '#', below rock 'O',
// below diamond '*', else open ground.
struct Scatter {
  unsigned seed;
  unsigned earth, wall, rock, diamond;
};

inline std::vector<std::string> scatteredLevel(long size, const Scatter &mix) {
  std::vector<std::string> lines(size, std::string(size, ' '));
  unsigned seed = mix.seed;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % 100;
  };
  for (long y = 0; y < size; ++y)
    for (long x = 0; x < size; ++x) {
      char &c = lines[y][x];
      if (x == 0 || y == 0 || x == size - 1 || y == size - 1) {
        c = '#';
        continue;
      }
      const unsigned r = next();
      c = r < mix.earth ? ':' : r < mix.wall ? '#' : r < mix.rock ? 'O' : r < mix.diamond ? '*' : ' ';
    }
  return lines;
}

// Puts count monsters, cycling through the kinds, from (first, first) every
// rowStep rows and colStep columns; the cell at clearDx beside each is opened
// so that the monster can start moving (a wall there stays with keepWalls).
inline void placeMonsters(std::vector<std::string> &lines, long count, long first, long rowStep,
                          long colStep, long clearDx, bool keepWalls) {
  const char kinds[6] = {'s', 'g', 'w', 'v', 'd', 'r'};
  const long size = static_cast<long>(lines.size());
  long placed = 0;
  for (long y = first; y < size - 1 && placed < count; y += rowStep)
    for (long x = first; x < size - 1 && placed < count; x += colStep) {
      lines[y][x] = kinds[placed % 6];
      char &beside = lines[y][x + clearDx];
      if (!keepWalls || beside != '#') beside = ' ';
      ++placed;
    }
}

}  // namespace bench

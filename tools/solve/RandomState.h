// RandomState: the state rand() draws from, taken and put back whole.
//
// The game calls rand() for the first frame of a diamond that a blast makes
// out of a rock, and that frame shows in the grid, so a search that puts a
// saved game back must put rand()'s state back with it. The C library keeps
// that state in a table of its own; initstate and setstate (which rand()
// shares with random()) let a program hand it a table instead, and then the
// table is the whole state.
//
// Rules that hold for it:
// - own() hands the C library this module's table, of the size of the
//   library's own (a degree-31 additive generator), so srand(n) followed by
//   rand() gives the same numbers as in a program that never called it;
// - take() and put() work only after own().
#pragma once

#include <array>
#include <cstdint>

namespace RandomState {

// The table, its first word holding where the generator stands in it.
struct sRandom {
  std::array<int32_t, 32> words{};
};

void own();
sRandom take();
void put(const sRandom &state);

}  // namespace RandomState

#include "RandomState.h"

#include <cstdlib>

namespace RandomState {

namespace {

sRandom live;   // the table rand() uses once owned
sRandom spare;  // a second table, only to step off the live one
bool owned = false;

char *bytesOf(sRandom &table) { return reinterpret_cast<char *>(table.words.data()); }
constexpr size_t kBytes = sizeof(sRandom::words);

}  // namespace

void own() {
  if (owned) return;
  initstate(1, bytesOf(spare), kBytes);
  initstate(1, bytesOf(live), kBytes);
  owned = true;
}

// setstate writes where the generator stands into the first word of the
// table it leaves, and reads it from the one it enters: switching to the
// live table itself brings that word up to date.
sRandom take() {
  setstate(bytesOf(live));
  return live;
}

// Leaves the live table before overwriting it, so that switching back reads
// the saved position instead of writing the current one over it.
void put(const sRandom &state) {
  setstate(bytesOf(spare));
  live = state;
  setstate(bytesOf(live));
}

}  // namespace RandomState

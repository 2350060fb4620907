// Replay::decode over arbitrary bytes; whatever it accepts must encode back
// to exactly the same bytes, since every field is checked and every
// reserved byte must be zero.
#include "Replay.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  sReplay replay;
  std::string error;
  if (!Replay::decode(data, size, replay, error)) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const std::vector<unsigned char> again = Replay::encode(replay);
  if (again.size() != size || std::memcmp(again.data(), data, size) != 0) std::abort();
  return 0;
}

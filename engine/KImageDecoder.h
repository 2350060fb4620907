// KImageDecoder: BMP bytes to a 24-bit RGB picture, with no platform
// involved. The header is checked against the byte count before decoding,
// so a truncated or hostile file is refused instead of being padded out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace KImageDecoder {

// Largest width or height accepted; the game's biggest sheet is far below.
constexpr long kMaxDimension = 8192;

struct Picture {
  long width = 0;
  long height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3 bytes, top row first
};

// True and the picture filled when the bytes hold a well-formed BMP.
bool decodeBmp(const unsigned char *bytes, size_t size, Picture &out);

}  // namespace KImageDecoder

// KImageDecoder: BMP bytes to a 32-bit picture, with no platform involved.
//
// Accepted: the core (12-byte) and the Windows (40, 52, 56, 108, 124-byte)
// info headers; 1-, 4- and 8-bit palettes, 16-bit (5-5-5 or bit fields),
// 24-bit and 32-bit (X8R8G8B8 or bit fields); rows bottom-up or top-down.
// Run-length pictures are refused. Every fact that decides where a byte is
// read from is checked against the byte count before a pixel is decoded, and
// a palette index beyond the palette makes the picture corrupt, so a hostile
// or truncated file is refused whole instead of being padded out or read past
// its end. Channels narrower than 8 bits are widened by repeating their bits,
// so 5- and 6-bit values come back unchanged when reduced to RGB565 again.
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
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, width * height, top row first
};

// True and the picture filled when the bytes hold a well-formed BMP; false
// (picture untouched) otherwise.
bool decodeBmp(const unsigned char *bytes, size_t size, Picture &out);

}  // namespace KImageDecoder

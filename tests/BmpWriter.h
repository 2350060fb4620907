// A small BMP writer for test fixtures: pictures of known pixels in every
// depth the decoder takes, so that tests can check exact pixel values, and
// byte patching helpers to make hostile variants of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace test {

struct Bmp {
  int width = 0;
  int height = 0;
  int bpp = 24;           // 1, 4, 8, 16, 24 or 32
  bool topDown = false;   // rows stored top row first (negative height)
  bool coreHeader = false;  // the old 12-byte header, 3-byte palette entries
  // bpp <= 8: palette indexes; bpp 16: the raw 16-bit value; otherwise
  // 0x00RRGGBB. width * height values, top row first.
  std::vector<uint32_t> pixels;
  std::vector<uint32_t> palette;  // 0x00RRGGBB, written as the colour table
  bool bitFields = false;         // 16/32 bit: masks after a 40-byte header
  uint32_t masks[3] = {0, 0, 0};  // red, green, blue

  std::vector<unsigned char> bytes() const {
    const uint32_t infoSize = coreHeader ? 12 : 40;
    const uint32_t entry = coreHeader ? 3 : 4;
    const uint32_t tableBytes =
        static_cast<uint32_t>(palette.size()) * entry + (bitFields ? 12u : 0u);
    const uint32_t offset = 14 + infoSize + tableBytes;
    const uint32_t stride = (static_cast<uint32_t>(width * bpp) + 31) / 32 * 4;
    std::vector<unsigned char> b;
    b.push_back('B');
    b.push_back('M');
    put32(b, offset + stride * static_cast<uint32_t>(height));
    put32(b, 0);
    put32(b, offset);
    put32(b, infoSize);
    if (coreHeader) {
      put16(b, static_cast<uint32_t>(width));
      put16(b, static_cast<uint32_t>(height));
      put16(b, 1);
      put16(b, static_cast<uint32_t>(bpp));
    } else {
      put32(b, static_cast<uint32_t>(width));
      put32(b, static_cast<uint32_t>(topDown ? -height : height));
      put16(b, 1);
      put16(b, static_cast<uint32_t>(bpp));
      put32(b, bitFields ? 3 : 0);
      put32(b, stride * static_cast<uint32_t>(height));
      put32(b, 2835);
      put32(b, 2835);
      put32(b, static_cast<uint32_t>(palette.size()));
      put32(b, 0);
    }
    if (bitFields)
      for (uint32_t m : masks) put32(b, m);
    for (uint32_t c : palette) {
      b.push_back(static_cast<unsigned char>(c));
      b.push_back(static_cast<unsigned char>(c >> 8));
      b.push_back(static_cast<unsigned char>(c >> 16));
      if (!coreHeader) b.push_back(0);
    }
    for (int row = 0; row < height; ++row) {
      const int y = topDown ? row : height - 1 - row;
      std::vector<unsigned char> line(stride, 0);
      for (int x = 0; x < width; ++x) putPixel(line, x, pixels[static_cast<std::size_t>(y * width + x)]);
      b.insert(b.end(), line.begin(), line.end());
    }
    return b;
  }

  // Offsets of header fields, for patching hostile variants.
  static constexpr std::size_t kOffsetField = 10;
  static constexpr std::size_t kWidthField = 18;
  static constexpr std::size_t kHeightField = 22;
  static constexpr std::size_t kBppField = 28;
  static constexpr std::size_t kCompressionField = 30;
  static constexpr std::size_t kColorsUsedField = 46;

  static void patch32(std::vector<unsigned char> &b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
  }

private:
  static void put16(std::vector<unsigned char> &b, uint32_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
  }
  static void put32(std::vector<unsigned char> &b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
  }
  void putPixel(std::vector<unsigned char> &line, int x, uint32_t v) const {
    const std::size_t ux = static_cast<std::size_t>(x);
    switch (bpp) {
    case 1:
    case 4:
    case 8: {
      const std::size_t bit = ux * static_cast<std::size_t>(bpp);
      const int shift = 8 - bpp - static_cast<int>(bit % 8);
      line[bit / 8] = static_cast<unsigned char>(line[bit / 8] | (v << shift));
      break;
    }
    case 16:
      line[2 * ux] = static_cast<unsigned char>(v);
      line[2 * ux + 1] = static_cast<unsigned char>(v >> 8);
      break;
    case 24:
      line[3 * ux] = static_cast<unsigned char>(v);
      line[3 * ux + 1] = static_cast<unsigned char>(v >> 8);
      line[3 * ux + 2] = static_cast<unsigned char>(v >> 16);
      break;
    default:
      for (std::size_t i = 0; i < 4; ++i) line[4 * ux + i] = static_cast<unsigned char>(v >> (8 * i));
      break;
    }
  }
};

// A 24-bit picture of one colour.
inline Bmp solidBmp(int width, int height, uint32_t rgb) {
  Bmp bmp;
  bmp.width = width;
  bmp.height = height;
  bmp.pixels.assign(static_cast<std::size_t>(width * height), rgb);
  return bmp;
}

}  // namespace test

#include "KImageDecoder.h"

#include <cstring>

#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 8192
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace KImageDecoder {
namespace {

uint32_t le32(const unsigned char *p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t le16(const unsigned char *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

constexpr size_t kFileHeader = 14;

// The facts of the header that decide whether the pixel data can be there.
bool headerIsSound(const unsigned char *b, size_t size) {
  if (size < kFileHeader + 12 || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t pixelOffset = le32(b + 10);
  const uint32_t infoSize = le32(b + 14);
  if (infoSize < 12 || kFileHeader + infoSize > size) return false;

  int64_t width, height;
  uint32_t bpp, compression = 0, colorsUsed = 0;
  if (infoSize == 12) {  // the old core header: 16-bit sizes
    width = le16(b + 18);
    height = static_cast<int16_t>(le16(b + 20));
    bpp = le16(b + 24);
  } else {
    if (infoSize < 40) return false;
    width = static_cast<int32_t>(le32(b + 18));
    height = static_cast<int32_t>(le32(b + 22));
    bpp = le16(b + 28);
    compression = le32(b + 30);
    colorsUsed = le32(b + 46);
  }
  const int64_t rows = height < 0 ? -height : height;
  if (width <= 0 || rows <= 0 || width > kMaxDimension || rows > kMaxDimension) return false;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
  if (compression != 0 && compression != 3) return false;  // no run-length pictures
  if (compression == 3 && bpp != 16 && bpp != 32) return false;

  if (bpp <= 8) {
    const uint64_t maxColors = uint64_t{1} << bpp;
    const uint64_t colors = colorsUsed == 0 ? maxColors : colorsUsed;
    if (colors > maxColors) return false;
    const uint64_t entry = infoSize == 12 ? 3 : 4;
    if (kFileHeader + infoSize + colors * entry > pixelOffset) return false;
  }
  const uint64_t stride = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
  const uint64_t needed = static_cast<uint64_t>(pixelOffset) + stride * static_cast<uint64_t>(rows);
  return pixelOffset >= kFileHeader + infoSize && needed <= size;
}

}  // namespace

bool decodeBmp(const unsigned char *bytes, size_t size, Picture &out) {
  if (!bytes || size > 0x7fffffff || !headerIsSound(bytes, size)) return false;
  int w = 0, h = 0, channels = 0;
  unsigned char *rgb = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 3);
  if (!rgb) return false;
  out.width = w;
  out.height = h;
  out.rgb.assign(rgb, rgb + static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  stbi_image_free(rgb);
  return true;
}

}  // namespace KImageDecoder

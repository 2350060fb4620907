/*
 * Turns the bytes of a BMP into rows of 0x00RRGGBB pixels. decodeBmp first has readLayout boil the
 * headers down to a Layout: size, row order, stride and either a palette or three channel masks.
 * Only when that succeeds are the pixels allocated and decodeRow called for each row; it relies on
 * the Layout and checks nothing itself but palette indices. No state is kept between calls.
 */
#include "KImageDecoder.h"

#include <bit>
#include <new>
#include <utility>

namespace KImageDecoder {
namespace {

// Built byte by byte, so p needs no alignment and the host's byte order does not matter.
uint32_t le32(const unsigned char *p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint32_t le16(const unsigned char *p) { return static_cast<uint32_t>(p[0] | p[1] << 8); }

constexpr uint64_t kFileHeader = 14;
constexpr uint32_t kCoreHeader = 12;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;

bool isKnownInfoSize(uint32_t size) {
  return size == kCoreHeader || size == 40 || size == 52 || size == 56 || size == 108 ||
         size == 124;
}

// One colour channel of a 16- or 32-bit pixel, as given by its bit mask.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;  // span from the lowest to the highest bit of the mask
};

// Mask 0x07E0 gives shift 5 and 32 - 21 - 5 = 6 bits. An empty mask must return early: its shift
// would be 32 and its bits -32.
Channel channelOf(uint32_t mask) {
  Channel c;
  if (mask == 0) return c;
  c.mask = mask;
  c.shift = std::countr_zero(mask);
  c.bits = 32 - std::countl_zero(mask) - c.shift;
  return c;
}

// A value of `bits` bits to 8 bits: narrower values repeat their bits (31 in
// five bits is 255), wider ones keep their high bits.
uint32_t widen(uint32_t value, int bits) {
  if (bits >= 8) return value >> (bits - 8);
  uint32_t wide = 0;
  int filled = 0;
  // Needs bits of at least 1, or filled would never grow. Six-bit 33 becomes 33 << 6 | 33 = 2145
  // with 12 bits filled, and dropping the 4 surplus bits leaves 134.
  while (filled < 8) {
    wide = wide << bits | value;
    filled += bits;
  }
  return wide >> (filled - 8);
}

uint32_t channelValue(uint32_t pixel, const Channel &c) {
  // A channel without a mask reads as 0, which also keeps a width of 0 away from widen.
  if (c.bits == 0) return 0;
  return widen((pixel & c.mask) >> c.shift, c.bits);
}

// Where and how the pixels of a checked file are to be read.
struct Layout {
  uint64_t width = 0;
  uint64_t rows = 0;
  bool topDown = false;
  uint32_t bpp = 0;
  uint64_t pixelOffset = 0;
  uint64_t stride = 0;
  std::vector<uint32_t> palette;  // 0x00RRGGBB
  Channel red, green, blue;
};

bool readMasks(const unsigned char *b, uint64_t size, uint32_t infoSize, uint32_t compression,
               uint64_t &tableStart, Layout &l) {
  uint32_t r = 0, g = 0, bl = 0;
  if (compression == kUncompressed) {
    if (l.bpp == 16) r = 0x7C00, g = 0x03E0, bl = 0x001F;
    if (l.bpp == 32) r = 0xFF0000, g = 0x00FF00, bl = 0x0000FF;
  } else {
    if (l.bpp != 16 && l.bpp != 32) return false;
    // A 40-byte header keeps its masks after it; larger ones hold them.
    const unsigned char *masks = b + kFileHeader + 40;
    // The masks sit at byte 54 either way, so one pointer serves both cases. Behind a 40-byte
    // header they lie outside the size already checked, so their 12 bytes are checked here and
    // tableStart moves past them; readLayout then refuses pixels that begin inside the masks.
    if (infoSize == 40) {
      if (tableStart + 12 > size) return false;
      tableStart += 12;
    }
    r = le32(masks), g = le32(masks + 4), bl = le32(masks + 8);
  }
  l.red = channelOf(r);
  l.green = channelOf(g);
  l.blue = channelOf(bl);
  return true;
}

// Needs pixelOffset already checked against the file size: the table must end at or before it,
// which keeps the entry reads inside the bytes. A count of 0 means the full table, 16 entries at 4
// bits per pixel.
bool readPalette(const unsigned char *b, uint32_t infoSize, uint32_t colorsUsed,
                 uint64_t tableStart, Layout &l) {
  const uint64_t maxColors = uint64_t{1} << l.bpp;
  const uint64_t colors = colorsUsed == 0 ? maxColors : colorsUsed;
  if (colors > maxColors) return false;
  const uint64_t entry = infoSize == kCoreHeader ? 3 : 4;
  if (tableStart + colors * entry > l.pixelOffset) return false;
  l.palette.resize(colors);
  for (uint64_t i = 0; i < colors; ++i) {
    const unsigned char *e = b + tableStart + i * entry;
    l.palette[i] = static_cast<uint32_t>(e[2]) << 16 | static_cast<uint32_t>(e[1]) << 8 | e[0];
  }
  return true;
}

// Checks every fact of the headers against the byte count.
bool readLayout(const unsigned char *b, uint64_t size, Layout &l) {
  // 18 bytes cover the file header and the info size field, the two things read before the real
  // header length is known.
  if (size < kFileHeader + 4 || b[0] != 'B' || b[1] != 'M') return false;
  l.pixelOffset = le32(b + 10);
  const uint32_t infoSize = le32(b + 14);
  if (l.pixelOffset > size) return false;
  if (!isKnownInfoSize(infoSize) || kFileHeader + infoSize > size) return false;
  const unsigned char *info = b + kFileHeader;

  int64_t width = 0, height = 0;
  uint32_t compression = kUncompressed, colorsUsed = 0;
  if (infoSize == kCoreHeader) {
    width = le16(info + 4);
    height = le16(info + 6);
    l.bpp = le16(info + 10);
    if (l.bpp != 1 && l.bpp != 4 && l.bpp != 8 && l.bpp != 24) return false;
  } else {
    width = static_cast<int32_t>(le32(info + 4));
    height = static_cast<int32_t>(le32(info + 8));
    l.bpp = le16(info + 14);
    compression = le32(info + 16);
    colorsUsed = le32(info + 32);
  }
  l.topDown = height < 0;
  // Held in 64 bits, so negating the lowest 32-bit height, -2147483648, does not overflow.
  const int64_t rows = height < 0 ? -height : height;
  if (width <= 0 || rows <= 0 || width > kMaxDimension || rows > kMaxDimension) return false;
  l.width = static_cast<uint64_t>(width);
  l.rows = static_cast<uint64_t>(rows);
  if (l.bpp != 1 && l.bpp != 4 && l.bpp != 8 && l.bpp != 16 && l.bpp != 24 && l.bpp != 32)
    return false;
  if (compression != kUncompressed && compression != kBitFields) return false;

  uint64_t tableStart = kFileHeader + infoSize;
  if (l.bpp >= 16 && !readMasks(b, size, infoSize, compression, tableStart, l)) return false;
  if (l.bpp <= 8) {
    if (compression != kUncompressed) return false;
    if (!readPalette(b, infoSize, colorsUsed, tableStart, l)) return false;
  }
  if (l.pixelOffset < tableStart) return false;
  // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
  // units, so 16 bytes of which 15 hold pixels.
  l.stride = (l.width * l.bpp + 31) / 32 * 4;
  // With both sides limited to kMaxDimension this sum cannot wrap in 64 bits.
  return l.pixelOffset + l.stride * l.rows <= size;
}

uint32_t maskedColor(uint32_t pixel, const Layout &l) {
  return channelValue(pixel, l.red) << 16 | channelValue(pixel, l.green) << 8 |
         channelValue(pixel, l.blue);
}

// One row of file pixels to 0x00RRGGBB; false on an index beyond the palette.
bool decodeRow(const unsigned char *line, const Layout &l, uint32_t *out) {
  const uint64_t colors = l.palette.size();
  for (uint64_t x = 0; x < l.width; ++x) {
    switch (l.bpp) {
    case 1:
    case 4:
    case 8: {
      const uint64_t bit = x * l.bpp;
      // The leftmost pixel is in the highest bits of a byte. At 4 bits per pixel, x = 2 starts at
      // bit 8 and gets shift 4, the high half of byte 1; x = 3 gets shift 0, the low half.
      const uint32_t shift = 8 - l.bpp - static_cast<uint32_t>(bit % 8);
      const uint32_t index = (line[bit / 8] >> shift) & ((1u << l.bpp) - 1);
      // The palette may hold fewer colours than the index bits can name.
      if (index >= colors) return false;
      out[x] = l.palette[index];
      break;
    }
    case 16: out[x] = maskedColor(le16(line + 2 * x), l); break;
    case 24: {
      const unsigned char *p = line + 3 * x;
      out[x] = static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
      break;
    }
    default: out[x] = maskedColor(le32(line + 4 * x), l); break;
    }
  }
  return true;
}

}  // namespace

bool decodeBmp(const unsigned char *bytes, size_t size, Picture &out) {
  Layout layout;
  if (!bytes || !readLayout(bytes, size, layout)) return false;
  Picture picture;
  try {
    // The size limits in readLayout cap this at 8192 x 8192 pixels, 256 MiB.
    picture.pixels.resize(layout.width * layout.rows);
  } catch (const std::bad_alloc &) {
    return false;
  }
  for (uint64_t row = 0; row < layout.rows; ++row) {
    // Output is top row first, so a bottom-up file of 3 rows fills output row 0 from file row 2.
    const uint64_t fileRow = layout.topDown ? row : layout.rows - 1 - row;
    const unsigned char *line = bytes + layout.pixelOffset + fileRow * layout.stride;
    if (!decodeRow(line, layout, picture.pixels.data() + row * layout.width)) return false;
  }
  picture.width = static_cast<long>(layout.width);
  picture.height = static_cast<long>(layout.rows);
  out = std::move(picture);
  return true;
}

}  // namespace KImageDecoder

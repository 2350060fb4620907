/*
 * Holds the clipped copies and fills and the colour key tests; at() and set() check no bounds, so
 * blit() and fillRect() clip before they touch a pixel.
 */
#include "Image.h"

#include <algorithm>

Image::Image(long width, long height, uint32_t fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width * height), fill) {}

bool Image::inKeyRange(uint32_t rgb) {
  const uint32_t r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
  return b >= 248 && r < 8 && g < 4;
}

uint32_t Image::keySafe(uint32_t rgb) {
  rgb &= 0xffffff;
  if (rgb == kKeyColor || !inKeyRange(rgb)) return rgb;
  // For example 0x0200fa lies in the range and becomes 0x0204fa.
  return (rgb & 0xff00ff) | 0x000400;  // green 4 is the smallest step out of the range
}

void Image::blit(const Image &src, long x1, long y1, long x2, long y2, long dx, long dy,
                 bool keyed) {
  // The rectangle excludes x2 and y2. Destination pixels outside this image are skipped one by
  // one, so dx and dy may be negative.
  x1 = std::max(x1, 0L);
  y1 = std::max(y1, 0L);
  x2 = std::min(x2, src._width);
  y2 = std::min(y2, src._height);
  for (long y = y1; y < y2; ++y) {
    const long ty = dy + (y - y1);
    if (ty < 0 || ty >= _height) continue;
    for (long x = x1; x < x2; ++x) {
      const long tx = dx + (x - x1);
      if (tx < 0 || tx >= _width) continue;
      const uint32_t p = src.at(x, y);
      if (keyed && inKeyRange(p)) continue;
      set(tx, ty, p);
    }
  }
}

void Image::fillRect(long x1, long y1, long x2, long y2, uint32_t rgb) {
  for (long y = std::max(y1, 0L); y < std::min(y2, _height); ++y)
    for (long x = std::max(x1, 0L); x < std::min(x2, _width); ++x) set(x, y, rgb);
}

// Where the rectangle reaches past the right or bottom edge, out keeps its key colour fill.
Image Image::crop(long x1, long y1, long x2, long y2) const {
  Image out(x2 - x1, y2 - y1);
  out.blit(*this, x1, y1, x2, y2, 0, 0, false);
  return out;
}

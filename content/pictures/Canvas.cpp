/*
 * Wraps a cairo ARGB surface, gives per-pixel access to it and turns it into an Image. Cairo keeps
 * colours multiplied by their alpha, so pixel and mapPixels convert to straight colour on the way
 * out, and mapPixels converts back on the way in; the exports, hardenAlpha and outline are built
 * on these two. Direct access to the memory is preceded by a flush, and writing is followed by
 * mark_dirty, so drawing and pixel work can alternate in any order.
 */
#include "Canvas.h"

#include <algorithm>
#include <vector>

namespace {

// Divides the alpha back out, rounding to nearest: a stored 64 at alpha 128 becomes 128. Alpha 0
// returns early, as there is no colour to recover and the division would fail; the cap at 255
// covers a channel stored larger than its alpha.
uint32_t unpremultiply(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  auto channel = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return a << 24 | channel((p >> 16) & 0xff) << 16 | channel((p >> 8) & 0xff) << 8 |
         channel(p & 0xff);
}

// The inverse step, needed before a pixel goes back to cairo: 128 at alpha 128 is stored as 64.
// Alpha 0 yields 0 in all channels.
uint32_t premultiply(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 255) return p;
  auto channel = [a](uint32_t c) { return (c * a + 127) / 255; };
  return a << 24 | channel((p >> 16) & 0xff) << 16 | channel((p >> 8) & 0xff) << 8 |
         channel(p & 0xff);
}

}  // namespace

Canvas::Canvas(long width, long height)
    : _width(width), _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width),
                                          static_cast<int>(height))),
      _cr(cairo_create(_surface)) {
  // Grey anti-aliasing avoids the coloured fringes of subpixel text, and without hinting the glyph
  // shapes scale evenly. Cairo copies the options, so they can be destroyed at once.
  cairo_font_options_t *options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(_cr, options);
  cairo_font_options_destroy(options);
}

Canvas::~Canvas() {
  cairo_destroy(_cr);
  cairo_surface_destroy(_surface);
}

// The caller must keep x and y inside the surface. The stride is in bytes, so it is added before
// the cast to 32-bit pixels.
uint32_t Canvas::pixel(long x, long y) const {
  cairo_surface_flush(_surface);
  const unsigned char *data = cairo_image_surface_get_data(_surface);
  const int stride = cairo_image_surface_get_stride(_surface);
  const auto *row = reinterpret_cast<const uint32_t *>(data + y * stride);
  return unpremultiply(row[x]);
}

void Canvas::mapPixels(const std::function<uint32_t(int, int, uint32_t)> &f) {
  cairo_surface_flush(_surface);
  unsigned char *data = cairo_image_surface_get_data(_surface);
  const int stride = cairo_image_surface_get_stride(_surface);
  const int width = static_cast<int>(_width), height = static_cast<int>(_height);
  for (int y = 0; y < height; ++y) {
    auto *row = reinterpret_cast<uint32_t *>(data + y * stride);
    // Each result is written at once, so a callback that looks at other pixels would find the
    // earlier ones already changed.
    for (int x = 0; x < width; ++x) row[x] = premultiply(f(x, y, unpremultiply(row[x])));
  }
  cairo_surface_mark_dirty(_surface);
}

Image Canvas::keyed() const {
  Image out(_width, _height);
  for (long y = 0; y < _height; ++y)
    for (long x = 0; x < _width; ++x) {
      const uint32_t p = pixel(x, y);
      out.set(x, y, (p >> 24) >= 128 ? Image::keySafe(p & 0xffffff) : kKeyColor);
    }
  return out;
}

Image Canvas::opaque(uint32_t background) const {
  Image out(_width, _height);
  for (long y = 0; y < _height; ++y)
    for (long x = 0; x < _width; ++x) {
      const uint32_t p = pixel(x, y);
      const uint32_t a = p >> 24;
      auto mixChannel = [&](int shift) {
        const uint32_t c = (p >> shift) & 0xff, b = (background >> shift) & 0xff;
        // Straight alpha blend with rounding: 200 at alpha 128 over 0 gives 100.
        return ((c * a + b * (255 - a) + 127) / 255) << shift;
      };
      out.set(x, y, Image::keySafe(mixChannel(16) | mixChannel(8) | mixChannel(0)));
    }
  return out;
}

void Canvas::drawImage(const Image &image, double x, double y, bool keyed) {
  cairo_surface_t *src = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(image.width()), static_cast<int>(image.height()));
  unsigned char *data = cairo_image_surface_get_data(src);
  const int stride = cairo_image_surface_get_stride(src);
  for (long py = 0; py < image.height(); ++py) {
    auto *row = reinterpret_cast<uint32_t *>(data + py * stride);
    for (long px = 0; px < image.width(); ++px) {
      const uint32_t p = image.at(px, py);
      // Alpha is either 0 or 255 here, so the colours need no premultiplying.
      row[px] = keyed && Image::inKeyRange(p) ? 0 : (0xff000000u | p);
    }
  }
  cairo_surface_mark_dirty(src);
  cairo_save(_cr);
  cairo_set_source_surface(_cr, src, x, y);
  // Set after the source, since the filter belongs to the pattern that call creates. Nearest
  // sampling keeps pixels hard when the context is scaled or the position is fractional.
  cairo_pattern_set_filter(cairo_get_source(_cr), CAIRO_FILTER_NEAREST);
  cairo_paint(_cr);
  cairo_restore(_cr);
  cairo_surface_destroy(src);
}

void Canvas::hardenAlpha(int threshold) {
  mapPixels([threshold](int, int, uint32_t p) {
    return (p >> 24) >= static_cast<uint32_t>(threshold) ? (p | 0xff000000u) : 0u;
  });
}

void Canvas::outline(uint32_t rgb, int width) {
  cairo_surface_flush(_surface);
  // A snapshot of what is solid, taken before mapPixels starts writing; otherwise fresh rim pixels
  // would count as solid and the rim would keep spreading.
  std::vector<uint8_t> solid(static_cast<size_t>(_width * _height));
  for (long y = 0; y < _height; ++y)
    for (long x = 0; x < _width; ++x) solid[static_cast<size_t>(y * _width + x)] = (pixel(x, y) >> 24) >= 128;
  auto isSolid = [&](long x, long y) {
    return x >= 0 && y >= 0 && x < _width && y < _height && solid[static_cast<size_t>(y * _width + x)];
  };
  mapPixels([&](int x, int y, uint32_t p) {
    if (isSolid(x, y)) return p | 0xff000000u;
    // Width 1 accepts squared distances up to 1, so just the four direct neighbours; width 2
    // accepts up to 5, which takes in (1, 2) but not the corner (2, 2) and rounds the rim.
    for (long dy = -width; dy <= width; ++dy)
      for (long dx = -width; dx <= width; ++dx)
        if ((dx * dx + dy * dy) <= width * width + (width > 1 ? 1 : 0) && isSolid(x + dx, y + dy))
          return 0xff000000u | (rgb & 0xffffff);
    // Faint pixels beyond the rim's reach are cleared, so the result has no partial alpha.
    return 0u;
  });
}

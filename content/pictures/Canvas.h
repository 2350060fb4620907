// Canvas: one cairo drawing surface (32-bit with alpha) and the way out of it
// into a finished Image. Keyed pictures resolve every pixel to either its own
// opaque colour or the key, at half coverage, so anti-aliased edges stay hard
// against the key with no blue fringe; opaque pictures are laid over a
// background colour.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "Image.h"

class Canvas {
public:
  Canvas(long width, long height);
  ~Canvas();
  Canvas(const Canvas &) = delete;
  Canvas &operator=(const Canvas &) = delete;

  cairo_t *cr() const { return _cr; }
  cairo_surface_t *surface() const { return _surface; }
  long width() const { return _width; }
  long height() const { return _height; }

  Image keyed() const;
  Image opaque(uint32_t background) const;

  // Paints an image at (x, y); with keyed the key's pixels stay untouched.
  void drawImage(const Image &image, double x, double y, bool keyed);
  // Rewrites every pixel: f gets and returns straight (not premultiplied)
  // 0xAARRGGBB. Used for per-pixel textures.
  void mapPixels(const std::function<uint32_t(int x, int y, uint32_t argb)> &f);
  // Straight 0xAARRGGBB of one pixel.
  uint32_t pixel(long x, long y) const;
  // Coverage below the threshold becomes fully clear, the rest opaque: a
  // hard-edged silhouette before an outline is added.
  void hardenAlpha(int threshold = 128);
  // A dark rim around everything drawn so far, width pixels wide.
  void outline(uint32_t rgb, int width = 1);

private:
  long _width;
  long _height;
  cairo_surface_t *_surface;
  cairo_t *_cr;
};

// PixelFont: a tiny 5 x 7 capital font built into the window check, so that
// it can label its test pattern when no data pictures exist at all.
// Digits, A to Z, '_', ':' and '-'; other characters draw as a hollow box.
#pragma once

#include <cstdint>

class KGraphic;

class PixelFont {
public:
  static constexpr int kGlyphWidth = 5;
  static constexpr int kGlyphHeight = 7;

  // Draws text with its top-left corner at (x, y), each font pixel a
  // scale x scale square, clipped to the surface. Returns the x after it.
  static int draw(KGraphic *surface, const char *text, int x, int y, int scale, uint16_t color);
  static int advance(int scale) { return (kGlyphWidth + 1) * scale; }
};

// Image: a finished picture as the game will read it, 0x00RRGGBB pixels, top
// row first. Pure blue (0, 0, 255) is the colour key; every other pixel is
// meant to be seen and is kept out of the key's range (blue 248-255 with red
// below 8 and green below 4), which the game would otherwise drop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr uint32_t kKeyColor = 0x0000ff;

class Image {
public:
  Image() = default;
  Image(long width, long height, uint32_t fill = kKeyColor);

  long width() const { return _width; }
  long height() const { return _height; }
  bool empty() const { return _width == 0 || _height == 0; }
  uint32_t at(long x, long y) const { return _pixels[index(x, y)]; }
  void set(long x, long y, uint32_t rgb) { _pixels[index(x, y)] = rgb; }
  const std::vector<uint32_t> &pixels() const { return _pixels; }

  // True when the game would treat the colour as transparent.
  static bool inKeyRange(uint32_t rgb);
  // The nearest colour outside the key's range (the key itself is kept).
  static uint32_t keySafe(uint32_t rgb);

  // Copies the rectangle (x1, y1)-(x2, y2) of src to (dx, dy), clipped to
  // this image; keyed copies skip the key as the game's keyed draw does.
  void blit(const Image &src, long x1, long y1, long x2, long y2, long dx, long dy, bool keyed);
  void fillRect(long x1, long y1, long x2, long y2, uint32_t rgb);
  // A part of this image as an image of its own.
  Image crop(long x1, long y1, long x2, long y2) const;

private:
  size_t index(long x, long y) const { return static_cast<size_t>(y * _width + x); }

  long _width = 0;
  long _height = 0;
  std::vector<uint32_t> _pixels;
};

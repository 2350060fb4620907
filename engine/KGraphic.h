// KGraphic: one picture, and the screen model every draw goes through.
//
// A picture lives twice: the decoded 32-bit memory copy (0x00RRGGBB, top row
// first) and the RGB565 surface that every draw reads. The 8-bit channels
// are reduced by keeping their high bits, so every colour that reduces to the
// key 0x001f (blue 248-255, red below 8, green below 4) is transparent. A key
// of 0 means "no key": such a picture is drawn opaque by every draw.
//
// Draws are 1:1 rectangle copies; rectangles are (x1, y1) included to
// (x2, y2) excluded, coordinates in the signed 32-bit range. blitRect and
// blitAlphaRect draw to the back buffer and clip against the screen exactly
// as doClipping says; the other copies do not clip, and a copy whose
// rectangles do not lie inside both surfaces is skipped whole (as a refused
// hardware copy would be). Surfaces are never lost here, so nothing ever has
// to be rebuilt. Every failure to load shows its message box and leaves the
// image as it was; an image without a surface draws nothing.
//
// A second load into an image that was not freed keeps the old surface and
// its size; only the overlap of the new picture reaches it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace KImageDecoder {
struct Picture;
}

class KGraphic {
public:
  KGraphic();
  ~KGraphic();
  KGraphic(const KGraphic &) = delete;
  KGraphic &operator=(const KGraphic &) = delete;

  // --- loading -----------------------------------------------------------
  // The two bools have no effect. True when decoded and its surface made.
  bool loadPicture(const char *filename, bool, bool, long lowColor, long hiColor);
  // Same, from bytes already in memory; name is only used in messages.
  bool loadPictureFromMemory(const unsigned char *bytes, size_t size, const char *name,
                             long lowColor, long hiColor);
  bool LoadGeneric(const char *filename);
  // Raw reader for names holding ".tga": returns a malloc'ed buffer of the
  // file's bytes (without a leading "pihs" marker), or null. No picture.
  unsigned char *LoadTGA(const char *filename, long *size = nullptr);
  void TransferBitmapToDxSurface();
  bool createDxSurface(long width, long height, long depth);
  void freeTexture();

  // --- screen model -------------------------------------------------------
  static void setScreenSize(short width, short height, short depth);
  static void setBackBuffer(KGraphic *backBuffer);
  static void setWorldView(float, float, float, float, bool clearworld);
  static void setDefaultWorldView();
  static KGraphic *getBackBuffer() { return _backBuffer; }
  static short getScreenWidth() { return screenWidth; }
  static short getScreenHeight() { return screenHeight; }
  static unsigned long getWhiteColor() { return _whiteColor; }

  bool createPrimarySurface(long width, long height, long depth, bool doubleBuffer);

  // --- drawing -------------------------------------------------------------
  void blitRect(long x1, long y1, long x2, long y2, long destX, long destY, bool = false,
                bool = false);
  void blitAlphaRect(long x1, long y1, long x2, long y2, long destX, long destY, bool = false,
                     bool = false);
  void blitRectToSurface(KGraphic *surfDest, long x1, long y1, long x2, long y2, long dx, long dy);
  void blitAlphaRectBlue(KGraphic *surfDest, long x1, long y1, long x2, long y2, long dx, long dy);
  bool doClipping(long *x1, long *y1, long *x2, long *y2, long *destX, long *destY) const;
  void clearSurface();
  bool grabBackBuffer();

  // --- surface access (presentation, tests, tools) -----------------------
  bool hasSurface() const { return _hasSurface; }
  long getSurfaceWidth() const { return _surfaceWidth; }
  long getSurfaceHeight() const { return _surfaceHeight; }
  const uint16_t *getSurfacePixels() const { return _hasSurface ? surface.data() : nullptr; }
  uint16_t *getSurfacePixels() { return _hasSurface ? surface.data() : nullptr; }
  // The key attached to the surface; false when draws are opaque.
  bool hasColorKey() const { return _surfaceKeyed; }
  uint16_t getColorKey() const { return _surfaceKey; }
  const std::vector<uint32_t> &getBitmapBits() const { return bitmapBits; }

  static uint16_t toRGB565(uint32_t rgb) {
    return static_cast<uint16_t>(((rgb >> 8) & 0xF800) | ((rgb >> 5) & 0x07E0) | ((rgb >> 3) & 0x001F));
  }

  // Public because game code reads the picture sizes and the key directly.
  long _lowColorValue;      // key in RGB565; 0 = no key. Initially 0x1f
  long _highColorValue;     // recorded with it
  long _imageWidth;         // picture (and surface) size in pixels, 0 while empty
  long _imageHeight;
  long _imageDepth;         // 16 once decoded
  char _filename[260];      // name given to the last loadPicture
  float fimageWidth;        // decoded size as floats; set only by a decode
  float fimageHeight;

private:
  bool decodeInto(const unsigned char *bytes, size_t size, const char *name);
  bool RenderPicture(const KImageDecoder::Picture &picture);
  // A source rectangle and its destination lie wholly inside both surfaces.
  bool copyFits(const KGraphic *dest, long x1, long y1, long x2, long y2, long dx, long dy) const;
  void copyRect(KGraphic *dest, long x1, long y1, long x2, long y2, long dx, long dy,
                bool keyed) const;

  std::vector<uint32_t> bitmapBits;  // 32-bit memory copy, _imageWidth x _imageHeight
  bool _pictureDecoded;
  std::vector<uint16_t> surface;     // RGB565, _surfaceWidth x _surfaceHeight
  bool _hasSurface;
  long _surfaceWidth;
  long _surfaceHeight;
  bool _surfaceKeyed;
  uint16_t _surfaceKey;

  static short screenWidth;
  static short screenHeight;
  static short screenDepth;
  static KGraphic *_backBuffer;         // the image that stands for the back buffer
  static KGraphic *_backBufferSurface;  // target of blitRect and blitAlphaRect
  static unsigned long _whiteColor;     // white in RGB565: 0xFFFF
};

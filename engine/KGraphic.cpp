/*
 * Loads pictures, keeps them as 16-bit pixel buffers and copies rectangles between them. A load
 * reads the file, decodes it to 32-bit pixels in bitmapBits and converts those into surface, which
 * the drawing methods use. Screen blits clip against the shared screen size and go to the shared
 * _backBufferSurface, while surface blits name their target and are not clipped. Both end in
 * copyRect, which refuses a rectangle that does not fit, so the row copiers need no bounds checks.
 * The screen size and a target must be set before a screen blit shows anything.
 */
#include "KGraphic.h"

#include "KFile.h"
#include "KImageDecoder.h"
#include "KMiscTools.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

// doClipping cuts each screen blit to this size, so nothing is drawn while it is still 0.
short KGraphic::screenWidth = 0;
short KGraphic::screenHeight = 0;
short KGraphic::screenDepth = 0;
KGraphic *KGraphic::_backBuffer = nullptr;
KGraphic *KGraphic::_backBufferSurface = nullptr;
unsigned long KGraphic::_whiteColor = 0xFFFF;

namespace {

constexpr long kDefaultKey = 0x1f;
constexpr uint16_t kWhite565 = 0xFFFF;

// Reads a whole file; the message names the step that failed.
enum class ReadResult { ok, notFound, corrupt, outOfMemory, shortRead };

ReadResult readWholeFile(const char *filename, std::vector<unsigned char> &bytes) {
  FILE *f = KFile::openForReading(filename);
  if (!f) return ReadResult::notFound;
  const long size = KFile::fileSize(f);
  if (size <= 0) {
    std::fclose(f);
    return ReadResult::corrupt;
  }
  try {
    bytes.resize(static_cast<size_t>(size));
  } catch (const std::exception &) {
    std::fclose(f);
    return ReadResult::outOfMemory;
  }
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return got == bytes.size() ? ReadResult::ok : ReadResult::shortRead;
}

// The copy loops work on sixteen pixels at a time through the compilers'
// generic vector types (two SSE2 registers on plain x86-64, one AVX2
// register where the processor has it, NEON on ARM). Loads and stores go
// through memcpy, so no alignment is assumed; vectors never cross a function
// boundary, so no calling convention depends on the processor.
using Lanes = uint16_t __attribute__((vector_size(32)));
constexpr long kLanes = static_cast<long>(sizeof(Lanes) / sizeof(uint16_t));

// One build runs everywhere: the two row copiers get an AVX2 twin, picked
// once when the program loads. Sanitizer builds keep the plain version only,
// so that between the two test runs both versions are tested.
#if defined(__SANITIZE_ADDRESS__)
#define VORBLEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORBLEY_SANITIZED 1
#endif
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(VORBLEY_SANITIZED)
#define VORBLEY_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VORBLEY_VECTOR_CLONES
#endif
// Forced inlining puts the helpers inside each clone, where they are compiled for that clone's
// instruction set; as ordinary functions they would keep the baseline one.
#define VORBLEY_ALWAYS_INLINE __attribute__((always_inline)) inline

VORBLEY_ALWAYS_INLINE void copyLanes(const uint16_t *src, uint16_t *dst) {
  Lanes v;
  std::memcpy(&v, src, sizeof v);
  std::memcpy(dst, &v, sizeof v);
}

// The key is a select over whole vectors: a destination pixel under the key
// is rewritten with its own value, which no one can tell from untouched.
VORBLEY_ALWAYS_INLINE void copyLanesKeyed(const uint16_t *src, uint16_t *dst, uint16_t key) {
  Lanes s, d;
  std::memcpy(&s, src, sizeof s);
  std::memcpy(&d, dst, sizeof d);
  // Each lane of the comparison is all ones where the source equals the key and 0 elsewhere. With
  // key 0x1f, a source pixel 0x1f gives 0xFFFF and keeps the destination, while 0x20 gives 0 and
  // lets the source through.
  const Lanes keep = reinterpret_cast<Lanes>(s == (Lanes{} + key));
  d = (d & keep) | (s & ~keep);
  std::memcpy(dst, &d, sizeof d);
}

// The rows of one draw lie a pitch apart; asking early for the row a few
// ahead hides most of the wait for its cache lines.
constexpr long kPrefetchRows = 4;
// The second argument asks for the cache line in order to write it, and the two calls cover both
// ends of the row. For the last rows of a draw the address lies past the rectangle, where the
// prefetch, being only a hint, does not fault and changes no data.
VORBLEY_ALWAYS_INLINE void prefetchRow(const uint16_t *row, long w) {
  __builtin_prefetch(row, 1);
  __builtin_prefetch(row + w - 1, 1);
}

// Tiles are narrow: a call to the library's memcpy for every row of 32
// pixels costs more than the copy, so only wide rows take it.
constexpr long kWideRow = 128;

VORBLEY_ALWAYS_INLINE void copyOpaqueRow(const uint16_t *src, uint16_t *dst, long w) {
  if (w >= kWideRow) {
    std::memcpy(dst, src, static_cast<size_t>(w) * sizeof(uint16_t));
    return;
  }
  long x = 0;
  // A row of 50 pixels takes three steps of 16 and leaves two for the single-pixel loop. The test
  // x + kLanes <= w keeps a vector from running past the row.
  for (; x + kLanes <= w; x += kLanes) copyLanes(src + x, dst + x);
  for (; x < w; ++x) dst[x] = src[x];
}

VORBLEY_ALWAYS_INLINE void copyKeyedRow(const uint16_t *src, uint16_t *dst, long w, uint16_t key) {
  long x = 0;
  for (; x + kLanes <= w; x += kLanes) copyLanesKeyed(src + x, dst + x, key);
  for (; x < w; ++x)
    if (src[x] != key) dst[x] = src[x];
}

// Rows of a width known when compiling (the tile and block sizes): the
// vector moves of a row are laid out in full, with no loop and no tail.
template <long W>
VORBLEY_ALWAYS_INLINE void copyOpaqueRowsOf(const uint16_t *src, long srcPitch, uint16_t *dst,
                                            long dstPitch, long h) {
  // There is no tail loop here, so a width that is not a multiple of 16 would make the last vector
  // write past the row.
  static_assert(W % kLanes == 0);
  for (long y = 0; y < h; ++y, src += srcPitch, dst += dstPitch) {
    prefetchRow(dst + kPrefetchRows * dstPitch, W);
#pragma GCC unroll 8
    for (long x = 0; x < W; x += kLanes) copyLanes(src + x, dst + x);
  }
}

template <long W>
VORBLEY_ALWAYS_INLINE void copyKeyedRowsOf(const uint16_t *src, long srcPitch, uint16_t *dst,
                                           long dstPitch, long h, uint16_t key) {
  static_assert(W % kLanes == 0);
  for (long y = 0; y < h; ++y, src += srcPitch, dst += dstPitch) {
    prefetchRow(dst + kPrefetchRows * dstPitch, W);
#pragma GCC unroll 8
    for (long x = 0; x < W; x += kLanes) copyLanesKeyed(src + x, dst + x, key);
  }
}

// The width is tested once per rectangle, not per row; 16, 32 and 48 get a loop of fixed length,
// and any other width goes through the general copier. Pitches count pixels, not bytes.
VORBLEY_VECTOR_CLONES
void copyOpaqueRows(const uint16_t *src, long srcPitch, uint16_t *dst, long dstPitch, long w,
                    long h) {
  switch (w) {
  case 16: return copyOpaqueRowsOf<16>(src, srcPitch, dst, dstPitch, h);
  case 32: return copyOpaqueRowsOf<32>(src, srcPitch, dst, dstPitch, h);
  case 48: return copyOpaqueRowsOf<48>(src, srcPitch, dst, dstPitch, h);
  default:
    for (long y = 0; y < h; ++y) copyOpaqueRow(src + y * srcPitch, dst + y * dstPitch, w);
  }
}

VORBLEY_VECTOR_CLONES
void copyKeyedRows(const uint16_t *src, long srcPitch, uint16_t *dst, long dstPitch, long w,
                   long h, uint16_t key) {
  switch (w) {
  case 16: return copyKeyedRowsOf<16>(src, srcPitch, dst, dstPitch, h, key);
  case 32: return copyKeyedRowsOf<32>(src, srcPitch, dst, dstPitch, h, key);
  case 48: return copyKeyedRowsOf<48>(src, srcPitch, dst, dstPitch, h, key);
  default:
    for (long y = 0; y < h; ++y) copyKeyedRow(src + y * srcPitch, dst + y * dstPitch, w, key);
  }
}

}  // namespace

KGraphic::KGraphic()
    : _lowColorValue(kDefaultKey), _highColorValue(kDefaultKey), _imageWidth(0), _imageHeight(0),
      _imageDepth(0), _filename{}, fimageWidth(0), fimageHeight(0), _pictureDecoded(false),
      _hasSurface(false), _surfaceWidth(0), _surfaceHeight(0), _surfaceKeyed(false),
      _surfaceKey(0) {
  if (screenWidth == 0)
    KMiscTools::messageBox("Screen Dimensions not specified, you will not see anything",
                           "KGraphic::SetScreenSize Not Called!");
}

// The shared pointers do not own their graphic, so a dying one must clear them, or later screen
// blits would write to freed memory.
KGraphic::~KGraphic() {
  freeTexture();
  if (_backBuffer == this) _backBuffer = nullptr;
  if (_backBufferSurface == this) _backBufferSurface = nullptr;
}

// --- loading ---------------------------------------------------------------

bool KGraphic::loadPicture(const char *filename, bool, bool, long lowColor, long hiColor) {
  std::snprintf(_filename, sizeof _filename, "%s", filename ? filename : "");
  bool decoded = false;
  if (filename && std::strstr(filename, ".tga")) {
    // The raw reader yields bytes, never a picture.
    std::free(LoadTGA(filename));
  } else {
    decoded = LoadGeneric(filename);
  }
  // The key colours must be in place before the transfer, which reads _lowColorValue to set the
  // surface key.
  _lowColorValue = lowColor;
  _highColorValue = hiColor;
  if (decoded) TransferBitmapToDxSurface();
  return decoded && _hasSurface;
}

// Joins loadPicture's path at the decoder, skipping the file step. An empty or null buffer is
// reported and gives false, and a surface from an earlier load then stays as it was.
bool KGraphic::loadPictureFromMemory(const unsigned char *bytes, size_t size, const char *name,
                                     long lowColor, long hiColor) {
  std::snprintf(_filename, sizeof _filename, "%s", name ? name : "");
  const bool decoded = decodeInto(bytes, size, _filename);
  _lowColorValue = lowColor;
  _highColorValue = hiColor;
  if (decoded) TransferBitmapToDxSurface();
  return decoded && _hasSurface;
}

bool KGraphic::LoadGeneric(const char *filename) {
  const char *name = filename ? filename : "";
  std::vector<unsigned char> bytes;
  switch (readWholeFile(filename, bytes)) {
  case ReadResult::notFound: KMiscTools::messageBox("file not found", name); return false;
  case ReadResult::corrupt: KMiscTools::messageBox("file is corrupt", name); return false;
  case ReadResult::outOfMemory: KMiscTools::messageBox("out of memory", name); return false;
  case ReadResult::shortRead: KMiscTools::messageBox("File is corrupted", name); return false;
  case ReadResult::ok: break;
  }
  return decodeInto(bytes.data(), bytes.size(), name);
}

bool KGraphic::decodeInto(const unsigned char *bytes, size_t size, const char *name) {
  if (!bytes || size == 0) {
    KMiscTools::messageBox("file is corrupt", name);
    return false;
  }
  KImageDecoder::Picture picture;
  if (!KImageDecoder::decodeBmp(bytes, size, picture)) {
    KMiscTools::messageBox("File is corrupted", name);
    return false;
  }
  return RenderPicture(picture);
}

bool KGraphic::RenderPicture(const KImageDecoder::Picture &picture) {
  try {
    // The sizes are set only once this copy has succeeded; on failure the pixels are dropped and
    // _pictureDecoded turns false, so that no transfer reads them.
    bitmapBits.assign(picture.pixels.begin(), picture.pixels.end());
  } catch (const std::exception &) {
    bitmapBits.clear();
    _pictureDecoded = false;
    KMiscTools::messageBox("error", "could not create dib section");
    return false;
  }
  _pictureDecoded = true;
  fimageWidth = static_cast<float>(picture.width);
  fimageHeight = static_cast<float>(picture.height);
  _imageWidth = picture.width;
  _imageHeight = picture.height;
  _imageDepth = 16;
  return true;
}

// The caller owns the returned buffer and releases it with std::free, as loadPicture does. sizeOut
// is zeroed first, so that it reads 0 on every failure.
unsigned char *KGraphic::LoadTGA(const char *filename, long *sizeOut) {
  const char *name = filename ? filename : "";
  if (sizeOut) *sizeOut = 0;
  FILE *f = KFile::openForReading(filename);
  if (!f) {
    KMiscTools::messageBox("Could not open file", name);
    return nullptr;
  }
  const long size = KFile::fileSize(f);
  if (size <= 0) {
    std::fclose(f);
    KMiscTools::messageBox("file is 0 byte", name);
    return nullptr;
  }
  unsigned char marker[4] = {};
  const bool marked = std::fread(marker, 1, 4, f) == 4 && std::memcmp(marker, "pihs", 4) == 0;
  // A 10-byte file that begins with the marker yields its last 6 bytes; without the marker it
  // yields all 10.
  const long start = marked ? 4 : 0;
  const long remaining = size - start;
  // One spare byte so that a file holding only the marker still gets a
  // buffer of its own.
  auto *buffer = static_cast<unsigned char *>(std::malloc(static_cast<size_t>(remaining) + 1));
  if (!buffer) {
    std::fclose(f);
    KMiscTools::messageBox("Out of memory", name);
    return nullptr;
  }
  // The marker test has already moved the read position, so the stream is set to start in either
  // case.
  const bool positioned = std::fseek(f, start, SEEK_SET) == 0;
  const size_t got = positioned ? std::fread(buffer, 1, static_cast<size_t>(remaining), f) : 0;
  std::fclose(f);
  if (got != static_cast<size_t>(remaining)) {
    std::free(buffer);
    KMiscTools::messageBox("Out of data to read", name);
    return nullptr;
  }
  if (sizeOut) *sizeOut = remaining;
  return buffer;
}

// Makes the pixel buffer once: while one exists the call succeeds and leaves its size, pixels and
// key alone, so a new size needs freeTexture first. A fresh surface is filled with 0 and has no
// key. The third argument is not used.
bool KGraphic::createDxSurface(long width, long height, long) {
  if (_hasSurface) return true;
  _imageWidth = width;
  _imageHeight = height;
  bool made = width > 0 && height > 0;
  if (made) {
    try {
      surface.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    } catch (const std::exception &) {
      made = false;
    }
  }
  if (!made) {
    surface.clear();
    KMiscTools::messageBox("Impossible to create surface", "dx surface");
    return false;
  }
  _hasSurface = true;
  _surfaceWidth = width;
  _surfaceHeight = height;
  _surfaceKeyed = false;
  _whiteColor = kWhite565;
  return true;
}

void KGraphic::TransferBitmapToDxSurface() {
  if (!createDxSurface(_imageWidth, _imageHeight, 16)) {
    KMiscTools::messageBox("Could not create surface", "directx error");
    return;
  }
  // A surface kept from an earlier load keeps its size; only the overlap of
  // the new picture reaches it.
  const long w = std::min(_imageWidth, _surfaceWidth);
  const long h = std::min(_imageHeight, _surfaceHeight);
  if (_pictureDecoded) {
    for (long y = 0; y < h; ++y) {
      // Source and target rows have their own lengths, so each is addressed by its own width: with
      // a 100 pixel wide picture and a kept surface 64 wide, row 2 starts at 200 in one and 128 in
      // the other, and 64 pixels are copied.
      const uint32_t *src = bitmapBits.data() + y * _imageWidth;
      uint16_t *dst = surface.data() + y * _surfaceWidth;
      for (long x = 0; x < w; ++x) dst[x] = toRGB565(src[x]);
    }
  }
  // A low colour of 0 sets no key and leaves an earlier one in force. Other values are cut to 16
  // bits; _highColorValue plays no part.
  if (_lowColorValue != 0) {
    _surfaceKeyed = true;
    _surfaceKey = static_cast<uint16_t>(_lowColorValue);
  }
}

// clear alone would keep the memory, hence shrink_to_fit. With _hasSurface false again, the next
// load can make a surface of a different size.
void KGraphic::freeTexture() {
  bitmapBits.clear();
  bitmapBits.shrink_to_fit();
  _pictureDecoded = false;
  surface.clear();
  surface.shrink_to_fit();
  _hasSurface = false;
  _surfaceWidth = _surfaceHeight = 0;
  _surfaceKeyed = false;
  _surfaceKey = 0;
}

// --- screen model --------------------------------------------------------------

void KGraphic::setScreenSize(short width, short height, short depth) {
  screenWidth = width;
  screenHeight = height;
  screenDepth = depth;
}

void KGraphic::setBackBuffer(KGraphic *backBuffer) {
  _backBuffer = backBuffer;
  // A back buffer becomes the drawing target here only while there is none; a later one leaves the
  // target alone, whereas createPrimarySurface replaces it outright.
  if (!_backBufferSurface) _backBufferSurface = backBuffer;
}

void KGraphic::setWorldView(float, float, float, float, bool clearworld) {
  if (!_backBuffer) {
    KMiscTools::messageBox("No BackBuffer initialiased", "Error");
    return;
  }
  if (clearworld) _backBuffer->clearSurface();
}

void KGraphic::setDefaultWorldView() {
  if (!_backBuffer) KMiscTools::messageBox("No BackBuffer initialiased", "Error");
}

bool KGraphic::createPrimarySurface(long width, long height, long depth, bool) {
  if (!createDxSurface(width, height, depth)) return false;
  _backBufferSurface = this;
  return true;
}

// --- drawing ---------------------------------------------------------------------

bool KGraphic::doClipping(long *x1, long *y1, long *x2, long *y2, long *destX, long *destY) const {
  // Trims the rectangle to the picture and then to the screen, moving the source corner along with
  // the target. On a 640 pixel wide screen, a 32 pixel source at destX -8 becomes source 8 to 32
  // at 0, and at destX 620 it becomes source 0 to 20.
  const long sw = screenWidth, sh = screenHeight;
  if (*x2 > _imageWidth) *x2 = _imageWidth;
  if (*y2 > _imageHeight) *y2 = _imageHeight;
  const long w = *x2 - *x1;
  const long h = *y2 - *y1;
  // Touching an edge still passes: at destX 640 on that screen the width is trimmed to 0, which is
  // why the callers test for an empty rectangle afterwards.
  if (*destX > sw || *destY > sh || *destX + w < 0 || *destY + h < 0) return false;
  // The far edges must be taken before destX and destY move to 0, or a rectangle hanging over both
  // sides of the screen would be cut too much on the right or bottom.
  const long right = *destX + w;
  const long bottom = *destY + h;
  if (*destX < 0) {
    *x1 -= *destX;
    *destX = 0;
  }
  if (*destY < 0) {
    *y1 -= *destY;
    *destY = 0;
  }
  if (right > sw) *x2 -= right - sw;
  if (bottom > sh) *y2 -= bottom - sh;
  return true;
}

// Checks against the real surface sizes, as the clipping uses the image and screen sizes, which
// may differ from them. A rectangle that sticks out is refused whole, not trimmed.
bool KGraphic::copyFits(const KGraphic *dest, long x1, long y1, long x2, long y2, long dx,
                        long dy) const {
  if (!_hasSurface || !dest || !dest->_hasSurface) return false;
  if (x1 < 0 || y1 < 0 || x2 > _surfaceWidth || y2 > _surfaceHeight || x2 <= x1 || y2 <= y1)
    return false;
  return dx >= 0 && dy >= 0 && dx + (x2 - x1) <= dest->_surfaceWidth &&
         dy + (y2 - y1) <= dest->_surfaceHeight;
}

void KGraphic::copyRect(KGraphic *dest, long x1, long y1, long x2, long y2, long dx, long dy,
                        bool keyed) const {
  if (!copyFits(dest, x1, y1, x2, y2, dx, dy)) return;
  const long w = x2 - x1, h = y2 - y1;
  const uint16_t *src = surface.data() + y1 * _surfaceWidth + x1;
  long srcPitch = _surfaceWidth;
  // A copy within one image reads from a snapshot, as if source and target
  // were distinct, whatever way the two rectangles overlap.
  std::vector<uint16_t> snapshot;
  if (dest == this) {
    snapshot.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    copyOpaqueRows(src, srcPitch, snapshot.data(), w, w, h);
    src = snapshot.data();
    srcPitch = w;
  }
  uint16_t *dst = dest->surface.data() + dy * dest->_surfaceWidth + dx;
  if (keyed && _surfaceKeyed)
    copyKeyedRows(src, srcPitch, dst, dest->_surfaceWidth, w, h, _surfaceKey);
  else
    copyOpaqueRows(src, srcPitch, dst, dest->_surfaceWidth, w, h);
}

// An x2 or y2 of -1 stands for the picture's full width or height; blitAlphaRect has no such
// shorthand.
void KGraphic::blitRect(long x1, long y1, long x2, long y2, long destX, long destY, bool, bool) {
  if (!_hasSurface) return;
  if (x2 == -1) x2 = _imageWidth;
  if (y2 == -1) y2 = _imageHeight;
  if (!doClipping(&x1, &y1, &x2, &y2, &destX, &destY)) return;
  if (x2 <= x1 || y2 <= y1) return;
  copyRect(_backBufferSurface, x1, y1, x2, y2, destX, destY, false);
}

void KGraphic::blitAlphaRect(long x1, long y1, long x2, long y2, long destX, long destY, bool,
                             bool) {
  if (!_hasSurface) return;
  if (!doClipping(&x1, &y1, &x2, &y2, &destX, &destY)) return;
  if (x2 <= x1 || y2 <= y1) return;
  copyRect(_backBufferSurface, x1, y1, x2, y2, destX, destY, true);
}

void KGraphic::blitRectToSurface(KGraphic *surfDest, long x1, long y1, long x2, long y2, long dx,
                                 long dy) {
  copyRect(surfDest, x1, y1, x2, y2, dx, dy, false);
}

void KGraphic::blitAlphaRectBlue(KGraphic *surfDest, long x1, long y1, long x2, long y2, long dx,
                                 long dy) {
  if (!_hasSurface) return;
  // The white key replaces the picture's own key for good.
  _surfaceKeyed = true;
  _surfaceKey = static_cast<uint16_t>(_whiteColor);
  copyRect(surfDest, x1, y1, x2, y2, dx, dy, true);
}

void KGraphic::clearSurface() {
  if (!_hasSurface) return;
  // Clearing the back buffer means clearing what screen blits draw on, which may be another
  // graphic's surface.
  KGraphic *target = (this == _backBuffer && _backBufferSurface) ? _backBufferSurface : this;
  std::fill(target->surface.begin(), target->surface.end(), uint16_t{0});
}

bool KGraphic::grabBackBuffer() {
  // A surface that already exists keeps its size. The copy then takes place only if the whole
  // screen fits both surfaces, and it is unkeyed so that each pixel comes across.
  createDxSurface(screenWidth, screenHeight, 16);
  if (_backBufferSurface && _backBufferSurface != this)
    _backBufferSurface->copyRect(this, 0, 0, screenWidth, screenHeight, 0, 0, false);
  return true;
}

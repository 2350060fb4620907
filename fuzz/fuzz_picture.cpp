// Picture loading from arbitrary bytes, then the draws a game makes with a
// picture: opaque and keyed to the back buffer across every screen edge,
// into a work image, the mask stamp, and a second load into an image that
// was not freed. Message boxes go to a hook that drops them: a run shows
// millions of broken files, and printing each would drown the report.
#include "KGraphic.h"
#include "KMiscTools.h"

#include <cstddef>
#include <cstdint>

namespace {

KGraphic *backBuffer = nullptr;
KGraphic *workImage = nullptr;

void dropMessage(const char *, const char *) {}

void drawEverywhere(KGraphic &image, long w, long h) {
  const long edges[][2] = {{0, 0}, {-w / 2, -h / 2}, {640 - w / 2, 480 - h / 2}, {640, 480},
                           {-w, 0}, {100, 100}};
  for (const auto &at : edges) {
    image.blitRect(0, 0, -1, -1, at[0], at[1]);
    image.blitAlphaRect(0, 0, w, h, at[0], at[1]);
    image.blitAlphaRect(w / 3, h / 3, w + 5, h + 5, at[0], at[1]);
  }
  image.blitRectToSurface(workImage, 0, 0, w < 48 ? w : 48, h < 48 ? h : 48, 0, 0);
  image.blitRectToSurface(workImage, 1, 1, w, h, 0, 0);
  image.blitAlphaRectBlue(workImage, 0, 0, w < 64 ? w : 64, h < 64 ? h : 64, 0, 0);
  workImage->blitAlphaRect(0, 0, 64, 64, 10, 10);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  KMiscTools::setMessageBoxHook(&dropMessage);
  KGraphic::setScreenSize(640, 480, 16);
  backBuffer = new KGraphic;
  backBuffer->createPrimarySurface(640, 480, 16, false);
  KGraphic::setBackBuffer(backBuffer);
  workImage = new KGraphic;
  workImage->createDxSurface(64, 64, 16);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  KGraphic image;
  if (image.loadPictureFromMemory(data, size, "fuzz", 31, 31))
    drawEverywhere(image, image._imageWidth, image._imageHeight);

  // A small picture first, then the input over it without a free: the old
  // surface stays and the new picture's size must never let a draw past it.
  static const unsigned char tiny[] = {
      'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0,
      24, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0};
  KGraphic reused;
  reused.loadPictureFromMemory(tiny, sizeof tiny, "tiny", 0, 0);
  if (reused.loadPictureFromMemory(data, size, "fuzz", 31, 31))
    drawEverywhere(reused, reused._imageWidth, reused._imageHeight);
  return 0;
}

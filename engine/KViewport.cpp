/*
 * Places a picture on an output and maps window points back into it, in whole numbers only.
 * letterbox takes its factor from fitScale and centres the result; windowToPicture undoes that
 * offset and factor from the stored fields.
 */
#include "KViewport.h"

namespace {

// Rounds toward minus infinity, so that the pixel left of the picture is -1.
long floorDiv(long a, long b) {
  long q = a / b;
  // C++ division truncates toward zero, so an inexact quotient of mixed signs is one too high: -1
  // / 2 gives 0 and becomes -1.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

long KViewport::fitScale(long pictureWidth, long pictureHeight, long areaWidth, long areaHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0) return 1;
  const long byWidth = areaWidth / pictureWidth;
  const long byHeight = areaHeight / pictureHeight;
  const long scale = byWidth < byHeight ? byWidth : byHeight;
  return scale < 1 ? 1 : scale;
}

KViewport KViewport::letterbox(long pictureWidth, long pictureHeight, long outputWidth,
                               long outputHeight) {
  KViewport v;
  v.scale = fitScale(pictureWidth, pictureHeight, outputWidth, outputHeight);
  v.width = pictureWidth * v.scale;
  v.height = pictureHeight * v.scale;
  // For 640 x 480 on 1920 x 1080 the factor is 2, the size 1280 x 960 and the corner (320, 60). An
  // output 600 wide gives x = -20.
  v.x = floorDiv(outputWidth - v.width, 2);
  v.y = floorDiv(outputHeight - v.height, 2);
  return v;
}

void KViewport::windowToPicture(long windowX, long windowY, long windowWidth, long windowHeight,
                                long outputWidth, long outputHeight, long *pictureX,
                                long *pictureY) const {
  // Window points to output pixels first (1:1 unless the display is dense).
  long outX = windowX, outY = windowY;
  if (windowWidth > 0 && windowHeight > 0) {
    outX = floorDiv(windowX * outputWidth, windowWidth);
    outY = floorDiv(windowY * outputHeight, windowHeight);
  }
  const long s = scale < 1 ? 1 : scale;
  *pictureX = floorDiv(outX - x, s);
  *pictureY = floorDiv(outY - y, s);
}

// KViewport: where the 640 x 480 picture goes on a window of any size.
//
// The picture is only ever enlarged by a whole factor (1x, 2x, 3x ...) so that
// every game pixel stays a sharp square, and it is centred with black bars
// around it. The factor is never below 1: an output smaller than the picture
// crops it evenly on both sides. Pure arithmetic, no platform: the window,
// the mouse mapping and the tests share it.
#pragma once

struct KViewport {
  long x;       // left edge of the picture on the output, in output pixels
  long y;       // top edge
  long width;   // picture size on the output: picture size times scale
  long height;
  long scale;   // whole enlargement factor, at least 1

  // Largest whole factor at which a picture fits an area (at least 1).
  static long fitScale(long pictureWidth, long pictureHeight, long areaWidth, long areaHeight);

  // The picture at its fitting factor, centred on an output.
  static KViewport letterbox(long pictureWidth, long pictureHeight, long outputWidth,
                             long outputHeight);

  // A window point (window coordinates, which may differ from output pixels
  // on high-density displays) as a picture pixel. Points outside the picture
  // map beyond its edges, negative to the left and top.
  void windowToPicture(long windowX, long windowY, long windowWidth, long windowHeight,
                       long outputWidth, long outputHeight, long *pictureX, long *pictureY) const;
};

// Weasel: the hero, drawn from a pose, and his dark double. Every row of the
// hero sheet and the darker's sheet is a sequence of poses; the drawing sits
// on the ground line of a 48 x 48 frame (y 46), centred.
#pragma once

#include <cairo.h>

#include <cstdint>

struct WeaselColors {
  uint32_t fur, furDark, belly, rim, nose, earInner, eyeWhite, pupil;
  static WeaselColors hero();
  static WeaselColors darker();
};

struct WeaselPose {
  enum class View { side, front, back };
  View view = View::front;
  bool mirror = false;     // side view facing left
  double bob = 0;          // vertical offset, negative is up
  double walk = -1;        // leg cycle 0..1; negative stands still
  double stride = 3;       // leg swing in pixels
  double lean = 0;         // radians, positive leans forward
  double arms = 0;         // 0 hanging, 1 stretched forward / up
  double armSwing = 0;     // 0..1 cycle of a scrabbling paw
  int eyes = 0;            // 0 open, 1 closed, 2 half, 3 wide
  double lookX = 0, lookY = 0;
  int mouth = 0;           // 0 smile, 1 open, 2 gritted, 3 yawn, 4 flat
  double scale = 1;
  double squashX = 1, squashY = 1;
  double tail = 0;         // tail sway phase 0..1
  double glow = 0;         // 0..1 red heat of the self-destruct
  bool sitting = false;    // cross-legged (meditation)
};

class Weasel {
public:
  static void draw(cairo_t *cr, const WeaselPose &pose, const WeaselColors &colors);
};

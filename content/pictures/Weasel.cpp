/*
 * Draws the weasel from a pose as layered ellipses and thick strokes, with no outside pictures.
 * Weasel::draw moves the origin to the ground between the feet, applies the pose's scale, squash
 * and lean, tints the colours and hands all of it to a Painter, which paints either the side view
 * or the shared front and back view. Up is negative y, and whatever is painted later covers what
 * came before, so the order of the calls inside a view is what puts limbs in front of or behind
 * the body.
 */
#include "Weasel.h"

#include <cmath>

#include "Paint.h"

namespace {

constexpr double kTau = 2 * M_PI;

// Lives for one draw call: it holds the pose by reference but its own copy of the colours, already
// tinted. It is filled by position, so the order of the fields matters.
struct Painter {
  cairo_t *cr;
  const WeaselPose &p;
  WeaselColors c;

  // Moving the origin to the centre before rotating makes the ellipse tilt in place instead of
  // swinging around the feet.
  void part(double x, double y, double rx, double ry, uint32_t fill, double angle = 0,
            double rimWidth = 1.6) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    Paint::ellipse(cr, 0, 0, rx, ry);
    Paint::color(cr, fill);
    Paint::fillStroke(cr, c.rim, rimWidth);
    cairo_restore(cr);
  }

  void eye(double x, double y, double rx, double ry) {
    switch (p.eyes) {
    // A closed eye is just the curve of the lid, so it returns before the white and the pupil are
    // painted.
    case 1:
      cairo_move_to(cr, x - rx, y + 0.5);
      cairo_curve_to(cr, x - rx * 0.5, y + ry * 0.7, x + rx * 0.5, y + ry * 0.7, x + rx, y + 0.5);
      Paint::color(cr, c.rim);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      return;
    // Half open flattens the eye and lowers it by 1, as if the lid came down: ry 3.9 becomes about
    // 2.1. The pupil shrinks too, as it is sized from the altered radii.
    case 2: ry *= 0.55; y += 1; break;
    case 3: rx *= 1.15; ry *= 1.2; break;
    default: break;
    }
    part(x, y, rx, ry, c.eyeWhite, 0, 1.2);
    // With lookX at 1 the pupil's centre moves 0.45 rx and its own radius is 0.58 rx, so it just
    // reaches the edge of the white. Values beyond -1 to 1 push it out of the eye.
    const double px = x + p.lookX * rx * 0.45, py = y + p.lookY * ry * 0.4;
    Paint::ellipse(cr, px, py, rx * 0.58, ry * 0.62);
    Paint::color(cr, c.pupil);
    cairo_fill(cr);
    Paint::ellipse(cr, px - rx * 0.25, py - ry * 0.3, rx * 0.24, ry * 0.22);
    Paint::color(cr, 0xffffff);
    cairo_fill(cr);
  }

  void mouth(double x, double y, double w) {
    cairo_new_path(cr);
    switch (p.mouth) {
    case 1:
    case 3: {
      // The ellipse hangs from y, so a taller mouth opens downwards only. For w = 4.2 the open
      // mouth is 2.1 high and the yawn 3.78.
      const double h = p.mouth == 3 ? w * 0.9 : w * 0.5;
      Paint::ellipse(cr, x, y + h * 0.5, w * 0.5, h * 0.5);
      Paint::color(cr, 0x6a1a1a);
      Paint::fillStroke(cr, c.rim, 1.0);
      break;
    }
    case 2:
      cairo_rectangle(cr, x - w * 0.55, y - 0.5, w * 1.1, 3);
      Paint::color(cr, 0xffffff);
      Paint::fillStroke(cr, c.rim, 1.0);
      cairo_move_to(cr, x, y - 0.5);
      cairo_line_to(cr, x, y + 2.5);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      break;
    case 4:
      cairo_move_to(cr, x - w * 0.4, y + 0.8);
      cairo_line_to(cr, x + w * 0.4, y + 0.8);
      Paint::color(cr, c.rim);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      break;
    default:
      cairo_move_to(cr, x - w * 0.5, y);
      cairo_curve_to(cr, x - w * 0.25, y + 2.2, x + w * 0.25, y + 2.2, x + w * 0.5, y);
      Paint::color(cr, c.rim);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      break;
    }
  }

  void tail(double x0, double y0, double x1, double y1, double bend) {
    // The sway moves the tip and the control point near it but not the root, which stays fixed to
    // the body.
    const double sway = std::sin(p.tail * kTau) * 3.0;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + bend, y0, x1 + sway - bend * 0.3, (y0 + y1) / 2, x1 + sway, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Paint::color(cr, c.rim);
    cairo_set_line_width(cr, 9.5);
    // The path is kept and stroked again narrower: 9.5 under 6.5 leaves a rim of 1.5 along each
    // side. The arms use the same method.
    cairo_stroke_preserve(cr);
    Paint::color(cr, c.fur);
    cairo_set_line_width(cr, 6.5);
    cairo_stroke(cr);
    Paint::ellipse(cr, x1 + sway, y1, 3.4, 3.4);
    Paint::color(cr, c.furDark);
    Paint::fillStroke(cr, c.rim, 1.4);
  }

  // Offsets 0 and 0.5 put two legs half a cycle apart. At walk = 0.25 the first is at +1 and the
  // second at -1, each then multiplied by the stride.
  double legSwing(double offset) const {
    return p.walk < 0 ? 0 : std::sin((p.walk + offset) * kTau);
  }
  double legLift(double offset) const {
    // The added quarter turn makes the lift positive just while the swing is increasing, so a paw
    // rises as it travels forward and stays on the ground as it travels back.
    return p.walk < 0 ? 0 : std::max(0.0, std::sin((p.walk + offset) * kTau + M_PI / 2)) * 2.2;
  }

  void side() {
    // a long, low body: far legs first, darker
    part(-12 + legSwing(0.5) * p.stride, -4.5 - legLift(0.5), 3.4, 4.6, c.furDark);
    part(6 + legSwing(0.0) * p.stride, -4.5 - legLift(0.0), 3.4, 4.6, c.furDark);
    tail(-15, -14, -22, -28, -6);
    part(-4, -13.5, 14.5, 8.0, c.fur);
    // The belly patch reaches below the body, so it is clipped to the body's ellipse. The save and
    // restore pair is needed because further clipping can only shrink a clip, and the legs and
    // head must not be cut.
    cairo_save(cr);
    Paint::ellipse(cr, -4, -13.5, 14.5, 8.0);
    cairo_clip(cr);
    Paint::ellipse(cr, -1, -7.5, 12, 4.4);
    Paint::color(cr, c.belly);
    cairo_fill(cr);
    cairo_restore(cr);
    part(-12 + legSwing(0.0) * p.stride, -4 - legLift(0.0), 3.6, 4.8, c.fur);
    // the near front paw reaches forward when digging or pushing
    const double reach = p.arms;
    const double scrabble = std::sin(p.armSwing * kTau);
    // At full reach with the scrabble at 0 the paw is at (15, -11). The cycle then shifts it by up
    // to 3 across and 2.5 up or down.
    const double ax = 7 + reach * (8 + scrabble * 3), ay = -5 - reach * (6 + scrabble * 2.5);
    if (reach > 0) {
      cairo_move_to(cr, 4, -12);
      cairo_line_to(cr, ax, ay);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      Paint::color(cr, c.rim);
      cairo_set_line_width(cr, 6.5);
      cairo_stroke_preserve(cr);
      Paint::color(cr, c.fur);
      cairo_set_line_width(cr, 3.8);
      cairo_stroke(cr);
      part(ax, ay, 3.2, 2.8, c.belly);
    } else {
      part(6 + legSwing(0.5) * p.stride, -4 - legLift(0.5), 3.6, 4.8, c.fur);
    }
    // head on a short neck, pointed snout
    part(9, -23.5, 9.4, 8.8, c.fur);
    part(5.5, -31.5, 3.5, 3.7, c.fur);
    Paint::ellipse(cr, 5.5, -31.2, 1.8, 2);
    Paint::color(cr, c.earInner);
    cairo_fill(cr);
    cairo_move_to(cr, 12, -27);
    cairo_curve_to(cr, 17, -26.5, 21, -24.5, 22, -22);
    cairo_curve_to(cr, 21, -19, 16, -17.5, 11.5, -18);
    cairo_close_path(cr);
    Paint::color(cr, c.belly);
    Paint::fillStroke(cr, c.rim, 1.6);
    part(21.3, -22.6, 2.0, 1.8, c.nose, 0, 1.0);
    eye(11.8, -25.8, 2.8, 3.3);
    mouth(16.5, -19.4, 4.0);
    Paint::ellipse(cr, 8.5, -20, 2.3, 1.4);
    Paint::color(cr, 0xff8080, 0.45);
    cairo_fill(cr);
  }

  void frontOrBack(bool front) {
    const double armAngle = p.arms * 2.4;
    const double scrabble = std::sin(p.armSwing * kTau) * 0.45 * (p.arms > 0 ? 1 : 0);
    // Seen from the front the tail goes first, behind everything; from the back it is painted
    // last, over the body.
    if (front) tail(7, -8, 17, -23, 10);
    // feet
    if (p.sitting) {
      part(-8, -3, 8, 3.4, c.furDark, 0.15);
      part(8, -3, 8, 3.4, c.furDark, -0.15);
    } else {
      part(-6, -2.6 - legLift(0.0) * 1.3, 5, 3, c.furDark);
      part(6, -2.6 - legLift(0.5) * 1.3, 5, 3, c.furDark);
    }
    // arms behind the body when raised
    auto arm = [&](int side, double swing) {
      const double a = side * (armAngle + swing);
      const double len = 9;
      const double sx = side * 8.5, sy = -17;
      // The angle is measured from straight down and carries the sign of the side, so sin(a)
      // already points outwards and side * side is just 1. With arms = 1 and no swing the angle is
      // 2.4, which puts the right hand near (14.6, -23.6), above the shoulder.
      const double ex = sx + std::sin(a) * len * side * side, ey = sy + std::cos(a) * len;
      cairo_move_to(cr, sx, sy);
      cairo_line_to(cr, ex, ey);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      Paint::color(cr, c.rim);
      cairo_set_line_width(cr, 7.5);
      cairo_stroke_preserve(cr);
      Paint::color(cr, c.fur);
      cairo_set_line_width(cr, 4.6);
      cairo_stroke(cr);
      part(ex, ey, 3.1, 2.8, front ? c.belly : c.fur);
    };
    const double walkSwing = p.walk < 0 ? 0 : std::sin(p.walk * kTau) * 0.35;
    // Above 0.5 the arms go under the body and head; at or below it they are painted over the
    // body.
    if (p.arms > 0.5) {
      arm(-1, scrabble + walkSwing);
      arm(1, -scrabble - walkSwing);
    }
    part(0, -13.5, 10.8, 9.8, c.fur);
    if (front) {
      cairo_save(cr);
      Paint::ellipse(cr, 0, -13.5, 10.8, 9.8);
      cairo_clip(cr);
      Paint::ellipse(cr, 0, -11.5, 6.5, 7.5);
      Paint::color(cr, c.belly);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    if (p.arms <= 0.5) {
      arm(-1, scrabble + walkSwing);
      arm(1, -scrabble - walkSwing);
    }
    // head
    part(-10, -39, 4.3, 4.5, c.fur);
    part(10, -39, 4.3, 4.5, c.fur);
    if (front) {
      for (int s = -1; s <= 1; s += 2) {
        Paint::ellipse(cr, s * 10, -38.6, 2.2, 2.4);
        Paint::color(cr, c.earInner);
        cairo_fill(cr);
      }
    }
    part(0, -28.5, 12.6, 11.6, c.fur);
    if (front) {
      part(0, -23, 6, 4.4, c.belly);
      part(0, -25.3, 2.5, 1.8, c.nose, 0, 1.0);
      eye(-4.9, -30.2, 3.3, 3.9);
      eye(4.9, -30.2, 3.3, 3.9);
      mouth(0, -21.5, 4.2);
      for (int s = -1; s <= 1; s += 2) {
        Paint::ellipse(cr, s * 8.3, -24, 2.4, 1.5);
        Paint::color(cr, 0xff8080, 0.45);
        cairo_fill(cr);
      }
    } else {
      Paint::ellipse(cr, 0, -31, 7, 5);
      Paint::color(cr, c.furDark, 0.6);
      cairo_fill(cr);
      tail(0, -6, -13, -19, -10);
    }
  }
};

}  // namespace

WeaselColors WeaselColors::hero() {
  // The values follow the field order in WeaselColors, from fur to pupil, so reordering the fields
  // would silently swap colours.
  return {0xe89038, 0xb0601c, 0xfff2d8, 0x3a1a06, 0x4a2020, 0xf4a0a0, 0xffffff, 0x1a1010};
}

WeaselColors WeaselColors::darker() {
  return {0x3c3648, 0x1e1a26, 0x6a607a, 0x050408, 0x1a1018, 0x8a4a6a, 0xff3a20, 0x3a0000};
}

void Weasel::draw(cairo_t *cr, const WeaselPose &pose, const WeaselColors &colors) {
  cairo_save(cr);
  cairo_translate(cr, 24, 46 + pose.bob);
  // Cairo applies the latest transform to the points first: lean, then squash and scale, then
  // mirror, then the move into the frame. Mirroring therefore turns the lean around too, and
  // squashing keeps y = 0 on the ground.
  if (pose.mirror) cairo_scale(cr, -1, 1);
  cairo_scale(cr, pose.scale * pose.squashX, pose.scale * pose.squashY);
  cairo_rotate(cr, pose.lean);
  WeaselColors c = colors;
  if (pose.glow > 0) {
    c.fur = Paint::mix(c.fur, 0xff2010, pose.glow);
    c.furDark = Paint::mix(c.furDark, 0xa00800, pose.glow);
    c.belly = Paint::mix(c.belly, 0xffa090, pose.glow);
  }
  Painter painter{cr, pose, c};
  if (pose.view == WeaselPose::View::side) painter.side();
  else painter.frontOrBack(pose.view == WeaselPose::View::front);
  cairo_restore(cr);
}

/*
 * Draws the animation sheets of the six monsters with cairo, cell by cell. paint walks the four
 * facings and the 16 frames, moves the origin to the cell, clips to it and calls one drawing
 * function per kind. Those functions keep no state between calls: a pose follows from facing and f
 * alone. Their sine phases make whole turns over the 16 frames, so the last frame leads back into
 * the first. Parts are painted back to front, so the order of calls inside a function decides what
 * covers what.
 */
#include "MonsterSheets.h"

#include <cmath>

#include "Canvas.h"
#include "Paint.h"
#include "Weasel.h"

namespace {

constexpr double kTau = 2 * M_PI;
// The values double as row numbers of the sheet. With both side views first, facing <= left is the
// test for a side view throughout, so renumbering would break those tests as well as the rows.
enum Facing { right = 0, left = 1, down = 2, up = 3 };

// Consumes the path and leaves the source set to rim, so a caller has to choose its own colour
// before the next fill.
void blob(cairo_t *cr, double x, double y, double rx, double ry, uint32_t fill, uint32_t rim,
          double width = 1.6) {
  Paint::ellipse(cr, x, y, rx, ry);
  Paint::color(cr, fill);
  Paint::fillStroke(cr, rim, width);
}

// lookX and lookY shift the pupil by a share of the radius. At full look the shift is 0.4 r and
// the pupil is 0.5 r wide on each side, so it reaches 0.9 r and stays inside the white: for r =
// 3.4 that is 3.06.
void eye(cairo_t *cr, double x, double y, double r, double lookX, double lookY, uint32_t white,
         uint32_t pupil, double lid = 0) {
  blob(cr, x, y, r, r * 1.1, white, 0x101010, 1.1);
  Paint::ellipse(cr, x + lookX * r * 0.4, y + lookY * r * 0.4, r * 0.5, r * 0.55);
  Paint::color(cr, pupil);
  cairo_fill(cr);
  if (lid > 0) {
    cairo_save(cr);
    Paint::ellipse(cr, x, y, r, r * 1.1);
    cairo_clip(cr);
    cairo_rectangle(cr, x - r, y - r * 1.2, 2 * r, r * 2.2 * lid);
    Paint::color(cr, 0x000000, 0.0);
    cairo_restore(cr);
  }
}

// Side views are drawn facing right; facing left mirrors them.
void mirrorFor(cairo_t *cr, int facing) {
  // The two calls together send x to 48 - x, so a point at 28 lands on 20 and the picture stays
  // within its cell. The flip remains in the matrix, so callers wrap it in cairo_save and
  // cairo_restore.
  if (facing == left) {
    cairo_translate(cr, 48, 0);
    cairo_scale(cr, -1, 1);
  }
}

void sly(cairo_t *cr, int facing, int f) {
  // t * 2 * kTau makes two full turns over the 16 frames, so frame 8 repeats the phase of frame 0.
  const double t = f / 16.0, s = std::sin(t * 2 * kTau);
  const uint32_t body = 0x58d048, dark = 0x1a5a14, light = 0xc8ff90;
  // The shadow is drawn before the flip and the squash. It is symmetric about x = 24, so it needs
  // no mirroring, and it stays still while the body moves.
  Paint::ellipse(cr, 24, 45, 16, 3);
  Paint::color(cr, 0x000000, 0.3);
  cairo_fill(cr);
  cairo_save(cr);
  mirrorFor(cr, facing);
  const double lean = facing <= left ? 3 : 0;
  // Width and height change in opposite directions, so the slime seems to keep its volume. At f =
  // 2, s is 1 and w = 18.36, h = 15.64; at f = 6 the two values swap. The base stays at y = 45 and
  // only the top and sides move.
  const double w = 17 * (1 + 0.08 * s), h = 17 * (1 - 0.08 * s);
  cairo_move_to(cr, 24 - w, 45);
  cairo_curve_to(cr, 24 - w - 1, 45 - h * 1.3, 24 + lean - w * 0.4, 45 - h * 2.1, 24 + lean, 45 - h * 2.05);
  cairo_curve_to(cr, 24 + lean + w * 0.5, 45 - h * 2.1, 24 + w + 1, 45 - h * 1.3, 24 + w, 45);
  cairo_close_path(cr);
  Paint::radial(cr, 18, 22, 2, 26, light, body);
  Paint::fillStroke(cr, dark, 2.0);
  // drips along the bottom
  for (int i = 0; i < 3; ++i) {
    // Each drip grows from 1.5 to 2.9 over eight frames and then snaps back. The offset i * 3
    // keeps the three out of step, and as 16 is a multiple of 8 the strip still closes.
    Paint::ellipse(cr, 14 + i * 10, 45, 3, 1.5 + ((f + i * 3) % 8) * 0.2);
    Paint::color(cr, body);
    cairo_fill(cr);
  }
  Paint::ellipse(cr, 17, 20, 4, 2.5);
  Paint::color(cr, 0xffffff, 0.6);
  cairo_fill(cr);
  // Tied to h, so the face rides up and down with the squash of the body.
  const double ey = 45 - h * 1.25;
  if (facing == up) {
    Paint::ellipse(cr, 24, ey, 6, 3);
    Paint::color(cr, dark, 0.35);
    cairo_fill(cr);
  } else {
    const double ex = facing == down ? 24 : 28;
    const double look = facing == down ? 0 : 1;
    // half-shut, sly eyes and a smirk
    for (int side = -1; side <= 1; side += 2) {
      const double x = ex + side * 6;
      blob(cr, x, ey, 4.4, 4.4, 0xffffff, 0x103010, 1.1);
      Paint::ellipse(cr, x + look * 1.5, ey + 1, 2.2, 2.4);
      Paint::color(cr, 0x301040);
      cairo_fill(cr);
      // The lid is a patch in the body colour laid over the top of the eye. Its lower edge slopes
      // with side: for the left eye it runs from ey - 3.0 to ey - 1.4, for the right eye the other
      // way, so both lids drop towards the middle. It reaches up to ey - 6 to hide the rim of the
      // eye too.
      cairo_move_to(cr, x - 5, ey - 2.2 + side * 0.8);
      cairo_line_to(cr, x + 5, ey - 2.2 - side * 0.8);
      cairo_line_to(cr, x + 5, ey - 6);
      cairo_line_to(cr, x - 5, ey - 6);
      cairo_close_path(cr);
      Paint::color(cr, body);
      cairo_fill(cr);
      // The fill above consumed the path, so the lower edge is laid again to be stroked as the lid
      // line.
      cairo_move_to(cr, x - 5, ey - 2.2 + side * 0.8);
      cairo_line_to(cr, x + 5, ey - 2.2 - side * 0.8);
      Paint::color(cr, dark);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
    }
    cairo_move_to(cr, ex - 6, ey + 9);
    cairo_curve_to(cr, ex - 2, ey + 12, ex + 4, ey + 11, ex + 8, ey + 6);
    Paint::color(cr, dark);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void walker(cairo_t *cr, int facing, int f) {
  const double t = f / 16.0, step = std::sin(t * 2 * kTau);
  const uint32_t shell = 0xc05a28, shellDark = 0x5a2008, metal = 0x9aa8b8, metalDark = 0x3a4450;
  Paint::ellipse(cr, 24, 45, 15, 3);
  Paint::color(cr, 0x000000, 0.3);
  cairo_fill(cr);
  cairo_save(cr);
  mirrorFor(cr, facing);
  // The absolute value lifts the body on both halves of a stride, so it rises four times in 16
  // frames. Negative is up, as y grows downwards.
  const double bob = -std::abs(step) * 1.5;
  if (facing <= left) {
    for (int leg = 0; leg < 2; ++leg) {
      // The legs swing in opposite phase, 4 units each way. The leg follows bob but the foot below
      // stays at y = 41; the leg ends between 41.5 and 43, so the two overlap at every height and
      // no gap opens.
      const double sw = (leg ? step : -step) * 4;
      cairo_rectangle(cr, 17 + leg * 10 + sw, 34 + bob, 5, 9);
      Paint::color(cr, leg ? metal : metalDark);
      Paint::fillStroke(cr, 0x101418, 1.2);
      Paint::roundedRect(cr, 15.5 + leg * 10 + sw, 41, 9, 4, 1.5);
      Paint::color(cr, 0x2a2a30);
      cairo_fill(cr);
    }
    Paint::ellipse(cr, 22, 27 + bob, 15, 11);
    Paint::radial(cr, 17, 21 + bob, 1, 18, Paint::lighter(shell, 0.3), shell);
    Paint::fillStroke(cr, shellDark, 2.0);
    for (int i = 0; i < 3; ++i) {
      Paint::ellipse(cr, 13 + i * 8, 24 + bob, 2, 2);
      Paint::color(cr, 0xffd060);
      cairo_fill(cr);
    }
    // helmeted head with a glowing visor slit
    Paint::roundedRect(cr, 28, 11 + bob, 16, 17, 6);
    // The gradient spans exactly the helmet's width, from 28 to 44. It is horizontal, so bob does
    // not matter to it.
    Paint::linear(cr, 28, 0, 44, 0, Paint::lighter(metal, 0.3), metalDark);
    Paint::fillStroke(cr, 0x101418, 1.6);
    cairo_rectangle(cr, 33, 17 + bob, 11, 3.5);
    Paint::color(cr, 0xff3020);
    cairo_fill(cr);
    cairo_move_to(cr, 34, 11 + bob);
    cairo_line_to(cr, 31, 5 + bob);
    Paint::color(cr, 0xd02020);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  } else {
    for (int leg = -1; leg <= 1; leg += 2) {
      // Clamping at zero lifts one foot at a time: at f = 2 step is 1, so the right leg rises by 3
      // and the left stays down. The upper ends are hidden by the shell painted afterwards.
      const double lift = std::max(0.0, leg * step) * 3;
      cairo_rectangle(cr, 24 + leg * 7 - 2.5, 34 - lift, 5, 9);
      Paint::color(cr, metal);
      Paint::fillStroke(cr, 0x101418, 1.2);
      Paint::roundedRect(cr, 24 + leg * 7 - 4.5, 41 - lift, 9, 4, 1.5);
      Paint::color(cr, 0x2a2a30);
      cairo_fill(cr);
    }
    Paint::ellipse(cr, 24, 28 + bob, 16, 11);
    Paint::radial(cr, 19, 22 + bob, 1, 18, Paint::lighter(shell, 0.3), shell);
    Paint::fillStroke(cr, shellDark, 2.0);
    if (facing == up) {
      cairo_move_to(cr, 24, 17 + bob);
      cairo_line_to(cr, 24, 39 + bob);
      Paint::color(cr, shellDark);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    Paint::roundedRect(cr, 15, 6 + bob, 18, 17, 7);
    Paint::linear(cr, 15, 0, 33, 0, Paint::lighter(metal, 0.3), metalDark);
    Paint::fillStroke(cr, 0x101418, 1.6);
    if (facing == down) {
      cairo_rectangle(cr, 17, 12 + bob, 14, 4);
      Paint::color(cr, 0x200808);
      cairo_fill(cr);
      Paint::ellipse(cr, 20.5, 14 + bob, 2, 1.6);
      Paint::ellipse(cr, 27.5, 14 + bob, 2, 1.6);
      Paint::color(cr, 0xff3020);
      cairo_fill(cr);
    }
    cairo_move_to(cr, 24, 6 + bob);
    cairo_line_to(cr, 24, 1 + bob);
    Paint::color(cr, 0xd02020);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The wing is built along the positive x axis from its root at (x, y) and then turned. With y
// pointing down, a negative angle raises it, and -M_PI / 2 points it straight up.
void wing(cairo_t *cr, double x, double y, double len, double angle, uint32_t fill, uint32_t rim) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, -3);
  cairo_curve_to(cr, len * 0.4, -8, len * 0.9, -6, len, 0);
  cairo_curve_to(cr, len * 0.8, 2, len * 0.7, 5, len * 0.55, 3);
  cairo_curve_to(cr, len * 0.45, 6, len * 0.3, 6, 0, 3);
  cairo_close_path(cr);
  Paint::color(cr, fill);
  Paint::fillStroke(cr, rim, 1.4);
  cairo_restore(cr);
}

void bird(cairo_t *cr, int facing, int f) {
  const double t = f / 16.0, flap = std::sin(t * 2 * kTau);
  const uint32_t body = 0x38a8e8, dark = 0x0a3a6a, belly = 0xfff4c0, beak = 0xffa020;
  cairo_save(cr);
  mirrorFor(cr, facing);
  const double bob = flap * 2;
  if (facing <= left) {
    // The far wing goes first and in a darker shade, so that the body covers its root; the near
    // wing is the last part drawn and lies over the body. Its angle swings from almost straight
    // back at flap = -1 to slightly forward of upright at flap = 1.
    wing(cr, 20, 22 + bob, 18, -M_PI / 2 - 0.6 + flap * 0.9, Paint::darker(body, 0.2), dark);
    cairo_move_to(cr, 10, 26 + bob);
    cairo_line_to(cr, 2, 22 + bob);
    cairo_line_to(cr, 4, 30 + bob);
    cairo_close_path(cr);
    Paint::color(cr, dark);
    cairo_fill(cr);
    blob(cr, 22, 27 + bob, 13, 10, body, dark, 1.8);
    Paint::ellipse(cr, 25, 31 + bob, 8, 5);
    Paint::color(cr, belly);
    cairo_fill(cr);
    cairo_move_to(cr, 33, 24 + bob);
    cairo_line_to(cr, 42, 27 + bob);
    cairo_line_to(cr, 33, 30 + bob);
    cairo_close_path(cr);
    Paint::color(cr, beak);
    Paint::fillStroke(cr, 0x5a2a00, 1.2);
    eye(cr, 29, 23 + bob, 3.4, 1, 0, 0xffffff, 0x101010);
    wing(cr, 19, 24 + bob, 17, -M_PI / 2 - 0.3 + flap * 1.0, body, dark);
  } else {
    for (int s = -1; s <= 1; s += 2) {
      cairo_save(cr);
      cairo_translate(cr, 24, 24 + bob);
      // Scaling x by -1 or 1 lets one wing outline serve both sides, which keeps them symmetric.
      // At flap = 1 the angle is -1.0, wings raised, while bob moves the body down by 2.
      cairo_scale(cr, s, 1);
      wing(cr, 6, -2, 18, -0.3 - flap * 0.7, body, dark);
      cairo_restore(cr);
    }
    blob(cr, 24, 26 + bob, 11, 11, body, dark, 1.8);
    if (facing == down) {
      Paint::ellipse(cr, 24, 30 + bob, 7, 6);
      Paint::color(cr, belly);
      cairo_fill(cr);
      eye(cr, 20, 22 + bob, 3, 0, 0.4, 0xffffff, 0x101010);
      eye(cr, 28, 22 + bob, 3, 0, 0.4, 0xffffff, 0x101010);
      cairo_move_to(cr, 21, 26 + bob);
      cairo_line_to(cr, 27, 26 + bob);
      cairo_line_to(cr, 24, 31 + bob);
      cairo_close_path(cr);
      Paint::color(cr, beak);
      Paint::fillStroke(cr, 0x5a2a00, 1.0);
    } else {
      // The tail outline is left open here, since cairo_fill closes it implicitly.
      cairo_move_to(cr, 20, 35 + bob);
      cairo_line_to(cr, 24, 44 + bob);
      cairo_line_to(cr, 28, 35 + bob);
      Paint::color(cr, dark);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void bat(cairo_t *cr, int facing, int f) {
  const double t = f / 16.0, flap = std::sin(t * 2 * kTau);
  const uint32_t body = 0x6a3a8a, dark = 0x1a0828, membrane = 0x9a5ab8;
  const double bob = -flap * 2.5;
  cairo_save(cr);
  mirrorFor(cr, facing);
  // Shifts the bat 3 units towards the side it faces; the mirroring turns the shift round for the
  // left row.
  const double turn = facing <= left ? 3 : 0;
  for (int s = -1; s <= 1; s += 2) {
    // In side views the trailing wing is foreshortened to 0.85 * 0.8 = 0.68, so its tip reaches
    // about 15 units from the root instead of 22.
    const double span = (s > 0 ? 1.0 : 0.85) * (facing <= left && s < 0 ? 0.8 : 1.0);
    cairo_save(cr);
    cairo_translate(cr, 24 + turn, 22 + bob);
    cairo_scale(cr, s * span, 1);
    // Lift is applied in full at the wing tip, at 0.6 on the way back and not at all near the
    // body, so the wing bends as it beats instead of moving as a plate.
    const double lift = flap * 9;
    cairo_move_to(cr, 3, -3);
    cairo_curve_to(cr, 10, -10 - lift, 18, -12 - lift, 22, -6 - lift);
    cairo_curve_to(cr, 19, -2 - lift * 0.6, 19, 1, 16, 3);
    cairo_curve_to(cr, 13, 1, 11, 3, 9, 6);
    cairo_curve_to(cr, 7, 3, 5, 4, 3, 5);
    cairo_close_path(cr);
    Paint::color(cr, membrane);
    Paint::fillStroke(cr, dark, 1.5);
    cairo_restore(cr);
  }
  blob(cr, 24 + turn, 24 + bob, 8, 9, body, dark, 1.8);
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, 24 + turn + s * 3, 17 + bob);
    cairo_line_to(cr, 24 + turn + s * 7, 9 + bob);
    cairo_line_to(cr, 24 + turn + s * 7.5, 18 + bob);
    cairo_close_path(cr);
    Paint::color(cr, body);
    Paint::fillStroke(cr, dark, 1.3);
  }
  if (facing != up) {
    const double look = facing <= left ? 1 : 0;
    for (int s = -1; s <= 1; s += 2) {
      Paint::ellipse(cr, 24 + turn + s * 3.4 + look, 21.5 + bob, 2.3, 2.0);
      Paint::color(cr, 0xffe040);
      cairo_fill(cr);
      Paint::ellipse(cr, 24 + turn + s * 3.4 + look * 1.6, 21.5 + bob, 0.9, 1.4);
      Paint::color(cr, 0x200000);
      cairo_fill(cr);
    }
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, 24 + turn + s * 1.6 + look, 26.5 + bob);
      cairo_line_to(cr, 24 + turn + s * 2.6 + look, 29.5 + bob);
      cairo_line_to(cr, 24 + turn + s * 3.4 + look, 26.5 + bob);
      Paint::color(cr, 0xffffff);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void darker(cairo_t *cr, int facing, int f) {
  WeaselPose p;
  // Both side rows use the same view and differ only in p.mirror, so mirrorFor is not called here.
  p.view = facing <= left ? WeaselPose::View::side : facing == down ? WeaselPose::View::front
                                                                     : WeaselPose::View::back;
  p.mirror = facing == left;
  p.walk = f / 16.0 * 2;
  // Uses the same two turns as walk, and the absolute value gives a rise on each half turn: 0 at f
  // = 0 and -1.6 at f = 2.
  p.bob = -std::abs(std::sin(f / 16.0 * 2 * kTau)) * 1.6;
  p.tail = f / 16.0;
  p.arms = facing == up ? 1 : 0.6;
  p.armSwing = f / 16.0 * 4;
  p.mouth = 2;
  p.lookX = facing <= left ? 0.6 : 0;
  p.lookY = facing == down ? 0.3 : 0;
  Weasel::draw(cr, p, WeaselColors::darker());
}

void rat(cairo_t *cr, int facing, int f) {
  const double t = f / 16.0, run = std::sin(t * 2 * kTau);
  const uint32_t fur = 0x8a8290, dark = 0x2a2430, light = 0xc8c0cc, pink = 0xf0a0b0;
  Paint::ellipse(cr, 24, 45, 15, 2.6);
  Paint::color(cr, 0x000000, 0.3);
  cairo_fill(cr);
  cairo_save(cr);
  mirrorFor(cr, facing);
  if (facing <= left) {
    const double bob = -std::abs(run) * 2;
    // The tail is stroked before the body, which hides its base. Stroking one path twice, 4 wide
    // in dark and then 2 wide in pink, leaves a dark rim of 1 on each side; cairo_stroke_preserve
    // keeps the path for the second pass.
    cairo_move_to(cr, 9, 34 + bob);
    cairo_curve_to(cr, 0, 36, 2, 24 + run * 4, 6, 20 + run * 5);
    Paint::color(cr, dark);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    Paint::color(cr, pink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int leg = 0; leg < 2; ++leg) {
      const double sw = (leg ? run : -run) * 5;
      // The feet ignore bob, so they stay on the ground while the body bounces above them.
      blob(cr, 16 + leg * 14 + sw, 42, 3.5, 2.5, pink, dark, 1.2);
    }
    cairo_move_to(cr, 8, 38 + bob);
    cairo_curve_to(cr, 6, 24 + bob, 22, 20 + bob, 32, 26 + bob);
    cairo_curve_to(cr, 38, 28 + bob, 45, 33 + bob, 45, 36 + bob);
    cairo_curve_to(cr, 40, 40 + bob, 20, 42 + bob, 8, 38 + bob);
    cairo_close_path(cr);
    Paint::radial(cr, 20, 27 + bob, 2, 22, light, fur);
    Paint::fillStroke(cr, dark, 1.8);
    blob(cr, 30, 22 + bob, 5, 5.5, fur, dark, 1.5);
    Paint::ellipse(cr, 30, 22 + bob, 2.6, 3);
    Paint::color(cr, pink);
    cairo_fill(cr);
    blob(cr, 45, 35.5 + bob, 2, 1.8, 0x201018, dark, 0.8);
    eye(cr, 37, 29 + bob, 2.6, 1, 0, 0xff4040, 0x200000);
    for (int i = -1; i <= 1; ++i) {
      // Each cairo_move_to starts a new subpath, so the three whiskers collect in one path and the
      // single stroke after the loop draws them all.
      cairo_move_to(cr, 42, 36 + bob);
      cairo_line_to(cr, 48, 35 + bob + i * 2.5);
    }
    Paint::color(cr, 0x201018);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  } else {
    const double bob = -std::abs(run) * 1.5;
    if (facing == down) {
      cairo_move_to(cr, 24, 40);
      cairo_curve_to(cr, 40, 44, 42, 30 + run * 3, 38, 24);
    } else {
      cairo_move_to(cr, 24, 38);
      cairo_curve_to(cr, 26, 46, 34 + run * 4, 46, 38 + run * 5, 40);
    }
    Paint::color(cr, dark);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    Paint::color(cr, pink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int s = -1; s <= 1; s += 2) blob(cr, 24 + s * 7, 43 - std::max(0.0, s * run) * 3, 3.2, 2.4, pink, dark, 1.1);
    blob(cr, 24, 31 + bob, 11, 11, fur, dark, 1.8);
    // The ears come after the body and before the head, so the head overlaps their inner edges.
    for (int s = -1; s <= 1; s += 2) {
      blob(cr, 24 + s * 9, 16 + bob, 5.5, 5.5, fur, dark, 1.5);
      Paint::ellipse(cr, 24 + s * 9, 16 + bob, 3, 3);
      Paint::color(cr, pink);
      cairo_fill(cr);
    }
    blob(cr, 24, 22 + bob, 9, 8, fur, dark, 1.6);
    if (facing == down) {
      blob(cr, 24, 28 + bob, 4.5, 3.8, light, dark, 1.2);
      blob(cr, 24, 27 + bob, 1.8, 1.4, 0x201018, dark, 0.6);
      eye(cr, 20.5, 20.5 + bob, 2.4, 0, 0.3, 0xff4040, 0x200000);
      eye(cr, 27.5, 20.5 + bob, 2.4, 0, 0.3, 0xff4040, 0x200000);
      cairo_rectangle(cr, 22.5, 30.5 + bob, 1.6, 2.2);
      cairo_rectangle(cr, 24.2, 30.5 + bob, 1.6, 2.2);
      Paint::color(cr, 0xffffff);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

}  // namespace

std::string MonsterSheets::fileName(Kind kind) {
  switch (kind) {
  case Kind::sly: return "perso/slymon.bmp";
  case Kind::walker: return "perso/guarder.bmp";
  case Kind::bird: return "perso/flyber.bmp";
  case Kind::bat: return "perso/bat.bmp";
  case Kind::darker: return "perso/vorbleynoir.bmp";
  // The rat leaves the switch for the final return, which gives the function a result on every
  // path. A new Kind needs its own case, or it would get the rat's file name.
  case Kind::rat: break;
  }
  return "perso/rat.bmp";
}

// Kind must have a case here too, or its cells stay unpainted. The drawing functions use literal
// coordinates for a 48 unit cell, so changing kFrame alone would not resize the figures.
Image MonsterSheets::paint(Kind kind) {
  Canvas sheet(kWidth, kHeight);
  cairo_t *cr = sheet.cr();
  for (int facing = 0; facing < 4; ++facing)
    for (int f = 0; f < kFrames; ++f) {
      cairo_save(cr);
      // Frames run across and facings run down: frame 3 facing down has its origin at (144, 96).
      cairo_translate(cr, static_cast<double>(f * kFrame), static_cast<double>(facing * kFrame));
      cairo_rectangle(cr, 0, 0, kFrame, kFrame);
      // Keeps parts that reach the cell's edge, such as wings and whiskers, from spilling into the
      // neighbouring frame. The restore after the switch drops both clip and offset; without it
      // the offsets would add up.
      cairo_clip(cr);
      switch (kind) {
      case Kind::sly: sly(cr, facing, f); break;
      case Kind::walker: walker(cr, facing, f); break;
      case Kind::bird: bird(cr, facing, f); break;
      case Kind::bat: bat(cr, facing, f); break;
      case Kind::darker: darker(cr, facing, f); break;
      case Kind::rat: rat(cr, facing, f); break;
      }
      cairo_restore(cr);
    }
  return sheet.keyed();
}

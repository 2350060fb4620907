/*
 * Paints the hero's sheet frame by frame. paint() moves the origin to a frame's corner and clips
 * to it, then hands over to drawRow(), flyingLife() or shield(), which draw in frame coordinates
 * from 0 to 48. drawRow() fills in a WeaselPose from the row and frame number and lets
 * Weasel::draw() render it, adding earth, sweat or signs before or after, depending on whether
 * they belong behind or in front of him. Nothing is kept from one frame to the next, so a looping
 * movement must make whole turns in its row's frames.
 */
#include "HeroSheet.h"

#include <cmath>
#include <functional>

#include "Canvas.h"
#include "Paint.h"
#include "Weasel.h"

namespace {

constexpr double kTau = 2 * M_PI;
using View = WeaselPose::View;

// Five clods fly out from (x, y) along the direction, a fifth of a flight apart. frame / 16.0 * 2
// makes two flights in 16 frames, so the loop closes: clod 1 in frame 4 is at 0.5 + 0.2 = 0.7 of
// its way.
void dirt(cairo_t *cr, int frame, double x, double y, double dirX, double dirY, uint32_t seed) {
  for (int i = 0; i < 5; ++i) {
    const double t = std::fmod(frame / 16.0 * 2 + i / 5.0, 1.0);
    const double spread = (Paint::random01(i, 1, seed) - 0.5) * 1.4;
    const double px = x + (dirX + spread * std::abs(dirY)) * t * 16;
    // A sideways throw gets an arc: the extra term lifts the clod by 1.6 pixels at t 0.4 and
    // leaves it 2 pixels lower at t 1.
    const double py = y + (dirY + spread * std::abs(dirX)) * t * 16 + (dirX != 0 ? t * t * 10 - t * 8 : 0);
    const double r = 2.4 * (1 - t) + 0.8;
    Paint::ellipse(cr, px, py, r, r * 0.85);
    Paint::color(cr, i % 2 ? 0x8a5a2a : 0x5a3a1a);
    Paint::fillStroke(cr, 0x2a1808, 0.8);
  }
}

void sweat(cairo_t *cr, double x, double y) {
  cairo_move_to(cr, x, y - 4);
  cairo_curve_to(cr, x + 3, y, x + 2.5, y + 3, x, y + 3);
  cairo_curve_to(cr, x - 2.5, y + 3, x - 3, y, x, y - 4);
  Paint::color(cr, 0x9ad8ff);
  Paint::fillStroke(cr, 0x20507a, 1.0);
}

void strain(cairo_t *cr, double x, double y, int frame) {
  for (int i = 0; i < 3; ++i) {
    const double a = -0.6 + i * 0.6;
    const double r0 = 3 + (frame % 4) * 0.6;
    cairo_move_to(cr, x + r0 * std::cos(a), y + r0 * std::sin(a));
    cairo_line_to(cr, x + (r0 + 4) * std::cos(a), y + (r0 + 4) * std::sin(a));
  }
  Paint::color(cr, 0xffffff);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

// Base pose for the walking rows and a start for the digging, pushing and door rows, which
// override fields afterwards. bob reaches -1.6 in frame 2 and is back at 0 in frame 4, in time
// with walk, so both must keep the same factor.
WeaselPose walking(View view, bool mirror, int f) {
  WeaselPose p;
  p.view = view;
  p.mirror = mirror;
  p.walk = f / 16.0 * 2;  // two steps a cycle of 16 frames
  p.bob = -std::abs(std::sin(f / 16.0 * 2 * kTau)) * 1.6;
  p.tail = f / 16.0;
  p.lookX = view == View::side ? 0.6 : 0;
  p.lookY = view == View::front ? 0.4 : 0;
  return p;
}

void drawRow(cairo_t *cr, int row, int f) {
  const WeaselColors hero = WeaselColors::hero();
  WeaselPose p;
  const double t = f / 16.0;
  switch (row) {
  case 0:
  case 1: {  // digging sideways: paws scrabbling, earth flying behind
    p = walking(View::side, row == 0, f);
    p.arms = 1;
    p.armSwing = t * 4;
    p.lean = 0.18;
    p.eyes = 2;
    p.mouth = 2;
    // the earth flies out behind, so it is drawn first
    cairo_save(cr);
    // p.mirror belongs to the pose and does not reach the extras, so the context is flipped for
    // them: x becomes 48 - x, and earth thrown from 14 starts at 34.
    if (row == 0) { cairo_translate(cr, 48, 0); cairo_scale(cr, -1, 1); }
    dirt(cr, f, 14, 36, -1, -0.4, 11);
    cairo_restore(cr);
    Weasel::draw(cr, p, hero);
    return;
  }
  case 2: {
    p = walking(View::front, false, f);
    p.arms = 0.35 + 0.25 * std::sin(t * 4 * kTau);
    p.armSwing = t * 4;
    p.eyes = 2;
    p.lookY = 1;
    p.mouth = 2;
    Weasel::draw(cr, p, hero);
    dirt(cr, f, 14, 40, -0.8, -0.9, 12);
    dirt(cr, f + 8, 34, 40, 0.8, -0.9, 13);
    return;
  }
  case 3: {
    p = walking(View::back, false, f);
    p.arms = 1;
    p.armSwing = t * 4;
    Weasel::draw(cr, p, hero);
    dirt(cr, f, 18, 8, -0.4, 1, 14);
    dirt(cr, f + 8, 30, 8, 0.4, 1, 15);
    return;
  }
  case 4:
  case 5: {  // pushing: leaning in, slow heavy steps, effort on the face
    p = walking(View::side, row == 4, f);
    // One walk cycle in 16 frames instead of the two from walking(). bob is computed again below
    // at the same halved speed to stay in step.
    p.walk = t;
    p.stride = 4;
    p.lean = 0.32;
    p.arms = 0.85;
    p.armSwing = 0.1;
    p.eyes = 1;
    p.mouth = 2;
    p.bob = -std::abs(std::sin(t * kTau)) * 1.0;
    Weasel::draw(cr, p, hero);
    cairo_save(cr);
    if (row == 4) { cairo_translate(cr, 48, 0); cairo_scale(cr, -1, 1); }
    strain(cr, 14, 14, f);
    if (f % 8 < 5) sweat(cr, 24, 12);
    cairo_restore(cr);
    return;
  }
  case 6: {  // standing: breathing, a blink, the tail swaying
    p.view = View::front;
    p.bob = std::sin(t * kTau) * 0.7;
    p.squashY = 1 + std::sin(t * kTau) * 0.02;
    p.tail = t;
    p.eyes = (f == 11 || f == 12) ? 1 : 0;
    Weasel::draw(cr, p, hero);
    return;
  }
  case 7: {  // bored: looks around, then a big yawn
    p.view = View::front;
    p.tail = t * 2;
    if (f < 4) p.lookX = -1;
    else if (f < 8) p.lookX = 1;
    else {
      p.eyes = 1;
      p.mouth = 3;
      p.squashY = 1.04;
    }
    p.bob = f >= 8 ? -1 : 0;
    Weasel::draw(cr, p, hero);
    if (f >= 8) {
      Paint::font(cr, 9 + (f - 8) * 0.5, true);
      Paint::text(cr, "z", 38, 14 - (f - 8) * 0.8, 0xffffff);
    }
    return;
  }
  case 8: {  // into the door: walks away, smaller and darker
    p = walking(View::back, false, f);
    // This row runs one way and does not loop: by frame 15, t is 0.9375, the scale about 0.48 and
    // the darkening 0.75.
    p.scale = 1.0 - t * 0.55;
    p.bob = -t * 14;
    WeaselColors fading = hero;
    const double dark = t * 0.8;
    fading.fur = Paint::darker(hero.fur, dark);
    fading.furDark = Paint::darker(hero.furDark, dark);
    fading.belly = Paint::darker(hero.belly, dark);
    Weasel::draw(cr, p, fading);
    return;
  }
  case 9: {  // a block rests overhead: looking up, worried
    p.view = View::front;
    p.arms = 1;
    p.armSwing = t * 2;
    p.lookY = -1;
    p.eyes = 3;
    p.mouth = 1;
    p.bob = std::sin(t * 2 * kTau) * 0.8;
    Weasel::draw(cr, p, hero);
    if (f % 8 < 6) sweat(cr, 38, 16 + (f % 8));
    return;
  }
  case 10: case 11:
    Weasel::draw(cr, walking(View::side, row == 10, f), hero);
    return;
  case 12:
    Weasel::draw(cr, walking(View::front, false, f), hero);
    return;
  case 13:
    Weasel::draw(cr, walking(View::back, false, f), hero);
    return;
  case 14: {  // self-destruct: shaking, swelling, glowing red
    p.view = View::front;
    p.glow = t;
    p.eyes = f < 12 ? 3 : 1;
    p.mouth = f < 8 ? 1 : 2;
    const double shake = ((f % 2) ? 1 : -1) * (0.5 + t * 2.0);
    cairo_save(cr);
    cairo_translate(cr, shake, 0);
    p.squashX = 1 + t * 0.18;
    p.squashY = 1 + t * 0.1;
    Weasel::draw(cr, p, hero);
    cairo_restore(cr);
    Paint::font(cr, 12, true);
    // Integer division holds a number for four frames: 0 to 3 show 3, 4 to 7 show 2, 8 to 11 show
    // 1. From frame 12 the count is 0 and nothing is drawn. It comes after the restore, so the
    // digits do not shake with him.
    const int count = 3 - f * 4 / 16;
    if (count > 0) Paint::title(cr, std::to_string(count), 41, 14, 13, 0xffff80, 0xff4010, 0x300000, 1.4);
    return;
  }
  case 15: {  // meditating: floating, eyes shut, a calm glow
    p.view = View::front;
    p.sitting = true;
    p.eyes = 1;
    p.mouth = 0;
    p.bob = -3 - std::sin(t * kTau) * 2.5;
    p.arms = 0.62;
    Paint::ellipse(cr, 24, 45, 12 + std::sin(t * kTau) * 2, 2.8);
    Paint::color(cr, 0x000000, 0.35);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
      const double a = i * kTau / 6 + t * kTau;
      Paint::star(cr, 24 + 19 * std::cos(a), 26 + 13 * std::sin(a), 3.2, 1.2, 4);
      Paint::color(cr, 0xd8f0ff);
      cairo_fill(cr);
    }
    Weasel::draw(cr, p, hero);
    return;
  }
  default: return;
  }
}

// The extra life that flies to the bar: a heart with the hero's face, turning.
void flyingLife(cairo_t *cr, int f) {
  const double t = f / 16.0;
  const double turn = std::cos(t * kTau);
  cairo_save(cr);
  cairo_translate(cr, 24, 25);
  // The width follows the cosine of the turn. The floor of 0.15 keeps a sliver of the heart when
  // it is edge-on and keeps cairo from getting a zero scale, which would put the context in an
  // error state.
  cairo_scale(cr, std::max(0.15, std::abs(turn)), 1);
  cairo_move_to(cr, 0, 17);
  cairo_curve_to(cr, -21, 4, -18, -16, -8, -15);
  cairo_curve_to(cr, -3, -15, 0, -10, 0, -8);
  cairo_curve_to(cr, 0, -10, 3, -15, 8, -15);
  cairo_curve_to(cr, 18, -16, 21, 4, 0, 17);
  cairo_close_path(cr);
  Paint::radial(cr, -6, -8, 1, 24, 0xff9aa8, 0xd0102c);
  Paint::fillStroke(cr, 0x500010, 2.0);
  // Only the side turned to the viewer has the face; frame 8, where turn is -1, shows the bare
  // heart.
  if (turn > 0) {
    WeaselPose face;
    face.view = View::front;
    face.scale = 0.5;
    face.bob = -3;
    cairo_translate(cr, -24, -46 + 26);
    Weasel::draw(cr, face, WeaselColors::hero());
  }
  cairo_restore(cr);
  const double a = t * kTau;
  Paint::star(cr, 24 + 18 * std::cos(a), 24 + 18 * std::sin(a), 4, 1, 4);
  Paint::color(cr, 0xffffc0);
  cairo_fill(cr);
}

// The shield: a ring of light whose bright knot goes once round in 17 steps.
void shield(cairo_t *cr, int f) {
  const double a = f * kTau / 17;
  Paint::ellipse(cr, 24, 27, 19, 8);
  Paint::color(cr, 0x80e8ff);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    const double b = a + i * kTau / 3;
    const double x = 24 + 19 * std::cos(b), y = 27 + 8 * std::sin(b);
    Paint::ellipse(cr, x, y, i == 0 ? 4.5 : 2.6, i == 0 ? 4.5 : 2.6);
    Paint::color(cr, i == 0 ? 0xffffff : 0xb0f4ff);
    Paint::fillStroke(cr, 0x1a6a8a, 1.0);
  }
}

}  // namespace

Image HeroSheet::paint() {
  Canvas sheet(kWidth, kHeight);
  cairo_t *cr = sheet.cr();
  for (int row = 0; row < kRows; ++row) {
    const int frames = row == 17 ? static_cast<int>(kShieldFrames) : 16;
    for (int f = 0; f < frames; ++f) {
      cairo_save(cr);
      cairo_translate(cr, static_cast<double>(f * kFrame), static_cast<double>(row * kFrame));
      // The clip is set after the move, in frame coordinates, and keeps a swollen or shaken figure
      // out of the neighbouring frames. Clips can only shrink, so the restore at the end of the
      // frame is needed before the next one can be drawn.
      cairo_rectangle(cr, 0, 0, kFrame, kFrame);
      cairo_clip(cr);
      if (row == 16) flyingLife(cr, f);
      else if (row == 17) shield(cr, f);
      else drawRow(cr, row, f);
      cairo_restore(cr);
    }
  }
  return sheet.keyed();
}

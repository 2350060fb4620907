/*
 * Draws the bomb and explosion animations and computes the two sheets of masks. The animations go
 * through a Canvas and leave by keyed, which makes every pixel opaque or key; the masks are
 * written straight into an Image from a distance formula. Each frame or mask depends just on its
 * own number and fixed seeds, so the sheets come out the same on every run. Both mask sheets share
 * along and across, which turn a pixel into its depth from the entry side and its place along the
 * moving edge.
 */
#include "EffectSheets.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Paint.h"

namespace {

constexpr double kTau = 2 * M_PI;
constexpr uint32_t kWhite = 0xffffff;

// Draws one bomb in a 48 x 48 cell at the origin; the caller moves the origin and clips. Later
// shapes cover earlier ones, from shadow to spark.
void bombFrame(cairo_t *cr, int frame) {
  const double burn = frame == 0 ? 0.0 : (frame - 1) / 38.0;  // 0 just lit .. 1 blast
  // Odd frames after 26 swell and redden while even ones fall back to 0, so the bomb blinks harder
  // and harder: 1/13 at frame 27, 1 at frame 39.
  const double pulse = frame > 26 && frame % 2 ? (frame - 26) / 13.0 : 0.0;
  Paint::ellipse(cr, 24, 45, 14, 3);
  Paint::color(cr, 0x000000, 0.35);
  cairo_fill(cr);
  const double r = 14 + pulse * 1.5;
  Paint::ellipse(cr, 23, 30, r, r);
  Paint::radial(cr, 18, 24, 1, r * 1.2, Paint::mix(0x70708a, 0xff6040, pulse),
                Paint::mix(0x0c0c14, 0x801008, pulse));
  Paint::fillStroke(cr, 0x000000, 1.8);
  Paint::ellipse(cr, 17.5, 24, 3.5, 2.3);
  Paint::color(cr, 0xffffff, 0.8);
  cairo_fill(cr);
  cairo_rectangle(cr, 19, 13, 8, 5);
  Paint::color(cr, 0x9a9aa0);
  Paint::fillStroke(cr, 0x202020, 1.2);
  // the fuse burns down from its tip to the cap
  const double length = 1.0 - burn;
  cairo_move_to(cr, 23, 13);
  // ex and ey follow the last fuse point drawn and place the spark. They start at the cap, where
  // the spark ends up once no fuse is left.
  double ex = 23, ey = 13;
  const int steps = 12;
  for (int i = 1; i <= steps; ++i) {
    const double s = i / static_cast<double>(steps);
    // The fuse shortens in twelfths: frame 20 has length 0.5, so six pieces are drawn.
    if (s > length) break;
    ex = 23 + s * 14 + std::sin(s * 5) * 2;
    ey = 13 - s * 10 + std::sin(s * 7) * 1.5;
    cairo_line_to(cr, ex, ey);
  }
  Paint::color(cr, 0x6a4a2a);
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  if (frame == 0) return;
  const double flicker = (frame % 3) * 1.2;
  Paint::star(cr, ex, ey, 6 + flicker, 2, 8, frame * 0.4);
  Paint::color(cr, 0xffd040);
  cairo_fill(cr);
  Paint::star(cr, ex, ey, 3 + flicker * 0.5, 1.2, 4, frame * 0.7);
  Paint::color(cr, 0xffffff);
  cairo_fill(cr);
}

// Expects heat from 0 to 1. Neighbouring bands share their end colour, so the ramp from dark red
// to white has no jumps; heat 0.4 lies 0.4 of the way from 0xb02008 to 0xff8010.
uint32_t fireColour(double heat) {
  if (heat > 0.8) return Paint::mix(0xffe070, 0xffffff, (heat - 0.8) / 0.2);
  if (heat > 0.55) return Paint::mix(0xff8010, 0xffe070, (heat - 0.55) / 0.25);
  if (heat > 0.3) return Paint::mix(0xb02008, 0xff8010, (heat - 0.3) / 0.25);
  return Paint::mix(0x401008, 0xb02008, heat / 0.3);
}

void explosionFrame(Canvas &c, int frame, int ox) {
  const double t = frame / 22.0;
  // Reaches 1 at frame 7 of 22, so the ball grows fast from radius 16 to 70, slowing as it nears
  // full size, and then holds.
  const double grow = std::min(1.0, t * 3.2);
  const double radius = 16 + 54 * (1 - std::pow(1 - grow, 2.0));
  const double cx = 72, cy = 72;
  c.mapPixels([&](int x, int y, uint32_t old) -> uint32_t {
    // mapPixels visits the whole sheet for every frame, so pixels of other cells must be handed
    // back unchanged.
    if (x < ox || x >= ox + 144) return old;
    const double dx = x - ox - cx, dy = y - cy;
    const double d = std::hypot(dx, dy);
    const double a = std::atan2(dy, dx);
    // Sampling the noise on a circle instead of by the angle itself avoids a seam where atan2
    // jumps from pi to -pi.
    const double edge = 0.72 + 0.42 * Paint::fbm(std::cos(a) * 2.2 + 5, std::sin(a) * 2.2 + frame * 0.35, 77, 3);
    const double rr = radius * edge;
    if (d > rr) return old;
    const double inner = d / rr;
    const double n = Paint::fbm((x - ox) / 14.0, y / 14.0 - frame * 0.4, 91, 3);
    // Fire lasts through frame 12 (t 0.545); smoke starts at frame 13.
    if (t < 0.55) {
      const double heat = std::clamp((1 - inner) * 1.1 + (n - 0.5) * 0.6 - t * 0.9 + 0.35, 0.0, 1.0);
      return 0xff000000u | fireColour(heat);
    }
    // smoke: thins out and breaks into puffs, embers inside
    const double fade = (t - 0.55) / 0.45;
    // The bar a pixel's noise must clear rises with time and toward the rim, from 0.25 at the
    // centre to 1.05 at the edge on the last frame, so holes open from the outside in.
    if (n < 0.25 + fade * 0.55 + inner * 0.25) return old;
    // Embers are gone once fade reaches 0.35, so frame 15 is the last with any.
    const double ember = std::max(0.0, 0.35 - fade) * (1 - inner);
    uint32_t col = Paint::mix(0x3a3430, 0x8a8078, n);
    col = Paint::mix(col, 0xff6010, ember * 2);
    return 0xff000000u | col;
  });
}

// Fraction of the cell gone at a step, from the side the eater comes in.
double nibbleDepth(int step) { return std::min(48.0, 4.0 + step * 3.0); }

// Distance into the cell from the entry side for each direction.
double along(int direction, double x, double y) {
  // The directions follow the mask rows: 0 left, 1 right, 2 down, 3 up. For 0, the pixel centre x
  // = 47.5 has depth 0.5.
  switch (direction) {
  case 0: return 48 - x;  // moving left: enters from the right
  case 1: return x;
  case 2: return y;       // moving down: enters from the top
  default: return 48 - y;
  }
}
double across(int direction, double x, double y) { return direction < 2 ? y : x; }

}  // namespace

Image EffectSheets::bomb() {
  Canvas c(48 * kBombFrames, 48);
  cairo_t *cr = c.cr();
  for (int f = 0; f < kBombFrames; ++f) {
    cairo_save(cr);
    cairo_translate(cr, f * 48.0, 0);
    // The spark at the fuse tip can reach past the cell, so each frame is clipped. The save and
    // restore drop the clip again, since clips can only shrink.
    cairo_rectangle(cr, 0, 0, 48, 48);
    cairo_clip(cr);
    bombFrame(cr, f);
    cairo_restore(cr);
  }
  return c.keyed();
}

Image EffectSheets::explosion() {
  Canvas c(kExplosionSize * kExplosionFrames, kExplosionSize);
  for (int f = 0; f < kExplosionFrames; ++f) explosionFrame(c, f, f * static_cast<int>(kExplosionSize));
  // sparks thrown out by the first frames
  cairo_t *cr = c.cr();
  // Drawn after all fire frames, so the sparks lie on top of them.
  for (int f = 2; f < 12; ++f)
    for (int i = 0; i < 10; ++i) {
      // The random values depend on i and not on f, so each spark keeps its angle and moves out
      // 5.5 pixels a frame.
      const double a = i * kTau / 10 + Paint::random01(i, 1, 5) * 0.5;
      const double d = 30 + f * 5.5 + Paint::random01(i, 2, 5) * 8;
      // Nothing clips these stars: 68 plus the largest star radius of 3.5 still fits the 72 pixel
      // half cell.
      if (d > 68) continue;
      Paint::star(cr, f * 144.0 + 72 + d * std::cos(a), 72 + d * std::sin(a), 4 - f * 0.25, 1.2, 4);
      Paint::color(cr, 0xfff0a0);
      cairo_fill(cr);
    }
  return c.keyed();
}

Image EffectSheets::nibbleMasks() {
  Image out(48 * 16, 48 * 4, kWhite);
  constexpr uint32_t crumb = 0x24160c;
  for (int dir = 0; dir < 4; ++dir)
    for (int step = 0; step < 16; ++step) {
      // Steps give 4, 7, 10 and so on to 46; the last would be 49 and is capped at 48.
      const double depth = nibbleDepth(step);
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
          const double a = along(dir, x + 0.5, y + 0.5), b = across(dir, x + 0.5, y + 0.5);
          // the bitten edge is scalloped: little round bites across the cell
          const double bite = 3.2 * std::abs(std::sin(b * M_PI / 9.6 + step * 0.7));
          // The scallops repeat every 9.6 pixels, five across the cell, and hold the edge back by
          // up to 3.2. At step 2 with no bite, pixels nearer than 10 are cleared and those up to
          // 12.2 become crumbs.
          const double front = depth - bite;
          uint32_t p = kWhite;
          if (a < front) p = kKeyColor;
          else if (a < front + 2.2) p = crumb;
          out.set(step * 48 + x, dir * 48 + y, p);
        }
    }
  return out;
}

Image EffectSheets::lavaMasks() {
  Image out(48 * 16, 48 * 4, kWhite);
  constexpr uint32_t crust = 0xffd040;
  for (int dir = 0; dir < 4; ++dir)
    for (int step = 0; step < 16; ++step) {
      const double depth = 3.0 * (step + 1);
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
          const double a = along(dir, x + 0.5, y + 0.5), b = across(dir, x + 0.5, y + 0.5);
          // Two waves of different length keep the edge from looking regular; the first drifts
          // with the step. Together they shift it by at most 4 pixels.
          const double wave = 2.5 * std::sin(b * kTau / 24 + step * 0.9) + 1.5 * std::sin(b * kTau / 11);
          const double front = depth + wave;
          // The reverse of the nibble masks: cleared by default, with the picture kept behind the
          // front and a 2 pixel crust on it.
          uint32_t p = kKeyColor;
          if (a < front - 2) p = kWhite;
          else if (a < front) p = crust;
          // Depth is 48 here, but the wave could still leave crust or cleared pixels at the far
          // side.
          if (step == 15) p = kWhite;  // fully grown
          out.set(step * 48 + x, dir * 48 + y, p);
        }
    }
  return out;
}

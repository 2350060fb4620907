/*
 * Supplies the drawing helpers the pictures are built from: colours and gradients, repeatable
 * noise, path shapes and text. The colour and gradient functions only set cairo's source, and the
 * shape functions only add to the path, so nothing shows until a fill or stroke follows. The usual
 * order is shape, colour, then fillStroke. The noise functions build on each other, from hash
 * through random01 and noise to fbm, and depend on their arguments alone.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace {

// Colours are packed as 0xRRGGBB, so shifts 16, 8 and 0 pick red, green and blue, scaled to
// cairo's range of 0 to 1.
double channel(uint32_t c, int shift) { return ((c >> shift) & 0xff) / 255.0; }

// The slope is zero at 0 and 1, so neighbouring noise cells meet without a crease.
double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

// Blends each channel separately and rounds: from 0x00 to 0xff at t = 0.25 gives 63.75, stored as
// 64. A t outside 0 to 1 yields one of the end colours.
uint32_t Paint::mix(uint32_t a, uint32_t b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double v = ((a >> shift) & 0xff) * (1.0 - t) + ((b >> shift) & 0xff) * t;
    out |= static_cast<uint32_t>(std::lround(v)) << shift;
  }
  return out;
}

void Paint::color(cairo_t *cr, uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), alpha);
}

void Paint::linear(cairo_t *cr, double x0, double y0, double x1, double y1, uint32_t c0,
                   uint32_t c1) {
  cairo_pattern_t *p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, channel(c0, 16), channel(c0, 8), channel(c0, 0));
  cairo_pattern_add_color_stop_rgb(p, 1, channel(c1, 16), channel(c1, 8), channel(c1, 0));
  cairo_set_source(cr, p);
  // cairo_set_source holds its own reference, so this releases only ours; without it each call
  // would leak a pattern.
  cairo_pattern_destroy(p);
}

void Paint::linear3(cairo_t *cr, double x0, double y0, double x1, double y1, uint32_t c0,
                    uint32_t c1, uint32_t c2) {
  cairo_pattern_t *p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, channel(c0, 16), channel(c0, 8), channel(c0, 0));
  cairo_pattern_add_color_stop_rgb(p, 0.5, channel(c1, 16), channel(c1, 8), channel(c1, 0));
  cairo_pattern_add_color_stop_rgb(p, 1, channel(c2, 16), channel(c2, 8), channel(c2, 0));
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

// Both circles share a centre. Inside r0 the colour is c0 and beyond r1 it stays c1, as cairo
// extends gradients by their end colours.
void Paint::radial(cairo_t *cr, double cx, double cy, double r0, double r1, uint32_t c0,
                   uint32_t c1, double a0, double a1) {
  cairo_pattern_t *p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
  cairo_pattern_add_color_stop_rgba(p, 0, channel(c0, 16), channel(c0, 8), channel(c0, 0), a0);
  cairo_pattern_add_color_stop_rgba(p, 1, channel(c1, 16), channel(c1, 8), channel(c1, 0), a1);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

uint32_t Paint::hash(int64_t x, int64_t y, uint32_t seed) {
  // Unsigned arithmetic makes negative coordinates and overflow wrap in a defined way, so a given
  // point and seed hash alike on every run.
  uint64_t h = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^
               static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^ (uint64_t{seed} << 17);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 32;
  return static_cast<uint32_t>(h);
}

double Paint::random01(int64_t x, int64_t y, uint32_t seed) {
  // Keeps 24 bits and divides by 2^24, so the result can be 0 but stays below 1.
  return (hash(x, y, seed) & 0xffffff) / static_cast<double>(0x1000000);
}

double Paint::noise(double x, double y, uint32_t seed, int period, int periodY) {
  // A negative periodY means the same period as in x; zero switches wrapping off for y alone.
  if (periodY < 0) periodY = period;
  const double fx = std::floor(x), fy = std::floor(y);
  auto corner = [&](int64_t ix, int64_t iy) {
    // The remainder of a negative number is negative in C++, hence the second step: with period 8,
    // ix = -1 becomes 7 and ix = 8 becomes 0, so opposite edges share their corners.
    if (period > 0) ix = ((ix % period) + period) % period;
    if (periodY > 0) iy = ((iy % periodY) + periodY) % periodY;
    return random01(ix, iy, seed);
  };
  const auto ix = static_cast<int64_t>(fx), iy = static_cast<int64_t>(fy);
  const double tx = smooth(x - fx), ty = smooth(y - fy);
  const double top = corner(ix, iy) * (1 - tx) + corner(ix + 1, iy) * tx;
  const double bottom = corner(ix, iy + 1) * (1 - tx) + corner(ix + 1, iy + 1) * tx;
  return top * (1 - ty) + bottom * ty;
}

double Paint::fbm(double x, double y, uint32_t seed, int octaves, int period, int periodY) {
  if (periodY < 0) periodY = period;
  double sum = 0, weight = 0.5, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += noise(x, y, seed + static_cast<uint32_t>(i) * 101u, period, periodY) * weight;
    total += weight;
    x *= 2;
    y *= 2;
    // The periods double along with the coordinates, so every octave repeats over the same span
    // and the sum still tiles.
    period *= 2;
    periodY *= 2;
    weight *= 0.5;
  }
  // Dividing by the weights used keeps the result in the range of noise: three octaves add up to
  // 0.875. octaves must be at least 1, or this is 0 / 0.
  return sum / total;
}

void Paint::roundedRect(cairo_t *cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side, so opposite corners cannot overlap: a 10 by 4 box
  // asked for r = 6 gets 2.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Paint::ellipse(cairo_t *cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The lower bound avoids a zero scale, which would put the context into an error state. The
  // matrix is restored before any stroke, so the rim has an even width all round.
  cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void Paint::star(cairo_t *cr, double cx, double cy, double r1, double r2, int points,
                 double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Steps by half a point's angle, 36 degrees for five points, while the radius alternates
    // between r1 and r2. With turn = 0 the first r1 corner points straight up.
    const double a = turn - M_PI / 2 + i * M_PI / points;
    const double r = (i % 2 == 0) ? r1 : r2;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void Paint::fillStroke(cairo_t *cr, uint32_t rim, double width) {
  // The fill uses the source the caller has set, and keeps the path for the rim. The rim is
  // centred on the outline, so half of its width lies outside the shape.
  cairo_fill_preserve(cr);
  color(cr, rim);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Paint::font(cairo_t *cr, double size, bool bold, bool condensed, bool serif) {
  const char *face = serif ? "DejaVu Serif" : condensed ? "DejaVu Sans Condensed" : "DejaVu Sans";
  cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double Paint::textWidth(cairo_t *cr, const std::string &text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // The advance, not the inked width, so trailing spaces count.
  return e.x_advance;
}

void Paint::text(cairo_t *cr, const std::string &str, double x, double y, uint32_t rgb,
                 Align align) {
  // Measures with the current font, so font must be called first. y is the baseline.
  const double w = textWidth(cr, str);
  if (align == Align::center) x -= w / 2;
  if (align == Align::right) x -= w;
  color(cr, rgb);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, str.c_str());
  cairo_new_path(cr);
}

void Paint::title(cairo_t *cr, const std::string &str, double x, double y, double size,
                  uint32_t top, uint32_t bottom, uint32_t rim, double rimWidth, Align align,
                  bool condensed, bool serif) {
  font(cr, size, true, condensed, serif);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  const double w = textWidth(cr, str);
  if (align == Align::center) x -= w / 2;
  if (align == Align::right) x -= w;
  cairo_save(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, str.c_str());
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (rimWidth > 0) {
    color(cr, rim);
    // Twice the width, because the fill afterwards covers the inner half and leaves rimWidth
    // visible outside the letters.
    cairo_set_line_width(cr, rimWidth * 2);
    cairo_stroke_preserve(cr);
  }
  // Spans roughly the capitals' height: for size 40 at y = 100 it runs from 70 to 102.
  linear(cr, 0, y - size * 0.75, 0, y + size * 0.05, top, bottom);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
}

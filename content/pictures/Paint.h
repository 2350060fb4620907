// Paint: the small drawing vocabulary every picture shares - colours and
// their mixing, seeded noise for textures (never a clock or an unseeded
// generator, so the same calls give the same pixels), shapes and text in the
// DejaVu faces.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

class Paint {
public:
  // --- colours (0xRRGGBB) -------------------------------------------------
  static uint32_t mix(uint32_t a, uint32_t b, double t);
  static uint32_t lighter(uint32_t c, double t) { return mix(c, 0xffffff, t); }
  static uint32_t darker(uint32_t c, double t) { return mix(c, 0x000000, t); }
  static void color(cairo_t *cr, uint32_t rgb, double alpha = 1.0);
  static void linear(cairo_t *cr, double x0, double y0, double x1, double y1, uint32_t c0,
                     uint32_t c1);
  static void linear3(cairo_t *cr, double x0, double y0, double x1, double y1, uint32_t c0,
                      uint32_t c1, uint32_t c2);
  static void radial(cairo_t *cr, double cx, double cy, double r0, double r1, uint32_t c0,
                     uint32_t c1, double a0 = 1.0, double a1 = 1.0);

  // --- noise -----------------------------------------------------------------
  static uint32_t hash(int64_t x, int64_t y, uint32_t seed);
  static double random01(int64_t x, int64_t y, uint32_t seed);
  // Smooth value noise in [0, 1]; with a period (in lattice cells, one per
  // axis, periodY < 0 meaning the same as periodX) the pattern tiles.
  static double noise(double x, double y, uint32_t seed, int period = 0, int periodY = -1);
  static double fbm(double x, double y, uint32_t seed, int octaves, int period = 0,
                    int periodY = -1);

  // --- shapes ----------------------------------------------------------------
  static void roundedRect(cairo_t *cr, double x, double y, double w, double h, double r);
  static void ellipse(cairo_t *cr, double cx, double cy, double rx, double ry);
  static void star(cairo_t *cr, double cx, double cy, double r1, double r2, int points,
                   double turn = 0.0);
  // Fill with the current source, then stroke a rim of the given colour.
  static void fillStroke(cairo_t *cr, uint32_t rim, double width);

  // --- text ------------------------------------------------------------------
  enum class Align { left, center, right };
  static void font(cairo_t *cr, double size, bool bold = true, bool condensed = false,
                   bool serif = false);
  static double textWidth(cairo_t *cr, const std::string &text);
  // Text whose baseline's start (by align) is at (x, y) in one colour.
  static void text(cairo_t *cr, const std::string &text, double x, double y, uint32_t rgb,
                   Align align = Align::left);
  // Display lettering: a dark rim, a vertical gradient fill from top to
  // bottom colour, and a soft highlight; size in pixels.
  static void title(cairo_t *cr, const std::string &text, double x, double y, double size,
                    uint32_t top, uint32_t bottom, uint32_t rim, double rimWidth,
                    Align align = Align::center, bool condensed = false, bool serif = false);
};

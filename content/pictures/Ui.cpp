/*
 * Paints the shared furniture of the screens with cairo, using the Paint helpers for shapes,
 * gradients and lettering. Each function is handed the context and a size, box or baseline and
 * keeps nothing between calls, so the caller's order of calls decides what covers what: ground
 * first, then panels, then what sits on them. Inside a function the layers go on the same way,
 * from the lowest up, such as rim, body, outline and gloss.
 */
#include "Ui.h"

#include <cmath>

void Ui::backdrop(cairo_t *cr, double w, double h, uint32_t seed) {
  Paint::linear(cr, 0, 0, 0, h, 0x1a1650, 0x06061a);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  // soft diagonal rays and a field of small stars
  for (int i = 0; i < 7; ++i) {
    // Each ray is 60 wide and drifts 100 to the right on its way down. With w = 640 the left
    // corners at the top run from -80 to 560, so the first ray enters from beyond the left edge.
    const double x = i * w / 6 - 80;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 60, 0);
    cairo_line_to(cr, x + 160, h);
    cairo_line_to(cr, x + 100, h);
    cairo_close_path(cr);
    Paint::color(cr, 0x4a4ab0, 0.08);
    cairo_fill(cr);
  }
  for (int i = 0; i < 140; ++i) {
    // The second argument numbers the trait being drawn: 1 and 2 place the star, 3 sizes it, 4
    // sets its opacity. A further trait needs its own number.
    const double x = Paint::random01(i, 1, seed) * w, y = Paint::random01(i, 2, seed) * h;
    const double r = 0.6 + Paint::random01(i, 3, seed) * 1.4;
    Paint::star(cr, x, y, r * 2.2, r * 0.6, 4);
    Paint::color(cr, i % 5 ? 0x9aa0ff : 0xfff0b0, 0.35 + Paint::random01(i, 4, seed) * 0.5);
    cairo_fill(cr);
  }
}

void Ui::panel(cairo_t *cr, double x, double y, double w, double h, double r, uint32_t body,
               uint32_t bodyDark) {
  Paint::roundedRect(cr, x, y, w, h, r);
  Paint::linear(cr, x, y, x, y + h, 0xffe890, 0x8a5a10);
  cairo_fill(cr);
  Paint::roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
  Paint::color(cr, 0x2a1800);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The body is inset by 5 on each side, which leaves that much of the gold showing as the rim.
  // The radius shrinks with it but stops at 2: r = 12 gives 8, while r = 5 would give 1 and is
  // held at 2.
  Paint::roundedRect(cr, x + 5, y + 5, w - 10, h - 10, std::max(r - 4, 2.0));
  Paint::linear(cr, x, y + 5, x, y + h - 5, body, bodyDark);
  cairo_fill(cr);
  Paint::roundedRect(cr, x + 5.5, y + 5.5, w - 11, h - 11, std::max(r - 4, 2.0));
  Paint::color(cr, 0x2a1800);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // a gentle sheen across the top of the body
  Paint::roundedRect(cr, x + 9, y + 8, w - 18, std::min(24.0, h / 5), std::max(r - 6, 2.0));
  Paint::color(cr, 0xffffff, 0.07);
  cairo_fill(cr);
}

void Ui::well(cairo_t *cr, double x, double y, double w, double h) {
  Paint::roundedRect(cr, x, y, w, h, 5);
  Paint::linear(cr, x, y, x, y + h, 0x020210, 0x181c40);
  cairo_fill(cr);
  Paint::roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 5);
  Paint::color(cr, 0x6a6ab0, 0.8);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void Ui::button(cairo_t *cr, double x, double y, double w, double h, const std::string &text,
                bool lit, double size) {
  Paint::roundedRect(cr, x, y, w, h, h / 2.6);
  if (lit) Paint::linear(cr, x, y, x, y + h, 0xfff0a0, 0xd08a10);
  else Paint::linear(cr, x, y, x, y + h, 0x3a3a8a, 0x141440);
  Paint::fillStroke(cr, lit ? 0x4a2a00 : 0x05051a, 2.0);
  Paint::roundedRect(cr, x + 4, y + 3, w - 8, h * 0.42, h / 4);
  Paint::color(cr, 0xffffff, lit ? 0.35 : 0.1);
  cairo_fill(cr);
  // The baseline sits below the middle by 0.36 of the size, about half a capital's height, so the
  // text looks centred: size 26 puts it 9.36 lower.
  if (lit)
    Paint::title(cr, text, x + w / 2, y + h / 2 + size * 0.36, size, 0xffffff, 0xfff0c0, 0x6a3000,
                 2.2);
  else
    Paint::title(cr, text, x + w / 2, y + h / 2 + size * 0.36, size, 0xd8d8f0, 0x9a9ac8, 0x05051a,
                 1.6);
}

void Ui::heading(cairo_t *cr, const std::string &text, double cx, double baseline, double size) {
  Paint::title(cr, text, cx + 2, baseline + 3, size, 0x000000, 0x000000, 0x000000, size / 12);
  Paint::title(cr, text, cx, baseline, size, 0xfff8a0, 0xff8a10, 0x4a1800, size / 12);
}

void Ui::label(cairo_t *cr, const std::string &text, double x, double baseline, double size,
               uint32_t ink, Paint::Align align) {
  Paint::font(cr, size, true);
  Paint::text(cr, text, x + 1.5, baseline + 1.5, 0x000010, align);
  Paint::text(cr, text, x, baseline, ink, align);
}

void Ui::keyCap(cairo_t *cr, double x, double y, double w, double h, const std::string &text) {
  Paint::roundedRect(cr, x, y + 3, w, h, 6);
  Paint::color(cr, 0x303048);
  cairo_fill(cr);
  Paint::roundedRect(cr, x, y, w, h, 6);
  Paint::linear(cr, x, y, x, y + h, 0xf8f8ff, 0xb8bcd0);
  Paint::fillStroke(cr, 0x202030, 1.5);
  // The size is chosen by length in bytes, so an accented letter in UTF-8 counts as two.
  Paint::font(cr, text.size() > 2 ? 13 : 18, true, text.size() > 4);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // Centres the ink rather than the line. The bearing is negative above the baseline: with h = 30,
  // bearing -12 and height 12 the baseline is y + 21 and the ink spans y + 9 to y + 21.
  Paint::text(cr, text, x + w / 2, y + h / 2 - e.y_bearing - e.height / 2, 0x1a1a2a,
              Paint::Align::center);
}

void Ui::arrow(cairo_t *cr, double x, double y, double w, double h, bool right, bool lit) {
  cairo_save(cr);
  if (!right) {
    // Mirrors about the box's own middle, mapping each x' to 2x + w - x': for x = 10 and w = 20,
    // 10 becomes 30 and 30 becomes 10. The one path below then serves both directions.
    cairo_translate(cr, 2 * x + w, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_move_to(cr, x, y + h * 0.3);
  cairo_line_to(cr, x + w * 0.5, y + h * 0.3);
  cairo_line_to(cr, x + w * 0.5, y);
  cairo_line_to(cr, x + w, y + h / 2);
  cairo_line_to(cr, x + w * 0.5, y + h);
  cairo_line_to(cr, x + w * 0.5, y + h * 0.7);
  cairo_line_to(cr, x, y + h * 0.7);
  cairo_close_path(cr);
  if (lit) Paint::linear(cr, x, y, x, y + h, 0xfff8b0, 0xf09010);
  else Paint::linear(cr, x, y, x, y + h, 0x5a5ab0, 0x20206a);
  Paint::fillStroke(cr, lit ? 0x5a2a00 : 0x05051a, 2.2);
  cairo_restore(cr);
}

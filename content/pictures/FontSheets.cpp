/*
 * Builds digit and letter sheets by fitting each character's ink into its box. digits takes the
 * boxes from a KFont table, letters from a fixed grid, and both draw through glyph, which switches
 * to oneInNarrowBox for a slim "1". The result leaves the canvas keyed, so soft edges become hard.
 */
#include "FontSheets.h"

#include <algorithm>

#include "Canvas.h"
#include "Paint.h"

void FontSheets::extent(const KFont *table, long &width, long &height) {
  width = height = 0;
  // The table ends at the entry whose _c is 0. The sheet is just large enough for the farthest
  // right and bottom edges.
  for (const KFont *g = table; g->_c != 0; ++g) {
    width = std::max<long>(width, g->_x2);
    height = std::max<long>(height, g->_y2);
  }
}

// The face's own one squeezed into a box this narrow loses its flag and reads
// as a bar; drawn by hand it keeps a stem on the right and a flag to the left.
// The rim is laid under the fill, so that even a stem of two pixels shows.
void FontSheets::oneInNarrowBox(cairo_t *cr, double x, double y, double w, double h, const Style &style) {
  const double pad = std::min(style.rimWidth, 1.0);
  const double inner = w - 2 * pad;
  // In a 6 pixel box with a rim of 1 or more, pad is 1, inner is 4 and the stem is 2.68 wide.
  const double stem = std::max(1.5, inner * (w < 8 ? 0.67 : 0.6));
  const double right = x + w - pad, left = right - stem;
  const double top = y + pad, bottom = y + h - pad;
  const double flag = std::max(1.0, h * 0.12);
  cairo_move_to(cr, left, top);
  cairo_line_to(cr, right, top);
  cairo_line_to(cr, right, bottom);
  cairo_line_to(cr, left, bottom);
  cairo_line_to(cr, left, top + flag + stem * 0.9);
  cairo_line_to(cr, x + pad, top + flag * 1.6 + stem * 0.6);
  cairo_line_to(cr, x + pad, top + flag * 1.6);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Paint::color(cr, style.rim);
  // The stroke straddles the outline, so half of it shows outside; the fill then covers the inner
  // half.
  cairo_set_line_width(cr, pad * 2);
  cairo_stroke_preserve(cr);
  Paint::linear(cr, 0, y, 0, y + h, style.top, style.bottom);
  cairo_fill(cr);
}

void FontSheets::glyph(cairo_t *cr, const std::string &text, double x, double y, double w, double h,
                       const Style &style) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  if (text == "1" && w < h * 0.45) {
    oneInNarrowBox(cr, x, y, w, h, style);
    cairo_restore(cr);
    return;
  }
  // Size 10 is just a measuring size, since the ink is scaled to the box below.
  Paint::font(cr, 10, true, style.condensed);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  const double pad = style.rimWidth + 0.6;
  // The floor of 0.1 avoids dividing by zero for a character without ink, such as a space.
  const double sy = (h - 2 * pad) / std::max(e.height, 0.1);
  // Capped at sy, so wide characters are squeezed to fit but narrow ones are not stretched.
  const double sx = std::min(sy, (w - 2 * pad) / std::max(e.width, 0.1));
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_scale(cr, sx, sy);
  cairo_translate(cr, -(e.x_bearing + e.width / 2), -(e.y_bearing + e.height / 2));
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, text.c_str());
  // Restoring here keeps the path but undoes the scale, so the rim has the same width on every
  // glyph.
  cairo_restore(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Paint::color(cr, style.rim);
  cairo_set_line_width(cr, style.rimWidth * 2);
  cairo_stroke_preserve(cr);
  Paint::linear(cr, 0, y + pad, 0, y + h - pad, style.top, style.bottom);
  cairo_fill(cr);
  cairo_restore(cr);
}

Image FontSheets::digits(const KFont *table, const Style &style) {
  long width = 0, height = 0;
  extent(table, width, height);
  Canvas c(width, height);
  for (const KFont *g = table; g->_c != 0; ++g)
    glyph(c.cr(), std::string(1, g->_c), g->_x1, g->_y1, g->_x2 - g->_x1, g->_y2 - g->_y1, style);
  return c.keyed();
}

Image FontSheets::letters(const Style &style) {
  Canvas c(30 * 26, 32);
  // Each letter uses 29 of its 30 columns, leaving a clear one before the next.
  for (int i = 0; i < 26; ++i) glyph(c.cr(), std::string(1, static_cast<char>('A' + i)), 30 * i, 0, 29, 32, style);
  return c.keyed();
}

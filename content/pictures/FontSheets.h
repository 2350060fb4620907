// FontSheets: the pictures of the game's bitmap fonts. Every glyph is drawn
// inside its rectangle of the game's own glyph table (FontTables.h) and
// clipped to it, so the program cuts exactly the glyph it means.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "Image.h"
#include "KText.h"

class FontSheets {
public:
  struct Style {
    uint32_t top, bottom, rim;
    double rimWidth;
    bool condensed;
  };
  // A digit font: one picture holding each row of the table.
  static Image digits(const KFont *table, const Style &style);
  // The 26 capital letters, 30 pixels apart, 29 x 32 each.
  static Image letters(const Style &style);
  // Size of the picture a table needs: the largest right and bottom edges.
  static void extent(const KFont *table, long &width, long &height);
  // One glyph drawn to fill a rectangle of the given size (shared with the
  // screens that print words in the same face).
  static void glyph(cairo_t *cr, const std::string &text, double x, double y, double w, double h,
                    const Style &style);

 private:
  static void oneInNarrowBox(cairo_t *cr, double x, double y, double w, double h, const Style &style);
};

// KText: strings drawn from a bitmap font picture and its glyph table.
//
// A table is an array of KFont rows ended by a row whose _c is 0; it is not
// copied and must outlive the KText. Lookup is an exact byte compare, first
// row wins; a character missing from the table is neither drawn nor
// advanced over. Glyphs are drawn colour-keyed and clipped to the screen.
#pragma once

#include <cstdint>

class KGraphic;

struct KFont {
  char _c;         // the character; 0 ends the table
  int16_t _x1;     // top-left corner in the font picture (included)
  int16_t _y1;
  int16_t _x2;     // bottom-right corner (excluded)
  int16_t _y2;
  int16_t _w;      // pen advance after the glyph
  int16_t _h;      // glyph height; not used by the drawing
};

class KText {
public:
  KText(const char *font_Filename, KFont *table);
  ~KText();
  KText(const KText &) = delete;
  KText &operator=(const KText &) = delete;

  long getCharIndex(char c) const;
  void drawStringFromLeft(const char *txt, long x, long y, long kerning) const;
  void drawStringFromRight(const char *txt, long x, long y, long kerning) const;
  void drawStringCentered(const char *txt, long x1, long x2, long y, long kerning) const;
  // Pen advance of the whole string (kerning after the last glyph included),
  // or -1 without picture, table or text, and for the empty string.
  long getStringWidth(const char *txt, long kerning) const;

  KGraphic *getFontPicture() const { return _surf_Fonts; }

private:
  void drawGlyph(const KFont &glyph, long x, long y) const;

  KGraphic *_surf_Fonts;  // owned
  KFont *_fontTable;      // not owned
};

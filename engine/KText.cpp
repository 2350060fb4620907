/*
 * Draws text glyph by glyph, finding each byte in the table and blitting its rectangle from the
 * font picture. Drawing in either direction and measuring use the same step, advance plus kerning,
 * so centring can measure first and then draw from the left.
 */
#include "KText.h"

#include "KGraphic.h"

#include <cstring>

KText::KText(const char *font_Filename, KFont *table) : _surf_Fonts(new KGraphic), _fontTable(table) {
  _surf_Fonts->loadPicture(font_Filename, true, false, 31, 31);
}

KText::~KText() {
  delete _surf_Fonts;
  _surf_Fonts = nullptr;
  _fontTable = nullptr;
}

long KText::getCharIndex(char c) const {
  if (!_surf_Fonts || !_fontTable) return -1;
  for (long i = 0; _fontTable[i]._c != 0; ++i)
    if (_fontTable[i]._c == c) return i;
  return -1;
}

void KText::drawGlyph(const KFont &g, long x, long y) const {
  _surf_Fonts->blitAlphaRect(g._x1, g._y1, g._x2, g._y2, x, y, false, false);
}

void KText::drawStringFromLeft(const char *txt, long x, long y, long kerning) const {
  if (!_surf_Fonts || !txt || !*txt) return;
  for (const char *p = txt; *p; ++p) {
    const long i = getCharIndex(*p);
    if (i < 0) continue;
    drawGlyph(_fontTable[i], x, y);
    x += _fontTable[i]._w + kerning;
  }
}

void KText::drawStringFromRight(const char *txt, long x, long y, long kerning) const {
  if (!_surf_Fonts || !txt || !*txt) return;
  // Goes from the last character backwards and moves the pen before drawing, because x is a
  // glyph's left edge. With advances 10 and 8, kerning 1 and x at 100, the second glyph lands at
  // 91 and the first at 80.
  for (size_t n = std::strlen(txt); n-- > 0;) {
    const long i = getCharIndex(txt[n]);
    if (i < 0) continue;
    x -= _fontTable[i]._w + kerning;
    drawGlyph(_fontTable[i], x, y);
  }
}

long KText::getStringWidth(const char *txt, long kerning) const {
  if (!_surf_Fonts || !txt || !_fontTable || !*txt) return -1;
  long width = 0;
  for (const char *p = txt; *p; ++p) {
    const long i = getCharIndex(*p);
    if (i >= 0) width += _fontTable[i]._w + kerning;
  }
  return width;
}

void KText::drawStringCentered(const char *txt, long x1, long x2, long y, long kerning) const {
  if (!_surf_Fonts || !txt || !_fontTable) return;
  const long width = getStringWidth(txt, kerning);
  if (width <= 0) return;
  // A width of 40 between 100 and 200 starts at 130; text wider than the span sticks out on both
  // sides.
  drawStringFromLeft(txt, x1 + (x2 - x1 - width) / 2, y, kerning);
}

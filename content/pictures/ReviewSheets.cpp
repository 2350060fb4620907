/*
 * Lays the finished pictures out on PNG sheets for a person to check. Some sheets show the raw
 * pictures with captions, grids and glyph boxes; others rebuild game screens by copying tiles,
 * sprites and glyphs into a 640 by 480 Image. Everything is read from the PictureSet, so all
 * painting must be done before the sheets are made. Screens are plain Images until a Sheet places
 * them on its canvas and saves it. A sheet that fails to save makes the overall result false
 * without stopping the later ones.
 */
#include "ReviewSheets.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BlockSheet.h"
#include "Canvas.h"
#include "FontTables.h"
#include "Paint.h"

namespace {

// --- drawing as the game draws ------------------------------------------------------

enum class Align { left, right, center };

// The table ends at an entry whose character is 0. Returns the first match, or -1 for a character
// the table lacks.
long glyphIndex(const KFont *table, char c) {
  for (long i = 0; table[i]._c != 0; ++i)
    if (table[i]._c == c) return i;
  return -1;
}

// Text through a glyph table, by the game's rules for left, right and centre.
void write(Image &dst, const Image &font, const KFont *table, const std::string &s, long x, long y,
           long kerning, Align align, long x2 = 0) {
  // Measured before drawing, since centre and right need the width. Characters without a glyph are
  // left out here and in the drawing loop alike, so both agree. The kerning after the last glyph
  // counts too.
  long width = 0;
  for (char ch : s) {
    const long i = glyphIndex(table, ch);
    if (i >= 0) width += table[i]._w + kerning;
  }
  // Only centring uses x2, as the right end of the span. A text 50 wide between 339 and 436 starts
  // at 339 + 47 / 2 = 362, with the half pixel dropped. For right alignment x itself is the right
  // end.
  if (align == Align::center) x = x + (x2 - x - width) / 2;
  if (align == Align::right) x -= width;
  for (char ch : s) {
    const long i = glyphIndex(table, ch);
    if (i < 0) continue;
    const KFont &g = table[i];
    dst.blit(font, g._x1, g._y1, g._x2, g._y2, x, y, true);
    x += g._w + kerning;
  }
}

// Ids count along the rows: 121 at 16 per row is column 9, row 7, so it is cut from (432, 336).
void tile(Image &dst, const Image &sheet, long id, long x, long y, long size = 48, long perRow = 16) {
  const long sx = (id % perRow) * size, sy = (id / perRow) * size;
  dst.blit(sheet, sx, sy, sx + size, sy + size, x, y, true);
}

// A cell drawn through a mask, as the level draws nibbled and growing cells.
void masked(Image &dst, const Image &sheet, long id, const Image &masks, long col, long row, long x, long y) {
  // The cell is first copied with its key pixels intact. Mask pixels other than white then replace
  // it, and the keyed copy at the end drops whatever carries the key, be it from the cell or the
  // mask. White in the mask thus means that the cell stays visible.
  Image buffer(48, 48);
  buffer.blit(sheet, (id % 16) * 48, (id / 16) * 48, (id % 16) * 48 + 48, (id / 16) * 48 + 48, 0, 0, false);
  for (long py = 0; py < 48; ++py)
    for (long px = 0; px < 48; ++px) {
      const uint32_t m = masks.at(col * 48 + px, row * 48 + py);
      if (m != 0xffffff) buffer.set(px, py, m);
    }
  dst.blit(buffer, 0, 0, 48, 48, x, y, true);
}

// --- output ---------------------------------------------------------------------------

class Sheet {
public:
  Sheet(long w, long h) : _canvas(w, h) {
    Paint::color(_canvas.cr(), 0x202028);
    cairo_paint(_canvas.cr());
  }
  cairo_t *cr() { return _canvas.cr(); }
  // The picture at (x, y), scaled; its key shows as a checkerboard.
  void picture(const Image &img, double x, double y, double scale = 1.0) {
    // Works on a copy because the key pixels are overwritten. The checks are 8 picture pixels wide
    // and grow with the scale, so at 4x they are 32 wide on the sheet.
    Image shown = img;
    for (long py = 0; py < img.height(); ++py)
      for (long px = 0; px < img.width(); ++px)
        if (Image::inKeyRange(img.at(px, py))) shown.set(px, py, ((px / 8 + py / 8) % 2) ? 0x3a3a44 : 0x2c2c34);
    cairo_save(cr());
    cairo_translate(cr(), x, y);
    cairo_scale(cr(), scale, scale);
    // No key pixels are left by now, so the image is drawn whole.
    _canvas.drawImage(shown, 0, 0, false);
    cairo_restore(cr());
  }
  void caption(const std::string &text, double x, double y, double size = 14) {
    Paint::font(cr(), size, true);
    Paint::text(cr(), text, x, y, 0xffe080);
  }
  // The loops run up to and including cols and rows to close the right and bottom edges. The
  // half-pixel offset centres each 1-wide line on a row or column of pixels, which keeps it sharp.
  void grid(double x, double y, int cols, int rows, double cell, bool numbers, int firstId = 0) {
    cairo_set_line_width(cr(), 1);
    for (int c = 0; c <= cols; ++c) {
      cairo_move_to(cr(), x + c * cell + 0.5, y);
      cairo_line_to(cr(), x + c * cell + 0.5, y + rows * cell);
    }
    for (int r = 0; r <= rows; ++r) {
      cairo_move_to(cr(), x, y + r * cell + 0.5);
      cairo_line_to(cr(), x + cols * cell, y + r * cell + 0.5);
    }
    Paint::color(cr(), 0xff40ff, 0.45);
    // All lines are stroked as one path, so the translucent colour does not build up where they
    // cross.
    cairo_stroke(cr());
    if (!numbers) return;
    Paint::font(cr(), 9, true);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        // Numbers run row by row from firstId: row 2, column 3 of a 16-wide grid shows 35, the
        // same id that picks that tile.
        const std::string id = std::to_string(firstId + r * cols + c);
        // A black copy half a pixel off goes under the yellow number to keep it readable on light
        // tiles.
        Paint::text(cr(), id, x + c * cell + 2.5, y + r * cell + 10.5, 0x000000);
        Paint::text(cr(), id, x + c * cell + 2, y + r * cell + 10, 0xffff60);
      }
  }
  bool save(const std::string &path) {
    // Pending drawing has to reach the surface before its pixels are written out.
    cairo_surface_flush(_canvas.surface());
    return cairo_surface_write_to_png(_canvas.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
  }

private:
  Canvas _canvas;
};

// These names are parts of file names, as in "niveaux/jungleback.bmp", so they must match the
// names the pictures were added under.
const char *kWorlds[6] = {"jungle", "metal", "maya", "circus", "space", "ice"};

// --- the game's screens ------------------------------------------------------------------

const int kDemoMap[9][14] = {
    {16, 16, 20, 21, 21, 22, 16, 17, 16, 23, 16, 16, 18, 16},
    {16, 121, 121, 122, 0, 0, 48, 0, 32, 24, 120, 121, 122, 16},
    {16, 137, 150, 138, 0, 96, 0, 0, 0, 24, 136, 49, 138, 16},
    {16, 153, 153, 154, 0, 0, 0, 36, 0, 25, 152, 153, 154, 16},
    {19, 0, 0, 0, 50, 0, 7, 0, 0, 0, 0, 80, 0, 16},
    {16, 120, 121, 121, 121, 122, 0, 0, 2, 0, 4, 84, 8, 16},
    {16, 136, 1, 5, 1, 138, 0, 159, 0, 0, 0, 88, 14, 16},
    {16, 152, 153, 153, 153, 154, 0, 0, 29, 0, 6, 161, 162, 16},
    {16, 103, 16, 26, 26, 16, 123, 124, 125, 16, 28, 16, 27, 16},
};

// Layers go from back to front: background, tiles, masked cells, creatures, hero, then the score
// bar and its figures. The map starts at y 75, just under the bar.
Image gameView(const PictureSet &set, const std::string &world) {
  Image screen(640, 480, 0);
  const Image &back = set.get("niveaux/" + world + "back.bmp");
  screen.blit(back, 0, 0, 640, 405, 0, 75, false);
  const Image &blocks = set.get("niveaux/" + world + ".bmp");
  // The map is larger than the screen: column 13 starts at x 624 and row 8 at y 459, so only parts
  // of them fit.
  for (long y = 0; y < 9; ++y)
    for (long x = 0; x < 14; ++x) {
      const int id = kDemoMap[y][x];
      // Id 0 draws nothing and leaves the background visible.
      if (id > 0) tile(screen, blocks, id, x * 48, 75 + y * 48);
    }
  // an earth cell being eaten from the right, new lava growing in from the top
  masked(screen, blocks, 1, set.get("perso/grignote.bmp"), 9, 0, 3 * 48, 75 + 6 * 48);
  masked(screen, blocks, 85, set.get("perso/lavemask.bmp"), 9, 2, 11 * 48, 75 + 7 * 48 - 48 * 2);
  // frame and row count 48-pixel cells in the sprite's sheet; x and y are screen pixels measured
  // from the bottom of the score bar.
  struct Sprite { const char *sheet; long frame, row, x, y; };
  const Sprite sprites[] = {{"perso/slymon.bmp", 3, 0, 4 * 48, 3 * 48}, {"perso/guarder.bmp", 5, 1, 7 * 48, 4 * 48},
                            {"perso/flyber.bmp", 2, 0, 5 * 48, 1 * 48}, {"perso/bat.bmp", 6, 2, 8 * 48, 2 * 48},
                            {"perso/rat.bmp", 9, 1, 1 * 48, 4 * 48}, {"perso/vorbleynoir.bmp", 4, 0, 9 * 48 + 20, 6 * 48}};
  for (const Sprite &s : sprites)
    screen.blit(set.get(s.sheet), s.frame * 48, s.row * 48, s.frame * 48 + 48, s.row * 48 + 48, s.x, 75 + s.y, true);
  const Image &hero = set.get("perso/belette.bmp");
  // Two cells go to the same spot: a walking hero from row 11, then the shield from row 17 over
  // it. The other order would put the shield behind the hero.
  screen.blit(hero, 3 * 48, 11 * 48, 4 * 48, 12 * 48, 6 * 48 + 24, 75 + 6 * 48, true);
  screen.blit(hero, 5 * 48, 17 * 48, 6 * 48, 18 * 48, 6 * 48 + 24, 75 + 6 * 48, true);
  // One of the fixed pieces boxed in magenta on the block sheets, 23 by 10, set 8 pixels above the
  // top of its cell.
  screen.blit(blocks, 8, 500, 31, 510, 6 * 48 + 12, 75 + 48 - 8, true);
  screen.blit(set.get("perso/bombe.bmp"), 20 * 48, 0, 21 * 48, 48, 2 * 48, 75 + 4 * 48, true);
  // score bar and icons, as the effects draw them
  screen.blit(set.get("interface/menu.bmp"), 0, 0, 640, 75, 0, 0, false);
  const Image &small = set.get("interface/smallfont.bmp");
  // The spans given here are those of the score bar's slots, so a figure that strays from its well
  // shows up on the sheet.
  write(screen, small, ksmlnb, "12345", 339, 40, 3, Align::center, 436);
  write(screen, small, ksmlnb, "17", 449, 40, 3, Align::center, 536);
  write(screen, small, ksmlnb, "287", 544, 40, 3, Align::center, 630);
  write(screen, small, ksmlnb, "3", 315, 40, 3, Align::left);
  write(screen, set.get("interface/bigfont.bmp"), kbignb, "42", 185, 30, 3, Align::center, 258);
  screen.blit(blocks, 384 + 48 * 3, 288, 384 + 48 * 4, 336, 592, 384, true);
  // Frame 0 is the bomb's icon; the count is written over its lower half, so it comes second.
  screen.blit(set.get("perso/bombe.bmp"), 0, 0, 48, 48, 592, 432, true);
  write(screen, small, ksmlnb, "3", 596, 454, 3, Align::center, 640);
  screen.blit(blocks, 153, 484, 180, 520, 560, 436, true);
  return screen;
}

// The secret and puzzle panels have no wells and pass false for numbers. A 300-wide panel starts
// at x 170, which puts the goal's right edge at 288 and centres the time between 270 and 334.
void introPanel(Image &screen, const PictureSet &set, const std::string &panel, bool numbers) {
  const Image &p = set.get(panel);
  const long x = (640 - p.width()) / 2;
  screen.blit(p, 0, 0, p.width(), p.height(), x, 120, true);
  if (!numbers) return;
  const Image &font = set.get("niveaux/panelnum.bmp");
  write(screen, font, kNumbers, "31", x + 118, 242, 2, Align::right);
  write(screen, font, kNumbers, "400", x + 100, 282, 2, Align::center, x + 164);
}

Image tally(const PictureSet &set, const std::string &world, const std::string &left) {
  Image screen = gameView(set, world);
  const Image &l = set.get(left), &r = set.get("niveaux/scdroite.bmp");
  screen.blit(l, 0, 0, l.width(), l.height(), 0, 75, true);
  // The right board is placed against the screen's right edge. At 384 wide it starts at x 256,
  // just where the left board ends.
  screen.blit(r, 0, 0, r.width(), r.height(), 640 - r.width(), 75, true);
  const Image &font = set.get("niveaux/fontejaune.bmp");
  // The first three values add up to the fourth, as the labels on the board say. The rows must
  // match those used to paint the boards.
  const char *values[5] = {"370", "30", "100", "500", "12845"};
  const long rows[5] = {165, 215, 265, 315, 415};
  for (int i = 0; i < 5; ++i) write(screen, font, tableJaune, values[i], 260, rows[i], 0, Align::left);
  return screen;
}

// item indexes both arrays below and must be 0, 1 or 2. The picture of the lit item is laid over
// the finished menu.
Image mainMenu(const PictureSet &set, int item) {
  Image s(640, 480, 0);
  const Image &l = set.get("intro/IntroGauche.bmp"), &r = set.get("intro/IntroDroite.bmp");
  s.blit(r, 0, 0, r.width(), r.height(), 640 - r.width(), 0, true);
  s.blit(l, 0, 0, l.width(), l.height(), 0, 0, true);
  const Image &anim = set.get("intro/introanim.bmp");
  // Frames are 201 wide but stand 202 apart, so frame 7 starts at x 1414 and the spare column is
  // not copied.
  s.blit(anim, 202 * 7, 0, 202 * 7 + 201, anim.height(), 425, 115, false);
  const char *items[3] = {"intro/IntroPlay.bmp", "intro/IntroOption.bmp", "intro/IntroQuit.bmp"};
  const long ys[3] = {176, 245, 314};
  const Image &it = set.get(items[item]);
  s.blit(it, 0, 0, it.width(), it.height(), 49, ys[item], false);
  return s;
}

// Starts from the menu with its second item lit and lays the options over it.
Image optionsScreen(const PictureSet &set) {
  Image s = mainMenu(set, 1);
  const Image &o = set.get("intro/intromenuoptions.bmp");
  s.blit(o, 0, 0, o.width(), o.height(), 0, 128, false);
  auto put = [&](const char *name, long x, long y) {
    const Image &p = set.get(name);
    s.blit(p, 0, 0, p.width(), p.height(), x, y, true);
  };
  put("intro/intromusic.bmp", 0, 152);
  // A volume from 0 to 80 maps to x 70 to 340. Multiplying first matters in whole numbers: 50 *
  // 270 / 80 is 168, which gives x 238, whereas 270 / 80 alone would round down to 3.
  put("intro/introvolume2.bmp", 70 + 50 * 270 / 80, 182);
  put("intro/introvolume1.bmp", 70 + 64 * 270 / 80, 242);
  put("intro/introhigh1.bmp", 175, 280);
  return s;
}

// Shares the options background but shows the detail row in place of the music row, with the two
// volume marks at the ends of their range, x 340 and x 70.
Image detailScreen(const PictureSet &set) {
  Image s = mainMenu(set, 1);
  const Image &o = set.get("intro/intromenuoptions.bmp");
  s.blit(o, 0, 0, o.width(), o.height(), 0, 128, false);
  auto put = [&](const char *name, long x, long y) {
    const Image &p = set.get(name);
    s.blit(p, 0, 0, p.width(), p.height(), x, y, true);
  };
  put("intro/introvolume1.bmp", 70 + 80 * 270 / 80, 182);
  put("intro/introvolume1.bmp", 70, 242);
  put("intro/introdetail.bmp", 0, 274);
  put("intro/introlow2.bmp", 281, 280);
  return s;
}

Image controlsScreen(const PictureSet &set) {
  Image s = mainMenu(set, 1);
  const Image &c = set.get("controls/control.bmp"), &b = set.get("controls/controlback.bmp");
  s.blit(c, 0, 0, c.width(), c.height(), 0, 125, false);
  // Copied from column 1 onwards, so the picture's first column is not shown.
  s.blit(b, 1, 0, b.width(), b.height(), 0, 378, false);
  return s;
}

Image scoresScreen(const PictureSet &set) {
  Image s = mainMenu(set, 0);
  const Image &h = set.get("interface/hiscore.bmp");
  s.blit(h, 1, 0, h.width(), h.height(), 0, 126, false);
  // The letter table is filled at run time and must be built before any text goes through it.
  KFont letters[kLetterTableSize];
  buildLetterTable(letters);
  const char *names[5] = {"can", "GER", "usa", "ita", "ZXY"};
  const char *scores[5] = {"1234567", "40", "30", "20", "10"};
  for (int k = 0; k < 5; ++k) {
    // Names start at x 280 and scores end at 245, so the gap between them stays the same however
    // long the score is. Rows are 55 apart, from y 159 to 379.
    write(s, set.get("interface/alphab.bmp"), letters, names[k], 280, 159 + 55 * k, 0, Align::left);
    write(s, set.get("interface/hiscorenum.bmp"), highNumTable, scores[k], 245, 159 + 55 * k, 0, Align::right);
  }
  return s;
}

Image levelSelection(const PictureSet &set) {
  // A copy of the unlit picture, so the lit parts can be pasted in without changing the set.
  Image s = set.get("intro/levelselect.bmp");
  const Image &lit = set.get("intro/levelselectfocus.bmp");
  // The first rectangle surrounds the right arrow and the second the PLAY button. Source and
  // target coordinates are equal because the two pictures share one layout.
  s.blit(lit, 268, 418, 355, 476, 268, 418, false);
  s.blit(lit, 384, 300, 631, 367, 384, 300, false);
  const Image &num = set.get("intro/levelselectnum.bmp");
  write(s, num, kftable, "100", 79, 430, 0, Align::center, 179);
  write(s, num, kftable, "100", 208, 430, 0, Align::left);
  // a 30 x 20 map preview of plain tiles
  const Image &mini = set.get("niveaux/minijungle.bmp");
  for (long y = 0; y < 20; ++y)
    for (long x = 0; x < 30; ++x) {
      // Later rules override earlier ones: the corner (0, 0) starts as 16, becomes 32 and ends as
      // 48. The empty room must therefore be cleared before the single tile 159 is put in it.
      long id = (x == 0 || y == 0 || x == 29 || y == 19) ? 16 : 1;
      if ((x * 7 + y * 3) % 11 == 0) id = 32;
      if ((x * 5 + y * 9) % 13 == 0) id = 48;
      if (x > 10 && x < 16 && y > 6 && y < 12) id = 0;
      if (x == 13 && y == 9) id = 159;
      if (x == 20 && y == 4) id = 155;
      if (x == 27 && y == 17) id = 8;
      // The preview is 180 by 120, so offsets of 60 and 90 centre it in the 300-pixel square that
      // starts at (38, 113).
      s.blit(mini, (id % 16) * 6, (id / 16) * 6, (id % 16) * 6 + 6, (id / 16) * 6 + 6, 38 + 60 + x * 6, 113 + 90 + y * 6, false);
    }
  return s;
}

Image gameOverScreen(const PictureSet &set) {
  Image s = gameView(set, "space");
  const Image &g = set.get("interface/gameover.bmp"), &yes = set.get("interface/gameoverYes.bmp");
  const long x = (640 - g.width()) / 2;
  s.blit(g, 0, 0, g.width(), g.height(), x, 120, true);
  // The lit YES goes back where it was cut from: 18 across and 106 down in a panel placed at y
  // 120, hence 226.
  s.blit(yes, 0, 0, yes.width(), yes.height(), x + 18, 226, false);
  return s;
}

Image nameEntryScreen(const PictureSet &set) {
  Image s = gameView(set, "ice");
  const Image &p = set.get("interface/gameoverHi.bmp");
  const long x = (640 - p.width()) / 2;
  s.blit(p, 0, 0, p.width(), p.height(), x, 120, true);
  KFont letters[kLetterTableSize];
  buildLetterTable(letters);
  const char *name = "BOa";
  for (int i = 0; i < 3; ++i)
    write(s, set.get("interface/alphab.bmp"), letters, std::string(1, name[i]), x + 72 + 30 * i, 266, 0, Align::left);
  return s;
}

Image endingScreen(const PictureSet &set) {
  Image s = gameView(set, "circus");
  const Image &p = set.get("intro/congratulation.bmp");
  s.blit(p, 0, 0, p.width(), p.height(), (640 - p.width()) / 2, 100, true);
  return s;
}

bool screensSheet(const std::string &path, const std::vector<std::pair<std::string, Image>> &frames, int columns) {
  // Rounds up so that a partly filled last row still gets its space: 7 frames in 2 columns give (7
  // + 1) / 2 = 4 rows. columns must not be 0.
  const long rows = (static_cast<long>(frames.size()) + columns - 1) / columns;
  // The 660 by 510 step leaves 20 pixels between screens and 30 above each row for captions.
  Sheet sheet(columns * 660 + 20, rows * 510 + 10);
  for (size_t i = 0; i < frames.size(); ++i) {
    const double x = 20 + static_cast<double>(i % columns) * 660, y = 30 + static_cast<double>(i / columns) * 510;
    sheet.caption(frames[i].first, x, y - 8);
    sheet.picture(frames[i].second, x, y);
  }
  return sheet.save(path);
}

// --- the sheets ------------------------------------------------------------------------

bool blockSheets(const PictureSet &set, const std::string &dir) {
  bool ok = true;
  for (const char *w : kWorlds) {
    Sheet s(800, 600);
    s.caption(std::string("block sheet ") + w + ".bmp (768 x 528); magenta boxes: fixed pieces", 16, 20);
    s.picture(set.get(std::string("niveaux/") + w + ".bmp"), 16, 40);
    s.grid(16, 40, 16, 11, 48, true);
    cairo_t *cr = s.cr();
    // Boxes around pieces that are also cut out by fixed coordinates: eight tiles from id 104 to
    // 111, and the two small pieces used in the play view.
    cairo_rectangle(cr, 16 + 384, 40 + 288, 384, 48);
    cairo_rectangle(cr, 16 + 153, 40 + 484, 27, 36);
    cairo_rectangle(cr, 16 + 8, 40 + 500, 23, 10);
    Paint::color(cr, 0xff00ff);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The save stands before ok, so it runs even after an earlier sheet has failed.
    ok = s.save(dir + "/blocks-" + w + ".png") && ok;
  }
  return ok;
}

bool previewsAndBacks(const PictureSet &set, const std::string &dir) {
  Sheet minis(2 * 420 + 20, 3 * 300 + 20);
  for (int i = 0; i < 6; ++i) {
    const double x = 20 + (i % 2) * 420, y = 40 + (i / 2) * 300;
    minis.caption(std::string("mini") + kWorlds[i] + ".bmp at 4x", x, y - 10);
    minis.picture(set.get(std::string("niveaux/mini") + kWorlds[i] + ".bmp"), x, y, 4);
    // Preview tiles are 6 pixels wide, so at 4x a grid cell is 24.
    minis.grid(x, y, 16, 11, 24, false);
  }
  bool ok = minis.save(dir + "/previews.png");
  Sheet backs(3 * 340 + 20, 2 * 290 + 20);
  for (int i = 0; i < 6; ++i) {
    const double x = 20 + (i % 3) * 340, y = 36 + (i / 3) * 290;
    backs.caption(std::string(kWorlds[i]) + "back.bmp at 1/2", x, y - 10);
    backs.picture(set.get(std::string("niveaux/") + kWorlds[i] + "back.bmp"), x, y, 0.5);
  }
  return backs.save(dir + "/backgrounds.png") && ok;
}

bool creatureSheets(const PictureSet &set, const std::string &dir) {
  const Image &hero = set.get("perso/belette.bmp");
  // The extra 260 pixels of width make room for the row names to the left of the picture.
  Sheet h(hero.width() + 260, hero.height() + 60);
  h.caption("belette.bmp: 18 rows of 48 x 48", 20, 22);
  h.picture(hero, 240, 40);
  h.grid(240, 40, 17, 18, 48, false);
  // The position in this list is the sheet's row number, which the play view also uses for its
  // walking hero and shield.
  const char *rows[18] = {"0 dig left", "1 dig right", "2 dig down", "3 dig up", "4 push left", "5 push right",
                          "6 stand", "7 bored", "8 door", "9 under a block", "10 walk left", "11 walk right",
                          "12 walk down", "13 walk up", "14 self-destruct", "15 meditate", "16 flying life",
                          "17 shield (17)"};
  for (int r = 0; r < 18; ++r) h.caption(rows[r], 20, 40 + r * 48 + 30, 13);
  bool ok = h.save(dir + "/hero.png");
  const char *monsters[6] = {"perso/slymon.bmp", "perso/guarder.bmp", "perso/flyber.bmp",
                             "perso/bat.bmp", "perso/vorbleynoir.bmp", "perso/rat.bmp"};
  Sheet m(768 + 40, 6 * 230 + 20);
  for (int i = 0; i < 6; ++i) {
    const double y = 36 + i * 230;
    m.caption(std::string(monsters[i]) + "  (rows: right, left, down, up)", 20, y - 10);
    m.picture(set.get(monsters[i]), 20, y);
    m.grid(20, y, 16, 4, 48, false);
  }
  return m.save(dir + "/monsters.png") && ok;
}

bool effectSheets(const PictureSet &set, const std::string &dir) {
  Sheet s(1700, 1020);
  const Image &bomb = set.get("perso/bombe.bmp");
  s.caption("bombe.bmp (frame 0 icon, 1-39 fuse) in two halves", 20, 24);
  // The strip of 40 frames is 1920 wide and the sheet only 1700, so it is cut after frame 19 and
  // shown in two lines.
  s.picture(bomb.crop(0, 0, 960, 48), 20, 36);
  s.picture(bomb.crop(960, 0, 1920, 48), 20, 90);
  s.caption("explosion.bmp at 1/2: 23 frames of 144", 20, 170);
  // 23 frames of 144 make 3312 pixels; half of that, 1656, still fits the sheet.
  s.picture(set.get("perso/explosion.bmp"), 20, 180, 0.5);
  s.caption("grignote.bmp (16 steps x left, right, down, up)", 20, 290);
  s.picture(set.get("perso/grignote.bmp"), 20, 300);
  s.grid(20, 300, 16, 4, 48, false);
  s.caption("lavemask.bmp", 20, 520);
  s.picture(set.get("perso/lavemask.bmp"), 20, 530);
  s.grid(20, 530, 16, 4, 48, false);
  // the masks at work on a jungle earth tile and a lava tile
  Image demo(768, 192, 0x202028);
  const Image &blocks = set.get("niveaux/jungle.bmp");
  for (long d = 0; d < 4; ++d)
    for (long k = 0; k < 16; ++k) {
      // Rows 0 and 1 of the demo show mask rows 0 and 2, left and down; rows 2 and 3 show lava
      // mask rows 0 and 1.
      if (d < 2) masked(demo, blocks, 1, set.get("perso/grignote.bmp"), k, d * 2, k * 48, d * 48);
      else masked(demo, blocks, 86, set.get("perso/lavemask.bmp"), k, d - 2, k * 48, d * 48);
    }
  s.caption("masks applied: nibble left, down; lava left, right", 20, 760);
  s.picture(demo, 20, 770);
  return s.save(dir + "/effects.png");
}

bool fontSheet(const PictureSet &set, const std::string &dir) {
  struct Font { const char *file; const KFont *table; };
  // The font list below keeps only a pointer to this array, so it has to outlive the loop.
  KFont letters[kLetterTableSize];
  buildLetterTable(letters);
  const Font fonts[] = {{"niveaux/fontejaune.bmp", tableJaune}, {"intro/levelselectnum.bmp", kftable},
                        {"interface/hiscorenum.bmp", highNumTable}, {"interface/smallfont.bmp", ksmlnb},
                        {"interface/bigfont.bmp", kbignb}, {"niveaux/panelnum.bmp", kNumbers},
                        {"interface/alphab.bmp", letters}};
  Sheet s(1700, 7 * 110 + 20);
  for (int i = 0; i < 7; ++i) {
    const double y = 36 + i * 110;
    const Image &img = set.get(fonts[i].file);
    s.caption(std::string(fonts[i].file) + " at 2x, glyph boxes in magenta; sample through its table", 20, y - 10);
    s.picture(img, 20, y, 2);
    cairo_t *cr = s.cr();
    for (const KFont *g = fonts[i].table; g->_c; ++g)
      cairo_rectangle(cr, 20 + g->_x1 * 2 + 0.5, y + g->_y1 * 2 + 0.5, (g->_x2 - g->_x1) * 2 - 1, (g->_y2 - g->_y1) * 2 - 1);
    Paint::color(cr, 0xff00ff, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Image sample(620, 40, 0x101018);
    // The last font is the letter table and gets letters; the others are sampled with digits.
    write(sample, img, fonts[i].table, i == 6 ? "VORBLEY zxy" : "0123456789", 4, 4, 0, Align::left);
    s.picture(sample, 1000, y);
  }
  return s.save(dir + "/fonts.png");
}

}  // namespace

bool ReviewSheets::write(const PictureSet &set, const std::string &reviewDir) {
  std::error_code ignored;
  // An error here is not reported by itself: if the folder is missing, the saves that follow fail
  // and clear the result.
  std::filesystem::create_directories(reviewDir, ignored);
  bool ok = blockSheets(set, reviewDir);
  // Calling first and combining with ok afterwards makes every group of sheets run, whatever
  // failed before.
  ok = previewsAndBacks(set, reviewDir) && ok;
  ok = creatureSheets(set, reviewDir) && ok;
  ok = effectSheets(set, reviewDir) && ok;
  ok = fontSheet(set, reviewDir) && ok;
  ok = screensSheet(reviewDir + "/screens-menus.png",
                    {{"main menu, Options lit", mainMenu(set, 1)}, {"options: music row", optionsScreen(set)},
                     {"options: detail row, low", detailScreen(set)}, {"controls, back lit", controlsScreen(set)},
                     {"high scores", scoresScreen(set)}, {"level selection, right + play lit", levelSelection(set)}},
                    2) && ok;
  std::vector<std::pair<std::string, Image>> play;
  for (const char *w : kWorlds) {
    // A fresh play view for each world, since the panel is drawn straight into it.
    Image a = gameView(set, w);
    introPanel(a, set, std::string("niveaux/") + w + "panel.bmp", true);
    play.push_back({std::string(w) + ": play with the intro panel", a});
  }
  ok = screensSheet(reviewDir + "/screens-worlds.png", play, 2) && ok;
  std::vector<std::pair<std::string, Image>> panels;
  for (const char *w : kWorlds) panels.push_back({std::string(w) + ": play", gameView(set, w)});
  ok = screensSheet(reviewDir + "/screens-play.png", panels, 2) && ok;
  Image secret = gameView(set, "maya");
  introPanel(secret, set, "niveaux/hidden.bmp", false);
  Image puzzle = gameView(set, "metal");
  introPanel(puzzle, set, "niveaux/puzzle.bmp", false);
  ok = screensSheet(reviewDir + "/screens-panels.png",
                    {{"secret level panel", secret}, {"enigmo level panel", puzzle},
                     {"tally: level complete", tally(set, "jungle", "niveaux/scgauche.bmp")},
                     {"tally: secret", tally(set, "maya", "niveaux/scgauchesec.bmp")},
                     {"tally: enigmo solved", tally(set, "metal", "niveaux/clever.bmp")},
                     {"tally: enigmo not solved", tally(set, "ice", "niveaux/oops.bmp")},
                     {"game over, yes", gameOverScreen(set)}, {"name entry", nameEntryScreen(set)},
                     {"ending", endingScreen(set)}},
                    3) && ok;
  // One closing message covers all the sheets, as the steps above only pass back true or false.
  if (!ok) std::fprintf(stderr, "make-pictures: a review sheet could not be written\n");
  return ok;
}

/*
 * Draws each picture with cairo on a temporary Canvas, turns it into an Image and files it in the
 * set under its path. Small helpers for icons, frames and the hero are shared by the larger
 * pictures. The fixed pictures are painted in one go, while a world's intro panel also needs that
 * world's finished block sheet. Many coordinates mark places where figures or letters are written
 * later, so a well or label must move together with the code that writes into it.
 */
#include "PlayScreens.h"

#include <cmath>
#include <functional>
#include <string>

#include "Canvas.h"
#include "FontSheets.h"
#include "Paint.h"
#include "Ui.h"
#include "Weasel.h"

namespace {

constexpr double kTau = 2 * M_PI;

// Suits pictures that fill their whole rectangle, such as the score bar, which the review screens
// copy without a colour key.
Image opaque(long w, long h, const std::function<void(cairo_t *)> &draw) {
  Canvas c(w, h);
  draw(c.cr());
  return c.opaque(0x000000);
}

// Suits pictures with a shaped outline, such as the rounded panels, which the review screens copy
// with the key on so that the surround drops out.
Image keyed(long w, long h, const std::function<void(cairo_t *)> &draw) {
  Canvas c(w, h);
  draw(c.cr());
  return c.keyed();
}

void gemIcon(cairo_t *cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - 6 * s, cy - 5 * s);
  cairo_line_to(cr, cx + 6 * s, cy - 5 * s);
  cairo_line_to(cr, cx + 10 * s, cy);
  cairo_line_to(cr, cx, cy + 10 * s);
  cairo_line_to(cr, cx - 10 * s, cy);
  cairo_close_path(cr);
  Paint::linear(cr, cx - 10 * s, cy - 5 * s, cx + 10 * s, cy + 10 * s, 0xe0fff8, 0x20b0a0);
  Paint::fillStroke(cr, 0x053a30, 1.4);
}

void clockIcon(cairo_t *cr, double cx, double cy, double r) {
  Paint::ellipse(cr, cx, cy, r, r);
  Paint::color(cr, 0xfff4d8);
  Paint::fillStroke(cr, 0x202030, 2);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy - r * 0.7);
  // The second move starts a new subpath at the centre, so one stroke draws both hands.
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.5, cy + r * 0.2);
  Paint::color(cr, 0x202030);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Runs from the bottom tip up the left lobe to the notch at cy - 5 s, then down the right lobe.
// The right-hand curves are the left ones mirrored in reverse order, so a changed control point
// needs the same change on the other side.
void heartIcon(cairo_t *cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + 10 * s);
  cairo_curve_to(cr, cx - 13 * s, cy + 2 * s, cx - 11 * s, cy - 10 * s, cx - 5 * s, cy - 9 * s);
  cairo_curve_to(cr, cx - 2 * s, cy - 9 * s, cx, cy - 6 * s, cx, cy - 5 * s);
  cairo_curve_to(cr, cx, cy - 6 * s, cx + 2 * s, cy - 9 * s, cx + 5 * s, cy - 9 * s);
  cairo_curve_to(cr, cx + 11 * s, cy - 10 * s, cx + 13 * s, cy + 2 * s, cx, cy + 10 * s);
  cairo_close_path(cr);
  Paint::radial(cr, cx - 3 * s, cy - 4 * s, 1, 14 * s, 0xff9aa8, 0xd0102c);
  Paint::fillStroke(cr, 0x500010, 1.6);
}

// (x, y) is the origin of the weasel's own drawing, not its centre. Callers centre it by taking
// off 24 units times the scale, and the save and restore keep that scale away from whatever is
// drawn next.
void hero(cairo_t *cr, double x, double y, double scale, const WeaselPose &pose) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  Weasel::draw(cr, pose, WeaselColors::hero());
  cairo_restore(cr);
}

// --- the score bar --------------------------------------------------------------

void scoreBar(cairo_t *cr) {
  Paint::linear(cr, 0, 0, 0, 75, 0x2a2a78, 0x0a0a2a);
  cairo_rectangle(cr, 0, 0, 640, 75);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 71, 640, 4);
  Paint::linear(cr, 0, 71, 0, 75, 0xffe890, 0x8a5a10);
  cairo_fill(cr);
  Paint::title(cr, "VORBLEY", 90, 50, 34, 0xfffac0, 0xff8a10, 0x3a1000, 3);
  struct Slot { const char *label; double x1, x2; };
  // x1 and x2 bound the space for each figure; the review screens centre the score in the same 339
  // to 436.
  const Slot slots[] = {{"LEVEL", 185, 258}, {"LIVES", 268, 334}, {"SCORE", 339, 436},
                        {"DIAMONDS", 449, 536}, {"TIME", 544, 630}};
  for (const Slot &s : slots) {
    // The level slot is recognised by its left edge, so moving that edge means changing this test
    // as well. Its well runs from y 24 to 66 for the larger digits, the others from 34 to 62.
    const bool big = s.x1 == 185;
    // The well reaches 2 pixels past the figure's space on both sides: 339 to 436 gives a well
    // from 337 to 438.
    Ui::well(cr, s.x1 - 2, big ? 24 : 34, s.x2 - s.x1 + 4, big ? 42 : 28);
    Ui::label(cr, s.label, (s.x1 + s.x2) / 2, big ? 18 : 26, big ? 12 : 11, Ui::kGold, Paint::Align::center);
  }
  // The icons come after the wells because they sit inside them; drawn earlier they would be
  // covered.
  heartIcon(cr, 291, 48, 0.85);
  gemIcon(cr, 456, 44, 0.5);
  clockIcon(cr, 552, 47, 6);
}

// --- intro panels ---------------------------------------------------------------

void panelFrame(cairo_t *cr, uint32_t body, uint32_t bodyDark) {
  Ui::panel(cr, 0, 0, PlayScreens::kPanelWidth, PlayScreens::kPanelHeight, 22, body, bodyDark);
}

void tileStrip(cairo_t *cr, const World &w, const Image &blocks) {
  // earth, a rock, a diamond, a wall, lava and the open door, at 3/4 size
  const int ids[6] = {1, 32, 52, 16, 84, 14};
  // The six tiles are joined at full size first, so the reduction below happens once for the whole
  // strip.
  Canvas strip(6 * 48, 48);
  for (int i = 0; i < 6; ++i) {
    // Sheets hold 16 blocks of 48 pixels a row: id 52 is column 4, row 3, cut from (192, 144) to
    // (240, 192).
    Image one = blocks.crop((ids[i] % 16) * 48, (ids[i] / 16) * 48, (ids[i] % 16) * 48 + 48, (ids[i] / 16) * 48 + 48);
    strip.drawImage(one, i * 48.0, 0, true);
  }
  Paint::roundedRect(cr, 30, 66, 240, 44, 8);
  Paint::color(cr, Paint::darker(w.panelDark, 0.4));
  cairo_fill(cr);
  cairo_save(cr);
  // At 3/4 size the strip measures 216 by 36, which leaves 12 pixels at the sides and 4 above and
  // below in the 240 by 44 box.
  cairo_translate(cr, 42, 70);
  cairo_scale(cr, 0.75, 0.75);
  cairo_set_source_surface(cr, strip.surface(), 0, 0);
  // The filter belongs to the current source pattern, so it has to be set after the surface
  // becomes the source and before the paint.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

void worldPanelArt(cairo_t *cr, const World &w, const Image &blocks) {
  panelFrame(cr, w.panel, w.panelDark);
  Ui::label(cr, "WORLD", 150, 22, 11, Ui::kGold, Paint::Align::center);
  // Captions of up to 8 bytes keep size 34; from 9 on they drop to 28 to fit the panel's width.
  Ui::heading(cr, w.caption, 150, 56, w.caption.size() > 8 ? 28 : 34);
  tileStrip(cr, w, blocks);
  // the goal: right-aligned at 118, y 122; the time: centred 100..164, y 162
  Ui::well(cr, 44, 117, 80, 35);
  gemIcon(cr, 28, 134, 1.0);
  Ui::label(cr, "diamonds", 132, 132, 15, Ui::kInk);
  Ui::label(cr, "to collect", 132, 149, 15, Ui::kInk);
  // Both wells stay empty here for the figures. The goal's right edge at 118 is 6 pixels short of
  // its well's end at 124, and the time's span of 100 to 164 lies 6 pixels inside 94 to 170.
  Ui::well(cr, 94, 157, 76, 35);
  clockIcon(cr, 72, 175, 11);
  Ui::label(cr, "time", 180, 181, 15, Ui::kInk);
  Ui::label(cr, "the clock is running: go!", 150, 214, 13, Ui::kInkDim, Paint::Align::center);
}

// The puzzle flag only picks the picture in the middle; the title and the two lines at the bottom
// are placed alike for both kinds of level.
void bonusPanel(cairo_t *cr, const char *title, const char *line1, const char *line2,
                uint32_t body, uint32_t bodyDark, bool puzzle) {
  panelFrame(cr, body, bodyDark);
  Ui::heading(cr, title, 150, 56, 34);
  if (puzzle) {
    // a rock on a plate
    cairo_rectangle(cr, 110, 150, 80, 16);
    Paint::linear(cr, 0, 150, 0, 166, 0xa0ffb0, 0x208040);
    Paint::fillStroke(cr, 0x103010, 2);
    // The rock's lowest point is 128 + 22 = 150, the top edge of the plate, so it rests there.
    // Moving either one means moving the other.
    Paint::ellipse(cr, 150, 128, 24, 22);
    Paint::radial(cr, 142, 118, 2, 28, 0xd0d0c0, 0x505048);
    Paint::fillStroke(cr, 0x202018, 2);
  } else {
    Paint::roundedRect(cr, 118, 92, 64, 78, 28);
    Paint::radial(cr, 150, 140, 4, 50, 0xfff8c0, 0x3a8a30);
    Paint::fillStroke(cr, 0x202018, 2.5);
    Paint::star(cr, 150, 128, 14, 6, 5);
    Paint::color(cr, 0xffffff);
    cairo_fill(cr);
  }
  Ui::label(cr, line1, 150, 192, 15, Ui::kInk, Paint::Align::center);
  Ui::label(cr, line2, 150, 211, 15, Ui::kInk, Paint::Align::center);
}

// --- tally boards -----------------------------------------------------------------

void tallyLeft(cairo_t *cr, const char *title1, const char *title2, uint32_t accent) {
  const double w = PlayScreens::kTallyLeftWidth, h = PlayScreens::kTallyHeight;
  // The shape is wider than the canvas: it ends at x 302 while the picture stops at 256. Its right
  // corners are cut off, so the board runs straight into the right-hand one.
  Paint::roundedRect(cr, 6, 6, w + 40, h - 12, 24);
  Paint::linear(cr, 0, 0, 0, h, 0xffe890, 0x8a5a10);
  cairo_fill(cr);
  // The navy shape lies 6 pixels inside the gold one and covers all but a rim of it.
  Paint::roundedRect(cr, 12, 12, w + 40, h - 24, 20);
  Paint::linear(cr, 0, 12, 0, h - 12, Ui::kNavy, Ui::kNavyDark);
  cairo_fill(cr);
  Ui::heading(cr, title1, 134, 44, 24);
  Ui::heading(cr, title2, 134, 72, 24);
  cairo_rectangle(cr, 24, 80, w - 24, 2);
  Paint::color(cr, accent);
  cairo_fill(cr);
  // rows of the figures (screen y 165, 215, 265, 315 and 415; the panel is at y 75)
  const char *labels[5] = {"TIME BONUS", "DIAMOND BONUS", "MONSTER BONUS", "TOTAL BONUS", "SCORE"};
  // Screen heights, kept in the same numbers as in the right board and the review screens. Taking
  // off 75 gives panel heights: row 165 becomes 90, with its label's baseline at 110.
  const double rows[5] = {165, 215, 265, 315, 415};
  for (int i = 0; i < 5; ++i) {
    const double y = rows[i] - 75;
    Ui::label(cr, labels[i], 240, y + 20, 16, i >= 3 ? Ui::kGold : Ui::kInk, Paint::Align::right);
  }
  // This rule lies at y 284, between the total's row at 240 and the score's at 340.
  cairo_rectangle(cr, 24, 365 - 75 - 6, w - 24, 2);
  Paint::color(cr, accent);
  cairo_fill(cr);
}

void tallyRight(cairo_t *cr) {
  const double w = PlayScreens::kTallyRightWidth, h = PlayScreens::kTallyHeight;
  // Starting at -40 pushes the left corners off the canvas, the counterpart of the left board's
  // cut right side. The widths 256 and 384 add up to the 640 of the screen.
  Paint::roundedRect(cr, -40, 6, w + 34, h - 12, 24);
  Paint::linear(cr, 0, 0, 0, h, 0xffe890, 0x8a5a10);
  cairo_fill(cr);
  Paint::roundedRect(cr, -40, 12, w + 22, h - 24, 20);
  Paint::linear(cr, 0, 12, 0, h - 12, Ui::kNavy, Ui::kNavyDark);
  cairo_fill(cr);
  const double rows[5] = {165, 215, 265, 315, 415};
  // Each well starts 6 pixels above its row, so row 165 gives y 84 to 122. The figures begin at
  // screen x 260, 4 pixels into the well.
  for (double row : rows) Ui::well(cr, 0, row - 75 - 6, 170, 38);
  // a pile of diamonds and the hero, pleased
  for (int i = 0; i < 6; ++i) gemIcon(cr, 230 + (i % 3) * 34 + (i / 3) * 17, 350 - (i / 3) * 22, 1.4);
  WeaselPose p;
  p.view = WeaselPose::View::front;
  p.arms = 1;
  p.armSwing = 0.25;
  p.mouth = 1;
  hero(cr, 200, 110, 2.6, p);
}

// --- game over and the name entry -----------------------------------------------

void gameOver(cairo_t *cr, int lit) {
  Ui::panel(cr, 0, 0, 300, 230, 22, 0x5a1a3a, 0x200818);
  Ui::heading(cr, "GAME OVER", 150, 52, 36);
  Ui::label(cr, "Continue?", 150, 88, 18, Ui::kInk, Paint::Align::center);
  // lit is 0 for YES, 1 for NO and anything else for neither. The two button rectangles are cut
  // out again when the lit answers are made, so their edges must agree with those crops.
  Ui::button(cr, 18, 106, 264, 44, "YES", lit == 0, 24);
  Ui::button(cr, 18, 160, 264, 44, "NO", lit == 1, 24);
}

void nameEntry(cairo_t *cr) {
  Ui::panel(cr, 0, 0, 234, 230, 22, 0x1a4a3a, 0x06201a);
  Ui::heading(cr, "NEW", 117, 40, 28);
  Ui::heading(cr, "HIGH SCORE!", 117, 72, 28);
  Ui::label(cr, "type your name", 117, 104, 15, Ui::kInk, Paint::Align::center);
  // letters are written at (72 + 30 i, 146) inside the panel
  for (int i = 0; i < 3; ++i) {
    // The wells follow the fixed 30-pixel step of the typed letters, which start at 72, 102 and
    // 132. Together they span 70 to 163, about the panel's centre line at 117.
    Ui::well(cr, 70 + 30 * i, 140, 29 + 4, 44);
    cairo_rectangle(cr, 72 + 30 * i, 180, 29, 2);
    Paint::color(cr, Ui::kGold);
    cairo_fill(cr);
  }
  Ui::label(cr, "Return when done", 117, 212, 14, Ui::kInkDim, Paint::Align::center);
}

void congratulation(cairo_t *cr) {
  Ui::panel(cr, 0, 0, 440, 280, 26);
  Ui::heading(cr, "CONGRATULATIONS!", 220, 54, 34);
  Ui::label(cr, "You dug your way through all six worlds.", 220, 92, 16, Ui::kInk, Paint::Align::center);
  Ui::label(cr, "The adventure starts again from level 1.", 220, 114, 16, Ui::kInk, Paint::Align::center);
  WeaselPose p;
  p.view = WeaselPose::View::front;
  p.arms = 1;
  p.mouth = 1;
  p.eyes = 0;
  hero(cr, 220 - 24 * 2.4, 140 - 20, 2.4, p);
  for (int i = 0; i < 10; ++i) {
    // Ten stars, 36 degrees apart, on an ellipse 135 by 50 around (220, 196): the first is at x
    // 355, the sixth at x 85. They come after the hero and so lie in front of it.
    const double a = i * kTau / 10;
    Paint::star(cr, 220 + 150 * std::cos(a) * 0.9, 196 + 50 * std::sin(a), 9, 4, 5, a);
    Paint::color(cr, i % 2 ? 0xffe060 : 0x80f0ff);
    Paint::fillStroke(cr, 0x202040, 1.2);
  }
  Ui::label(cr, "press Space", 220, 262, 14, Ui::kInkDim, Paint::Align::center);
}

// --- level selection --------------------------------------------------------------

const FontSheets::Style kBigDigits{0xffffff, 0x80d8ff, 0x05103a, 2.2, false};

// lit changes both buttons and both arrows at once and leaves the layout alone. A single lit
// control can therefore be copied from the lit picture to the same place on the unlit one.
void levelSelect(cairo_t *cr, bool lit) {
  Ui::backdrop(cr, 640, 480, 12);
  Ui::heading(cr, "CHOOSE A LEVEL", 320, 70, 40);
  Ui::panel(cr, 24, 99, 328, 328, 16);
  // The 300-pixel square for the map preview leaves a 14-pixel border inside its panel.
  cairo_rectangle(cr, 38, 113, 300, 300);
  Paint::color(cr, 0x020208);
  cairo_fill(cr);
  // help and the hero on the right
  Ui::panel(cr, 384, 108, 247, 184, 16);
  Ui::label(cr, "Left / Right: level", 507, 140, 14, Ui::kInk, Paint::Align::center);
  Ui::label(cr, "Shift: ten at a time", 507, 162, 14, Ui::kInk, Paint::Align::center);
  Ui::label(cr, "Up / Down, Return", 507, 184, 14, Ui::kInk, Paint::Align::center);
  WeaselPose p;
  p.view = WeaselPose::View::front;
  p.lookX = -1;
  hero(cr, 507 - 24 * 1.8, 196, 1.8, p);
  Ui::button(cr, 388, 304, 239, 59, "PLAY", lit, 30);
  Ui::button(cr, 383, 373, 244, 60, "BACK", lit, 30);
  // bottom row: arrows, the number's well and " / 100"
  Ui::arrow(cr, 16, 422, 66, 50, false, lit);
  Ui::well(cr, 84, 424, 92, 44);
  Ui::well(cr, 204, 424, 90, 44);
  FontSheets::glyph(cr, "/", 181, 430, 22, 32, kBigDigits);
  Ui::arrow(cr, 296, 422, 56, 50, true, lit);
}

void welcome(cairo_t *cr) {
  Ui::backdrop(cr, 160, 120, 21);
  Paint::title(cr, "VORBLEY", 80, 34, 30, 0xfffac0, 0xff8a10, 0x3a1000, 2.6);
  cairo_rectangle(cr, 0, 96, 160, 24);
  Paint::color(cr, 0x7a5230);
  cairo_fill(cr);
  // The grass starts 2 pixels above the earth and covers its first row, so no gap shows between
  // them.
  cairo_rectangle(cr, 0, 94, 160, 3);
  Paint::color(cr, 0x58b030);
  cairo_fill(cr);
  gemIcon(cr, 128, 84, 0.9);
  WeaselPose p;
  p.view = WeaselPose::View::side;
  p.walk = 0.2;
  p.lookX = 0.6;
  hero(cr, 28, 38, 1.2, p);
}

void icon(cairo_t *cr) {
  WeaselPose p;
  p.view = WeaselPose::View::front;
  hero(cr, 32 - 24 * 1.45, 64 - 46 * 1.45 + 4, 1.45, p);
}

}  // namespace

// The block sheet is read during this call, so it must be finished beforehand.
void PlayScreens::worldPanel(PictureSet &set, const World &world, const Image &blocks) {
  set.add("niveaux/" + world.name + "panel.bmp",
          keyed(kPanelWidth, kPanelHeight, [&](cairo_t *cr) { worldPanelArt(cr, world, blocks); }));
}

void PlayScreens::paint(PictureSet &set) {
  set.add("interface/menu.bmp", opaque(640, 75, scoreBar));
  set.add("niveaux/hidden.bmp", keyed(kPanelWidth, kPanelHeight, [](cairo_t *cr) {
            bonusPanel(cr, "SECRET!", "A hidden level: a few diamonds", "open its exit door.", 0x3a2a6a, 0x140a2a, false);
          }));
  set.add("niveaux/puzzle.bmp", keyed(kPanelWidth, kPanelHeight, [](cairo_t *cr) {
            bonusPanel(cr, "ENIGMO", "Push a rock onto every plate", "to open the exit door.", 0x1a4a4a, 0x061a1a, true);
          }));
  // The four left boards differ only in title and accent, and all of them go with the single right
  // board.
  set.add("niveaux/scgauche.bmp", keyed(kTallyLeftWidth, kTallyHeight, [](cairo_t *cr) { tallyLeft(cr, "LEVEL", "COMPLETE!", Ui::kGold); }));
  set.add("niveaux/scgauchesec.bmp", keyed(kTallyLeftWidth, kTallyHeight, [](cairo_t *cr) { tallyLeft(cr, "SECRET", "COMPLETE!", 0xc080ff); }));
  set.add("niveaux/clever.bmp", keyed(kTallyLeftWidth, kTallyHeight, [](cairo_t *cr) { tallyLeft(cr, "CLEVER!", "SOLVED", 0x60ff90); }));
  set.add("niveaux/oops.bmp", keyed(kTallyLeftWidth, kTallyHeight, [](cairo_t *cr) { tallyLeft(cr, "OOPS!", "NOT SOLVED", 0xff6060); }));
  set.add("niveaux/scdroite.bmp", keyed(kTallyRightWidth, kTallyHeight, tallyRight));
  set.add("interface/gameover.bmp", keyed(300, 230, [](cairo_t *cr) { gameOver(cr, -1); }));
  // the chosen answer is cut from a render of the panel with it lit
  set.add("interface/gameoverYes.bmp", opaque(300, 230, [](cairo_t *cr) { gameOver(cr, 0); }).crop(18, 106, 282, 150));
  set.add("interface/gameoverNo.bmp", opaque(300, 230, [](cairo_t *cr) { gameOver(cr, 1); }).crop(18, 160, 282, 204));
  set.add("interface/gameoverHi.bmp", keyed(234, 230, nameEntry));
  set.add("intro/congratulation.bmp", keyed(440, 280, congratulation));
  set.add("intro/levelselect.bmp", opaque(640, 480, [](cairo_t *cr) { levelSelect(cr, false); }));
  set.add("intro/levelselectfocus.bmp", opaque(640, 480, [](cairo_t *cr) { levelSelect(cr, true); }));
  set.add("interface/welcome.bmp", opaque(160, 120, welcome));
  set.add("interface/icon.bmp", keyed(64, 64, icon));
}

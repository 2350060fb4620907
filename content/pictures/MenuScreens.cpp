/*
 * Draws the start menu, its looping animation and the options, high-score and controls screens,
 * and files them in the picture set under fixed paths. paint() runs it all: a helper draws on a
 * Canvas, the canvas is turned into an Image, and set.add() takes it. The band helpers draw in
 * whole-screen coordinates and shift the context first, so their numbers can be compared with
 * screen positions. Highlighted pieces come either from drawing the same layout again with one
 * item lit and cutting it out, or from small pictures of their own.
 */
#include "MenuScreens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Paint.h"
#include "Ui.h"
#include "Weasel.h"

namespace {

constexpr double kTau = 2 * M_PI;
constexpr int kItemY[3] = {176, 245, 314};
const char *const kItemText[3] = {"PLAY", "OPTIONS", "QUIT"};

// The order of the passes matters: the black shadow 3 right and 4 down goes under, then the
// outlined letters, then the same letters with 0 in place of size / 9. For size 60 that width is
// about 6.7.
void logo(cairo_t *cr, double cx, double baseline, double size) {
  Paint::title(cr, "VORBLEY", cx + 3, baseline + 4, size, 0x000000, 0x000000, 0x000000, size / 9);
  Paint::title(cr, "VORBLEY", cx, baseline, size, 0xfffac0, 0xff8a10, 0x3a1000, size / 9);
  Paint::title(cr, "VORBLEY", cx, baseline, size, 0xfffac0, 0xffa020, 0x3a1000, 0);
}

// The left panel, with one item lit (or none).
void leftPanel(Canvas &c, int lit) {
  cairo_t *cr = c.cr();
  Ui::backdrop(cr, MenuScreens::kPanelWidth, 480, 5);
  logo(cr, 165, 92, 60);
  Ui::label(cr, "the digging adventure", 165, 125, 15, Ui::kInkDim, Paint::Align::center);
  for (int i = 0; i < 3; ++i)
    Ui::button(cr, 49, static_cast<double>(kItemY[i]), MenuScreens::kItemWidth, MenuScreens::kItemHeight,
               kItemText[i], i == lit, 28);
  if (lit >= 0) {
    // the hero's paw points at the chosen item
    cairo_save(cr);
    cairo_translate(cr, 49 + 14, kItemY[lit] + MenuScreens::kItemHeight / 2.0);
    Paint::star(cr, 0, 0, 9, 4, 5, 0.3);
    Paint::color(cr, 0xffffff);
    Paint::fillStroke(cr, 0x6a3000, 1.4);
    cairo_restore(cr);
  }
  Ui::label(cr, "Arrows choose   Return plays", 165, 452, 13, Ui::kInkDim, Paint::Align::center);
  // the seam where the two panels meet: a gold pillar
  cairo_rectangle(cr, MenuScreens::kPanelWidth - 12, 0, 12, 480);
  Paint::linear(cr, MenuScreens::kPanelWidth - 12, 0, MenuScreens::kPanelWidth, 0, 0xffe890, 0x8a5a10);
  Paint::fillStroke(cr, 0x2a1800, 1.0);
}

void rightPanel(Canvas &c) {
  cairo_t *cr = c.cr();
  Ui::backdrop(cr, MenuScreens::kPanelWidth, 480, 6);
  // 425 is the strip's column on the 640-wide screen; taking off the panel's left edge gives its
  // column here. The frame is 10 pixels larger on each side.
  const double ox = 425 - (640 - MenuScreens::kPanelWidth);  // the strip's place in the panel
  Ui::panel(cr, ox - 10, 105, MenuScreens::kAnimWidth + 20, MenuScreens::kAnimHeight + 20, 12);
  Ui::label(cr, "Dig the earth, grab the diamonds,", 165, 350, 14, Ui::kInk, Paint::Align::center);
  Ui::label(cr, "dodge the monsters, find the door!", 165, 372, 14, Ui::kInk, Paint::Align::center);
  static const uint32_t worldColours[6] = {0x3aa030, 0x7a8ca0, 0xd0a050, 0xe04060, 0x7a5ad0, 0x9ad0f0};
  for (int i = 0; i < 6; ++i) {
    const double x = 40 + i * 46, y = 430;
    Paint::star(cr, x, y, 15, 7, 6, i * 0.3);
    Paint::color(cr, worldColours[i]);
    Paint::fillStroke(cr, 0x05051a, 1.6);
  }
}

// The animation: the hero trots through a tunnel past diamonds and rocks;
// 19 frames that loop without a jump (the scenery moves 10 pixels a frame
// over a 190-pixel pattern).
void animFrame(cairo_t *cr, int f) {
  const double w = MenuScreens::kAnimWidth, h = MenuScreens::kAnimHeight;
  Paint::linear(cr, 0, 0, 0, h, 0x2a1a40, 0x120a20);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  const double scroll = f * 10.0;
  // earth above and below, a strip of floor
  for (int layer = 0; layer < 2; ++layer) {
    const double y0 = layer == 0 ? 0 : 150;
    // Tiles of 95 pixels are half of the 190-pixel pattern, so the earth passes twice per loop. In
    // frame 3 they begin at -125, -30, 65 and 160.
    for (int i = -1; i < 3; ++i) {
      const double x = i * 95 - std::fmod(scroll, 95.0);
      cairo_rectangle(cr, x, y0, 95, 40);
      Paint::linear(cr, 0, y0, 0, y0 + 40, layer ? 0x8a5a30 : 0x5a3a1a, layer ? 0x4a2a10 : 0x7a5230);
      cairo_fill(cr);
      for (int p = 0; p < 5; ++p) {
        Paint::ellipse(cr, x + 10 + p * 18, y0 + 10 + (p % 2) * 16, 4, 3);
        Paint::color(cr, 0xa07848);
        cairo_fill(cr);
      }
    }
  }
  cairo_rectangle(cr, 0, 148, w, 3);
  Paint::color(cr, 0x3aa030);
  cairo_fill(cr);
  // passing diamonds and a rock
  for (int i = 0; i < 2; ++i) {
    // fmod keeps the sign of its first argument, so 380, twice the pattern, is added to keep it
    // positive without changing the place: in frame 18, 160 - 180 would be -20. Frame 0 puts the
    // diamonds at 140 and 55. The last 20 lets one slide out past the left edge.
    const double x = std::fmod(i * 95 + 160 - scroll + 380, 190.0) + (i ? 10 : 0) - 20;
    const double y = 120;
    cairo_move_to(cr, x - 9, y);
    cairo_line_to(cr, x + 9, y);
    cairo_line_to(cr, x + 15, y + 8);
    cairo_line_to(cr, x, y + 26);
    cairo_line_to(cr, x - 15, y + 8);
    cairo_close_path(cr);
    Paint::linear(cr, x - 15, y, x + 15, y + 26, 0xd8fff4, 0x20b0a0);
    Paint::fillStroke(cr, 0x0a4a40, 1.6);
    Paint::star(cr, x + 8, y + 2, 3 + (f % 4), 1, 4);
    Paint::color(cr, 0xffffff);
    cairo_fill(cr);
  }
  // the hero, twice the game's size
  WeaselPose p;
  p.view = WeaselPose::View::side;
  p.walk = f / 19.0 * 3;
  p.bob = -std::abs(std::sin(f / 19.0 * 3 * kTau)) * 1.5;
  p.tail = f / 19.0 * 2;
  p.lookX = 0.7;
  cairo_save(cr);
  // At twice the size the 48-pixel figure spans 96 pixels, so from 52 it reaches 148, the top of
  // the floor strip.
  cairo_translate(cr, 52, 52);
  cairo_scale(cr, 2.0, 2.0);
  Weasel::draw(cr, p, WeaselColors::hero());
  cairo_restore(cr);
}

// What is drawn at screen row 132 lands on row 4 of the picture. The shift is left in place on
// return; render() undoes it.
void optionsBand(cairo_t *cr) {
  // drawn in screen coordinates, the band begins at y 128
  cairo_translate(cr, 0, -128);
  Ui::backdrop(cr, 640, 128 + MenuScreens::kOptionsHeight, 7);
  Ui::panel(cr, 16, 132, 608, MenuScreens::kOptionsHeight - 8, 16);
  Ui::heading(cr, "OPTIONS", 510, 190, 40);
  struct Row { const char *text; double y; };
  const Row rows[5] = {{"MUSIC", 152}, {"SOUND", 212}, {"DETAIL", 274}, {"CONTROLS", 318}, {"BACK", 364}};
  for (const Row &r : rows) Ui::label(cr, r.text, 44, r.y + 22, 20, Ui::kInkDim);
  for (double y : {182.0, 242.0}) {
    Paint::roundedRect(cr, 74, y + 8, 286, 8, 4);
    Paint::color(cr, 0x05051a);
    Paint::fillStroke(cr, 0x6a6ab0, 1.0);
    // Nine marks for eight steps: the first is at 82 and the last at 82 + 8 * 33.75 = 352, both 8
    // pixels inside the track, which runs from 74 to 360. They collect in one path and are filled
    // together after the loop.
    for (int i = 0; i <= 8; ++i) {
      cairo_rectangle(cr, 82 + i * 33.75 - 0.5, y + 19, 1.2, 4);
    }
    Paint::color(cr, 0x8a8ac0);
    cairo_fill(cr);
  }
  Ui::label(cr, "HIGH", 223, 300, 18, Ui::kInkDim, Paint::Align::center);
  Ui::label(cr, "LOW", 329, 300, 18, Ui::kInkDim, Paint::Align::center);
  // a speaker and a note as the screen's picture
  cairo_save(cr);
  cairo_translate(cr, 470, 250);
  cairo_rectangle(cr, 0, 0, 18, 30);
  cairo_move_to(cr, 18, 0);
  cairo_line_to(cr, 40, -18);
  cairo_line_to(cr, 40, 48);
  cairo_line_to(cr, 18, 30);
  cairo_close_path(cr);
  Paint::color(cr, 0xd8d8f0);
  Paint::fillStroke(cr, 0x05051a, 2);
  for (int i = 1; i <= 3; ++i) {
    cairo_arc(cr, 44, 15, 12.0 * i, -0.7, 0.7);
    Paint::color(cr, Ui::kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

Image litLabel(const char *text) {
  Canvas c(280, 30);
  cairo_t *cr = c.cr();
  Paint::font(cr, 20, true);
  // The pill is as wide as the word plus 40 but at least 110, so words up to 70 wide share a size.
  // The font is set first because the measuring depends on it.
  const double width = std::max(110.0, Paint::textWidth(cr, text) + 40);
  Paint::roundedRect(cr, 26, 1, width, 28, 14);
  Paint::linear(cr, 0, 1, 0, 29, 0xfff0a0, 0xd08a10);
  Paint::fillStroke(cr, 0x4a2a00, 1.6);
  Paint::title(cr, text, 44, 22, 20, 0xffffff, 0xfff4d0, 0x6a3000, 1.6, Paint::Align::left);
  return c.keyed();
}

Image knob(bool lit) {
  Canvas c(MenuScreens::kKnob, MenuScreens::kKnob);
  cairo_t *cr = c.cr();
  Paint::ellipse(cr, 12, 12, 10.5, 10.5);
  if (lit) Paint::radial(cr, 9, 8, 1, 13, 0xfffce0, 0xe09010);
  else Paint::radial(cr, 9, 8, 1, 13, 0xe0e0f0, 0x5a5a8a);
  Paint::fillStroke(cr, lit ? 0x4a2000 : 0x05051a, 2.0);
  Paint::ellipse(cr, 12, 12, 4, 4);
  Paint::color(cr, lit ? 0xff6010 : 0x30306a);
  cairo_fill(cr);
  return c.keyed();
}

Image detailWord(const char *text, bool focused) {
  Canvas c(96, 26);
  cairo_t *cr = c.cr();
  Paint::roundedRect(cr, 2, 1, 92, 24, 12);
  if (focused) Paint::linear(cr, 0, 1, 0, 25, 0xfff0a0, 0xd08a10);
  else Paint::linear(cr, 0, 1, 0, 25, 0x60d060, 0x1a6a1a);
  Paint::fillStroke(cr, focused ? 0x4a2a00 : 0x052005, 1.6);
  Paint::title(cr, text, 48, 19.5, 17, 0xffffff, 0xf0fff0, focused ? 0x6a3000 : 0x0a300a, 1.4);
  return c.keyed();
}

void scoresBand(cairo_t *cr) {
  // screen coordinates: the picture is shown from its column 1 at (0, 126)
  cairo_translate(cr, 1, -126);
  // The backdrop is 640 wide and starts at column 1 of the 641-wide picture, so column 0 is left
  // to the fill that render() asks for.
  Ui::backdrop(cr, 640, 126 + MenuScreens::kScoresHeight, 8);
  Ui::panel(cr, 10, 128, 620, MenuScreens::kScoresHeight - 4, 16);
  Ui::heading(cr, "HIGH SCORES", 320, 153, 22);
  static const char *ranks[5] = {"1ST", "2ND", "3RD", "4TH", "5TH"};
  for (int k = 0; k < 5; ++k) {
    const double y = 159 + 55 * k;
    Ui::well(cr, 96, y - 4, 156, 40);
    Ui::well(cr, 272, y - 4, 104, 40);
    Ui::label(cr, ranks[k], 30, y + 26, 18, k == 0 ? Ui::kGold : Ui::kInk);
  }
  // a cup for the right side
  cairo_save(cr);
  cairo_translate(cr, 505, 290);
  cairo_move_to(cr, -45, -70);
  cairo_line_to(cr, 45, -70);
  cairo_curve_to(cr, 45, -10, 20, 5, 8, 10);
  cairo_line_to(cr, 8, 40);
  cairo_line_to(cr, 30, 55);
  cairo_line_to(cr, -30, 55);
  cairo_line_to(cr, -8, 40);
  cairo_line_to(cr, -8, 10);
  cairo_curve_to(cr, -20, 5, -45, -10, -45, -70);
  cairo_close_path(cr);
  Paint::linear(cr, -45, 0, 45, 0, 0xfff4a0, 0xb07a10);
  Paint::fillStroke(cr, 0x3a2000, 2.5);
  for (int s = -1; s <= 1; s += 2) {
    // cairo_arc runs towards larger angles, so the right handle goes from -90 to 90 degrees and
    // the left from 90 to 270, both bulging away from the cup. The path is kept for a second,
    // thinner stroke, which leaves 1.75 pixels of dark edge on either side.
    cairo_arc(cr, s * 48, -45, 18, s > 0 ? -M_PI / 2 : M_PI / 2, s > 0 ? M_PI / 2 : 3 * M_PI / 2);
    Paint::color(cr, 0x3a2000);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    Paint::color(cr, 0xe8b030);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
  }
  Paint::star(cr, 0, -38, 16, 7, 5);
  Paint::color(cr, 0xffffff);
  cairo_fill(cr);
  cairo_restore(cr);
}

void controlsBand(cairo_t *cr, bool backLit) {
  cairo_translate(cr, 0, -125);
  Ui::backdrop(cr, 640, 125 + MenuScreens::kControlsHeight, 9);
  Ui::panel(cr, 10, 127, 620, MenuScreens::kControlsHeight - 4, 16);
  Ui::heading(cr, "CONTROLS", 320, 164, 30);
  struct Entry {
    std::vector<std::string> keys;
    const char *what;
  };
  const Entry entries[6] = {
      {{"\u2190", "\u2192", "\u2191", "\u2193"}, "walk, dig and push"},
      {{"SPACE", "+", "\u2190\u2192\u2191\u2193"}, "eat without moving"},
      {{"LEFT CTRL", "or", "B"}, "drop a bomb"},
      {{"F1"}, "self-destruct"},
      {{"P"}, "pause"},
      {{"ESC"}, "leave the game"},
  };
  for (int i = 0; i < 6; ++i) {
    const double y = 174 + i * 34.0;
    // keys right-aligned against the middle, what they do to the right
    double total = 0;
    // The width has to be known before drawing, as the row is set against 318. These widths must
    // match the loop below: 22 for a joining word, 78 for a wide cap, 30 for a small one, and 5 of
    // space. size() counts bytes, so one arrow, 3 bytes in UTF-8, is a small cap and four arrows
    // are a wide one. SPACE, + and the arrows take 83 + 27 + 83 = 193, so that row starts at 125.
    for (const std::string &k : entries[i].keys) total += (k == "+" || k == "or" ? 22 : k.size() > 3 ? 78 : 30) + 5;
    double kx = 318 - total;
    for (const std::string &k : entries[i].keys) {
      if (k == "+" || k == "or") {
        Ui::label(cr, k, kx + 11, y + 20, 14, Ui::kInkDim, Paint::Align::center);
        kx += 27;
        continue;
      }
      const double w = k.size() > 3 ? 78 : 30;
      Ui::keyCap(cr, kx, y, w, 26, k);
      kx += w + 5;
    }
    Ui::label(cr, entries[i].what, 332, y + 19, 16, Ui::kInk);
  }
  Ui::button(cr, 200, 380, 240, 36, "BACK", backLit, 20);
}

// The save and restore keep a band's shift from staying on the context.
Image render(long w, long h, const std::function<void(cairo_t *)> &draw) {
  Canvas c(w, h);
  cairo_save(c.cr());
  draw(c.cr());
  cairo_restore(c.cr());
  return c.opaque(0x000000);
}

}  // namespace

void MenuScreens::paint(PictureSet &set) {
  // -1 is the plain panel, stored whole; 0 to 2 draw the full panel again and keep just the
  // button, so the cut includes the star and the matching background round the corners.
  for (int lit = -1; lit < 3; ++lit) {
    Canvas c(kPanelWidth, 480);
    leftPanel(c, lit);
    if (lit < 0) set.add("intro/IntroGauche.bmp", c.keyed());
    else {
      static const char *names[3] = {"intro/IntroPlay.bmp", "intro/IntroOption.bmp", "intro/IntroQuit.bmp"};
      set.add(names[lit], c.opaque(0).crop(49, kItemY[lit], 49 + kItemWidth, kItemY[lit] + kItemHeight));
    }
  }
  {
    Canvas c(kPanelWidth, 480);
    rightPanel(c);
    set.add("intro/IntroDroite.bmp", c.keyed());
  }
  {
    Canvas c(kAnimPitch * kAnimFrames, kAnimHeight);
    for (int f = 0; f < kAnimFrames; ++f) {
      cairo_save(c.cr());
      cairo_translate(c.cr(), static_cast<double>(f * kAnimPitch), 0);
      // Earth tiles begin left of the strip, so without the clip they would spill into the frame
      // before.
      cairo_rectangle(c.cr(), 0, 0, kAnimWidth, kAnimHeight);
      cairo_clip(c.cr());
      animFrame(c.cr(), f);
      cairo_restore(c.cr());
    }
    set.add("intro/introanim.bmp", c.opaque(0x000000));
  }
  set.add("intro/intromenuoptions.bmp", render(640, kOptionsHeight, optionsBand));
  set.add("intro/intromusic.bmp", litLabel("MUSIC"));
  set.add("intro/introsound.bmp", litLabel("SOUND"));
  set.add("intro/introdetail.bmp", litLabel("DETAIL"));
  set.add("intro/introcontrol.bmp", litLabel("CONTROLS"));
  set.add("intro/introback.bmp", litLabel("BACK"));
  set.add("intro/introvolume1.bmp", knob(false));
  set.add("intro/introvolume2.bmp", knob(true));
  set.add("intro/introhigh1.bmp", detailWord("HIGH", false));
  set.add("intro/introhigh2.bmp", detailWord("HIGH", true));
  set.add("intro/introhigh3.bmp", detailWord("HIGH", false));
  set.add("intro/introlow1.bmp", detailWord("LOW", false));
  set.add("intro/introlow2.bmp", detailWord("LOW", true));
  set.add("intro/introlow3.bmp", detailWord("LOW", false));
  set.add("interface/hiscore.bmp", render(641, kScoresHeight, scoresBand));
  set.add("controls/control.bmp", render(640, kControlsHeight, [](cairo_t *cr) { controlsBand(cr, false); }));
  // The blinking label is the lit back button, cut from the same place.
  const Image lit = render(640, kControlsHeight, [](cairo_t *cr) { controlsBand(cr, true); });
  Image back(641, 40, 0);
  // The button spans screen rows 380 to 416, so the cut from 378, row 253 of the picture, takes 2
  // pixels more above and below. The first copy shifts everything one column right, and the second
  // repeats column 0 in the freed column, so no black from the fill shows at the left.
  back.blit(lit, 0, 378 - 125, 640, 378 - 125 + 40, 1, 0, false);
  back.blit(lit, 0, 378 - 125, 1, 378 - 125 + 40, 0, 0, false);
  set.add("controls/controlback.bmp", back);
}

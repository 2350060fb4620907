/*
 * Renders the start-up dialog over and over, each time with one control in one state, and cuts the
 * finished pictures out of those renders. paint names the files and hands a drawing function to
 * scene or strip; scene lays it over a fresh background, and strip calls scene once per frame and
 * copies the control's rectangle into a row. Positions come from WelcomeLayout, and the frame
 * number passed to the drawing function decides the state shown.
 */
#include "DialogPictures.h"

#include <functional>
#include <string>

#include "Canvas.h"
#include "Paint.h"
#include "Ui.h"
#include "WelcomeLayout.h"

namespace {

using namespace WelcomeLayout;

// Top-left corner and size in dialog pixels; crop and blit take the right and bottom edges
// instead, hence the x + w and y + h at the calls.
struct Rect {
  long x, y, w, h;
};

constexpr Rect kBox = {kBoxX, kBoxY, kBoxWidth, kBoxHeight};
constexpr Rect kWeb = {kWebX, kWebY, kWebWidth, kWebHeight};

// Layout values in cairo's units.
constexpr double d(long v) { return static_cast<double>(v); }

void background(cairo_t *cr) {
  Ui::backdrop(cr, d(kWidth), d(kHeight), 31);
  // a gold frame around the picture
  Paint::roundedRect(cr, d(kPictureX - 3), d(kPictureY - 3), d(kPictureWidth + 6), d(kPictureHeight + 6), 4);
  Paint::linear(cr, 0, d(kPictureY - 3), 0, d(kPictureY + kPictureHeight + 3), 0xffe890, 0x8a5a10);
  Paint::fillStroke(cr, 0x2a1800, 1.0);
  const double cx = d(kBoxX + kWidth - 8) / 2.0;
  Ui::heading(cr, "Welcome!", cx, 44, 24);
  const char *lines[] = {"Dig through a hundred", "levels in six worlds,", "grab the diamonds and",
                         "find the way out."};
  // The baselines fall at 70, 85, 100 and 115, which leaves the same 15 pixel step to the question
  // at 130.
  for (int i = 0; i < 4; ++i) Ui::label(cr, lines[i], cx, 70 + 15.0 * i, 11.5, Ui::kInk, Paint::Align::center);
  Ui::label(cr, "Window or full screen?", cx, 130, 10.5, Ui::kInkDim, Paint::Align::center);
}

void webAddress(cairo_t *cr) {
  Ui::label(cr, kWebAddress, d(kWeb.x) + d(kWeb.w) / 2.0, d(kWeb.y + 15), 11, Ui::kInkDim, Paint::Align::center);
}

// The order is the frame order in the button strips: paint casts the frame number straight to this
// type.
enum class State { normal, focused, pressed };

// Pressing turns the gold gradient upside down, drops the gloss and lowers the text by one pixel,
// which together make the button look pushed in.
void button(cairo_t *cr, long left, const char *text, State state, bool isDefault) {
  const double y = d(kButtonY), w = d(kButtonWidth), h = d(kButtonHeight), x = d(left);
  // A pressed button counts as lit too, so it keeps the focused rim and text colours.
  const bool lit = state != State::normal;
  // The half-pixel inset puts the straight edges on pixel centres.
  Paint::roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, h / 2.6);
  if (state == State::pressed) Paint::linear(cr, x, y, x, y + h, 0xd08a10, 0xffe080);
  else if (lit) Paint::linear(cr, x, y, x, y + h, 0xfff0a0, 0xd08a10);
  else Paint::linear(cr, x, y, x, y + h, 0x3a3a8a, 0x141440);
  // the default button wears a gold rim even when it has not the focus
  Paint::fillStroke(cr, lit ? 0x4a2a00 : isDefault ? 0xe0b040 : 0x05051a, 1.6);
  if (state != State::pressed) {
    Paint::roundedRect(cr, x + 4, y + 3, w - 8, h * 0.4, h / 4);
    Paint::color(cr, 0xffffff, lit ? 0.35 : 0.1);
    cairo_fill(cr);
  }
  const double ty = y + h / 2 + 5 + (state == State::pressed ? 1 : 0);
  if (lit) Paint::title(cr, text, x + w / 2, ty, 14, 0xffffff, 0xfff0c0, 0x6a3000, 1.4);
  else Paint::title(cr, text, x + w / 2, ty, 14, 0xe8e8ff, 0xb0b0d8, 0x05051a, 1.2);
}

void checkBox(cairo_t *cr, bool ticked, bool focused) {
  const double x = d(kBox.x), y = d(kBox.y), h = d(kBox.h);
  // Drawn first so that the box, tick and label lie on top of the glow. The fill preserves the
  // path because the gold rim strokes the same shape.
  if (focused) {
    Paint::roundedRect(cr, x + 0.5, y + 0.5, d(kBox.w) - 1, h - 1, 6);
    Paint::color(cr, Ui::kGlow, 0.18);
    cairo_fill_preserve(cr);
    Paint::color(cr, Ui::kGold);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // A 15 pixel square, 5 in from the left and centred in the height; the tick's points below are
  // offsets from its corner.
  const double bx = x + 5, by = y + (h - 15) / 2;
  Paint::roundedRect(cr, bx, by, 15, 15, 3);
  Paint::linear(cr, bx, by, bx, by + 15, 0xf8f8ff, 0xb8bcd0);
  Paint::fillStroke(cr, 0x202030, 1.4);
  if (ticked) {
    cairo_move_to(cr, bx + 3, by + 8);
    cairo_line_to(cr, bx + 6.5, by + 11.5);
    cairo_line_to(cr, bx + 12.5, by + 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Paint::color(cr, 0x1a7a1a);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
  }
  Ui::label(cr, "Play Full Screen", bx + 22, y + h / 2 + 4.5, 12, focused ? Ui::kGlow : Ui::kInk);
}

// The whole dialog with its controls drawn by extra, as the player sees it.
Image scene(const std::function<void(cairo_t *)> &extra) {
  // A new canvas for each call, so no control state carries over into the next frame.
  Canvas c(kWidth, kHeight);
  background(c.cr());
  extra(c.cr());
  return c.opaque(0x000000);
}

// Frames of one control side by side, each cut from its own scene.
Image strip(const Rect &r, int frames, const std::function<void(cairo_t *, int)> &draw) {
  Image out(r.w * frames, r.h);
  for (int f = 0; f < frames; ++f) {
    const Image s = scene([&](cairo_t *cr) { draw(cr, f); });
    out.blit(s, r.x, r.y, r.x + r.w, r.y + r.h, r.w * f, 0, false);
  }
  return out;
}

}  // namespace

void DialogPictures::paint(PictureSet &set) {
  // The plain background has no controls at all; the game's strips are cut from the same drawing.
  set.add("interface/dialog.bmp", scene([](cairo_t *) {}));
  set.add("interface/dialogweb.bmp",
          scene(webAddress).crop(kWeb.x, kWeb.y, kWeb.x + kWeb.w, kWeb.y + kWeb.h));
  // The low bit of the frame is the tick and the upper half is focus: 0 plain, 1 ticked, 2
  // focused, 3 ticked and focused.
  set.add("interface/dialogcheck.bmp", strip(kBox, 4, [](cairo_t *cr, int f) { checkBox(cr, f % 2 == 1, f >= 2); }));
  struct Button {
    const char *file;
    const char *text;
    long x;
    bool isDefault;
  };
  const Button buttons[] = {{"interface/dialogok.bmp", "Ok", kOkX, true},
                            {"interface/dialogquit.bmp", "Quit", kQuitX, false},
                            {"interface/dialoghelp.bmp", "Help", kHelpX, false}};
  for (const Button &b : buttons) {
    const Rect r = {b.x, kButtonY, kButtonWidth, kButtonHeight};
    // b is captured by reference, which holds because strip runs the drawing before it returns.
    // Frames 0 to 2 map to normal, focused and pressed.
    set.add(b.file, strip(r, 3, [&b](cairo_t *cr, int f) { button(cr, b.x, b.text, static_cast<State>(f), b.isDefault); }));
  }
}

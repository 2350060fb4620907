// Decorations: passable pictures that dress a world (plants, pipes, idols,
// balloons, crystals, icicles). Each world picks from its own list; the
// slots beyond the list take mirrored and recoloured variants.
#include <cmath>
#include <vector>

#include "BlockPainters.h"
#include "Paint.h"

namespace {

// The pictures paintDeco can draw. A new name needs a case there, as that switch has no default
// and would paint nothing, and an entry in one of the lists of choicesFor, or no slot will reach
// it.
enum class Deco { fern, flower, mushroom, vine, bones, torch, gear, pipe, barrel, sign, lamp,
                  chain, idol, vase, tablet, coins, balloon, drum, ball, pennants, crystal,
                  antenna, planet, icicles, snowman, pine, rockPile, skull };

// Draws a leaf whose stalk end is at (x, y) and whose tip lies len away in the direction of angle.
// Since y grows downwards, -M_PI / 2 points straight up. Two mirrored curves make the blade, about
// 0.37 of its length across, so a leaf of 20 is some 7.5 wide. Rotation and origin are restored at
// the end, so calls can follow each other in tile coordinates.
void leaf(cairo_t *cr, double x, double y, double len, double angle, uint32_t c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -len * 0.28, len * 0.75, -len * 0.22, len, 0);
  cairo_curve_to(cr, len * 0.75, len * 0.22, len * 0.3, len * 0.28, 0, 0);
  Paint::color(cr, c);
  Paint::fillStroke(cr, Paint::darker(c, 0.6), 1.0);
  cairo_move_to(cr, 1, 0);
  cairo_line_to(cr, len * 0.9, 0);
  Paint::color(cr, Paint::darker(c, 0.35));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Draws one picture in the coordinates of a 48 x 48 tile: standing things end near y = 47, hanging
// ones start at y = 0. tint colours the pictures that read it, and v, the slot number, varies
// details in a few of them. Source colour, line width and font are changed freely, because
// decoration saves and restores the state around the call.
void paintDeco(cairo_t *cr, const World &w, Deco d, uint32_t tint, int v) {
  switch (d) {
  case Deco::fern:
    // Five fronds fan out from one root, from 0.9 radians left of upright to 0.9 right of it.
    // Lengths alternate between 18 and 23.
    for (int i = 0; i < 5; ++i) leaf(cr, 24, 46, 18 + (i % 2) * 5, -M_PI / 2 + (i - 2) * 0.45, Paint::mix(0x3a9a30, tint, 0.3));
    break;
  case Deco::flower:
    cairo_move_to(cr, 24, 47);
    cairo_curve_to(cr, 22, 36, 27, 30, 24, 20);
    Paint::color(cr, 0x2a7a20);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    leaf(cr, 24, 38, 11, -0.4, 0x3a9a30);
    // The mirror image of the leaf before it: -0.4 points right and slightly up, M_PI + 0.4 left
    // and slightly up.
    leaf(cr, 24, 34, 10, M_PI + 0.4, 0x3a9a30);
    // Six petals, 60 degrees apart, sit on a circle of radius 6. The yellow centre has to follow
    // them, as it covers the place where they overlap.
    for (int i = 0; i < 6; ++i) {
      const double a = i * M_PI / 3;
      Paint::ellipse(cr, 24 + 6 * std::cos(a), 17 + 6 * std::sin(a), 4.5, 4.5);
      Paint::color(cr, tint);
      Paint::fillStroke(cr, Paint::darker(tint, 0.55), 1.0);
    }
    Paint::ellipse(cr, 24, 17, 3.5, 3.5);
    Paint::color(cr, 0xffe040);
    Paint::fillStroke(cr, 0x7a5a00, 1.0);
    break;
  case Deco::mushroom:
    cairo_rectangle(cr, 20, 30, 8, 17);
    Paint::color(cr, 0xf0e8d0);
    Paint::fillStroke(cr, 0x5a4a30, 1.2);
    cairo_move_to(cr, 6, 32);
    // The control points lie at y = 12, but the curve covers just three quarters of the way to
    // them, so the cap peaks at 32 - 0.75 * 20 = 17.
    cairo_curve_to(cr, 6, 12, 42, 12, 42, 32);
    cairo_close_path(cr);
    Paint::radial(cr, 18, 20, 2, 22, Paint::lighter(tint, 0.3), Paint::darker(tint, 0.3));
    Paint::fillStroke(cr, Paint::darker(tint, 0.65), 1.5);
    for (int i = 0; i < 4; ++i) {
      Paint::ellipse(cr, 13 + i * 7.5, 24 - (i % 2) * 5, 2.5, 2);
      Paint::color(cr, 0xffffff, 0.9);
      cairo_fill(cr);
    }
    break;
  case Deco::vine:
    cairo_move_to(cr, 20 + v * 3, 0);
    cairo_curve_to(cr, 30, 12, 14, 26, 24, 42);
    Paint::color(cr, 0x2a6a1a);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    // Leaves alternate right and left down the stem, 9 pixels apart. Their angles have a positive
    // sine, so they droop, unlike the rising leaves of the flower.
    for (int i = 0; i < 4; ++i) leaf(cr, 22 + (i % 2) * 3, 8 + i * 9, 9, (i % 2) ? 0.4 : M_PI - 0.4, Paint::mix(0x4aa030, tint, 0.2));
    break;
  case Deco::bones:
  case Deco::skull:
    Paint::ellipse(cr, 24, 32, 11, 10);
    cairo_rectangle(cr, 18, 36, 12, 9);
    Paint::color(cr, 0xf0ead8);
    Paint::fillStroke(cr, 0x4a4030, 1.4);
    Paint::ellipse(cr, 20, 32, 3, 3.5);
    Paint::ellipse(cr, 28, 32, 3, 3.5);
    Paint::color(cr, 0x201810);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 20 + i * 3.2, 41, 1.2, 4);
    Paint::color(cr, 0x4a4030);
    cairo_fill(cr);
    break;
  case Deco::torch:
    cairo_move_to(cr, 21, 47);
    cairo_line_to(cr, 27, 47);
    cairo_line_to(cr, 29, 24);
    cairo_line_to(cr, 19, 24);
    cairo_close_path(cr);
    Paint::color(cr, 0x7a4a20);
    Paint::fillStroke(cr, 0x2a1808, 1.2);
    cairo_move_to(cr, 24, 4 + v);
    cairo_curve_to(cr, 34, 14, 32, 24, 24, 25);
    cairo_curve_to(cr, 16, 24, 14, 14, 24, 4 + v);
    Paint::radial(cr, 24, 20, 1, 14, 0xfff0a0, 0xff5010);
    Paint::fillStroke(cr, 0xa02000, 1.0);
    break;
  case Deco::gear:
    Paint::star(cr, 24, 26, 17, 13, 10, v * 0.2);
    Paint::color(cr, tint);
    Paint::fillStroke(cr, Paint::darker(tint, 0.6), 1.5);
    Paint::ellipse(cr, 24, 26, 6, 6);
    Paint::color(cr, Paint::darker(tint, 0.55));
    cairo_fill(cr);
    break;
  case Deco::pipe:
    // An odd slot lays the pipe flat, an even one stands it upright. Both run the full 48 pixels,
    // so pipes in adjoining tiles meet. The collar below is 18 across against 14 for the pipe, two
    // pixels more on either side.
    cairo_rectangle(cr, v % 2 ? 0 : 17, v % 2 ? 17 : 0, v % 2 ? 48 : 14, v % 2 ? 14 : 48);
    Paint::linear(cr, 0, 17, v % 2 ? 0 : 14, v % 2 ? 31 : 17, Paint::lighter(tint, 0.35), Paint::darker(tint, 0.35));
    Paint::fillStroke(cr, Paint::darker(tint, 0.65), 1.3);
    cairo_rectangle(cr, v % 2 ? 20 : 15, v % 2 ? 15 : 20, v % 2 ? 8 : 18, v % 2 ? 18 : 8);
    Paint::color(cr, Paint::darker(tint, 0.2));
    Paint::fillStroke(cr, Paint::darker(tint, 0.65), 1.2);
    break;
  case Deco::barrel:
    Paint::roundedRect(cr, 11, 14, 26, 33, 6);
    Paint::linear(cr, 11, 0, 37, 0, Paint::darker(tint, 0.3), Paint::lighter(tint, 0.2));
    Paint::fillStroke(cr, Paint::darker(tint, 0.7), 1.4);
    cairo_rectangle(cr, 11, 20, 26, 3);
    cairo_rectangle(cr, 11, 38, 26, 3);
    Paint::color(cr, 0x3a3a40);
    cairo_fill(cr);
    // Barrels stand in the metal list alone, so this test matters once another world's list takes
    // one: it would then come without the badge.
    if (w.kind == WorldKind::metal) {
      Paint::star(cr, 24, 30, 5, 5, 3);
      Paint::color(cr, 0xffd020);
      cairo_fill(cr);
    }
    break;
  case Deco::sign:
    cairo_rectangle(cr, 22, 24, 4, 23);
    Paint::color(cr, 0x5a5a60);
    Paint::fillStroke(cr, 0x202020, 1.0);
    cairo_move_to(cr, 24, 4);
    cairo_line_to(cr, 42, 28);
    cairo_line_to(cr, 6, 28);
    cairo_close_path(cr);
    Paint::color(cr, 0xffd020);
    Paint::fillStroke(cr, 0x201a00, 2.0);
    Paint::font(cr, 14, true);
    Paint::text(cr, "!", 24, 26, 0x201a00, Paint::Align::center);
    break;
  case Deco::lamp:
    cairo_move_to(cr, 24, 0);
    cairo_line_to(cr, 24, 14);
    Paint::color(cr, 0x303030);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The glow is painted over the whole tile, not into a path. It must fade to alpha 0 by its
    // outer radius, since a gradient carries its last stop outwards; a visible last stop would
    // tint the tile up to its corners and leave nothing clear for the colour key.
    Paint::radial(cr, 24, 22, 2, 22, tint, tint, 0.45, 0.0);
    cairo_paint(cr);
    cairo_move_to(cr, 14, 22);
    cairo_line_to(cr, 34, 22);
    cairo_line_to(cr, 29, 13);
    cairo_line_to(cr, 19, 13);
    cairo_close_path(cr);
    Paint::color(cr, 0x4a4a50);
    Paint::fillStroke(cr, 0x101010, 1.2);
    Paint::ellipse(cr, 24, 23, 4, 3);
    Paint::color(cr, Paint::lighter(tint, 0.6));
    cairo_fill(cr);
    break;
  case Deco::chain:
    for (int i = 0; i < 6; ++i) {
      // Wide and narrow links alternate, as if seen from the front and from the side. A link is 9
      // tall and the step is 7.5, so neighbours overlap by 1.5, and the first starts above the
      // tile edge.
      Paint::ellipse(cr, 24, 3 + i * 7.5, i % 2 ? 2 : 3.5, 4.5);
      Paint::color(cr, tint);
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
    }
    break;
  case Deco::idol:
    Paint::roundedRect(cr, 10, 8, 28, 39, 5);
    Paint::linear(cr, 10, 0, 38, 0, Paint::lighter(tint, 0.2), Paint::darker(tint, 0.35));
    Paint::fillStroke(cr, Paint::darker(tint, 0.7), 1.5);
    cairo_rectangle(cr, 14, 16, 7, 5);
    cairo_rectangle(cr, 27, 16, 7, 5);
    cairo_rectangle(cr, 22, 22, 4, 8);
    cairo_rectangle(cr, 15, 34, 18, 5);
    Paint::color(cr, Paint::darker(tint, 0.6));
    cairo_fill(cr);
    // The pupils sit in the middle of the sockets cut above: 14 + 7 / 2 = 17.5 and 16 + 5 / 2 =
    // 18.5. Their colour is fixed, so they glow alike on an idol of any tint.
    Paint::ellipse(cr, 17.5, 18.5, 1.5, 1.5);
    Paint::ellipse(cr, 30.5, 18.5, 1.5, 1.5);
    Paint::color(cr, 0x40ffc0);
    cairo_fill(cr);
    break;
  case Deco::vase:
    cairo_move_to(cr, 18, 10);
    cairo_line_to(cr, 30, 10);
    cairo_curve_to(cr, 28, 16, 42, 22, 38, 36);
    cairo_curve_to(cr, 36, 46, 12, 46, 10, 36);
    cairo_curve_to(cr, 6, 22, 20, 16, 18, 10);
    cairo_close_path(cr);
    Paint::linear(cr, 8, 0, 40, 0, Paint::lighter(tint, 0.25), Paint::darker(tint, 0.4));
    Paint::fillStroke(cr, Paint::darker(tint, 0.7), 1.5);
    cairo_rectangle(cr, 11, 27, 26, 4);
    Paint::color(cr, 0x2a1a10);
    cairo_fill(cr);
    break;
  case Deco::tablet:
    Paint::roundedRect(cr, 8, 6, 32, 41, 10);
    Paint::color(cr, tint);
    Paint::fillStroke(cr, Paint::darker(tint, 0.7), 1.5);
    for (int i = 0; i < 4; ++i) {
      cairo_rectangle(cr, 13, 14 + i * 8, 22, 3);
    }
    Paint::color(cr, Paint::darker(tint, 0.5));
    cairo_fill(cr);
    break;
  case Deco::coins:
    for (int i = 0; i < 6; ++i) {
      // Coins 0 to 2 lie at x = 12, 22 and 32. Coins 3 to 5 move 5 right and 7 up, to 17, 27 and
      // 37, so they rest over the gaps and, painted later, in front.
      const double x = 12 + (i % 3) * 10 + (i / 3) * 5, y = 42 - (i / 3) * 7;
      Paint::ellipse(cr, x, y, 6, 3.5);
      Paint::color(cr, 0xffd040);
      Paint::fillStroke(cr, 0x7a5000, 1.2);
    }
    break;
  case Deco::balloon:
    cairo_move_to(cr, 24, 32);
    cairo_curve_to(cr, 20, 38, 28, 42, 24, 47);
    Paint::color(cr, 0xf0f0f0);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    Paint::ellipse(cr, 24, 18, 11, 14);
    Paint::radial(cr, 20, 13, 1, 16, Paint::lighter(tint, 0.45), tint);
    Paint::fillStroke(cr, Paint::darker(tint, 0.6), 1.4);
    Paint::ellipse(cr, 19, 12, 3, 4.5);
    Paint::color(cr, 0xffffff, 0.7);
    cairo_fill(cr);
    break;
  case Deco::drum:
    // The lower ellipse and the box share one fill, which gives the body its round bottom. The
    // skin comes last, so that it hides the straight top edge of the box and the upper ends of the
    // laces.
    Paint::ellipse(cr, 24, 38, 16, 6);
    cairo_rectangle(cr, 8, 22, 32, 16);
    Paint::color(cr, tint);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
      cairo_move_to(cr, 9 + i * 7.5, 23);
      cairo_line_to(cr, 12 + i * 7.5, 37);
    }
    Paint::color(cr, 0xffe070);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Paint::ellipse(cr, 24, 22, 16, 6);
    Paint::color(cr, 0xfff4e0);
    Paint::fillStroke(cr, 0x3a2020, 1.4);
    break;
  case Deco::ball:
    Paint::ellipse(cr, 24, 32, 14, 14);
    Paint::color(cr, tint);
    Paint::fillStroke(cr, 0x201020, 1.5);
    cairo_save(cr);
    // The circle is built again because fillStroke has used up the first one. Clipping to it trims
    // the band: 5 pixels above the centre the ball is about 13.1 wide to each side, while the band
    // reaches 14. The restore afterwards lifts the clip.
    Paint::ellipse(cr, 24, 32, 14, 14);
    cairo_clip(cr);
    cairo_rectangle(cr, 10, 27, 28, 10);
    Paint::color(cr, 0xfff4d0);
    cairo_fill(cr);
    cairo_restore(cr);
    Paint::star(cr, 24, 32, 5, 2.2, 5);
    Paint::color(cr, 0xff3050);
    cairo_fill(cr);
    break;
  case Deco::pennants:
    cairo_move_to(cr, 0, 5);
    cairo_curve_to(cr, 16, 12, 32, 12, 48, 5);
    Paint::color(cr, 0x402020);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
      // The two middle flags hang at y = 10 and the outer ones at 8, which follows the sag of the
      // string.
      const double x = 3 + i * 11.5, y = 7 + (i == 1 || i == 2 ? 3 : 1);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + 10, y);
      cairo_line_to(cr, x + 5, y + 13);
      cairo_close_path(cr);
      static const uint32_t colours[] = {0xff3050, 0xffd030, 0x40a0ff, 0x50e060};
      // The slot number rotates the colour order: slot 3 starts with the fourth colour, slot 12
      // with the first.
      Paint::color(cr, colours[(i + v) % 4]);
      Paint::fillStroke(cr, 0x301010, 1.0);
    }
    break;
  case Deco::crystal:
    for (int i = 0; i < 3; ++i) {
      // The middle crystal is 34 tall, its neighbours 22. The outer tips lean away from it by 2
      // pixels, through (i - 1) * 2, and the shoulders lie 6 below the tip.
      const double x = 14 + i * 10, h = 22 + (i == 1 ? 12 : 0);
      cairo_move_to(cr, x - 5, 46);
      cairo_line_to(cr, x - 4, 46 - h + 6);
      cairo_line_to(cr, x + (i - 1) * 2, 46 - h);
      cairo_line_to(cr, x + 4, 46 - h + 6);
      cairo_line_to(cr, x + 5, 46);
      cairo_close_path(cr);
      Paint::linear(cr, x - 5, 0, x + 5, 0, Paint::lighter(tint, 0.5), Paint::darker(tint, 0.2));
      Paint::fillStroke(cr, Paint::darker(tint, 0.6), 1.2);
    }
    break;
  case Deco::antenna:
    cairo_move_to(cr, 24, 46);
    cairo_line_to(cr, 24, 12);
    // cairo_move_to starts a new subpath, so the legs join the same stroke without a line back
    // from the top of the mast.
    cairo_move_to(cr, 16, 46);
    cairo_line_to(cr, 24, 30);
    cairo_line_to(cr, 32, 46);
    Paint::color(cr, 0x9aa0b0);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    Paint::ellipse(cr, 24, 10, 4, 4);
    Paint::color(cr, tint);
    Paint::fillStroke(cr, 0x101010, 1.0);
    break;
  case Deco::planet:
    Paint::ellipse(cr, 24, 24, 12, 12);
    Paint::radial(cr, 20, 20, 1, 14, Paint::lighter(tint, 0.4), Paint::darker(tint, 0.4));
    Paint::fillStroke(cr, Paint::darker(tint, 0.7), 1.2);
    Paint::ellipse(cr, 24, 24, 20, 5);
    Paint::color(cr, 0xe0d0ff);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    break;
  case Deco::icicles:
    for (int i = 0; i < 5; ++i) {
      // Lengths lie between 12 and 36. The slot number goes into the random value but the world's
      // seed does not, so a slot keeps its set of icicles whatever the seed. Five wedges 8 wide
      // and 10 apart span the tile from 0 to 48.
      const double x = 4 + i * 10, h = 12 + Paint::random01(i, v, 5) * 24;
      cairo_move_to(cr, x - 4, 0);
      cairo_line_to(cr, x + 4, 0);
      cairo_line_to(cr, x, h);
      cairo_close_path(cr);
      Paint::linear(cr, x - 4, 0, x + 4, 0, 0xffffff, 0x8ac8f0);
      Paint::fillStroke(cr, 0x3a6a9a, 1.0);
    }
    break;
  case Deco::snowman:
    Paint::ellipse(cr, 24, 37, 11, 10);
    Paint::ellipse(cr, 24, 20, 8, 8);
    Paint::color(cr, 0xffffff);
    Paint::fillStroke(cr, 0x6a8aaa, 1.4);
    Paint::ellipse(cr, 21, 18, 1.3, 1.3);
    Paint::ellipse(cr, 27, 18, 1.3, 1.3);
    Paint::color(cr, 0x101010);
    cairo_fill(cr);
    cairo_move_to(cr, 24, 21);
    cairo_line_to(cr, 31, 22.5);
    // The nose is left open, because cairo_fill closes a subpath by itself.
    cairo_line_to(cr, 24, 23);
    Paint::color(cr, 0xff7a10);
    cairo_fill(cr);
    cairo_rectangle(cr, 17, 9, 14, 3);
    cairo_rectangle(cr, 19, 1, 10, 8);
    Paint::color(cr, 0x202030);
    cairo_fill(cr);
    break;
  case Deco::pine:
    cairo_rectangle(cr, 21, 38, 6, 9);
    Paint::color(cr, 0x5a3a1a);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
      // The tiers grow downwards: tips at 2, 12 and 22, lower edges at 22, 30 and 38. A lower tier
      // starts inside the one above and is painted over it, so the order of the loop matters.
      cairo_move_to(cr, 24, 2 + i * 10);
      cairo_line_to(cr, 38 + i * 2, 22 + i * 8);
      cairo_line_to(cr, 10 - i * 2, 22 + i * 8);
      cairo_close_path(cr);
      Paint::color(cr, Paint::mix(0x1a6a4a, tint, 0.2));
      Paint::fillStroke(cr, 0x0a2a1a, 1.2);
      cairo_move_to(cr, 16 - i * 2, 20 + i * 8);
      cairo_line_to(cr, 32 + i * 2, 20 + i * 8);
      Paint::color(cr, 0xffffff);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
    break;
  case Deco::rockPile:
    for (int i = 0; i < 3; ++i) {
      Paint::ellipse(cr, 14 + i * 10, 40 - (i == 1 ? 6 : 0), 9, 7);
      // The stones take the world's own rock colours and do not read tint, so they match the rocks
      // of the level.
      Paint::radial(cr, 12 + i * 10, 36, 1, 10, w.rockLight, w.rockDark);
      Paint::fillStroke(cr, Paint::darker(w.rockDark, 0.5), 1.2);
    }
    break;
  }
}

// A picture with its main colour. A tint of 0 is given where paintDeco does not read it, as for
// the torch, the sign or the coins; it does not mean black.
struct DecoChoice {
  Deco deco;
  uint32_t tint;
};

// Returns the world's list in slot order. The lists are static, built on the first call, and the
// reference stays valid afterwards. Jungle has 10 entries, the other worlds 9. Adding or removing
// an entry changes which picture the later slots show and where the variant rounds begin, so
// levels that already use those slots would look different.
const std::vector<DecoChoice> &choicesFor(WorldKind k) {
  static const std::vector<DecoChoice> jungle = {
      {Deco::fern, 0x40a030}, {Deco::flower, 0xff4a6a}, {Deco::mushroom, 0xd02a20},
      {Deco::vine, 0x40a030}, {Deco::flower, 0xffa020}, {Deco::skull, 0}, {Deco::torch, 0},
      {Deco::mushroom, 0xa06a30}, {Deco::flower, 0xa060ff}, {Deco::rockPile, 0}};
  static const std::vector<DecoChoice> metal = {
      {Deco::gear, 0xa0a8b0}, {Deco::pipe, 0x8a9aa8}, {Deco::barrel, 0x3a6a9a}, {Deco::sign, 0},
      {Deco::lamp, 0xffe080}, {Deco::chain, 0x8a8a90}, {Deco::gear, 0xc09040},
      {Deco::barrel, 0xa03a2a}, {Deco::pipe, 0xa07a40}};
  static const std::vector<DecoChoice> maya = {
      {Deco::torch, 0}, {Deco::idol, 0xa09070}, {Deco::vase, 0xc0602a}, {Deco::tablet, 0xb0a080},
      {Deco::coins, 0}, {Deco::vine, 0x40a030}, {Deco::skull, 0}, {Deco::idol, 0x5a9a70},
      {Deco::vase, 0x8a4a9a}};
  static const std::vector<DecoChoice> circus = {
      {Deco::balloon, 0xff3050}, {Deco::drum, 0xd03030}, {Deco::ball, 0x3a5ad0},
      {Deco::pennants, 0}, {Deco::balloon, 0x40a0ff}, {Deco::balloon, 0xffd030},
      {Deco::ball, 0x30b050}, {Deco::drum, 0x3a5ad0}, {Deco::lamp, 0xffe060}};
  static const std::vector<DecoChoice> space = {
      {Deco::crystal, 0x40e0ff}, {Deco::antenna, 0xff3050}, {Deco::planet, 0xff9040},
      {Deco::crystal, 0xc060ff}, {Deco::lamp, 0x80f0ff}, {Deco::planet, 0x60c0a0},
      {Deco::crystal, 0x60ff90}, {Deco::antenna, 0x40ff60}, {Deco::rockPile, 0}};
  static const std::vector<DecoChoice> ice = {
      {Deco::icicles, 0}, {Deco::snowman, 0}, {Deco::pine, 0x2a8a6a}, {Deco::crystal, 0x9ad8ff},
      {Deco::lamp, 0xa0e0ff}, {Deco::pine, 0x3a7a9a}, {Deco::crystal, 0xd0a0ff},
      {Deco::rockPile, 0}, {Deco::icicles, 0}};
  switch (k) {
  case WorldKind::jungle: return jungle;
  case WorldKind::metal: return metal;
  case WorldKind::maya: return maya;
  case WorldKind::circus: return circus;
  case WorldKind::space: return space;
  // ice leaves the switch and returns below it, so the function has a result on every path, even
  // for a value that names no world.
  case WorldKind::ice: break;
  }
  return ice;
}

}  // namespace

void BlockPainters::decoration(cairo_t *cr, const World &w, int slot) {
  const auto &choices = choicesFor(w.kind);
  const auto n = static_cast<int>(choices.size());
  // The remainder picks the picture and the quotient the round. Jungle slot 13 gives 13 % 10 = 3,
  // the vine, in round 1. The list must not be empty, as n divides here, and slot must not be
  // negative.
  const DecoChoice &c = choices[static_cast<size_t>(slot % n)];
  const int round = slot / n;
  // Later rounds mirror the picture and shift its colour, so no two slots match.
  const uint32_t tint = round == 0 ? c.tint : Paint::mix(c.tint, round == 1 ? 0xffffff : 0x000000, 0.3);
  cairo_save(cr);
  if (round % 2 == 1) {
    // Together these map x to 48 - x, so a point at 10 lands on 38. The move has to come before
    // the flip; the other way round the picture would end up left of the tile.
    cairo_translate(cr, 48, 0);
    cairo_scale(cr, -1, 1);
  }
  // The full slot number is passed on, not the remainder, so details that depend on v can also
  // differ between the rounds of one picture.
  paintDeco(cr, w, c.deco, tint, slot);
  cairo_restore(cr);
}

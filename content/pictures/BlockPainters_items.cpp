// The moving and collectable blocks: rocks, diamonds, lava, doors, pick-ups.
#include <cmath>

#include "BlockPainters.h"
#include "Canvas.h"
#include "Paint.h"

namespace {

constexpr double kTau = 2 * M_PI;

// A flat, half transparent ellipse on the ground, 0.28 times as high as it is wide. Callers draw
// it first, so that the object covers its upper part.
void shadow(cairo_t *cr, double cx, double cy, double rx) {
  Paint::ellipse(cr, cx, cy, rx, rx * 0.28);
  Paint::color(cr, 0x000000, 0.35);
  cairo_fill(cr);
}

void sparkleStar(cairo_t *cr, double x, double y, double r, uint32_t rgb, double alpha = 1.0) {
  // Callers let the radius run down to zero at the end of an animation; stars too small to see are
  // dropped here.
  if (r <= 0.3) return;
  Paint::star(cr, x, y, r, r * 0.22, 4);
  Paint::color(cr, rgb, alpha);
  cairo_fill(cr);
}

// A diamond of the given scale centred on (cx, cy): crown, girdle, pavilion.
void gem(cairo_t *cr, const World &w, double cx, double cy, double s, double sweep) {
  // Half widths and heights relative to the centre. At s = 1 the stone is 36 wide at the girdle
  // and reaches from 10 above the centre to 17 below it. The facets are built from these values,
  // so they shrink along with s.
  const double table = 8 * s, crownY = -10 * s, girdleY = -3 * s, girdle = 18 * s, tipY = 17 * s;
  auto P = [&](double x, double y) { cairo_line_to(cr, cx + x, cy + y); };
  // silhouette with its dark rim
  cairo_new_path(cr);
  cairo_move_to(cr, cx - table, cy + crownY);
  P(table, crownY); P(girdle, girdleY); P(0, tipY); P(-girdle, girdleY);
  cairo_close_path(cr);
  Paint::color(cr, w.gem);
  Paint::fillStroke(cr, Paint::darker(w.gemDark, 0.5), 2.0);
  // facets, each lit by how close it is to the sweeping light
  struct Facet { double x[3], y[3]; double shade; };
  // Corners and basic shade of each facet: a positive shade leans towards gemLight, a negative one
  // towards gemDark. Facets share their corners, so a changed point must be changed in its
  // neighbours too, or a gap opens.
  const Facet facets[] = {
      {{-table, table, 0}, {crownY, crownY, girdleY}, 0.75},
      {{-table, 0, -girdle}, {crownY, girdleY, girdleY}, 0.45},
      {{table, girdle, 0}, {crownY, girdleY, girdleY}, 0.3},
      {{-girdle, 0, -girdle * 0.35}, {girdleY, girdleY, tipY * 0.55}, 0.2},
      {{0, girdle, girdle * 0.35}, {girdleY, girdleY, tipY * 0.55}, -0.25},
      {{-girdle * 0.35, 0, 0}, {tipY * 0.55, girdleY, tipY}, 0.05},
      {{girdle * 0.35, 0, 0}, {tipY * 0.55, girdleY, tipY}, -0.4},
  };
  for (size_t i = 0; i < sizeof facets / sizeof facets[0]; ++i) {
    const Facet &f = facets[i];
    cairo_move_to(cr, cx + f.x[0], cy + f.y[0]);
    cairo_line_to(cr, cx + f.x[1], cy + f.y[1]);
    cairo_line_to(cr, cx + f.x[2], cy + f.y[2]);
    cairo_close_path(cr);
    // The facet's mean x as a share of the girdle, so the light works alike at any size: the left
    // crown facet gives (-8 + 0 - 18) / 54, about -0.48. The floor of 0.01 prevents a division by
    // zero for a gem shrunk to nothing.
    const double centre = (f.x[0] + f.x[1] + f.x[2]) / (3 * std::max(girdle, 0.01));
    // The glint is full where the light stands on the facet and gone at a distance of 1 / 2.2,
    // about 0.45. With the light at 0, the top facet gets 0.75 + 0.8 = 1.55, which is capped at 1
    // below.
    const double glint = std::max(0.0, 1.0 - std::abs(centre - sweep) * 2.2);
    double t = f.shade + glint * 0.8;
    const uint32_t c = t >= 0 ? Paint::mix(w.gem, w.gemLight, std::min(t, 1.0))
                              : Paint::mix(w.gem, w.gemDark, std::min(-t, 1.0));
    Paint::color(cr, c);
    // Keeps the path, so that the same triangle can be outlined by the stroke that follows.
    cairo_fill_preserve(cr);
    Paint::color(cr, w.gemDark, 0.5);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
}

// Draws the ball, its collar and a highlight. Gradient and highlight scale with r, but the collar
// stays 8 x 5 and merely moves with the top of the ball.
void bombBody(cairo_t *cr, double cx, double cy, double r) {
  Paint::ellipse(cr, cx, cy, r, r);
  Paint::radial(cr, cx - r * 0.35, cy - r * 0.4, r * 0.1, r * 1.1, 0x6a6a80, 0x101018);
  Paint::fillStroke(cr, 0x000000, 1.6);
  cairo_rectangle(cr, cx - 4, cy - r - 3, 8, 5);
  Paint::color(cr, 0x8a8a90);
  Paint::fillStroke(cr, 0x202020, 1.2);
  Paint::ellipse(cr, cx - r * 0.38, cy - r * 0.42, r * 0.24, r * 0.16);
  Paint::color(cr, 0xffffff, 0.8);
  cairo_fill(cr);
}

}  // namespace

void BlockPainters::rock(cairo_t *cr, const World &w, int frame) {
  const double cx = 24, cy = 25.5, base = 20.5;
  // A frame turns the rock by 22.5 degrees, so frame 16 would equal frame 0 and the roll loops
  // without a jump.
  const double turn = frame * kTau / 16.0;
  shadow(cr, 24, 45, 17);
  // The outline turns with the rock; the light stays top left.
  cairo_new_path(cr);
  for (int i = 0; i < 48; ++i) {
    const double a = i * kTau / 48.0;
    // The argument comes to i / 6, which runs from 0 to 8 over the 48 points. That is also the
    // period, so the last point meets the first without a step. It leaves out turn, so a bump
    // keeps its place on the rock while the rock rolls.
    const double bump = Paint::noise(a * 48.0 / kTau / 6.0, 0.5, w.seed + 300, 8);
    const double r = base + (bump - 0.5) * 5.0;
    const double x = cx + r * std::cos(a + turn), y = cy + r * std::sin(a + turn);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  // Filling uses up the path, and the outline is needed again for the clip and the rim.
  // cairo_copy_path hands over a copy that must be freed, which happens at the end of the method.
  cairo_path_t *outline = cairo_copy_path(cr);
  Paint::radial(cr, cx - 7, cy - 8, 2, 26, w.rockLight, w.rockDark);
  cairo_fill(cr);
  // speckles and cracks in the rock's own frame
  cairo_save(cr);
  // The copy is in user coordinates, so it has to be appended before the translation and rotation
  // below. Appended after them, the outline would be turned twice.
  cairo_append_path(cr, outline);
  cairo_clip(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  // The random values do not depend on the frame, so the speckles stay in place and move through
  // the rotation alone.
  for (int i = 0; i < 7; ++i) {
    const double a = Paint::random01(i, 1, w.seed) * kTau, r = Paint::random01(i, 2, w.seed) * 14;
    Paint::ellipse(cr, r * std::cos(a), r * std::sin(a), 2.2, 1.6);
    Paint::color(cr, i % 2 ? w.rockDark : w.rockLight, 0.55);
    cairo_fill(cr);
  }
  cairo_move_to(cr, -12, -4);
  cairo_line_to(cr, -5, -1);
  cairo_line_to(cr, -2, 6);
  cairo_move_to(cr, -5, -1);
  cairo_line_to(cr, 3, -6);
  cairo_move_to(cr, 6, 8);
  cairo_line_to(cr, 13, 4);
  Paint::color(cr, Paint::darker(w.rockDark, 0.4), 0.9);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Ends both the clip and the rotation; the highlight and the rim that follow are again in tile
  // coordinates.
  cairo_restore(cr);
  // fixed highlight and rim
  Paint::ellipse(cr, cx - 8, cy - 10, 6, 3.5);
  Paint::color(cr, 0xffffff, 0.35);
  cairo_fill(cr);
  cairo_append_path(cr, outline);
  Paint::color(cr, Paint::darker(w.rockDark, 0.55));
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  cairo_path_destroy(outline);
}

void BlockPainters::diamond(cairo_t *cr, const World &w, int frame) {
  // Divides by 16, not 15, because frame 0 follows frame 15 in the loop.
  const double t = frame / 16.0;
  shadow(cr, 24, 44, 12);
  // The light sweeps from -1.4 towards 1.4. At both ends it is too far from the facets, whose
  // centres lie within about 0.5 of the middle, to cause a glint, so its jump back to the start
  // does not show.
  gem(cr, w, 24, 23 + std::sin(t * kTau) * 0.8, 1.0, -1.4 + 2.8 * t);
  // a twinkle that travels round the gem
  const double a = t * kTau;
  // The sine runs twice per loop and its negative half is cut off, so the star flares up twice. In
  // frame 2 it is at its peak, with a radius of 2 + 5 = 7; between flares it stays at 2.
  const double bright = std::max(0.0, std::sin(t * 2 * kTau));
  sparkleStar(cr, 24 + 13 * std::cos(a), 20 + 9 * std::sin(a), 2 + bright * 5, 0xffffff);
}

void BlockPainters::eatenSparkle(cairo_t *cr, const World &w, int frame) {
  // Plays once, so the division by 15 lets t reach exactly 1 in the last frame.
  const double t = frame / 15.0;
  // The gem shrinks from full size in frame 0 to one sixth in frame 5 and is left out from frame
  // 6, where its scale would be 0.
  if (frame < 6) gem(cr, w, 24, 23, 1.0 - frame / 6.0, 0.0);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kTau / 8 + 0.3;
    // The sparks fly from 4 to 24 pixels off the centre, which is half a tile, while they shrink
    // to a radius of 1.6.
    const double d = 4 + t * 20;
    const double r = 1.6 + (1.0 - t) * (i % 2 ? 4.5 : 3.0);
    sparkleStar(cr, 24 + d * std::cos(a), 24 + d * std::sin(a), r, i % 2 ? 0xffffff : w.gemLight);
  }
  sparkleStar(cr, 24, 24, (1.0 - t) * 12, 0xffffff, 1.0);
}

void BlockPainters::lava(cairo_t *cr, const World &w, int frame) {
  Canvas c(48, 48);
  const uint32_t seed = 901;  // lava looks the same in every world
  c.mapPixels([&](int x, int y, uint32_t) {
    const double v = y + frame * 3.0;                     // 16 frames of 3 pixels: one period
    // Lattice cells of 12 pixels with a period of 4, and below cells of 16 with a period of 3,
    // both repeat after 48 pixels. The tile therefore joins its neighbours, and the loop closes
    // after its 48 pixels of travel. Changing a cell size means changing its period too.
    const double swirl = Paint::noise(x / 12.0, v / 12.0, seed + 3, 4) * 2.5;
    const double n = Paint::fbm((x + swirl * 4) / 16.0, v / 16.0, seed, 3, 3);
    uint32_t col;
    // Three bands, dark crust, glowing and hot, each with its own blend. The colours do not meet
    // at the limits, which gives the crust its hard edge. Noise of 0.5 falls in the middle band at
    // 0.14 / 0.26, about 0.54 of the way.
    if (n < 0.36) col = Paint::mix(0x3a0a04, 0x8a1a06, n / 0.36);
    else if (n < 0.62) col = Paint::mix(0xc02808, 0xff7010, (n - 0.36) / 0.26);
    else col = Paint::mix(0xff8a18, 0xfff080, std::min(1.0, (n - 0.62) / 0.3));
    return 0xff000000u | col;
  });
  // The opaque picture covers the whole tile, so lava leaves no clear pixels for the colour key.
  cairo_set_source_surface(cr, c.surface(), 0, 0);
  cairo_paint(cr);
  // bubbles that swell and burst along the loop
  for (int b = 0; b < 3; ++b) {
    // The three bubbles run 5 frames apart. One swells through phases 0 to 7, shows as a burst
    // ring in 8 and 9 and is absent from 10 to 15. In frame 3 the phases are 3, 8 and 13: one
    // swelling, one bursting, one gone.
    const int phase = (frame + b * 5) % 16;
    if (phase > 9) continue;
    const double bx = 10 + b * 14, by = 12 + (b * 13) % 26;
    const double r = phase < 8 ? 1.5 + phase * 0.5 : 6;
    Paint::ellipse(cr, bx, by, r, r);
    if (phase < 8) {
      Paint::color(cr, 0xffd060);
      Paint::fillStroke(cr, 0xa02000, 1.0);
    } else {
      Paint::color(cr, 0xfff0a0, 0.9);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  }
  (void)w;
}

void BlockPainters::exitDoor(cairo_t *cr, const World &w, int frame) {
  const double open = frame / 6.0;
  // frame of the door
  Paint::roundedRect(cr, 3, 2, 42, 46, 14);
  Paint::linear(cr, 0, 0, 48, 48, w.accentLight, w.accentDark);
  Paint::fillStroke(cr, Paint::darker(w.accentDark, 0.5), 1.5);
  // glowing way out, wider as the panels part
  Paint::roundedRect(cr, 9, 9, 30, 39, 10);
  Paint::radial(cr, 24, 30, 2, 26, Paint::mix(0x302010, 0xfff8c0, open),
                Paint::mix(0x100804, 0x60c040, open));
  cairo_fill(cr);
  cairo_save(cr);
  Paint::roundedRect(cr, 9, 9, 30, 39, 10);
  // The panels slide sideways out of the doorway; the clip hides what would otherwise cover the
  // frame of the door.
  cairo_clip(cr);
  // Closed, the panels meet at x = 24. In frame 3 they have moved 7.25 each and leave a gap of
  // 14.5; in frame 6 half a pixel of each still shows.
  const double slide = open * 14.5;
  for (int side = -1; side <= 1; side += 2) {
    const double x = side < 0 ? 9 - slide : 24 + slide;
    cairo_rectangle(cr, x, 9, 15, 39);
    Paint::linear(cr, x, 0, x + 15, 0, Paint::lighter(w.wall, 0.2), Paint::darker(w.wall, 0.25));
    Paint::fillStroke(cr, Paint::darker(w.wallDark, 0.4), 1.2);
    for (int i = 0; i < 3; ++i) {
      cairo_rectangle(cr, x + 3, 15 + i * 10, 9, 6);
    }
    Paint::color(cr, w.wallDark, 0.6);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // In frame 5 the gap runs from about 11.9 to 36.1, so the arrow, from 17 to 31, stands clear of
  // the panels. It is drawn after the restore, outside the clip.
  if (frame >= 5) {
    cairo_move_to(cr, 17, 30);
    cairo_line_to(cr, 24, 22);
    cairo_line_to(cr, 31, 30);
    cairo_move_to(cr, 24, 23);
    cairo_line_to(cr, 24, 38);
    Paint::color(cr, 0x207a20);
    cairo_set_line_width(cr, 3.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // the lamp over the door: red while closed, green once opening
  Paint::ellipse(cr, 24, 5.5, 3.5, 3.5);
  Paint::color(cr, frame == 0 ? 0xff3020 : 0x40ff50);
  Paint::fillStroke(cr, 0x101010, 1.0);
}

void BlockPainters::compassPickup(cairo_t *cr, const World &) {
  shadow(cr, 24, 43, 13);
  cairo_save(cr);
  // Scales about the tile's centre: the middle moves to the origin, shrinks there and moves back.
  // Scaling alone would pull the compass towards the top left corner.
  cairo_translate(cr, 24, 24);
  cairo_scale(cr, 0.8, 0.8);
  cairo_translate(cr, -24, -24);
  compassFrame(cr, 1);
  cairo_restore(cr);
}

void BlockPainters::bombPickup(cairo_t *cr, const World &) {
  shadow(cr, 24, 43, 13);
  bombBody(cr, 22, 28, 13);
  cairo_move_to(cr, 22, 13);
  cairo_curve_to(cr, 24, 6, 30, 10, 33, 6);
  Paint::color(cr, 0x6a4a2a);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  Paint::ellipse(cr, 37, 34, 7, 7);
  Paint::color(cr, 0x30c040);
  Paint::fillStroke(cr, 0x0a3a10, 1.2);
  // Both bars of the plus are centred on the badge at (37, 34): 33.5 + 3.5 and 33 + 1 for one, 36
  // + 1 and 30.5 + 3.5 for the other.
  cairo_rectangle(cr, 33.5, 33, 7, 2);
  cairo_rectangle(cr, 36, 30.5, 2, 7);
  Paint::color(cr, 0xffffff);
  cairo_fill(cr);
}

void BlockPainters::pill(cairo_t *cr, const World &) {
  shadow(cr, 24, 42, 13);
  cairo_save(cr);
  cairo_translate(cr, 24, 24);
  cairo_rotate(cr, -M_PI / 4);
  Paint::roundedRect(cr, -15, -7, 30, 14, 7);
  Paint::color(cr, 0xffffff);
  Paint::fillStroke(cr, 0x202030, 2.0);
  // The inner save holds the clip, the outer one the rotation. The two halves are plain boxes that
  // meet at x = 0; the clip gives them their round ends. They also paint over the inner half of
  // the first outline, so it is stroked once more after the clip is gone.
  cairo_save(cr);
  Paint::roundedRect(cr, -15, -7, 30, 14, 7);
  cairo_clip(cr);
  cairo_rectangle(cr, -15, -7, 15, 14);
  Paint::linear(cr, 0, -7, 0, 7, 0xff7080, 0xb01830);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, -7, 15, 14);
  Paint::linear(cr, 0, -7, 0, 7, 0xffffff, 0xb8c0d0);
  cairo_fill(cr);
  cairo_restore(cr);
  Paint::roundedRect(cr, -15, -7, 30, 14, 7);
  Paint::color(cr, 0x202030);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  Paint::roundedRect(cr, -11, -4.5, 20, 3, 1.5);
  Paint::color(cr, 0xffffff, 0.7);
  cairo_fill(cr);
  cairo_restore(cr);
  sparkleStar(cr, 37, 11, 5, 0xffffa0);
}

void BlockPainters::extraLife(cairo_t *cr, const World &) {
  shadow(cr, 24, 43, 13);
  cairo_move_to(cr, 24, 40);
  // The heart starts at its lower tip, goes up the left lobe to the dip at (24, 16) and returns
  // down the right one. The right curves mirror the left ones about x = 24, so 6 pairs with 42 and
  // 4 with 44; change both sides together.
  cairo_curve_to(cr, 4, 26, 6, 8, 16, 9);
  cairo_curve_to(cr, 21, 9, 24, 14, 24, 16);
  cairo_curve_to(cr, 24, 14, 27, 9, 32, 9);
  cairo_curve_to(cr, 42, 8, 44, 26, 24, 40);
  cairo_close_path(cr);
  Paint::radial(cr, 18, 16, 1, 26, 0xff8a9a, 0xc0102a);
  Paint::fillStroke(cr, 0x500010, 2.0);
  Paint::ellipse(cr, 16, 16, 4, 2.6);
  Paint::color(cr, 0xffffff, 0.8);
  cairo_fill(cr);
  Paint::font(cr, 11, true, true);
  Paint::text(cr, "1UP", 24, 31, 0xffffff, Paint::Align::center);
}

void BlockPainters::key(cairo_t *cr, const World &) {
  shadow(cr, 24, 43, 12);
  cairo_save(cr);
  cairo_translate(cr, 24, 24);
  cairo_rotate(cr, -0.6);
  // Puts the middle of the 27 x 36 icon on the origin, so that it turns about its own centre. The
  // calls act on the icon in reverse order: centred first, then turned, then moved to the middle
  // of the tile.
  cairo_translate(cr, -13.5, -18);
  keyIcon(cr);
  cairo_restore(cr);
  sparkleStar(cr, 36, 10, 5, 0xffffff);
}

void BlockPainters::enigmoDoor(cairo_t *cr, const World &w) {
  Paint::roundedRect(cr, 2, 1, 44, 47, 8);
  Paint::linear(cr, 0, 0, 48, 48, 0xe8c050, 0x8a5a10);
  Paint::fillStroke(cr, 0x3a2400, 1.5);
  Paint::roundedRect(cr, 7, 6, 34, 42, 5);
  Paint::linear(cr, 0, 6, 0, 48, Paint::lighter(w.accent, 0.1), Paint::darker(w.accentDark, 0.3));
  Paint::fillStroke(cr, 0x3a2400, 1.2);
  // keyhole
  Paint::ellipse(cr, 24, 24, 4.5, 4.5);
  // The slot begins at y = 26, inside the circle that ends at 28.5, so one fill joins both into a
  // keyhole.
  cairo_move_to(cr, 21, 26);
  cairo_line_to(cr, 27, 26);
  cairo_line_to(cr, 28.5, 36);
  cairo_line_to(cr, 19.5, 36);
  cairo_close_path(cr);
  Paint::color(cr, 0x100800);
  cairo_fill(cr);
  Paint::font(cr, 9, true);
  Paint::text(cr, "?", 24, 15, 0xffe070, Paint::Align::center);
}

void BlockPainters::heroStart(cairo_t *cr, const World &w) {
  // A round burrow mat with a paw print: home in every world.
  Paint::ellipse(cr, 24, 40, 19, 6.5);
  Paint::color(cr, Paint::darker(w.accentDark, 0.3));
  cairo_fill(cr);
  Paint::ellipse(cr, 24, 39, 16, 5);
  Paint::color(cr, 0xd0a050);
  Paint::fillStroke(cr, 0x5a3a10, 1.0);
  // Pad and toes gather in one path and are filled together after the loop. The toes lie in
  // mirrored pairs, 2.5 and 6.5 pixels either side of x = 24.
  Paint::ellipse(cr, 24, 39.5, 4, 2);
  const double toes[4][2] = {{17.5, 37.5}, {21.5, 36}, {26.5, 36}, {30.5, 37.5}};
  for (const auto &t : toes) Paint::ellipse(cr, t[0], t[1], 1.6, 1.1);
  Paint::color(cr, 0x6a4010);
  cairo_fill(cr);
}

void BlockPainters::darkerDen(cairo_t *cr, const World &w) {
  Paint::ellipse(cr, 24, 28, 21, 17);
  Paint::color(cr, Paint::darker(w.earthDark, 0.3));
  cairo_fill(cr);
  Paint::ellipse(cr, 24, 29, 16, 12.5);
  Paint::radial(cr, 24, 31, 2, 16, 0x000000, 0x1a0c14);
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    Paint::ellipse(cr, 24 + side * 5, 27, 2.6, 1.8);
    Paint::color(cr, 0xff2a20);
    cairo_fill(cr);
  }
}

void BlockPainters::monsterMark(cairo_t *cr, const World &, int kind) {
  // Indexed directly by kind, without a check, so kind must lie in the table. Entry 0 is a filler,
  // as kinds count from 1.
  static const uint32_t colours[7] = {0, 0x40c040, 0xc08a30, 0x3aa0e0, 0x8a50c0, 0x303040, 0x9a8a80};
  Paint::ellipse(cr, 24, 24, 17, 17);
  Paint::color(cr, colours[kind]);
  Paint::fillStroke(cr, 0x000000, 2.0);
  for (int side = -1; side <= 1; side += 2) {
    Paint::ellipse(cr, 24 + side * 6, 20, 4, 4.5);
    Paint::color(cr, 0xffffff);
    cairo_fill(cr);
    Paint::ellipse(cr, 24 + side * 6, 21, 1.8, 2.2);
    Paint::color(cr, kind == 5 ? 0xff2020 : 0x000000);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 16, 31);
  cairo_line_to(cr, 20, 29);
  cairo_line_to(cr, 24, 32);
  cairo_line_to(cr, 28, 29);
  cairo_line_to(cr, 32, 31);
  Paint::color(cr, 0x000000);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
}

void BlockPainters::compassFrame(cairo_t *cr, int direction) {
  const double cx = 24, cy = 24;
  Paint::ellipse(cr, cx, cy, 21, 21);
  Paint::radial(cr, cx - 6, cy - 6, 2, 24, 0xffe890, 0x9a6a10);
  Paint::fillStroke(cr, 0x3a2400, 2.0);
  Paint::ellipse(cr, cx, cy, 16, 16);
  Paint::radial(cr, cx - 4, cy - 4, 1, 18, 0xfffcf0, 0xd8d0b8);
  Paint::fillStroke(cr, 0x5a4010, 1.2);
  for (int i = 0; i < 8; ++i) {
    // Eight marks, 45 degrees apart; taking off a quarter turn puts the first at the top. Even
    // ones, the four main directions, start further in and so are longer.
    const double a = i * kTau / 8 - M_PI / 2;
    const double r1 = i % 2 ? 13 : 11.5;
    cairo_move_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
    cairo_line_to(cr, cx + 15 * std::cos(a), cy + 15 * std::sin(a));
  }
  Paint::color(cr, 0x5a4010);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  Paint::font(cr, 7, true);
  Paint::text(cr, "N", cx, cy - 8.5, 0xa01010, Paint::Align::center);
  const double a = direction * kTau / 8 - M_PI / 2;
  // (ux, uy) points along the needle and (px, py) across it. Direction 2 gives an angle of 0, so
  // the red tip lies at (37, 24), due east. Both halves share the same base, and the hub drawn
  // last covers their joint.
  const double ux = std::cos(a), uy = std::sin(a), px = -uy, py = ux;
  cairo_move_to(cr, cx + ux * 13, cy + uy * 13);
  cairo_line_to(cr, cx + px * 3.6, cy + py * 3.6);
  cairo_line_to(cr, cx - px * 3.6, cy - py * 3.6);
  cairo_close_path(cr);
  Paint::color(cr, 0xe02020);
  Paint::fillStroke(cr, 0x400000, 0.9);
  cairo_move_to(cr, cx - ux * 11, cy - uy * 11);
  cairo_line_to(cr, cx + px * 3.6, cy + py * 3.6);
  cairo_line_to(cr, cx - px * 3.6, cy - py * 3.6);
  cairo_close_path(cr);
  Paint::color(cr, 0xf0f0f0);
  Paint::fillStroke(cr, 0x404040, 0.9);
  Paint::ellipse(cr, cx, cy, 2, 2);
  Paint::color(cr, 0x3a2400);
  cairo_fill(cr);
}

void BlockPainters::keyIcon(cairo_t *cr) {
  // 27 x 36: ring on top, shaft down, two teeth.
  const uint32_t rim = 0x4a2a00;
  cairo_new_path(cr);
  // Shaft and teeth form one path with a common gradient. The ring comes afterwards and covers the
  // top of the shaft, which starts at 14 while the ring reaches down to 17.7.
  cairo_rectangle(cr, 11.5, 14, 5, 20);
  cairo_rectangle(cr, 16, 24, 7, 4);
  cairo_rectangle(cr, 16, 29.5, 5, 4);
  Paint::linear(cr, 11, 0, 23, 0, 0xfff090, 0xc08a10);
  Paint::fillStroke(cr, rim, 1.6);
  Paint::ellipse(cr, 13.5, 9.5, 8.2, 8.2);
  Paint::radial(cr, 11, 7, 1, 10, 0xfff8b0, 0xc08a10);
  Paint::fillStroke(cr, rim, 1.6);
  // The hole is painted in the rim colour and not cut out, so it does not turn into the colour
  // key.
  Paint::ellipse(cr, 13.5, 9.5, 3.4, 3.4);
  Paint::color(cr, rim);
  cairo_fill(cr);
  Paint::ellipse(cr, 10, 6, 2, 1.3);
  Paint::color(cr, 0xffffff, 0.85);
  cairo_fill(cr);
}

void BlockPainters::fiftySprite(cairo_t *cr) {
  // x = 11.5 is the middle of the 23 pixel sprite, to match the centred alignment; a new width
  // needs a new x.
  Paint::title(cr, "50", 11.5, 9.3, 11.5, 0xfffff0, 0xffc020, 0x402000, 1.2,
               Paint::Align::center, true);
}

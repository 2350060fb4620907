// Earth and walls: the tiles that make up most of every level.
#include <cmath>

#include "BlockPainters.h"
#include "Canvas.h"
#include "Paint.h"

namespace {

// Edge of a tile in pixels. Many coordinates below are literals worked out for 48, such as the
// centre at 24, so changing this alone does not rescale the drawings.
constexpr double kTile = 48;

// x and y place the canvas's top-left corner in the current user space. cairo_paint covers the
// whole clip, so a caller that wants just part of the canvas clips first, as textureOver does.
void paintCanvas(cairo_t *cr, const Canvas &c, double x = 0, double y = 0) {
  cairo_set_source_surface(cr, c.surface(), x, y);
  cairo_paint(cr);
}

// The earth's own grain, tiling every 48 pixels in both directions.
uint32_t earthTexel(const World &w, int x, int y) {
  // The divisor and the last argument belong together: 48 / 16 = 3 here and 48 / 12 = 4 in the
  // maya line. Change one without the other and the grain stops meeting itself at the tile's edge.
  const double n = Paint::fbm(x / 16.0, y / 16.0, w.seed, 3, 3);
  double t = 0.18 + 0.7 * n;
  // The sine repeats every 12 rows, so four bands fit into 48 and top and bottom join. The noise
  // varies with x alone and bends the bands up and down from column to column.
  if (w.kind == WorldKind::maya) t += 0.12 * std::sin((y + 6 * Paint::noise(x / 12.0, 0, w.seed, 4)) * 2 * M_PI / 12.0);
  if (w.kind == WorldKind::ice) t = 0.45 + 0.5 * n;
  uint32_t c = Paint::mix(w.earthDark, w.earthLight, t);
  // Grain depends on the pixel and the seed, so a repaint gives the same specks. Later tests
  // override earlier ones: a circus pixel with grain 0.99 is first lightened, then replaced by
  // confetti.
  const double grain = Paint::random01(x, y, w.seed + 5);
  if (grain > 0.965) c = Paint::mix(c, w.earthLight, 0.55);
  else if (grain < 0.035) c = Paint::mix(c, w.earthDark, 0.5);
  if (w.kind == WorldKind::circus && grain > 0.985) {
    static const uint32_t confetti[] = {0xff4060, 0xffd030, 0x40a0ff, 0x60e060};
    c = confetti[Paint::hash(x, y, 3) % 4];
  }
  if (w.kind == WorldKind::ice && grain > 0.99) c = 0xffffff;
  if (w.kind == WorldKind::metal && grain > 0.985) c = w.earthSpeck;
  return c;
}

// Signed distance to the earth's outline: negative inside.
double earthDistance(const EarthShape &s, double x, double y, uint32_t seed) {
  constexpr double inset = 3.0, round = 11.0;
  // A side that is not open moves 60 pixels beyond the tile, so it cannot win the max against an
  // open one. With no side set, a pixel at x = 0.5 gets -60.5 at least from the left, deep inside.
  const double l = s.left ? inset : -60, r = s.right ? kTile - inset : kTile + 60;
  const double t = s.top ? inset : -60, b = s.bottom ? kTile - inset : kTile + 60;
  double d = std::max({l - x, x - r, t - y, y - b});
  // Rounds a corner where two open sides meet, touching just the pixels beyond the arc's centre on
  // both axes. With top and left open the centre is (14, 14): the point (4, 4) is 1 inside the
  // straight edges but 14.14 - 11 = 3.14 outside the arc, so it is cut away.
  auto corner = [&](bool a, bool c, double cx, double cy, int sx, int sy) {
    if (a && c && (x - cx) * sx > 0 && (y - cy) * sy > 0)
      d = std::max(d, std::hypot(x - cx, y - cy) - round);
  };
  corner(s.top, s.left, l + round, t + round, -1, -1);
  corner(s.top, s.right, r - round, t + round, 1, -1);
  corner(s.bottom, s.left, l + round, b - round, -1, 1);
  corner(s.bottom, s.right, r - round, b - round, 1, 1);
  // Cuts a quarter circle of radius 12 out of a tile corner. At (0.5, 0.5) the value is 12 - 0.7 =
  // 11.3, and max lets it beat the deep negative of a tile with no open side.
  auto notch = [&](bool on, double cx, double cy) {
    if (on) d = std::max(d, 12.0 - std::hypot(x - cx, y - cy));
  };
  notch(s.notchTL, 0, 0);
  notch(s.notchTR, kTile, 0);
  notch(s.notchBL, 0, kTile);
  notch(s.notchBR, kTile, kTile);
  // A ragged edge: the wobble follows the position along the edge.
  d += (Paint::noise(x / 5.0, y / 5.0, seed + 77) - 0.5) * 2.4;
  return d;
}

// Must run after the earth itself is painted, since it draws on top. Random values are keyed by
// index and world seed, so tiles of one world share the same tufts.
void earthDetails(cairo_t *cr, const World &w, const EarthShape &s) {
  if (w.kind == WorldKind::jungle && s.top) {
    for (int i = 0; i < 9; ++i) {
      const double x = 4 + i * 5 + Paint::random01(i, 1, w.seed) * 3;
      // Blades too near a rounded corner would hang in the air. At y = 6 the arc begins at x = 14
      // - sqrt(121 - 64) = 6.45, and a blade at x = 9 reaches left to 6.8, still on earth.
      if ((s.left && x < 9) || (s.right && x > 39)) continue;
      const double h = 4 + Paint::random01(i, 2, w.seed) * 4;
      cairo_move_to(cr, x - 2.2, 6);
      // The tip lies 4 to 8 above a base at y = 6, so it can end as high as -2; the caller's clip
      // trims what leaves the tile.
      cairo_line_to(cr, x + (Paint::random01(i, 3, w.seed) - 0.5) * 3, 6 - h);
      cairo_line_to(cr, x + 2.2, 6);
      cairo_close_path(cr);
      Paint::color(cr, i % 2 ? 0x7ad040 : 0x4a9a28);
      Paint::fillStroke(cr, 0x1c4010, 1.0);
    }
  }
  if (w.kind == WorldKind::ice && s.top) {
    for (int i = 0; i < 4; ++i) {
      const double x = 8 + i * 11;
      // The mounds sit at x = 8, 19, 30 and 41. An open left side drops the first and an open
      // right side the last, where the corner curves away.
      if ((s.left && x < 10) || (s.right && x > 38)) continue;
      Paint::ellipse(cr, x, 5, 6, 3.2);
      Paint::color(cr, 0xffffff);
      cairo_fill(cr);
    }
  }
  if (s.find) {
    // Something buried: a fossil, a cog, a shard... one per world.
    cairo_save(cr);
    // Each figure is drawn around (0, 0), and the restore below undoes both the shift and the
    // tilt.
    cairo_translate(cr, 24, 26);
    cairo_rotate(cr, -0.5);
    Paint::color(cr, Paint::lighter(w.earthLight, 0.5));
    switch (w.kind) {
    case WorldKind::metal:
      Paint::star(cr, 0, 0, 9, 6, 8);
      Paint::fillStroke(cr, w.earthDark, 1.2);
      Paint::color(cr, w.earth);
      Paint::ellipse(cr, 0, 0, 3, 3);
      cairo_fill(cr);
      break;
    case WorldKind::space:
      Paint::star(cr, 0, 0, 8, 3, 5);
      Paint::color(cr, 0xd0a0ff);
      Paint::fillStroke(cr, w.earthDark, 1.0);
      break;
    default:
      Paint::ellipse(cr, -6, 0, 3.5, 3);
      Paint::ellipse(cr, 6, 0, 3.5, 3);
      cairo_rectangle(cr, -6, -1.5, 12, 3);
      Paint::fillStroke(cr, w.earthDark, 1.0);
      break;
    }
    cairo_restore(cr);
  }
}

void pebbles(cairo_t *cr, const World &w, const EarthShape &s) {
  const int count = w.kind == WorldKind::ice ? 2 : 4;
  for (int i = 0; i < count; ++i) {
    const double x = 9 + Paint::random01(i, 7, w.seed) * 30;
    const double y = 10 + Paint::random01(i, 8, w.seed) * 28;
    // Keeps stones off the rim. The widest one reaches about 5 pixels from its centre, so a
    // distance of 7 leaves some 2 pixels of plain earth. The spots depend on index and seed, so
    // tiles differ just in which stones survive this test.
    if (earthDistance(s, x, y, w.seed) > -7) continue;
    const double r = 1.6 + Paint::random01(i, 9, w.seed) * 2.2;
    if (w.kind == WorldKind::space) {
      Paint::ellipse(cr, x, y, r + 1.2, r);
      Paint::color(cr, w.earthDark);
      cairo_fill(cr);
      // A flattened ring, shifted down over the dark disc, makes a crater instead of a stone.
      Paint::ellipse(cr, x, y + 0.8, r + 1.2, r * 0.6);
      Paint::color(cr, w.earthLight, 0.6);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      continue;
    }
    Paint::ellipse(cr, x, y, r * 1.3, r);
    Paint::color(cr, Paint::mix(w.earthSpeck, w.earthLight, 0.3));
    Paint::fillStroke(cr, w.earthDark, 0.8);
    Paint::ellipse(cr, x - r * 0.4, y - r * 0.4, r * 0.4, r * 0.3);
    Paint::color(cr, w.earthLight);
    cairo_fill(cr);
  }
}

// --- walls -------------------------------------------------------------------

struct Material {
  uint32_t base, dark, light;
};

Material materialFor(const World &w, int id) {
  // These ids have the same shapes as 20 to 25 in wall() but wear the world's accent colours.
  const bool trim = id == 103 || id == 119 || id == 135 || id == 151 || (id >= 123 && id <= 125);
  return trim ? Material{w.accent, w.accentDark, w.accentLight}
              : Material{w.wall, w.wallDark, w.wallLight};
}

void textureOver(cairo_t *cr, const World &w, const Material &m, double x, double y, double wd,
                 double ht, uint32_t seed) {
  Canvas tex(static_cast<long>(kTile), static_cast<long>(kTile));
  // Builds an overlay whose strength is its distance from middle noise: n = 0.5 leaves the block
  // untouched, and n = 0.9 gives light at 0.4 * 0.55 = 0.22 alpha. Stray grains get a fixed 0.35.
  tex.mapPixels([&](int px, int py, uint32_t) {
    const double n = Paint::fbm(px / 9.0, py / 9.0, seed, 3, 0);
    const double g = Paint::random01(px, py, seed + 9);
    uint32_t c = n > 0.5 ? m.light : m.dark;
    double a = std::abs(n - 0.5) * 0.55;
    if (g > 0.97) { c = m.light; a = 0.35; }
    if (w.kind == WorldKind::metal || w.kind == WorldKind::space) a *= 0.5;
    // Alpha goes into the top byte, so the material colours must have that byte empty or the OR
    // would mix the two.
    return (static_cast<uint32_t>(a * 255) << 24) | c;
  });
  cairo_save(cr);
  cairo_rectangle(cr, x, y, wd, ht);
  cairo_clip(cr);
  // The texture is laid from the tile's origin, not from the block's corner; the clip picks out
  // the part under the block.
  paintCanvas(cr, tex);
  cairo_restore(cr);
}

// A bevelled block: the shape every wall is made of.
void block(cairo_t *cr, const World &w, const Material &m, double x, double y, double wd,
           double ht, double r, uint32_t seed) {
  // The half-pixel inset centres the later one-pixel outline on whole pixels, which keeps it
  // sharp.
  Paint::roundedRect(cr, x + 0.5, y + 0.5, wd - 1, ht - 1, r);
  Paint::linear(cr, x, y, x + wd * 0.3, y + ht, Paint::lighter(m.base, 0.12), Paint::darker(m.base, 0.12));
  cairo_fill(cr);
  textureOver(cr, w, m, x + 1, y + 1, wd - 2, ht - 2, seed);
  // bevel: light top and left, dark bottom and right
  cairo_set_line_width(cr, 2.0);
  // Round caps stay set on cr after the block is done, so strokes drawn next inherit them.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Paint::color(cr, m.light, 0.85);
  // Bevel lines stop r + 1.5 short of the ends to stay out of the rounded corners: from 4.5 to
  // 43.5 on a full tile with r = 3.
  cairo_move_to(cr, x + r + 1.5, y + 2);
  cairo_line_to(cr, x + wd - r - 1.5, y + 2);
  cairo_move_to(cr, x + 2, y + r + 1.5);
  cairo_line_to(cr, x + 2, y + ht - r - 1.5);
  cairo_stroke(cr);
  Paint::color(cr, m.dark, 0.9);
  cairo_move_to(cr, x + r + 1.5, y + ht - 2);
  cairo_line_to(cr, x + wd - r - 1.5, y + ht - 2);
  cairo_move_to(cr, x + wd - 2, y + r + 1.5);
  cairo_line_to(cr, x + wd - 2, y + ht - r - 1.5);
  cairo_stroke(cr);
  // cairo_fill used up the first path, so the outline is built again. It comes last to cover the
  // edges of texture and bevel.
  Paint::roundedRect(cr, x + 0.5, y + 0.5, wd - 1, ht - 1, r);
  Paint::color(cr, Paint::darker(m.dark, 0.45));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void rivets(cairo_t *cr, const Material &m, double x, double y, double wd, double ht) {
  const double pts[4][2] = {{x + 6, y + 6}, {x + wd - 6, y + 6}, {x + 6, y + ht - 6}, {x + wd - 6, y + ht - 6}};
  for (const auto &p : pts) {
    Paint::ellipse(cr, p[0], p[1], 2.2, 2.2);
    Paint::radial(cr, p[0] - 0.7, p[1] - 0.7, 0, 2.4, m.light, m.dark);
    cairo_fill(cr);
  }
}

void crack(cairo_t *cr, const Material &m, uint32_t seed, double x0, double y0, int steps) {
  cairo_move_to(cr, x0, y0);
  double x = x0, y = y0;
  for (int i = 0; i < steps; ++i) {
    // Each step drifts up to 5 pixels sideways and drops 4 to 8. Six steps from y = 3 end between
    // 27 and 51, so a long crack may run off the tile.
    x += (Paint::random01(i, 1, seed) - 0.5) * 10;
    y += 4 + Paint::random01(i, 2, seed) * 4;
    cairo_line_to(cr, x, y);
  }
  Paint::color(cr, Paint::darker(m.dark, 0.5));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

// The world's own mark on a block: moss, hazard stripes, a glyph, a star...
void motif(cairo_t *cr, const World &w, const Material &m, int variant) {
  switch (w.kind) {
  case WorldKind::jungle:
    if (variant % 2 == 0) {
      for (int i = 0; i < 7; ++i) {
        Paint::ellipse(cr, 4 + i * 6.5, 3 + Paint::random01(i, variant, w.seed) * 3, 4.5, 3.5);
        Paint::color(cr, i % 2 ? 0x4a8a2a : 0x5ca232);
        cairo_fill(cr);
      }
      cairo_move_to(cr, 30, 4);
      cairo_curve_to(cr, 34, 14, 28, 22, 33, 30);
      Paint::color(cr, 0x3a7a22);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    break;
  case WorldKind::metal:
    rivets(cr, m, 0, 0, kTile, kTile);
    if (variant == 2) {
      cairo_save(cr);
      cairo_rectangle(cr, 8, 18, 32, 12);
      cairo_clip(cr);
      Paint::color(cr, 0xe0b030);
      cairo_paint(cr);
      // Stripes lean right by 12 over the band's height, so they must start left of it: at i = -1
      // the foot is at x = 0, outside, while the top spans 12 to 16, inside.
      for (int i = -2; i < 6; ++i) {
        cairo_move_to(cr, 8 + i * 8, 30);
        cairo_line_to(cr, 8 + i * 8 + 12, 18);
        cairo_line_to(cr, 8 + i * 8 + 16, 18);
        cairo_line_to(cr, 8 + i * 8 + 4, 30);
        cairo_close_path(cr);
      }
      Paint::color(cr, 0x201a10);
      cairo_fill(cr);
      cairo_restore(cr);
      // The frame is drawn after the restore, otherwise the clip would shave off its outer edge.
      cairo_rectangle(cr, 8.5, 18.5, 31, 11);
      Paint::color(cr, 0x101010);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
    break;
  case WorldKind::maya:
    if (variant == 2) {
      // a carved face: eyes, nose and a grim mouth
      Paint::color(cr, m.dark, 0.9);
      cairo_rectangle(cr, 12, 14, 8, 5);
      cairo_rectangle(cr, 28, 14, 8, 5);
      cairo_rectangle(cr, 22, 20, 4, 8);
      cairo_rectangle(cr, 14, 31, 20, 4);
      cairo_fill(cr);
      Paint::color(cr, m.light, 0.7);
      cairo_rectangle(cr, 12, 19, 8, 1.2);
      cairo_rectangle(cr, 28, 19, 8, 1.2);
      cairo_rectangle(cr, 14, 35, 20, 1.2);
      cairo_fill(cr);
    } else if (variant == 3) {
      cairo_move_to(cr, 24, 24);
      // The radius grows with the angle, up to 17.3 * 1.05 = 18.1 pixels after 2.75 turns, which
      // keeps the spiral within the tile.
      for (double a = 0; a < 5.5 * M_PI; a += 0.2)
        cairo_line_to(cr, 24 + std::cos(a) * a * 1.05, 24 + std::sin(a) * a * 1.05);
      Paint::color(cr, m.dark);
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
    }
    break;
  case WorldKind::circus:
    if (variant == 0 || variant == 3) {
      Paint::star(cr, 24, 24, 11, 5, 5);
      Paint::color(cr, 0xffe040);
      Paint::fillStroke(cr, 0x7a4a00, 1.2);
    } else if (variant == 2) {
      cairo_save(cr);
      cairo_rectangle(cr, 3, 3, 42, 42);
      cairo_clip(cr);
      for (int i = -4; i < 8; ++i) {
        cairo_move_to(cr, i * 10, 48);
        cairo_line_to(cr, i * 10 + 48, 0);
        cairo_line_to(cr, i * 10 + 53, 0);
        cairo_line_to(cr, i * 10 + 5, 48);
        cairo_close_path(cr);
      }
      Paint::color(cr, 0xfff2d0, 0.85);
      cairo_fill(cr);
      cairo_restore(cr);
    } else {
      Paint::ellipse(cr, 24, 24, 8, 8);
      Paint::color(cr, 0x3a5ad0);
      Paint::fillStroke(cr, 0xfff2d0, 2);
    }
    break;
  case WorldKind::space:
    if (variant == 1 || variant == 3) {
      for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, 12, 14 + i * 6, 24, 2.5);
      }
      Paint::color(cr, m.dark);
      cairo_fill(cr);
    } else {
      Paint::roundedRect(cr, 10, 20, 28, 8, 3);
      Paint::color(cr, 0x101830);
      cairo_fill(cr);
      Paint::roundedRect(cr, 12, 22, variant == 2 ? 24 : 14, 4, 2);
      Paint::color(cr, variant == 2 ? 0xff5070 : 0x40e0ff);
      cairo_fill(cr);
    }
    rivets(cr, m, 0, 0, kTile, kTile);
    break;
  case WorldKind::ice:
    cairo_move_to(cr, 8, 12);
    cairo_line_to(cr, 16, 6);
    cairo_move_to(cr, 8, 20);
    cairo_line_to(cr, 24, 7);
    Paint::color(cr, 0xffffff, 0.8);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Ice draws its own crack here for variant 1, which is why wall() leaves ice out when it
    // cracks id 17.
    if (variant == 1) crack(cr, m, w.seed + 3, 30, 14, 5);
    if (variant == 2) {
      Paint::star(cr, 30, 30, 7, 2, 6);
      Paint::color(cr, 0xffffff, 0.9);
      cairo_fill(cr);
    }
    break;
  }
}

}  // namespace

void BlockPainters::earth(cairo_t *cr, const World &w, const EarthShape &shape) {
  Canvas c(48, 48);
  const uint32_t rim = Paint::darker(w.earthDark, 0.45);
  c.mapPixels([&](int x, int y, uint32_t) -> uint32_t {
    // Samples at the pixel's centre. Positive distance becomes transparent, the first 1.8 pixels
    // inside become the rim, and the rest gets earth colour, so the order of these tests matters.
    const double d = earthDistance(shape, x + 0.5, y + 0.5, w.seed);
    if (d > 0) return 0;
    if (d > -1.8) return 0xff000000u | rim;
    uint32_t col = earthTexel(w, x, y);
    if (shape.top) {
      // Depth counts from the outline's top at y = 3, with a wobble per column. The lip is pure
      // down to 3.5 and fades out by 5.5: row 7 with no wobble has depth 4.5, an even blend.
      const double depth = y + 0.5 - 3.0 + (Paint::noise(x / 4.0, 0, w.seed + 9) - 0.5) * 3;
      if (depth < 5.5) col = Paint::mix(w.earthLip, col, std::max(0.0, depth - 3.5) / 2.0);
    }
    // Shades a thin band behind the rim on sides and undersides. Tiles with an open top skip it,
    // even along their sides.
    if (d > -4 && !shape.top) col = Paint::mix(col, w.earthDark, 0.35);
    return 0xff000000u | col;
  });
  paintCanvas(cr, c);
  pebbles(cr, w, shape);
  earthDetails(cr, w, shape);
}

void BlockPainters::wall(cairo_t *cr, const World &w, int id) {
  const Material m = materialFor(w, id);
  // Mixing in the id gives each wall tile its own grain while a repaint stays identical.
  const uint32_t seed = w.seed * 31 + static_cast<uint32_t>(id);
  switch (id) {
  case 16: case 17: case 18: case 19: {
    block(cr, w, m, 0, 0, kTile, kTile, w.kind == WorldKind::ice ? 5 : 3, seed);
    motif(cr, w, m, id - 16);
    if (id == 17 && w.kind != WorldKind::ice) crack(cr, m, seed, 20, 3, 6);
    break;
  }
  case 20: case 21: case 22: case 123: case 124: case 125: {
    const int part = (id >= 123 ? id - 123 : id - 20);
    // A beam runs 6 pixels past the tile wherever it continues, so the rounded end and outline
    // fall outside the clip and neighbours join without a seam. The left end, part 0, spans 2 to
    // 54.
    const double x0 = part == 0 ? 2 : -6, x1 = part == 2 ? 46 : 54;
    block(cr, w, m, x0, 8, x1 - x0, 32, 6, seed);
    if (part == 1) {
      Paint::color(cr, m.dark);
      cairo_rectangle(cr, 0, 23, 48, 2);
      cairo_fill(cr);
    } else {
      Paint::ellipse(cr, part == 0 ? 10 : 38, 24, 3.5, 3.5);
      Paint::radial(cr, part == 0 ? 9 : 37, 23, 0, 4, m.light, m.dark);
      cairo_fill(cr);
    }
    break;
  }
  case 23: case 24: case 25: case 103: case 119: case 135: case 151: {
    // Ids 24, 119 and 135 keep this middle part. Only the top and bottom pieces get a cap block,
    // drawn last so that it covers the flutes.
    int part = 1;
    if (id == 23 || id == 103) part = 0;
    if (id == 25 || id == 151) part = 2;
    const double y0 = part == 0 ? 0 : -6, y1 = part == 2 ? 48 : 54;
    block(cr, w, m, 9, y0, 30, y1 - y0, 4, seed);
    for (int i = 0; i < 3; ++i) {
      cairo_rectangle(cr, 15 + i * 7, 0, 3, 48);
    }
    Paint::color(cr, m.dark, 0.35);
    cairo_fill(cr);
    if (part == 0) block(cr, w, m, 3, 0, 42, 12, 3, seed + 1);
    if (part == 2) block(cr, w, m, 3, 36, 42, 12, 3, seed + 2);
    break;
  }
  case 26:
    for (int row = 0; row < 4; ++row)
      for (int col = -1; col < 3; ++col) {
        // Odd rows shift by half a brick, so col = -1 is needed to fill their left end, from -12
        // to 12. The seed offset row * 5 + col differs for each brick, because col takes just four
        // values.
        const double x = col * 24 + (row % 2) * 12;
        block(cr, w, m, x, row * 12, 24, 12, 2, seed + static_cast<uint32_t>(row * 5 + col));
      }
    break;
  case 27:
    block(cr, w, m, 0, 0, kTile, kTile, 3, seed);
    block(cr, w, Material{w.accent, w.accentDark, w.accentLight}, 8, 8, 32, 32, 4, seed + 3);
    Paint::star(cr, 24, 24, 9, 4, w.kind == WorldKind::maya ? 4 : 6);
    Paint::color(cr, w.wallMotif);
    Paint::fillStroke(cr, Paint::darker(w.accentDark, 0.4), 1.2);
    break;
  // Any other id sent here still gets a plain block.
  default:
    block(cr, w, m, 0, 0, kTile, kTile, 3, seed);
    break;
  }
}

void BlockPainters::explosableWall(cairo_t *cr, const World &w) {
  // A little earth colour in the base sets this wall apart from the solid ones. The three cracks
  // use fixed seed offsets, so they look the same on each such tile of a world.
  const Material m{Paint::mix(w.wall, w.earth, 0.35), w.wallDark, w.wallLight};
  block(cr, w, m, 0, 0, kTile, kTile, 3, w.seed + 200);
  crack(cr, m, w.seed + 1, 14, 2, 6);
  crack(cr, m, w.seed + 2, 34, 6, 5);
  crack(cr, m, w.seed + 4, 6, 22, 3);
  // A small blast sign says a bomb opens it.
  Paint::ellipse(cr, 24, 26, 9, 9);
  Paint::color(cr, 0x202020, 0.75);
  cairo_fill(cr);
  Paint::star(cr, 24, 26, 7.5, 3.5, 8);
  Paint::color(cr, 0xffa020);
  cairo_fill(cr);
}

void BlockPainters::secretDoor(cairo_t *cr, const World &w) {
  // Almost a wall: only a faint seam and a worn star give it away.
  const Material m{w.wall, w.wallDark, w.wallLight};
  // Same seed and motif as wall 16, so the grain matches that wall's. Change the seed formula in
  // wall() and this one must follow.
  block(cr, w, m, 0, 0, kTile, kTile, 3, w.seed * 31 + 16);
  motif(cr, w, m, 0);
  Paint::roundedRect(cr, 11.5, 8.5, 25, 36, 10);
  Paint::color(cr, m.dark, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Paint::star(cr, 24, 24, 5, 2, 4);
  Paint::color(cr, m.light, 0.9);
  cairo_fill(cr);
}

void BlockPainters::plate(cairo_t *cr, const World &w) {
  const Material m{w.accent, w.accentDark, w.accentLight};
  block(cr, w, m, 0, 0, kTile, kTile, 3, w.seed + 28);
  // The plate waits for a rock: a glowing square set into the top.
  Paint::roundedRect(cr, 8, 4, 32, 14, 3);
  Paint::color(cr, 0x1a1a1a);
  cairo_fill(cr);
  // Two pixels smaller on each side than the dark shape beneath, which leaves a frame around the
  // glow.
  Paint::roundedRect(cr, 10, 6, 28, 10, 2);
  Paint::linear(cr, 0, 6, 0, 16, 0xa0ffb0, 0x20a040);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 17 + i * 7, 26);
    cairo_line_to(cr, 24 + i * 7 - 7, 26);
  }
  Paint::star(cr, 24, 31, 7, 7, 3, M_PI);
  Paint::color(cr, 0x60e070);
  Paint::fillStroke(cr, 0x103010, 1.2);
}

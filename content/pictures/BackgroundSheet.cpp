/*
 * Paints a tileable backdrop for one world in layers on a single Canvas: a per-pixel ground from
 * periodic noise, then cairo motifs, then a darkening pass over the result. The ground has to come
 * first, because its mapPixels callbacks ignore the pixel already there and would wipe out the
 * motifs. Motifs that may cross an edge go through wrapped; the others lie inside the sheet or run
 * from edge to edge. Random places, sizes and colours come from a loop index, a stream number and
 * the world's seed, so two values that share all three are equal.
 */
#include "BackgroundSheet.h"

#include <cmath>
#include <functional>

#include "Canvas.h"
#include "Paint.h"

namespace {

constexpr double W = BackgroundSheet::kWidth, H = BackgroundSheet::kHeight;

// Draws a motif at (x, y) and at its wrapped copies, so the sheet tiles.
void wrapped(cairo_t *cr, double x, double y, const std::function<void(cairo_t *)> &draw) {
  // Nine copies, one sheet apart, cover a motif that reaches less than a sheet past an edge. For a
  // leaf 50 long at x = 630, the copy at 630 - 640 = -10 paints the part that comes back in at the
  // left.
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j) {
      // cairo_save does not keep the path, so draw must use up its own with a fill or stroke, or
      // the rest would join the next copy. It runs nine times and must paint the same thing each
      // time, so random values are picked before the call.
      cairo_save(cr);
      cairo_translate(cr, x + i * W, y + j * H);
      draw(cr);
      cairo_restore(cr);
    }
}

// A periodic noise field over the whole sheet (periods in lattice cells).
double field(int x, int y, uint32_t seed, double scale, int octaves = 4) {
  // The sheet is 640 x 512: both sides divide by every scale used (<= 128).
  return Paint::fbm(x / scale, y / scale, seed, octaves, static_cast<int>(W / scale),
                    static_cast<int>(H / scale));
}

void base(Canvas &c, const World &w, double scale, double lo, double hi) {
  c.mapPixels([&](int x, int y, uint32_t) {
    // With a scale of 64 the noise repeats after 640 / 64 = 10 by 512 / 64 = 8 cells, so the right
    // edge runs on into the left one.
    const double n = field(x, y, w.seed, scale);
    return 0xff000000u | Paint::mix(w.skyBottom, w.near, lo + (hi - lo) * n);
  });
}

void jungle(Canvas &c, const World &w) {
  base(c, w, 64, 0.05, 0.75);
  cairo_t *cr = c.cr();
  for (int i = 0; i < 70; ++i) {
    const double x = Paint::random01(i, 1, w.seed) * W, y = Paint::random01(i, 2, w.seed) * H;
    const double len = 30 + Paint::random01(i, 3, w.seed) * 50, a = Paint::random01(i, 4, w.seed) * 2 * M_PI;
    const uint32_t col = Paint::mix(w.far, w.near, Paint::random01(i, 5, w.seed));
    wrapped(cr, x, y, [&](cairo_t *g) {
      cairo_rotate(g, a);
      cairo_move_to(g, 0, 0);
      cairo_curve_to(g, len * 0.3, -len * 0.3, len * 0.7, -len * 0.25, len, 0);
      cairo_curve_to(g, len * 0.7, len * 0.25, len * 0.3, len * 0.3, 0, 0);
      Paint::color(g, col, 0.8);
      cairo_fill(g);
      cairo_move_to(g, 0, 0);
      cairo_line_to(g, len, 0);
      Paint::color(g, w.skyBottom, 0.5);
      cairo_set_line_width(g, 1.2);
      cairo_stroke(g);
    });
  }
  for (int i = 0; i < 14; ++i) {
    const double x = Paint::random01(i, 8, w.seed) * W;
    wrapped(cr, x, 0, [&](cairo_t *g) {
      cairo_move_to(g, 0, 0);
      for (double y = 0; y <= H; y += 16) cairo_line_to(g, 6 * std::sin(y / 40.0 + i), y);
      Paint::color(g, 0x0e3018, 0.9);
      cairo_set_line_width(g, 3);
      cairo_stroke(g);
    });
  }
  for (int i = 0; i < 40; ++i) {
    const double x = Paint::random01(i, 11, w.seed) * W, y = Paint::random01(i, 12, w.seed) * H;
    wrapped(cr, x, y, [&](cairo_t *g) {
      Paint::radial(g, 0, 0, 0, 5, 0xd0ff80, 0xd0ff80, 0.6, 0.0);
      cairo_arc(g, 0, 0, 5, 0, 2 * M_PI);
      cairo_fill(g);
    });
  }
}

void metal(Canvas &c, const World &w) {
  c.mapPixels([&](int x, int y, uint32_t) {
    const double n = field(x, y, w.seed, 32, 3);
    uint32_t col = Paint::mix(w.skyBottom, w.far, 0.3 + 0.5 * n);
    // The first two rows and columns of a 64 pixel plate form the dark seam, the third the lit
    // edge. 64 divides both sides of the sheet, so plates meet across the wrap. The second test is
    // not an else: pixel (2, 0) is darkened and then lightened.
    if ((x % 64) < 2 || (y % 64) < 2) col = Paint::darker(col, 0.35);
    if ((x % 64) == 2 || (y % 64) == 2) col = Paint::lighter(col, 0.06);
    return 0xff000000u | col;
  });
  cairo_t *cr = c.cr();
  for (int row = 0; row < 4; ++row) {
    const double y = 40 + row * 128;
    cairo_rectangle(cr, 0, y, W, 22);
    Paint::linear(cr, 0, y, 0, y + 22, Paint::lighter(w.near, 0.12), Paint::darker(w.near, 0.4));
    cairo_fill(cr);
    // Twenty struts of 32 pixels fill the 640 exactly, so the zigzag ends at the height where it
    // starts.
    for (double x = 0; x < W; x += 32) {
      cairo_move_to(cr, x, y + 22);
      cairo_line_to(cr, x + 16, y);
      cairo_line_to(cr, x + 32, y + 22);
    }
    Paint::color(cr, Paint::darker(w.near, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  for (int col = 0; col < 4; ++col) {
    // The pipes stand at 70, 230, 390 and 550 and reach 569 at most with their bands, so they need
    // no wrapped copies. Painted after the girders, they pass in front of them.
    const double x = 70 + col * 160;
    cairo_rectangle(cr, x, 0, 16, H);
    Paint::linear(cr, x, 0, x + 16, 0, Paint::lighter(0x3a2e26, 0.1), 0x14100c);
    cairo_fill(cr);
    for (double y = 8; y < H; y += 24) {
      cairo_rectangle(cr, x - 3, y, 22, 5);
    }
    Paint::color(cr, 0x2a2018);
    cairo_fill(cr);
  }
  for (int i = 0; i < 10; ++i) {
    const double x = 20 + i * 64 + 12, y = 72 + (i % 4) * 128;
    Paint::radial(cr, x, y, 0, 10, 0xffa030, 0xffa030, 0.5, 0.0);
    cairo_arc(cr, x, y, 10, 0, 2 * M_PI);
    cairo_fill(cr);
    Paint::ellipse(cr, x, y, 2.5, 2.5);
    Paint::color(cr, 0xffc060);
    cairo_fill(cr);
  }
}

void maya(Canvas &c, const World &w) {
  c.mapPixels([&](int x, int y, uint32_t) {
    const long row = y / 32;
    // Odd rows shift by half a brick. Pixel (40, 40) lies in row 1, so x counts as 72 and bx is 8,
    // on the face of brick 1. The sheet has 16 rows, an even number, so the shift still alternates
    // where bottom meets top.
    const long bx = (x + (row % 2) * 32) % 64;
    const double n = field(x, y, w.seed, 32, 3);
    uint32_t col = Paint::mix(w.skyBottom, w.near, 0.35 + 0.45 * n);
    const double brick = Paint::random01((x + (row % 2) * 32) / 64, row, w.seed);
    col = Paint::mix(col, w.far, brick * 0.4);
    if (y % 32 < 2 || bx < 2) col = Paint::darker(col, 0.55);
    else if (y % 32 == 2 || bx == 2) col = Paint::lighter(col, 0.08);
    return 0xff000000u | col;
  });
  cairo_t *cr = c.cr();
  for (int i = 0; i < 6; ++i) {
    const double x = 32 + (i % 3) * 214, y = 64 + (i / 3) * 256;
    wrapped(cr, x, y, [&](cairo_t *g) {
      Paint::roundedRect(g, 0, 0, 96, 96, 6);
      Paint::color(g, Paint::darker(w.near, 0.25));
      cairo_fill(g);
      Paint::color(g, Paint::darker(w.skyBottom, 0.2));
      cairo_rectangle(g, 18, 24, 20, 12);
      cairo_rectangle(g, 58, 24, 20, 12);
      cairo_rectangle(g, 40, 40, 16, 22);
      cairo_rectangle(g, 22, 70, 52, 10);
      cairo_fill(g);
      // No colour is set for this border: cairo_fill clears the path but keeps the source, so the
      // dark tone of the carved features still applies.
      Paint::roundedRect(g, 6, 6, 84, 84, 4);
      cairo_set_line_width(g, 3);
      cairo_stroke(g);
    });
  }
  for (int i = 0; i < 12; ++i) {
    const double x = Paint::random01(i, 3, w.seed) * W;
    wrapped(cr, x, 0, [&](cairo_t *g) {
      cairo_move_to(g, 0, 0);
      for (double y = 0; y <= 140; y += 10) cairo_line_to(g, 5 * std::sin(y / 20.0 + i), y);
      Paint::color(g, 0x1a3a14, 0.8);
      cairo_set_line_width(g, 3);
      cairo_stroke(g);
    });
  }
}

void circus(Canvas &c, const World &w) {
  c.mapPixels([&](int x, int y, uint32_t) {
    const double n = field(x, y, w.seed, 64, 3);
    // Sixteen stripes of 40 pixels fill the width. The count is even, so the last and first
    // stripes differ and the pattern runs on across the wrap.
    const bool stripe = (x / 40) % 2 == 0;
    uint32_t col = stripe ? w.near : w.far;
    col = Paint::mix(Paint::darker(col, 0.25), col, n);
    const long edge = x % 40;
    if (edge < 3 || edge > 37) col = Paint::darker(col, 0.3);
    return 0xff000000u | col;
  });
  cairo_t *cr = c.cr();
  static const uint32_t bulbs[] = {0xffe060, 0xff6080, 0x70c0ff, 0x80ff90};
  for (int row = 0; row < 4; ++row) {
    const double y0 = 30 + row * 128;
    cairo_move_to(cr, 0, y0);
    // The absolute sine is zero at multiples of 160, which gives four swags sagging 18 pixels in
    // the middle. Both ends lie at y0, so the cord joins up across the edge.
    for (double x = 0; x <= W; x += 4) cairo_line_to(cr, x, y0 + 18 * std::abs(std::sin(x * M_PI / 160)));
    Paint::color(cr, 0x100408);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int b = 0; b < 32; ++b) {
      // Bulbs follow the cord's curve four pixels lower. 32 bulbs 20 apart fill the width, and 32
      // is a multiple of the four colours, so spacing and colour cycle both continue across the
      // edge.
      const double x = b * 20 + 10, y = y0 + 18 * std::abs(std::sin(x * M_PI / 160)) + 4;
      Paint::radial(cr, x, y, 0, 9, bulbs[(b + row) % 4], bulbs[(b + row) % 4], 0.45, 0.0);
      cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
      cairo_fill(cr);
      Paint::ellipse(cr, x, y, 2.6, 3.2);
      Paint::color(cr, Paint::darker(bulbs[(b + row) % 4], 0.15));
      cairo_fill(cr);
    }
  }
  for (int i = 0; i < 20; ++i) {
    const double x = Paint::random01(i, 1, w.seed) * W, y = Paint::random01(i, 2, w.seed) * H;
    wrapped(cr, x, y, [&](cairo_t *g) {
      Paint::star(g, 0, 0, 7, 3, 5);
      Paint::color(g, 0xffe0a0, 0.25);
      cairo_fill(g);
    });
  }
}

void space(Canvas &c, const World &w) {
  c.mapPixels([&](int x, int y, uint32_t) {
    const double n = field(x, y, w.seed, 128, 5);
    const double m = field(x, y, w.seed + 5, 64, 4);
    // The power keeps weak noise close to skyBottom: 0.25 gives a weight of about 0.15, while 0.5
    // gives about 0.46.
    uint32_t col = Paint::mix(w.skyBottom, w.far, std::pow(n, 1.6) * 1.4);
    col = Paint::mix(col, 0x3a1440, std::max(0.0, m - 0.55) * 1.6);
    const double s = Paint::random01(x, y, w.seed + 9);
    // The brighter star is tested first, because its values also pass the second test.
    if (s > 0.9975) col = Paint::mix(col, 0xffffff, 0.5 + 0.5 * Paint::random01(x, y, 4));
    else if (s > 0.995) col = Paint::mix(col, 0xa0b0ff, 0.4);
    return 0xff000000u | col;
  });
  cairo_t *cr = c.cr();
  struct Planet { double x, y, r; uint32_t c; };
  const Planet planets[] = {{150, 120, 38, 0x6a3a8a}, {480, 360, 24, 0x3a6a7a}, {560, 90, 10, 0x8a5a3a}};
  for (const Planet &p : planets) {
    wrapped(cr, p.x, p.y, [&](cairo_t *g) {
      cairo_arc(g, 0, 0, p.r, 0, 2 * M_PI);
      Paint::radial(g, -p.r * 0.4, -p.r * 0.4, 1, p.r * 1.3, Paint::lighter(p.c, 0.15), 0x06040c);
      cairo_fill(g);
      Paint::ellipse(g, 0, 0, p.r * 1.7, p.r * 0.35);
      Paint::color(g, Paint::lighter(p.c, 0.1), 0.5);
      cairo_set_line_width(g, 2);
      cairo_stroke(g);
    });
  }
}

void ice(Canvas &c, const World &w) {
  c.mapPixels([&](int x, int y, uint32_t) {
    const double n = field(x, y, w.seed, 64, 4);
    // The ridge is 1 where the noise is exactly 0.5 and falls off to both sides, so it traces thin
    // lines. The eighth power below narrows them: noise of 0.55 gives a ridge of 0.9, which drops
    // to about 0.43, and a ridge of 0.5 nearly vanishes.
    const double ridge = 1.0 - std::abs(field(x, y, w.seed + 3, 32, 3) - 0.5) * 2.0;
    uint32_t col = Paint::mix(w.skyBottom, w.near, 0.15 + 0.6 * n);
    col = Paint::mix(col, 0x4a7aaa, std::pow(ridge, 8) * 0.45);
    return 0xff000000u | col;
  });
  cairo_t *cr = c.cr();
  for (int i = 0; i < 26; ++i) {
    const double x = Paint::random01(i, 1, w.seed) * W, y = Paint::random01(i, 2, w.seed) * H;
    const double h = 40 + Paint::random01(i, 3, w.seed) * 70;
    wrapped(cr, x, y, [&](cairo_t *g) {
      cairo_move_to(g, -10, 0);
      // The tip rises h above the anchor, so a crystal at y = 20 with h = 100 leaves the sheet at
      // the top; its copy one sheet lower paints the tip at y = 432.
      cairo_line_to(g, 0, -h);
      cairo_line_to(g, 10, 0);
      cairo_line_to(g, 0, h * 0.3);
      cairo_close_path(g);
      Paint::linear(g, -10, 0, 10, 0, 0x3a6490, 0x162a4a);
      cairo_fill(g);
      cairo_move_to(g, 0, -h);
      cairo_line_to(g, 0, h * 0.3);
      Paint::color(g, 0x6a9acc, 0.5);
      cairo_set_line_width(g, 1.2);
      cairo_stroke(g);
    });
  }
  for (int i = 0; i < 60; ++i) {
    const double x = Paint::random01(i, 5, w.seed) * W, y = Paint::random01(i, 6, w.seed) * H;
    wrapped(cr, x, y, [&](cairo_t *g) {
      Paint::star(g, 0, 0, 2.5, 1, 6);
      Paint::color(g, 0xc0e0ff, 0.5);
      cairo_fill(g);
    });
  }
}

}  // namespace

Image BackgroundSheet::paint(const World &world) {
  Canvas c(kWidth, kHeight);
  switch (world.kind) {
  case WorldKind::jungle: jungle(c, world); break;
  case WorldKind::metal: metal(c, world); break;
  case WorldKind::maya: maya(c, world); break;
  case WorldKind::circus: circus(c, world); break;
  case WorldKind::space: space(c, world); break;
  case WorldKind::ice: ice(c, world); break;
  }
  // Calm it down: the far layer never competes with the blocks.
  c.mapPixels([](int, int, uint32_t p) {
    // Runs after the drawing, so motifs darken together with the ground. The alpha byte is masked
    // off before the mix and set again afterwards.
    return 0xff000000u | Paint::mix(p & 0xffffff, 0x000000, 0.18);
  });
  return c.opaque(0x000000);
}

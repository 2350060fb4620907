// BlockPainters: the painters of single block tiles, shared by the files of
// the block sheet. Each paints one 48 x 48 tile in local coordinates onto a
// clear surface; what is left clear becomes the colour key.
#pragma once

#include <cairo.h>

#include "World.h"

struct EarthShape {
  bool top = false, right = false, bottom = false, left = false;     // open sides
  bool notchTL = false, notchTR = false, notchBL = false, notchBR = false;
  int find = 0;  // a buried thing drawn into the earth (0 none)
};

class BlockPainters {
public:
  static void earth(cairo_t *cr, const World &w, const EarthShape &shape);
  static void wall(cairo_t *cr, const World &w, int id);
  static void explosableWall(cairo_t *cr, const World &w);
  static void secretDoor(cairo_t *cr, const World &w);
  static void plate(cairo_t *cr, const World &w);

  static void rock(cairo_t *cr, const World &w, int frame);        // 0..15, rolling
  static void diamond(cairo_t *cr, const World &w, int frame);     // 0..15, sparkle
  static void eatenSparkle(cairo_t *cr, const World &w, int frame);  // 0..15
  static void lava(cairo_t *cr, const World &w, int frame);        // 0..15, flowing
  static void exitDoor(cairo_t *cr, const World &w, int frame);    // 0..6, opening
  static void compassPickup(cairo_t *cr, const World &w);
  static void bombPickup(cairo_t *cr, const World &w);
  static void pill(cairo_t *cr, const World &w);
  static void extraLife(cairo_t *cr, const World &w);
  static void key(cairo_t *cr, const World &w);
  static void enigmoDoor(cairo_t *cr, const World &w);
  static void heroStart(cairo_t *cr, const World &w);
  static void darkerDen(cairo_t *cr, const World &w);
  static void monsterMark(cairo_t *cr, const World &w, int kind);  // 1..6
  static void decoration(cairo_t *cr, const World &w, int slot);   // 0..31

  // Fixed pieces, painted in sheet coordinates.
  static void compassFrame(cairo_t *cr, int direction);  // 0 north, clockwise, 48 x 48
  static void keyIcon(cairo_t *cr);                      // 27 x 36
  static void fiftySprite(cairo_t *cr);                  // 23 x 10
};

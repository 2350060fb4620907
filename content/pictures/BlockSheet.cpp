#include "BlockSheet.h"

#include <functional>

#include "BlockPainters.h"
#include "Canvas.h"

namespace {

using TilePainter = std::function<void(cairo_t *)>;

EarthShape shapeFor(int id) {
  EarthShape s;
  switch (id) {
  case 120: s.top = s.left = true; break;
  case 121: s.top = true; break;
  case 122: s.top = s.right = true; break;
  case 136: s.left = true; break;
  case 138: s.right = true; break;
  case 152: s.bottom = s.left = true; break;
  case 153: s.bottom = true; break;
  case 154: s.bottom = s.right = true; break;
  case 101: s.notchTL = true; break;
  case 102: s.notchTR = true; break;
  case 117: s.notchBL = true; break;
  case 118: s.notchBR = true; break;
  case 133: s.top = s.right = s.bottom = s.left = true; break;
  case 134: s.top = s.bottom = true; break;
  case 149: s.left = s.right = true; break;
  case 150: s.find = 1; break;
  default: break;
  }
  return s;
}

bool isEarth(int id) {
  switch (id) {
  case 1: case 101: case 102: case 117: case 118: case 120: case 121: case 122: case 133:
  case 134: case 136: case 137: case 138: case 149: case 150: case 152: case 153: case 154:
    return true;
  default: return false;
  }
}

bool isWall(int id) {
  return (id >= 16 && id <= 27) || id == 103 || id == 119 || id == 135 || id == 151 ||
         (id >= 123 && id <= 125);
}

// Ids whose tiles are free for the world's own decorations, in slot order.
int decorationSlot(int id) {
  static const int ids[] = {15,  29,  30,  31,  96,  97,  98,  99,  100, 112, 113,
                            114, 115, 116, 126, 127, 128, 129, 130, 131, 132, 141,
                            142, 143, 144, 145, 146, 147, 148, 173, 174, 175};
  for (int i = 0; i < 32; ++i)
    if (ids[i] == id) return i;
  return -1;
}

TilePainter painterFor(const World &w, int id) {
  if (isEarth(id)) return [&w, id](cairo_t *cr) { BlockPainters::earth(cr, w, shapeFor(id)); };
  if (isWall(id)) return [&w, id](cairo_t *cr) { BlockPainters::wall(cr, w, id); };
  if (id >= 8 && id <= 14) return [&w, id](cairo_t *cr) { BlockPainters::exitDoor(cr, w, id - 8); };
  if (id >= 32 && id <= 47) return [&w, id](cairo_t *cr) { BlockPainters::rock(cr, w, id - 32); };
  if (id >= 48 && id <= 63) return [&w, id](cairo_t *cr) { BlockPainters::diamond(cr, w, id - 48); };
  if (id >= 64 && id <= 79)
    return [&w, id](cairo_t *cr) { BlockPainters::eatenSparkle(cr, w, id - 64); };
  if (id >= 80 && id <= 95) return [&w, id](cairo_t *cr) { BlockPainters::lava(cr, w, id - 80); };
  const int slot = decorationSlot(id);
  if (slot >= 0) return [&w, slot](cairo_t *cr) { BlockPainters::decoration(cr, w, slot); };
  switch (id) {
  case 2: return [&w](cairo_t *cr) { BlockPainters::explosableWall(cr, w); };
  case 3: return [&w](cairo_t *cr) { BlockPainters::secretDoor(cr, w); };
  case 4: return [&w](cairo_t *cr) { BlockPainters::compassPickup(cr, w); };
  case 5: return [&w](cairo_t *cr) { BlockPainters::bombPickup(cr, w); };
  case 6: return [&w](cairo_t *cr) { BlockPainters::pill(cr, w); };
  case 7: return [&w](cairo_t *cr) { BlockPainters::extraLife(cr, w); };
  case 28: return [&w](cairo_t *cr) { BlockPainters::plate(cr, w); };
  case 139: return [&w](cairo_t *cr) { BlockPainters::monsterMark(cr, w, 6); };
  case 140: return [&w](cairo_t *cr) { BlockPainters::monsterMark(cr, w, 4); };
  case 155: return [&w](cairo_t *cr) { BlockPainters::monsterMark(cr, w, 1); };
  case 156: return [&w](cairo_t *cr) { BlockPainters::monsterMark(cr, w, 3); };
  case 157: return [&w](cairo_t *cr) { BlockPainters::monsterMark(cr, w, 2); };
  case 158: return [&w](cairo_t *cr) { BlockPainters::darkerDen(cr, w); };
  case 159: return [&w](cairo_t *cr) { BlockPainters::heroStart(cr, w); };
  case 161: return [&w](cairo_t *cr) { BlockPainters::key(cr, w); };
  case 162: return [&w](cairo_t *cr) { BlockPainters::enigmoDoor(cr, w); };
  default: return nullptr;
  }
}

void clearRect(cairo_t *cr, double x1, double y1, double x2, double y2) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, x1, y1, x2 - x1, y2 - y1);
  cairo_fill(cr);
  cairo_restore(cr);
}

void paintFixedPieces(cairo_t *cr) {
  for (int d = 0; d < 8; ++d) {
    const double x = 384 + 48 * d;
    clearRect(cr, x, 288, x + 48, 336);
    cairo_save(cr);
    cairo_translate(cr, x, 288);
    cairo_rectangle(cr, 0, 0, 48, 48);
    cairo_clip(cr);
    BlockPainters::compassFrame(cr, d);
    cairo_restore(cr);
  }
  clearRect(cr, 153, 484, 180, 520);
  cairo_save(cr);
  cairo_translate(cr, 153, 484);
  cairo_rectangle(cr, 0, 0, 27, 36);
  cairo_clip(cr);
  BlockPainters::keyIcon(cr);
  cairo_restore(cr);

  clearRect(cr, 8, 500, 31, 510);
  cairo_save(cr);
  cairo_translate(cr, 8, 500);
  cairo_rectangle(cr, 0, 0, 23, 10);
  cairo_clip(cr);
  BlockPainters::fiftySprite(cr);
  cairo_restore(cr);
}

}  // namespace

Image BlockSheet::paint(const World &world) {
  Canvas sheet(kWidth, kHeight);
  cairo_t *cr = sheet.cr();
  for (int id = 0; id < kColumns * kRows; ++id) {
    if (id >= 104 && id <= 111) continue;  // the compass frames are fixed pieces
    const TilePainter painter = painterFor(world, id);
    if (!painter) continue;
    cairo_save(cr);
    cairo_translate(cr, static_cast<double>((id % kColumns) * kTile),
                    static_cast<double>((id / kColumns) * kTile));
    cairo_rectangle(cr, 0, 0, kTile, kTile);
    cairo_clip(cr);
    painter(cr);
    cairo_restore(cr);
  }
  paintFixedPieces(cr);
  return sheet.keyed();
}

/*
 * Paints the complete block sheet for one world, a grid of tiles plus a few pieces at fixed pixel
 * positions. For each id, paint() asks painterFor() for a drawing function, then runs it with the
 * origin moved to that cell and a clip around it. Ids without a painter stay blank. The fixed
 * pieces must come after the grid, because they clear and redraw areas that the grid may already
 * have filled.
 */
#include "BlockSheet.h"

#include <functional>
#include <vector>

#include "BlockCatalogue.h"
#include "BlockPainters.h"
#include "Canvas.h"

namespace {

using TilePainter = std::function<void(cairo_t *)>;

// A set side means that the earth ends there and gets an outline; a notch cuts just one corner.
// Ids not listed keep the default shape, and 150 adds the buried find.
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

bool inRange(int id, long first, long last) { return id >= first && id <= last; }

// Where a decoration tile sits among the world's decorations, -1 for none.
int decorationSlot(int id) {
  const std::vector<long> &tiles = BlockCatalogue::decorationTiles();
  for (size_t i = 0; i < tiles.size(); ++i)
    if (tiles[i] == id) return static_cast<int>(i);
  return -1;
}

// The order of the tests decides ids that fit more than one: animation frames, then decorations,
// then the catalogue's kind. The returned functions hold the world by reference, so it must
// outlive them; paint() runs each one at once.
TilePainter painterFor(const World &w, int id) {
  // Animation frames first: several of them are ids of another kind in a map.
  if (inRange(id, kBlockExitDoor, kBlockExitDoorLast))
    return [&w, id](cairo_t *cr) { BlockPainters::exitDoor(cr, w, id - kBlockExitDoor); };
  if (inRange(id, kBlockRock, kBlockRockLast))
    return [&w, id](cairo_t *cr) { BlockPainters::rock(cr, w, id - kBlockRock); };
  if (inRange(id, kBlockDiamond, kBlockDiamondLastFrame))
    return [&w, id](cairo_t *cr) { BlockPainters::diamond(cr, w, id - kBlockDiamond); };
  if (inRange(id, kBlockSparkle, kBlockSparkleLast))
    return [&w, id](cairo_t *cr) { BlockPainters::eatenSparkle(cr, w, id - kBlockSparkle); };
  if (inRange(id, kBlockLava, kBlockLavaLast))
    return [&w, id](cairo_t *cr) { BlockPainters::lava(cr, w, id - kBlockLava); };
  const int slot = decorationSlot(id);
  if (slot >= 0) return [&w, slot](cairo_t *cr) { BlockPainters::decoration(cr, w, slot); };
  const CellKind kind = BlockCatalogue::kindOf(id);
  switch (kind) {
  case CellKind::earth:
    return [&w, id](cairo_t *cr) { BlockPainters::earth(cr, w, shapeFor(id)); };
  case CellKind::wall:
  case CellKind::trim: return [&w, id](cairo_t *cr) { BlockPainters::wall(cr, w, id); };
  case CellKind::explosableWall: return [&w](cairo_t *cr) { BlockPainters::explosableWall(cr, w); };
  case CellKind::secretDoor: return [&w](cairo_t *cr) { BlockPainters::secretDoor(cr, w); };
  case CellKind::compass: return [&w](cairo_t *cr) { BlockPainters::compassPickup(cr, w); };
  case CellKind::bomb: return [&w](cairo_t *cr) { BlockPainters::bombPickup(cr, w); };
  case CellKind::pill: return [&w](cairo_t *cr) { BlockPainters::pill(cr, w); };
  case CellKind::extraLife: return [&w](cairo_t *cr) { BlockPainters::extraLife(cr, w); };
  case CellKind::plate: return [&w](cairo_t *cr) { BlockPainters::plate(cr, w); };
  case CellKind::sly:
  case CellKind::walker:
  case CellKind::bird:
  case CellKind::bat:
  case CellKind::rat: {
    const int monster = static_cast<int>(BlockCatalogue::monsterKindOf(kind));
    return [&w, monster](cairo_t *cr) { BlockPainters::monsterMark(cr, w, monster); };
  }
  case CellKind::darker: return [&w](cairo_t *cr) { BlockPainters::darkerDen(cr, w); };
  case CellKind::hero: return [&w](cairo_t *cr) { BlockPainters::heroStart(cr, w); };
  case CellKind::key: return [&w](cairo_t *cr) { BlockPainters::key(cr, w); };
  case CellKind::enigmoDoor: return [&w](cairo_t *cr) { BlockPainters::enigmoDoor(cr, w); };
  // Becomes an empty function, which paint() tests for before calling.
  default: return nullptr;
  }
}

// Takes two corners, not a size. The clear operator wipes pixels to transparent whatever the
// source colour, and the restore brings back normal drawing.
void clearRect(cairo_t *cr, double x1, double y1, double x2, double y2) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, x1, y1, x2 - x1, y2 - y1);
  cairo_fill(cr);
  cairo_restore(cr);
}

void paintFixedPieces(cairo_t *cr) {
  for (int d = 0; d < 8; ++d) {
    // The eight frames stand side by side from x = 384 to 768. paint() skips their ids, so this is
    // where they are drawn.
    const double x = 384 + 48 * d;
    clearRect(cr, x, 288, x + 48, 336);
    cairo_save(cr);
    cairo_translate(cr, x, 288);
    cairo_rectangle(cr, 0, 0, 48, 48);
    cairo_clip(cr);
    BlockPainters::compassFrame(cr, d);
    cairo_restore(cr);
  }
  // This piece and the next do not line up with the 48-pixel grid, so anything the grid left
  // beneath them has to be wiped first.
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
    // The remainder gives the column and the quotient the row, so ids run left to right, then
    // down.
    cairo_translate(cr, static_cast<double>((id % kColumns) * kTile),
                    static_cast<double>((id / kColumns) * kTile));
    // Painters may draw past their tile, as wall beams and grass tips do; without this clip they
    // would spill into neighbouring cells.
    cairo_rectangle(cr, 0, 0, kTile, kTile);
    cairo_clip(cr);
    painter(cr);
    cairo_restore(cr);
  }
  paintFixedPieces(cr);
  return sheet.keyed();
}

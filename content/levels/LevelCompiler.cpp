/*
 * Turns a level's grid of cell kinds into block ids, row by row from the top, and wraps them in a
 * map layer. blockIds works in two passes, since the shape of an earth cell depends on the ids
 * already chosen for the walls around it. layer then copies the ids into the caller's cells and
 * points the result at them, so that vector must outlive the layer and not be resized meanwhile.
 */
#include "LevelCompiler.h"

#include "TileShapes.h"

#include <cstdint>

namespace {

// The same cell of the same level always gets the same variety.
unsigned varietyOf(const LevelSource &source, long x, long y) {
  // A hash in unsigned arithmetic, which wraps around by rule. Changing a constant changes the
  // pictures picked in every level.
  uint32_t h = static_cast<uint32_t>(source.position) * 2654435761u ^
               static_cast<uint32_t>(source.type) * 40503u;
  h ^= static_cast<uint32_t>(x) * 0x9E3779B1u;
  // The shift folds high bits into the low ones, which matter most to callers taking a small
  // remainder. Mixing between x and y keeps cells such as (1, 2) and (2, 1) from cancelling into
  // the same value.
  h = (h ^ (h >> 15)) * 0x85EBCA77u;
  h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
  h = (h ^ (h >> 13)) * 0x27D4EB2Fu;
  return h ^ (h >> 16);
}

// These kinds join one another, so a wall next to a trim or a secret door counts as continued
// there.
bool isWallLike(CellKind k) {
  switch (k) {
  case CellKind::wall:
  case CellKind::trim:
  case CellKind::explosableWall:
  case CellKind::plate:
  case CellKind::secretDoor: return true;
  default: return false;
  }
}

// Pictures that fill their whole tile: earth meets them without an edge.
bool isFullTile(long id) {
  return (id >= kBlockWall && id <= 19) || id == 26 || id == 27 || id == kBlockPlate ||
         id == kBlockExplosableWall || id == kBlockSecretDoor;
}

// Asks joins about the eight neighbours. Cells beyond the grid count as joined, so shapes run on
// past the level's border; they are answered before joins is called, which therefore gets only
// valid coordinates.
template <typename Joins>
Around aroundOf(const LevelSource &s, long x, long y, Joins joins) {
  auto at = [&](long dx, long dy) {
    const long nx = x + dx, ny = y + dy;
    if (nx < 0 || ny < 0 || nx >= s.width() || ny >= s.height()) return true;
    return joins(nx, ny);
  };
  Around a;
  a.up = at(0, -1);
  a.down = at(0, 1);
  a.left = at(-1, 0);
  a.right = at(1, 0);
  a.upLeft = at(-1, -1);
  a.upRight = at(1, -1);
  a.downLeft = at(-1, 1);
  a.downRight = at(1, 1);
  return a;
}

}  // namespace

std::vector<long> LevelCompiler::blockIds(const LevelSource &s) {
  const long w = s.width(), h = s.height();
  // Earth cells keep the -1 until the second pass fills them.
  std::vector<long> ids(static_cast<size_t>(w * h), -1);
  // In a level 10 cells wide, cell (3, 2) is at index 2 * 10 + 3 = 23.
  auto idAt = [&](long x, long y) -> long & { return ids[static_cast<size_t>(y * w + x)]; };

  // Walls first: earth looks at the walls' final pictures.
  for (long y = 0; y < h; ++y)
    for (long x = 0; x < w; ++x) {
      const CellKind kind = s.kindAt(x, y);
      const unsigned variety = varietyOf(s, x, y);
      if (kind == CellKind::wall) {
        idAt(x, y) = TileShapes::wall(
            aroundOf(s, x, y, [&](long nx, long ny) { return isWallLike(s.kindAt(nx, ny)); }), variety);
      } else if (kind == CellKind::trim) {
        idAt(x, y) = TileShapes::trim(
            aroundOf(s, x, y, [&](long nx, long ny) { return isWallLike(s.kindAt(nx, ny)); }), variety);
      } else if (kind == CellKind::rock) {
        // The last rock picture would flash the next tile when it falls.
        idAt(x, y) = kBlockRock + static_cast<long>(variety % (kBlockRockLast - kBlockRock));
      } else if (kind == CellKind::decoration) {
        // The list must not be empty, or the remainder would divide by zero.
        const auto &deco = BlockCatalogue::decorationTiles();
        idAt(x, y) = deco[variety % deco.size()];
      } else if (kind == CellKind::raw) {
        // The id from the define is used as it is, without variety or fitting to neighbours.
        idAt(x, y) = s.defines.at(s.symbolAt(x, y));
      } else if (kind != CellKind::earth) {
        idAt(x, y) = BlockCatalogue::plainId(kind);
      }
    }
  for (long y = 0; y < h; ++y)
    for (long x = 0; x < w; ++x) {
      if (s.kindAt(x, y) != CellKind::earth) continue;
      // Earth neighbours are recognised by kind, not id, because some still hold -1 at this point;
      // the order of the pass thus does not matter. Raw cells have no telling kind, so their id is
      // looked up: one that stands for earth joins as well.
      const Around closed = aroundOf(s, x, y, [&](long nx, long ny) {
        return s.kindAt(nx, ny) == CellKind::earth || isFullTile(idAt(nx, ny)) ||
               (s.kindAt(nx, ny) == CellKind::raw &&
                BlockCatalogue::kindOf(idAt(nx, ny)) == CellKind::earth);
      });
      idAt(x, y) = TileShapes::earth(closed, varietyOf(s, x, y));
    }
  return ids;
}

std::string LevelCompiler::description(const LevelSource &source) {
  // A level with time 120 and title Caves gives "120 Caves".
  return std::to_string(source.time) + " " + source.title;
}

std::string LevelCompiler::sheetName(const std::string &world) { return world + ".bmp"; }

sLayer LevelCompiler::layer(const LevelSource &source, std::vector<sBloc> &cells) {
  const std::vector<long> ids = blockIds(source);
  cells.clear();
  for (long id : ids) cells.push_back(sBloc{false, id, 0});
  sLayer layer = MapFile::makeLayer(source.width(), source.height(), description(source).c_str(),
                                    sheetName(source.world).c_str());
  // Taken only after the last push_back, since growing the vector may move its storage and leave
  // an earlier pointer dangling.
  layer.blocs = cells.data();
  return layer;
}

#include "LevelCompiler.h"

#include "TileShapes.h"

#include <cstdint>

namespace {

// The same cell of the same level always gets the same variety.
unsigned varietyOf(const LevelSource &source, long x, long y) {
  uint32_t h = static_cast<uint32_t>(source.position) * 2654435761u ^
               static_cast<uint32_t>(source.type) * 40503u;
  h ^= static_cast<uint32_t>(x) * 0x9E3779B1u;
  h = (h ^ (h >> 15)) * 0x85EBCA77u;
  h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
  h = (h ^ (h >> 13)) * 0x27D4EB2Fu;
  return h ^ (h >> 16);
}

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
  return (id >= 16 && id <= 19) || id == 26 || id == 27 || id == 28 || id == 2 || id == 3;
}

bool isEarthId(long id) {
  return id == 1 || id == 101 || id == 102 || id == 117 || id == 118 || (id >= 120 && id <= 122) ||
         id == 133 || id == 134 || (id >= 136 && id <= 138) || id == 149 || id == 150 ||
         (id >= 152 && id <= 154);
}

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

long LevelCompiler::plainId(CellKind kind) {
  switch (kind) {
  case CellKind::empty: return -1;
  case CellKind::earth: return 137;
  case CellKind::wall: return 16;
  case CellKind::trim: return 26;
  case CellKind::explosableWall: return 2;
  case CellKind::plate: return 28;
  case CellKind::secretDoor: return 3;
  case CellKind::exitDoor: return 8;
  case CellKind::enigmoDoor: return 162;
  case CellKind::key: return 161;
  case CellKind::compass: return 4;
  case CellKind::bomb: return 5;
  case CellKind::pill: return 6;
  case CellKind::extraLife: return 7;
  case CellKind::rock: return 32;
  case CellKind::diamond: return 48;
  case CellKind::lava: return 80;
  case CellKind::hero: return 159;
  case CellKind::sly: return 155;
  case CellKind::walker: return 157;
  case CellKind::bird: return 156;
  case CellKind::bat: return 140;
  case CellKind::darker: return 158;
  case CellKind::rat: return 139;
  case CellKind::decoration: return decorationIds().front();
  case CellKind::raw: return -1;
  }
  return -1;
}

const std::vector<long> &LevelCompiler::decorationIds() {
  static const std::vector<long> ids = {15,  29,  30,  31,  96,  97,  98,  99,  100, 112, 113,
                                        114, 115, 116, 126, 127, 128, 129, 130, 131, 132, 141,
                                        142, 143, 144, 145, 146, 147, 148, 173, 174, 175};
  return ids;
}

std::vector<long> LevelCompiler::blockIds(const LevelSource &s) {
  const long w = s.width(), h = s.height();
  std::vector<long> ids(static_cast<size_t>(w * h), -1);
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
        idAt(x, y) = 32 + static_cast<long>(variety % 15);  // 47 would flash the next tile when it falls
      } else if (kind == CellKind::decoration) {
        const auto &deco = decorationIds();
        idAt(x, y) = deco[variety % deco.size()];
      } else if (kind == CellKind::raw) {
        idAt(x, y) = s.defines.at(s.symbolAt(x, y));
      } else if (kind != CellKind::earth) {
        idAt(x, y) = plainId(kind);
      }
    }
  for (long y = 0; y < h; ++y)
    for (long x = 0; x < w; ++x) {
      if (s.kindAt(x, y) != CellKind::earth) continue;
      const Around closed = aroundOf(s, x, y, [&](long nx, long ny) {
        return s.kindAt(nx, ny) == CellKind::earth || isFullTile(idAt(nx, ny)) ||
               (s.kindAt(nx, ny) == CellKind::raw && isEarthId(idAt(nx, ny)));
      });
      idAt(x, y) = TileShapes::earth(closed, varietyOf(s, x, y));
    }
  return ids;
}

std::string LevelCompiler::description(const LevelSource &source) {
  return std::to_string(source.time) + " " + source.title;
}

std::string LevelCompiler::sheetName(const std::string &world) { return world + ".bmp"; }

sLayer LevelCompiler::layer(const LevelSource &source, std::vector<sBloc> &cells) {
  const std::vector<long> ids = blockIds(source);
  cells.clear();
  for (long id : ids) cells.push_back(sBloc{false, id, 0});
  sLayer layer = MapFile::makeLayer(source.width(), source.height(), description(source).c_str(),
                                    sheetName(source.world).c_str());
  layer.blocs = cells.data();
  return layer;
}

// The 6 x 6 preview sheet: each tile reduced from the block sheet, then made
// to read at a glance - flat colours, a rim on walls, bright marks for the
// things a player looks for (diamonds, rocks, lava, the door, monsters).
#include <algorithm>
#include <cmath>

#include "BlockCatalogue.h"
#include "BlockSheet.h"
#include "Paint.h"

namespace {

constexpr long kMini = BlockSheet::kMiniTile;

// rgb is the mean of the pixels that are not key, and coverage is their share of the square. When
// a square holds key pixels alone, both stay 0, so the later blend gives rgb no weight.
struct Average {
  uint32_t rgb = 0;
  double coverage = 0;
};

// Key pixels are left out of the sums, so the key colour does not tint the edges of a tile. The
// square must lie wholly inside the sheet, since no bounds are checked here.
Average averageOf(const Image &sheet, long x0, long y0, long size) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (long y = y0; y < y0 + size; ++y)
    for (long x = x0; x < x0 + size; ++x) {
      const uint32_t p = sheet.at(x, y);
      if (Image::inKeyRange(p)) continue;
      r += (p >> 16) & 0xff;
      g += (p >> 8) & 0xff;
      b += p & 0xff;
      ++n;
    }
  Average a;
  a.coverage = static_cast<double>(n) / static_cast<double>(size * size);
  // A square made up of key pixels would divide by zero here.
  if (n > 0)
    a.rgb = static_cast<uint32_t>(std::lround(r / n)) << 16 |
            static_cast<uint32_t>(std::lround(g / n)) << 8 | static_cast<uint32_t>(std::lround(b / n));
  return a;
}

// Moves each channel away from the mean of the three by the given factor. With 1.35, 0x804020 has
// a mean of 74.7 and becomes 146, 60, 17. The clamp comes before the cast because a negative
// double has no defined unsigned value.
uint32_t saturate(uint32_t c, double amount) {
  const double r = (c >> 16) & 0xff, g = (c >> 8) & 0xff, b = c & 0xff;
  const double grey = (r + g + b) / 3;
  auto ch = [&](double v) { return static_cast<uint32_t>(std::clamp(grey + (v - grey) * amount, 0.0, 255.0)); };
  return ch(r) << 16 | ch(g) << 8 | ch(b);
}

bool inRange(int id, long first, long last) { return id >= first && id <= last; }

// The tiles that get a rim: every kind of wall, and the secret door that looks like one.
bool isWallLike(int id) {
  switch (BlockCatalogue::kindOf(id)) {
  case CellKind::wall:
  case CellKind::trim:
  case CellKind::plate:
  case CellKind::explosableWall:
  case CellKind::secretDoor: return true;
  default: return false;
  }
}

bool isMonsterStart(int id) {
  const CellKind kind = BlockCatalogue::kindOf(id);
  return BlockCatalogue::monsterKindOf(kind) != 0;
}

// A small symbol on the empty colour: pattern rows of '#' (main) and '+' (light).
void stamp(Image &mini, long ox, long oy, const char *rows[6], uint32_t main, uint32_t light) {
  // Any other character leaves the pixel as it was, so the w.empty laid down by the constructor
  // shows round the symbol.
  for (long y = 0; y < kMini; ++y)
    for (long x = 0; x < kMini; ++x) {
      if (rows[y][x] == '#') mini.set(ox + x, oy + y, main);
      if (rows[y][x] == '+') mini.set(ox + x, oy + y, light);
    }
}

}  // namespace

Image BlockSheet::preview(const World &w, const Image &sheet) {
  Image mini(kColumns * kMini, kRows * kMini, w.empty);
  static const char *gemRows[6] = {"......", ".+##..", "+####.", ".####.", "..##..", "......"};
  static const char *rockRows[6] = {"......", ".+##..", "+####.", "#####.", ".###..", "......"};
  static const char *monsterRows[6] = {"......", ".####.", "#+##+#", "######", ".#..#.", "......"};
  static const char *startRows[6] = {"......", ".#..#.", "######", "#+##+#", ".####.", "......"};
  for (int id = 0; id < kColumns * kRows; ++id) {
    // Both sheets share the id layout: id 133 is column 5, row 8, so it is read from (240, 384)
    // and written at (30, 48).
    const long sx = (id % kColumns) * kTile, sy = (id / kColumns) * kTile;
    const long ox = (id % kColumns) * kMini, oy = (id / kColumns) * kMini;
    if (id == kBlockEmpty) continue;
    if (inRange(id, kBlockDiamond, kBlockSparkleLast) || id == kBlockKey) {
      stamp(mini, ox, oy, gemRows, w.gem, w.gemLight);
      continue;
    }
    if (inRange(id, kBlockRock, kBlockRockLast)) {
      stamp(mini, ox, oy, rockRows, w.rock, w.rockLight);
      continue;
    }
    if (isMonsterStart(id)) {
      stamp(mini, ox, oy, monsterRows, 0xff3030, 0xffffff);
      continue;
    }
    if (id == kBlockHeroStart) {
      stamp(mini, ox, oy, startRows, 0xffd030, 0x402000);
      continue;
    }
    if (inRange(id, kBlockLava, kBlockLavaLast)) {
      // Every third diagonal is bright, and adding id shifts the stripes by one pixel from one
      // lava tile to the next.
      for (long y = 0; y < kMini; ++y)
        for (long x = 0; x < kMini; ++x) mini.set(ox + x, oy + y, (x + y + id) % 3 ? 0xff5a10 : 0xffc040);
      continue;
    }
    if (inRange(id, kBlockExitDoor, kBlockExitDoorLast)) {
      mini.fillRect(ox, oy, ox + kMini, oy + kMini, w.accent);
      // Inset on the left, right and top but not at the bottom, so the accent colour stays as a
      // door frame on three sides.
      mini.fillRect(ox + 1, oy + 1, ox + kMini - 1, oy + kMini, 0x60ff60);
      continue;
    }
    // What no symbol claimed is reduced from the sheet: each preview pixel stands for 8 x 8 sheet
    // pixels, as 48 / 6 = 8.
    for (long y = 0; y < kMini; ++y)
      for (long x = 0; x < kMini; ++x) {
        const Average a = averageOf(sheet, sx + x * 8, sy + y * 8, 8);
        // The factor 1.4 keeps thin shapes visible: a half-covered square gets weight 0.7, and
        // from 46 of 64 pixels on the tile colour stands alone.
        const uint32_t c = Paint::mix(w.empty, saturate(a.rgb, 1.35), std::min(1.0, a.coverage * 1.4));
        mini.set(ox + x, oy + y, Image::keySafe(c));
      }
    // Runs after the tile is filled in, because the rim is made by reading back the top and bottom
    // rows and shading them.
    if (isWallLike(id)) {
      for (long i = 0; i < kMini; ++i) {
        mini.set(ox + i, oy, Image::keySafe(Paint::lighter(mini.at(ox + i, oy), 0.35)));
        mini.set(ox + i, oy + kMini - 1, Image::keySafe(Paint::darker(mini.at(ox + i, oy + kMini - 1), 0.45)));
      }
    }
  }
  return mini;
}

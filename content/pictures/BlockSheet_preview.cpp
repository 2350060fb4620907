// The 6 x 6 preview sheet: each tile reduced from the block sheet, then made
// to read at a glance - flat colours, a rim on walls, bright marks for the
// things a player looks for (diamonds, rocks, lava, the door, monsters).
#include <algorithm>
#include <cmath>

#include "BlockSheet.h"
#include "Paint.h"

namespace {

constexpr long kMini = BlockSheet::kMiniTile;

struct Average {
  uint32_t rgb = 0;
  double coverage = 0;
};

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
  if (n > 0)
    a.rgb = static_cast<uint32_t>(std::lround(r / n)) << 16 |
            static_cast<uint32_t>(std::lround(g / n)) << 8 | static_cast<uint32_t>(std::lround(b / n));
  return a;
}

uint32_t saturate(uint32_t c, double amount) {
  const double r = (c >> 16) & 0xff, g = (c >> 8) & 0xff, b = c & 0xff;
  const double grey = (r + g + b) / 3;
  auto ch = [&](double v) { return static_cast<uint32_t>(std::clamp(grey + (v - grey) * amount, 0.0, 255.0)); };
  return ch(r) << 16 | ch(g) << 8 | ch(b);
}

bool isWallId(int id) {
  return (id >= 16 && id <= 28) || id == 2 || id == 3 || id == 103 || id == 119 || id == 135 ||
         id == 151 || (id >= 123 && id <= 125);
}

// A small symbol on the empty colour: pattern rows of '#' (main) and '+' (light).
void stamp(Image &mini, long ox, long oy, const char *rows[6], uint32_t main, uint32_t light) {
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
    const long sx = (id % kColumns) * kTile, sy = (id / kColumns) * kTile;
    const long ox = (id % kColumns) * kMini, oy = (id / kColumns) * kMini;
    if (id == 0) continue;
    if ((id >= 48 && id <= 79) || id == 161) {
      stamp(mini, ox, oy, gemRows, w.gem, w.gemLight);
      continue;
    }
    if (id >= 32 && id <= 47) {
      stamp(mini, ox, oy, rockRows, w.rock, w.rockLight);
      continue;
    }
    if (id == 139 || id == 140 || (id >= 155 && id <= 158)) {
      stamp(mini, ox, oy, monsterRows, 0xff3030, 0xffffff);
      continue;
    }
    if (id == 159) {
      stamp(mini, ox, oy, startRows, 0xffd030, 0x402000);
      continue;
    }
    if (id >= 80 && id <= 95) {
      for (long y = 0; y < kMini; ++y)
        for (long x = 0; x < kMini; ++x) mini.set(ox + x, oy + y, (x + y + id) % 3 ? 0xff5a10 : 0xffc040);
      continue;
    }
    if (id >= 8 && id <= 14) {
      mini.fillRect(ox, oy, ox + kMini, oy + kMini, w.accent);
      mini.fillRect(ox + 1, oy + 1, ox + kMini - 1, oy + kMini, 0x60ff60);
      continue;
    }
    for (long y = 0; y < kMini; ++y)
      for (long x = 0; x < kMini; ++x) {
        const Average a = averageOf(sheet, sx + x * 8, sy + y * 8, 8);
        const uint32_t c = Paint::mix(w.empty, saturate(a.rgb, 1.35), std::min(1.0, a.coverage * 1.4));
        mini.set(ox + x, oy + y, Image::keySafe(c));
      }
    if (isWallId(id)) {
      for (long i = 0; i < kMini; ++i) {
        mini.set(ox + i, oy, Image::keySafe(Paint::lighter(mini.at(ox + i, oy), 0.35)));
        mini.set(ox + i, oy + kMini - 1, Image::keySafe(Paint::darker(mini.at(ox + i, oy + kMini - 1), 0.45)));
      }
    }
  }
  return mini;
}

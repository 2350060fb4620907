/*
 * Draws a level as a small picture by looking up each cell's block id in a sheet of tiles. One
 * helper turns an id into the tile's corner in the sheet, for both drawing methods. The preview
 * copies tiles pixel for pixel, while the overview averages groups of sheet pixels into one. The
 * ids must hold width times height entries, row by row, and the sheet must be loaded first.
 */
#include "LevelPictures.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

constexpr long kBlockTile = 48;
constexpr uint32_t kOpenSpace = 0x14161c;

// Pure blue and its neighbours reduce to the game's colour key.
bool isKey(uint32_t rgb) {
  // The limits are those of a 16-bit colour with 5, 6 and 5 bits: red 0 to 7, green 0 to 3 and
  // blue 248 to 255 become pure blue once the low bits are dropped.
  return ((rgb >> 16) & 0xff) < 8 && ((rgb >> 8) & 0xff) < 4 && (rgb & 0xff) >= 248;
}

// Source corner of a tile in a sheet numbered row by row; tile 0 when the
// id lies outside the sheet (as the level selection does).
void tileCorner(const KImageDecoder::Picture &sheet, long tile, long id, long &left, long &top) {
  // At least 1, so a sheet narrower than a tile does not cause a division by zero. In a sheet 480
  // wide with 48-pixel tiles there are 10 per row, so id 23 starts at left 144, top 96.
  const long perRow = std::max(1L, sheet.width / tile);
  left = (id % perRow) * tile;
  top = (id / perRow) * tile;
  if (left >= sheet.width || top >= sheet.height || id < 0) left = top = 0;
}

}  // namespace

bool LevelPictures::loadSheet(const std::string &path, KImageDecoder::Picture &sheet) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return KImageDecoder::decodeBmp(bytes.data(), bytes.size(), sheet);
}

LevelPicture LevelPictures::preview(const std::vector<long> &ids, long width, long height,
                                    const KImageDecoder::Picture &mini) {
  LevelPicture p;
  const long w = std::min(width, kPreviewMaxCells), h = std::min(height, kPreviewMaxCells);
  p.width = w * kPreviewCell;
  p.height = h * kPreviewCell;
  p.rgb.assign(static_cast<size_t>(p.width * p.height), 0);
  for (long y = 0; y < h; ++y)
    for (long x = 0; x < w; ++x) {
      // The index steps by the full width, not by the clipped w, because the ids keep whole rows.
      long id = ids[static_cast<size_t>(y * width + x)];
      if (id < 0 || id >= 160) id = 0;
      long left = 0, top = 0;
      tileCorner(mini, kPreviewCell, id, left, top);
      for (long ty = 0; ty < kPreviewCell; ++ty)
        for (long tx = 0; tx < kPreviewCell; ++tx) {
          const long sx = left + tx, sy = top + ty;
          const uint32_t c = (sx < mini.width && sy < mini.height)
                                 ? mini.pixels[static_cast<size_t>(sy * mini.width + sx)]
                                 : 0;
          p.rgb[static_cast<size_t>((y * kPreviewCell + ty) * p.width + x * kPreviewCell + tx)] = c;
        }
    }
  return p;
}

LevelPicture LevelPictures::overview(const std::vector<long> &ids, long width, long height,
                                     const KImageDecoder::Picture &sheet) {
  LevelPicture p;
  const long scale = kBlockTile / kOverviewCell;
  p.width = width * kOverviewCell;
  p.height = height * kOverviewCell;
  p.rgb.assign(static_cast<size_t>(p.width * p.height), kOpenSpace);
  for (long y = 0; y < height; ++y)
    for (long x = 0; x < width; ++x) {
      const long id = ids[static_cast<size_t>(y * width + x)];
      // Empty cells and id 0 keep the background colour, whereas the preview draws tile 0 for
      // them.
      if (id <= 0) continue;
      long left = 0, top = 0;
      tileCorner(sheet, kBlockTile, id, left, top);
      for (long ty = 0; ty < kOverviewCell; ++ty)
        for (long tx = 0; tx < kOverviewCell; ++tx) {
          unsigned r = 0, g = 0, b = 0, n = 0;
          for (long sy = 0; sy < scale; ++sy)
            for (long sx = 0; sx < scale; ++sx) {
              const long px = left + tx * scale + sx, py = top + ty * scale + sy;
              if (px >= sheet.width || py >= sheet.height) continue;
              uint32_t c = sheet.pixels[static_cast<size_t>(py * sheet.width + px)];
              // Replaced before averaging, so the rims of a shape fade into the dark background
              // and not into blue.
              if (isKey(c)) c = kOpenSpace;
              r += (c >> 16) & 0xff;
              g += (c >> 8) & 0xff;
              b += c & 0xff;
              ++n;
            }
          // n counts only pixels inside the sheet; with none, the background stays and nothing is
          // divided by zero.
          if (n == 0) continue;
          p.rgb[static_cast<size_t>((y * kOverviewCell + ty) * p.width + x * kOverviewCell + tx)] =
              (r / n) << 16 | (g / n) << 8 | (b / n);
        }
    }
  return p;
}

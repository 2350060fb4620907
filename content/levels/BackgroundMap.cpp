#include "BackgroundMap.h"

#include <algorithm>

namespace {

constexpr long kCell = 48;
constexpr long kTile = 32;
constexpr long kViewWidth = 640;
constexpr long kViewHeight = 405;
constexpr long kTilesAcross = 21;  // columns the view draws
constexpr long kTilesDown = 16;    // rows the view draws

// First background tile of the furthest view along one axis: the view's
// scroll stops at the level's edge, and the layer moves at two thirds of it.
long furthestTile(long levelCells, long viewPixels) {
  const long scroll = std::max(0L, levelCells * kCell - viewPixels);
  return 2 * (scroll + kCell) / 3 / kTile;
}

}  // namespace

long BackgroundMap::widthFor(long levelColumns) {
  return furthestTile(levelColumns, kViewWidth) + kTilesAcross;
}

long BackgroundMap::heightFor(long levelRows) {
  return furthestTile(levelRows, kViewHeight) + kTilesDown;
}

sLayer BackgroundMap::layer(long width, long height, const std::string &world,
                            std::vector<sBloc> &cells) {
  cells.clear();
  for (long y = 0; y < height; ++y)
    for (long x = 0; x < width; ++x)
      cells.push_back(sBloc{false, (y % kSheetRows) * kSheetColumns + (x % kSheetColumns), 0});
  const std::string sheet = world + "back.bmp";
  sLayer layer = MapFile::makeLayer(width, height, "", sheet.c_str());
  layer.blocs = cells.data();
  return layer;
}

std::string BackgroundMap::fileName(const std::string &world) { return "bk" + world + ".mapd"; }

// The level selection's preview: the loaded map at 6 pixels per cell, and
// in cheat mode the list of its keys and doors as the window title.
#include "CLevel.h"

#include "Globals.h"
#include "KGraphic.h"
#include "KWindow.h"
#include "Resources.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr long kTile = 6;
constexpr long kMaxPreviewCells = 50;
constexpr long kSquare = 300;  // the preview square, top-left at (38, 113)
constexpr long kSquareLeft = 38;
constexpr long kSquareTop = 113;

}  // namespace

bool CLevel::LoadMiniLevel() {
  deleteAndNull(surf_miniblocs);
  // The name as stored: a map loaded without graphics keeps its letter case.
  char path[260] = "data\\niveaux\\mini";
  appendText(path, sizeof path, layerStorage.sourcePictureName);
  surf_miniblocs = newPicture(path);
  return true;
}

bool CLevel::freeMiniLevel() {
  deleteAndNull(surf_miniblocs);
  return true;
}

void CLevel::displayMiniLevel() {
  if (!surf_miniblocs) return;
  const long w = std::min(_blocXCount, kMaxPreviewCells);
  const long h = std::min(_blocYCount, kMaxPreviewCells);
  const long ox = (kSquare - kTile * w) / 2 + kSquareLeft;
  const long oy = (kSquare - kTile * h) / 2 + kSquareTop;
  char markers[260] = {};
  const sBloc *map = layerStorage.blocs;
  for (long y = 0; map && y < h; ++y) {
    for (long x = 0; x < w; ++x) {
      long id = map[y * _blocXCount + x].id;
      if (const char *marker = mapMarker(id)) appendText(markers, sizeof markers, marker);
      // Keys and enigmo doors stay hidden in the preview.
      if (id == -1 || id >= 160) id = 0;
      long left = GetTinyBlocLeft(id);
      long top = GetTinyBlocTop(id);
      if (left < 0 || top < 0 || left >= surf_miniblocs->_imageWidth ||
          top >= surf_miniblocs->_imageHeight)
        left = top = 0;
      surf_miniblocs->blitRect(left, top, left + kTile, top + kTile, ox + kTile * x, oy + kTile * y);
    }
  }
  if (isCheatMode) KWindow::setTitle(markers);
}

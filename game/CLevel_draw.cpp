// The scrolled view of the level: where the camera stands, the background
// layer at two thirds of the scroll, the blocks with their motion, and the
// cells drawn through a mask (nibbled earth, growing lava).
//
// Screen mapping: level pixel (x, y) is drawn at (x - scrollX, y - scrollY +
// 75); the top 75 pixels belong to the score bar. A level narrower or lower
// than the play area is centred in it on black, with a negative scroll, so
// that everything drawn through GetScrollX/GetScrollY lines up with it.
#include "CLevel.h"

#include "CVorbley.h"
#include "KGraphic.h"
#include "Preferences.h"

#include <algorithm>

namespace {

constexpr long kCell = 48;
constexpr long kBarHeight = 75;
constexpr long kTile = 32;           // background tiles
constexpr long kBackColumns = 21;    // background tiles drawn per row
constexpr long kBackRows = 16;
constexpr long kHeroHomeX = 288;     // the hero's place in a view away from the edges
constexpr long kHeroHomeY = 192;
constexpr long kRowsBottom = 480;    // rows stop once their offset reaches it

struct sRect {
  long left, top, right, bottom;
};

// An opaque copy of a sheet rectangle, cut to clip first.
void blitClipped(KGraphic *sheet, long sx, long sy, long w, long h, long dx, long dy,
                 const sRect &clip) {
  const long x1 = std::max(dx, clip.left), x2 = std::min(dx + w, clip.right);
  const long y1 = std::max(dy, clip.top), y2 = std::min(dy + h, clip.bottom);
  if (x1 >= x2 || y1 >= y2) return;
  sheet->blitRect(sx + (x1 - dx), sy + (y1 - dy), sx + (x2 - dx), sy + (y2 - dy), x1, y1);
}

// Without a back buffer (headless replays) there is nothing to clear.
void clearScreen() {
  if (KGraphic::getBackBuffer()) KGraphic::setWorldView(0, 0, 640, 480, true);
}

long truncated(long base, float motion) {
  return static_cast<long>(static_cast<float>(base) + motion);
}

}  // namespace

sViewAxis CLevel::viewAxis(long heroPixel, long cellCount, long viewSize, long heroHome) {
  sViewAxis axis{};
  if (cellCount * kCell < viewSize) {
    axis.first = 0;
    axis.end = cellCount;
    axis.offset = -(viewSize - cellCount * kCell) / 2;
    axis.heroScreen = heroPixel - axis.scroll();
    return axis;
  }
  const long cellsInView = viewSize / kCell;
  long start = heroPixel / kCell - cellsInView / 2;
  long offset = heroPixel % kCell;
  long screen = heroHome;
  if (start < 0) {
    start = 0;
    offset = 0;
    screen = heroPixel;
  }
  const long fin = std::min(start + cellsInView + 2, cellCount);
  if ((fin - start) * kCell - offset <= viewSize) {
    // The view would pass the far edge of the level: it stops there.
    start = fin - cellsInView - 1;
    offset = kCell - viewSize % kCell;
    screen = viewSize - (cellCount * kCell - heroPixel);
  }
  axis.first = start;
  axis.end = fin;
  axis.offset = offset;
  axis.heroScreen = screen;
  return axis;
}

sBackView CLevel::backView(long scrollX, long scrollY, long tilesX, long tilesY) {
  long px = 2 * (scrollX + kCell) / 3;
  long py = 2 * (scrollY + kCell) / 3;
  long bx = px / kTile;
  long by = py / kTile;
  if (bx <= 0) {
    bx = 0;
    px = 0;
  }
  if (by <= 0) {
    by = 0;
    py = 0;
  }
  // Near the far edges the background holds still.
  if (by + kBackRows - 1 >= tilesY) {
    by = tilesY - (kBackRows - 1);
    py = 0;
  }
  if (bx + kBackColumns - 1 >= tilesX) {
    bx = tilesX - (kBackColumns - 1);
    px = 0;
  }
  return sBackView{bx, by, px % kTile, py % kTile};
}

void CLevel::DisplayLevel(float heroX, float heroY, CVorbley *hero) {
  if (!surf_blocs || !surf_fond) return;
  const auto hx = static_cast<long>(heroX);
  const auto hy = static_cast<long>(heroY);
  const sViewAxis across = viewAxis(hx, _blocXCount, _screenWidth, kHeroHomeX);
  const sViewAxis down = viewAxis(hy, _blocYCount, _screenHeight, kHeroHomeY);
  _curScrollX = across.scroll();
  _curScrollY = down.scroll();
  if (hero) hero->SetHeroDisplayCoords(across.heroScreen, down.heroScreen);

  const bool centred = across.offset < 0 || down.offset < 0;
  const bool background = prefs.detail && layerBackScroll.blocs && backLevelPtr;
  // Without a background layer nothing else would wipe the last frame.
  if (!background || centred) clearScreen();
  if (background) drawBackground(_curScrollX, _curScrollY, centred);
  if (superBlocsPtr) drawBlocks(across, down);
}

void CLevel::drawBackground(long scrollX, long scrollY, bool clipToLevel) {
  const sBackView view = backView(scrollX, scrollY, _backblocXCount, _backblocYCount);
  sRect clip{0, kBarHeight, 640, 480};
  if (clipToLevel) {
    clip.left = std::max(clip.left, -scrollX);
    clip.right = std::min(clip.right, _blocXCount * kCell - scrollX);
    clip.top = std::max(clip.top, kBarHeight - scrollY);
    clip.bottom = std::min(clip.bottom, _blocYCount * kCell - scrollY + kBarHeight);
  }
  for (long j = 0; j < kBackRows; ++j) {
    const long ty = view.tileY + j;
    if (ty < 0 || ty >= _backblocYCount) continue;
    for (long i = 0; i < kBackColumns; ++i) {
      const long tx = view.tileX + i;
      if (tx < 0 || tx >= _backblocXCount) continue;
      const sSuperBloc &tile = backLevelPtr[ty * _backblocXCount + tx];
      const long dx = kTile * i - view.subX;
      const long dy = kBarHeight + kTile * j - view.subY;
      const auto sx = static_cast<long>(tile.x1), sy = static_cast<long>(tile.y1);
      if (clipToLevel)
        blitClipped(surf_fond, sx, sy, static_cast<long>(tile.x2) - sx,
                    static_cast<long>(tile.y2) - sy, dx, dy, clip);
      else
        surf_fond->blitRect(sx, sy, static_cast<long>(tile.x2), static_cast<long>(tile.y2), dx, dy);
    }
  }
}

void CLevel::drawBlocks(const sViewAxis &across, const sViewAxis &down) {
  long row = down.first;
  long r = 0;
  // One row more above, for the blocks moving down into view.
  if (down.first - 1 > 1) {
    row = down.first - 1;
    r = -kCell;
  }
  for (; row < down.end && r < kRowsBottom; ++row, r += kCell) {
    const long sy = r - down.offset + kBarHeight;
    long c = 0;
    for (long col = across.first; col < across.end; ++col, c += kCell) {
      sSuperBloc &cell = superBlocsPtr[row * _blocXCount + col];
      if (cell.id <= 0) continue;
      const long sx = c - across.offset;
      const long mx = truncated(sx, cell.depx);
      const long my = truncated(sy, cell.depy);
      if (cell.beingEaten) {
        displayEatenBloc(&cell, mx, my);
      } else if (cell.lavaMask >= 0 && cell.type == kTypeLava) {
        displayLavaBloc(&cell, mx, my);
      } else if (cell.type == kTypeBomb) {
        // A lit bomb stays put on screen even while its cell moves.
        if (surf_bomb)
          surf_bomb->blitAlphaRect(kCell * cell.anim, 0, kCell * cell.anim + kCell, kCell, sx, sy);
      } else {
        surf_blocs->blitAlphaRect(static_cast<long>(cell.x1), static_cast<long>(cell.y1),
                                  static_cast<long>(cell.x2), static_cast<long>(cell.y2), mx, my);
      }
    }
  }
}

void CLevel::displayEatenBloc(sSuperBloc *cell, long x, long y) {
  drawMasked(cell, surf_grignote, cell->beingEatenStep, cell->beingEatenDirection, x, y);
}

void CLevel::displayLavaBloc(sSuperBloc *cell, long x, long y) {
  drawMasked(cell, surf_lavemask, cell->lavaTimer, cell->lavaMask, x, y);
}

// The block goes into the work buffer, the mask frame's non-white pixels
// turn it into the key colour, and the buffer is drawn keyed.
void CLevel::drawMasked(sSuperBloc *cell, KGraphic *maskSheet, long column, long row, long x,
                        long y) {
  if (!cell || !surf_blocs || !surf_grignbuffer || !maskSheet) return;
  surf_blocs->blitRectToSurface(surf_grignbuffer, static_cast<long>(cell->x1),
                                static_cast<long>(cell->y1), static_cast<long>(cell->x2),
                                static_cast<long>(cell->y2), 0, 0);
  maskSheet->blitAlphaRectBlue(surf_grignbuffer, kCell * column, kCell * row,
                               kCell * column + kCell, kCell * row + kCell, 0, 0);
  surf_grignbuffer->blitAlphaRect(0, 0, kCell, kCell, x, y);
}

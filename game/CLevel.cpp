/*
 * Creates and releases the level's pictures, locates tiles on its sheets and answers simple
 * questions about its state. The constructor nulls the picture pointers before loading the few
 * pictures it needs itself, and the destructor calls FreeLevel before deleting them. Tile lookups
 * turn a block id into a column and a row through tilesPerRow, whose zero result stands for a
 * sheet that cannot be used.
 */
#include "CLevel.h"

#include "BlockCatalogue.h"
#include "FontTables.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KText.h"
#include "Resources.h"

#include <cstring>

namespace {

// Tiles per row of a sheet, 0 when there is no picture to take them from.
long tilesPerRow(const KGraphic *sheet, long tileWidth) {
  if (!sheet || tileWidth <= 0) return 0;
  // A sheet narrower than one tile also gives 0, so callers must test the result before dividing
  // by it.
  return sheet->_imageWidth / tileWidth;
}

// The remainder selects the column: on a sheet 480 wide with 48-pixel tiles, id 23 is in column 3,
// at 144. The id must not be negative, since -1 would give -48.
long tileLeft(const KGraphic *sheet, long tileWidth, long id) {
  const long n = tilesPerRow(sheet, tileWidth);
  return n > 0 ? (id % n) * tileWidth : 0;
}

// The quotient selects the row: with the same 10 tiles per row, id 23 is in row 2, at 96 for
// 48-pixel tiles.
long tileTop(const KGraphic *sheet, long tileWidth, long tileHeight, long id) {
  const long n = tilesPerRow(sheet, tileWidth);
  return n > 0 ? (id / n) * tileHeight : 0;
}

}  // namespace

sLevelCounters CLevel::counters;

CLevel::CLevel()
    : surf_blocs(nullptr), surf_miniblocs(nullptr), surf_fond(nullptr), layerStorage{},
      layerBackScroll{}, _backblocXCount(0), _backblocYCount(0), _backblocWidth(0),
      _backblocHeight(0), _backblocTotal(0), _blocXCount(0), _blocYCount(0), _blocWidth(48),
      _blocHeight(48), _backgroundID(0), _screenWidth(640), _screenHeight(405), _curScrollX(0),
      _curScrollY(0), _blocTotal(0), superBlocsPtr(nullptr), backLevelPtr(nullptr),
      oldVorbleyPosX(-1), oldVorbleyPosY(-1), surf_grignote(nullptr), surf_grignbuffer(nullptr),
      surf_lavemask(nullptr), surf_bomb(nullptr), surf_panel(nullptr), surf_gameOver(nullptr),
      surf_yes(nullptr), surf_no(nullptr), _sentAway(false), _gotSolved(false), _panelPosX(0),
      _panelSpeedX(0), _diamondCount(0), _diamondQuota(78), _diamondLeftToWin(0), _timeLeft(0),
      _normalTime(0), _levelIndex(0), numbersText(nullptr), _GameOvpanelPosX(0),
      _gameOverspeedX(0), _exitDoorX(0), _exitDoorY(0), _levelType(0) {
  numbersText = new KText(KMiscTools::makeFilePath("data\\niveaux\\panelnum.bmp"), kNumbers);
  surf_grignote = newPicture("data\\perso\\grignote.bmp");
  // The same file is loaded again because each pointer needs a picture of its own; the destructor
  // deletes both.
  surf_grignbuffer = newPicture("data\\perso\\grignote.bmp");
  surf_lavemask = newPicture("data\\perso\\lavemask.bmp");
  surf_bomb = newPicture("data\\perso\\bombe.bmp");
  SetBlocSize(48, 48);
}

CLevel::~CLevel() {
  // This has to come first, while the pictures and the number text still exist.
  FreeLevel();
  deleteAndNull(surf_gameOver);
  deleteAndNull(surf_yes);
  deleteAndNull(surf_no);
  deleteAndNull(surf_bomb);
  deleteAndNull(surf_panel);
  deleteAndNull(surf_lavemask);
  deleteAndNull(surf_grignbuffer);
  deleteAndNull(surf_grignote);
  deleteAndNull(surf_miniblocs);
  deleteAndNull(surf_blocs);
  deleteAndNull(surf_fond);
  deleteAndNull(numbersText);
}

// size is the capacity of the whole buffer, not the room left, and the buffer must already hold a
// terminated string. With size 8 and "abc" inside, appending "defgh" stops at "abcdefg".
void CLevel::appendText(char *buffer, size_t size, const char *text) {
  if (size == 0) return;
  size_t used = std::strlen(buffer);
  while (text && *text && used + 1 < size) buffer[used++] = *text++;
  buffer[used] = '\0';
}

const char *CLevel::mapMarker(long mapId) {
  switch (mapId) {
  case kBlockKey: return " | key |";
  case kBlockEnigmoDoor: return " | enigmo door | ";
  case kBlockSecretDoor: return " | secret door |";
  // appendText takes null as nothing to add, so this result can be passed to it directly.
  default: return nullptr;
  }
}

// --- sheet geometry -----------------------------------------------------------

void CLevel::SetBlocSize(long w, long h) {
  _blocWidth = w;
  _blocHeight = h;
}

long CLevel::GetBlocLeft(long id) { return tileLeft(surf_blocs, _blocWidth, id); }
long CLevel::GetBlocTop(long id) { return tileTop(surf_blocs, _blocWidth, _blocHeight, id); }
// Background tiles are looked up as 32-pixel squares, whatever _blocWidth and _backblocWidth hold.
long CLevel::GetFondBlocLeft(long id) { return tileLeft(surf_fond, 32, id); }
long CLevel::GetFondBlocTop(long id) { return tileTop(surf_fond, 32, 32, id); }
long CLevel::GetTinyBlocLeft(long id) { return tileLeft(surf_miniblocs, 6, id); }
long CLevel::GetTinyBlocTop(long id) { return tileTop(surf_miniblocs, 6, 6, id); }

void CLevel::setSourceRect(sSuperBloc &cell, long id) {
  // GetBlocLeft and GetBlocTop in one: the step does this at every frame change.
  const long n = tilesPerRow(surf_blocs, _blocWidth);
  const long left = n > 0 ? (id % n) * _blocWidth : 0;
  const long top = n > 0 ? (id / n) * _blocHeight : 0;
  cell.x1 = static_cast<float>(left);
  cell.y1 = static_cast<float>(top);
  // The far edges lie one block beyond the near ones: id 23 on a 480-wide sheet spans 144, 96 to
  // 192, 144. Without a sheet the rectangle starts at 0, 0.
  cell.x2 = cell.x1 + static_cast<float>(_blocWidth);
  cell.y2 = cell.y1 + static_cast<float>(_blocHeight);
}

// --- state ------------------------------------------------------------------------

void CLevel::resetTime() { _timeLeft = _normalTime; }
// Every type other than 'L' counts as secret, including the 0 set by the constructor.
bool CLevel::isSecretLevel() { return _levelType != 'L'; }
// The width is in pixels and uses a fixed 48, so SetBlocSize does not affect it.
long CLevel::getLevelWidth() { return _blocXCount * 48; }
bool CLevel::isInsideGrid(long bx, long by) const {
  // Both counts start at 0, so until they are set every position is outside.
  return bx >= 0 && by >= 0 && bx < _blocXCount && by < _blocYCount;
}
long CLevel::getTimeLeft() { return _timeLeft; }
long CLevel::getLeftDiamond() { return _diamondLeftToWin; }
// Returns the same counter as getLeftDiamond.
long CLevel::getDiamondLeftToOpenDoor() { return _diamondLeftToWin; }
bool CLevel::gotSolved() { return _gotSolved; }
char CLevel::getLevelType() { return _levelType; }
long CLevel::GetScrollX() { return _curScrollX; }
long CLevel::GetScrollY() { return _curScrollY; }

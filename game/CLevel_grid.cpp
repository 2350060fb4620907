// The run-time cell that each kind of map cell starts as (which ids are of
// which kind is formats/BlockCatalogue), and every operation that reads or
// changes single cells.
#include "CLevel.h"

#include "BlockCatalogue.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Globals.h"
#include "KSound.h"
#include "KWindow.h"
#include "Preferences.h"
#include "Sounds.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kMarkersSize = 256;  // 255 characters and the terminator

// Zeroing the whole record also drops the hero mark, speeds, timers and animation. Only passable
// then needs setting, because a zeroed cell would refuse the hero.
void emptyCell(sSuperBloc &cell) {
  cell = sSuperBloc{};
  cell.passable = true;
}

// The eight flyers that hard mode adds to every level, after the map's own.
struct sFlyer {
  // x and y are level pixels, not cells, like the px and py that buildCell passes to the same add
  // call: {4, 640, 2000} starts in column 13, row 41.
  long kind, x, y;
};
constexpr sFlyer kHardModeFlyers[8] = {{4, 0, 0},    {4, 640, 0},    {4, 640, 2000},
                                       {4, 1000, 500}, {4, 500, 1500}, {4, 1000, 0},
                                       {3, 0, 240},  {3, 384, 720}};

}  // namespace

// --- building the grid --------------------------------------------------------

void CLevel::buildCell(sSuperBloc &cell, long mapId, long x, long y) {
  // The cell keeps the normalised id, and both its kind and its source rectangle follow from that
  // id rather than from the map's raw one.
  const long id = BlockCatalogue::normalised(mapId);
  const CellKind kind = BlockCatalogue::kindOf(id);
  const long px = 48 * x;
  const long py = 48 * y;

  // Clearing the record first means nothing survives from an earlier level. The lines below set
  // the common defaults, so each case states only what differs. lavaMask needs -1 because 0
  // already means growing in from the left.
  cell = sSuperBloc{};
  cell.id = id;
  setSourceRect(cell, id);
  cell.maxTimer = 2;
  cell.loopAnim = true;
  cell.passable = true;
  cell.lavaMask = -1;

  switch (kind) {
  case CellKind::earth:
    cell.edible = true;
    cell.eatWhat = kItemEarth;
    break;
  case CellKind::wall:
  case CellKind::trim:
  case CellKind::plate: cell.passable = false; break;
  case CellKind::explosableWall:
    cell.passable = false;
    cell.explosable = true;
    break;
  case CellKind::rock:
    cell.type = kTypeRock;
    cell.passable = false;
    // A rock has an item code but is not edible. eatBloc therefore refuses it, while budEatBloc
    // lets it in by its type and uses the code to choose pushing over eating.
    cell.eatWhat = kItemRock;
    break;
  case CellKind::diamond:
    cell.type = kTypeDiamond;
    // The modulo leaves out the last frame, so a map diamond starts anywhere from the first to the
    // last but one. Each diamond uses one rand() call in map order, so another call here would
    // shift every later random value.
    cell.anim = kBlockDiamond + std::rand() % (kBlockDiamondLastFrame - kBlockDiamond);
    cell.id = cell.anim;
    cell.startAnim = kBlockDiamond;
    cell.maxAnim = kBlockDiamondLastFrame;
    cell.maxTimer = 7;
    cell.animated = true;
    cell.edible = true;
    cell.eatWhat = kItemDiamond;
    // Only diamonds built from the map are counted. Those that setBlocType makes during play do
    // not raise this number.
    ++_diamondCount;
    break;
  case CellKind::lava:
    cell.type = kTypeLava;
    cell.passable = false;
    cell.id = cell.anim = cell.startAnim = kBlockLava;
    cell.maxAnim = kBlockLavaLast;
    cell.maxTimer = 11;
    cell.animated = true;
    cell.lavaTimer = 0;
    // Mask 0 makes drawBlocks show even a source through the lava mask, with lavaTimer as the mask
    // column, until lavaMask drops below 0.
    cell.lavaMask = 0;
    cell.isSourceLava = true;
    break;
  case CellKind::sly:
  case CellKind::walker:
  case CellKind::bird:
  case CellKind::bat:
  case CellKind::rat:
    if (monsters) monsters->add(BlockCatalogue::monsterKindOf(kind), px, py);
    // The monster now lives in the monster list with a pixel position, for example (144, 96) for
    // cell (3, 2). The grid cell is emptied even when there is no list to add it to.
    emptyCell(cell);
    break;
  case CellKind::darker:
    // The darker keeps its picture.
    if (monsters) monsters->add(BlockCatalogue::monsterKindOf(kind), px, py);
    break;
  case CellKind::hero:
    if (bestiole) bestiole->SetStartPos(px, py);
    break;
  case CellKind::secretDoor: cell.type = kTypeSecretDoor; break;
  case CellKind::exitDoor:
    // The exit waits closed until OpenDoor.
    cell.type = kTypeExitDoor;
    // animated stays false, so the door holds its first frame. loopAnim is off so that the
    // opening, once started, does not begin again.
    cell.anim = cell.startAnim = kBlockExitDoor;
    cell.maxAnim = kBlockExitDoorLast;
    cell.maxTimer = 11;
    cell.loopAnim = false;
    // If a map has several exit doors, the position kept is that of the last one in row order.
    _exitDoorX = px;
    _exitDoorY = py;
    break;
  case CellKind::enigmoDoor: cell.type = kTypeEnigmoDoor; break;
  case CellKind::key:
    cell.type = kTypeKey;
    cell.edible = true;
    cell.eatWhat = kItemKey;
    break;
  case CellKind::compass:
    cell.edible = true;
    cell.eatWhat = kItemCompass;
    break;
  case CellKind::bomb:
    cell.edible = true;
    cell.eatWhat = kItemBomb;
    break;
  case CellKind::pill:
    cell.edible = true;
    cell.eatWhat = kItemPill;
    break;
  case CellKind::extraLife:
    cell.edible = true;
    cell.eatWhat = kItemLife;
    break;
  case CellKind::empty:
  case CellKind::decoration:  // drawn, passable, no behaviour
  case CellKind::raw: break;  // never the kind of an id
  }
}

// The monster list and the diamond count are reset before the cells are built, because buildCell
// adds to both. The hard-mode flyers come after the loop, since an earlier add would be wiped by
// the reset. The grid must already be allocated with _blocTotal cells.
void CLevel::PrecalculateLevel() {
  if (monsters) monsters->reset();
  _diamondCount = 0;
  char markers[kMarkersSize] = {};
  const sBloc *map = layerStorage.blocs;
  if (superBlocsPtr && map && _blocTotal > 0) {
    for (long y = 0; y < _blocYCount; ++y) {
      for (long x = 0; x < _blocXCount; ++x) {
        const long index = y * _blocXCount + x;
        const long mapId = map[index].id;
        // The marker is looked up with the raw map id, before buildCell normalises it.
        if (const char *marker = mapMarker(mapId)) appendText(markers, sizeof markers, marker);
        buildCell(superBlocsPtr[index], mapId, x, y);
      }
    }
  }
  if (isCheatMode) KWindow::setTitle(markers);
  if (isHardMode && monsters)
    for (const sFlyer &f : kHardModeFlyers) monsters->add(f.kind, f.x, f.y);
}

void CLevel::PrecalculateBackGroundLevel() {
  if (!backLevelPtr || !layerBackScroll.blocs || _backblocTotal == 0) return;
  for (long y = 0; y < _backblocYCount; ++y) {
    for (long x = 0; x < _backblocXCount; ++x) {
      const long index = y * _backblocXCount + x;
      long id = layerBackScroll.blocs[index].id;
      // drawBackground has no test for an empty tile, so id -1 is turned into tile 0 to give it a
      // rectangle.
      if (id == -1) id = 0;
      sSuperBloc &tile = backLevelPtr[index];
      tile.x1 = static_cast<float>(GetFondBlocLeft(id));
      tile.y1 = static_cast<float>(GetFondBlocTop(id));
      tile.x2 = tile.x1 + 32;
      tile.y2 = tile.y1 + 32;
    }
  }
}

// --- the hero's cell and lava -----------------------------------------------------

bool CLevel::setVorbleyPos(long x, long y) {
  // The mark is cleared over the whole grid first, so at most one cell carries it. If (x, y) lies
  // outside the grid, no cell does.
  for (long i = 0; i < _blocTotal; ++i) superBlocsPtr[i].isVorbley = false;
  sSuperBloc *hero = cellAtIndex(x, y);
  if (!hero) return false;
  hero->isVorbley = true;
  hero->beingEatenTimer = 0;
  sSuperBloc *above = cellAtIndex(x, y - 1);
  if (y <= 0 || !above) return false;
  if (above->type != kTypeRock && above->type != kTypeDiamond) return false;
  // Both tests are needed: a block between two cells has a depy, and one that has just started to
  // fall may have only a speed.
  if (above->depy == 0 && above->speedy == 0) {
    // Held while the hero stands under it; the timer runs out once it leaves.
    hero->beingEatenTimer = 1;
    return true;
  }
  // With a rock or diamond already falling from above, the mark is taken back, so the grid then
  // has no hero cell at all.
  hero->isVorbley = false;
  return false;
}

// Lava that spread during play is removed, while the map's own sources stay and can spread again.
void CLevel::resetLava() {
  for (long i = 0; i < _blocTotal; ++i) {
    sSuperBloc &cell = superBlocsPtr[i];
    if (cell.type == kTypeLava && !cell.isSourceLava) emptyCell(cell);
  }
}

// --- questions ---------------------------------------------------------------------

long CLevel::getBlocType(long bx, long by) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  // Outside the grid the answer is 0, the same as kTypeNone, so a caller cannot tell the two apart
  // here. isBlocPassable does tell them apart, as it answers false outside.
  return cell ? cell->type : 0;
}

bool CLevel::isBlocPassable(long bx, long by) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  return cell && cell->passable;
}

bool CLevel::isBlocEdible(long bx, long by) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  return cell && cell->edible;
}

bool CLevel::getBlocExplosableState(long bx, long by) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  return cell && cell->explosable;
}

bool CLevel::isBeingPushed(long bx, long by) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  return cell && cell->speedx != 0;
}

bool CLevel::isKillingBloc(long bx, long by) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  // Only the type counts, so a resting rock answers true as well. Whether the block is moving is
  // for the caller to find out.
  return cell && (cell->type == kTypeRock || cell->type == kTypeDiamond || cell->type == kTypeLava);
}

bool CLevel::isBlocZeroNotBusy(long bx, long by) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  if (!cell || !cell->passable) return false;
  // A sparkle counts as empty, so the cell of a taken diamond can be entered while its animation
  // still runs.
  if (cell->id != kBlockEmpty && cell->id != kBlockSparkle) return false;
  // A reservation changes only the type and leaves id 0 and passable set, so without this test a
  // reserved cell would look free.
  return cell->type != kTypeReserved;
}

bool CLevel::isBlocNotBusyDarker(long bx, long by, long spdx, long spdy) {
  const sSuperBloc *cell = cellAtIndex(bx, by);
  if (!cell || !cell->passable) return false;
  if (cell->edible) return eatBloc(bx, by, spdx, spdy, false) != 0;
  return cell->type != kTypeReserved;
}

bool CLevel::RectOverlap(float bx1, float by1, float bx2, float by2, float ax1, float ay1,
                         float ax2, float ay2) {
  return !(by1 > ay2 || by2 < ay1 || bx1 > ax2 || bx2 < ax1);
}

bool CLevel::isOverlappingBloc(long bx, long by, long objetX, long objetY) {
  if (bx < 0 || bx >= _blocXCount || by < 0 || by >= _blocYCount || !superBlocsPtr) return false;
  const sSuperBloc &cell = superBlocsPtr[by * _blocXCount + bx];
  // The travel is added so that a moving block is tested where it is drawn, not at its home cell.
  const auto left = static_cast<long>(static_cast<float>(48 * bx) + cell.depx);
  const auto top = static_cast<long>(static_cast<float>(48 * by) + cell.depy);
  // The object is shrunk by 2 pixels on each side. A resting block in column 1 covers 48 to 96: an
  // object at x 94 has its left edge at 96 and touches, so it overlaps, while one at 95 starts at
  // 97 and does not.
  return RectOverlap(static_cast<float>(left), static_cast<float>(top),
                     static_cast<float>(left + 48), static_cast<float>(top + 48),
                     static_cast<float>(objetX + 2), static_cast<float>(objetY + 2),
                     static_cast<float>(objetX + 46), static_cast<float>(objetY + 46));
}

// --- changes -----------------------------------------------------------------------

bool CLevel::setBlocType(long bx, long by, long newType) {
  sSuperBloc *cell = cellAtIndex(bx, by);
  if (!cell) return false;
  switch (newType) {
  // Only these five fields change; motion, animation and timers stay as they were. emptyCell is
  // the full reset.
  case kTypeNone:
    cell->passable = true;
    cell->edible = false;
    cell->id = 0;
    cell->eatWhat = kItemNone;
    cell->type = kTypeNone;
    return true;
  case kTypeDiamond:
    cell->type = kTypeDiamond;
    // Unlike in buildCell, the + 1 lets the last frame be drawn too.
    cell->anim = kBlockDiamond + std::rand() % (kBlockDiamondLastFrame - kBlockDiamond + 1);
    cell->id = cell->anim;
    cell->startAnim = kBlockDiamond;
    cell->maxAnim = kBlockDiamondLastFrame;
    cell->timer = 0;
    cell->maxTimer = 7;
    cell->loopAnim = true;
    cell->animated = true;
    cell->passable = true;
    cell->edible = true;
    cell->eatWhat = kItemDiamond;
    cell->speedx = cell->depx = cell->speedy = cell->depy = 0;
    return true;
  case kTypeBomb:
    // Only an empty cell takes a bomb: not a bomb, not a reservation.
    if (cell->type != kTypeNone || cell->id != 0) return false;
    cell->type = kTypeBomb;
    // The id has to be above 0, or drawBlocks would skip the cell. The picture itself comes from
    // anim: frame 1 is cut from x 48 to 96 of the bomb sheet.
    cell->id = kBlockLitBomb;
    cell->anim = 1;
    cell->startAnim = 0;
    cell->maxAnim = 39;
    cell->timer = 0;
    cell->maxTimer = 3;
    cell->loopAnim = false;
    cell->animated = true;
    cell->passable = true;
    cell->edible = false;
    cell->eatWhat = kItemNone;
    cell->speedx = cell->depx = cell->speedy = cell->depy = 0;
    cell->beingEaten = false;
    return true;
  default:
    // Any other code, kTypeReserved for instance, replaces the type alone; id, picture and
    // passability are kept.
    cell->type = newType;
    return true;
  }
}

void CLevel::takeDiamond() {
  --_diamondLeftToWin;
  // The test is for exactly 0, so the door opens once: going from 1 to 0 opens it, and a further
  // diamond gives -1 and does nothing.
  if (_diamondLeftToWin == 0) OpenDoor();
}

// Type and edible are cleared at once, so the diamond cannot be taken a second time while it
// sparkles. The id stays above 0, which keeps rocks and diamonds from being pushed into the cell
// until the sparkle ends.
void CLevel::startSparkle(sSuperBloc &cell, long bx, long by) {
  cell.type = kTypeNone;
  cell.id = kBlockSparkle;
  cell.startAnim = cell.anim = kBlockSparkle;
  cell.maxAnim = kBlockSparkleLast;
  cell.timer = 0;
  cell.maxTimer = 4;
  cell.loopAnim = false;
  cell.animated = true;
  cell.passable = true;
  cell.edible = false;
  cell.eatWhat = kItemNone;
  cell.beingEatenTimer = 1;
  if (cmiscObjects)
    cmiscObjects->addFifty(static_cast<float>(48 * bx + 16), static_cast<float>(48 * by));
}

// The id and source rectangle are left alone, because the nibble masks are cut out of that same
// picture. As with the sparkle, the non-zero id keeps pushed blocks out meanwhile. A move with dx
// 1 and dy -1 ends with direction 3.
void CLevel::startNibble(sSuperBloc &cell, long dx, long dy) {
  cell.type = kTypeNone;
  cell.edible = false;
  cell.passable = true;
  cell.animated = false;
  cell.beingEatenTimer = 1;
  cell.beingEatenStep = 0;
  cell.beingEatenStepTime = 0;
  cell.beingEaten = true;
  // A later test overrides an earlier one; no move keeps the old direction.
  if (dx > 0) cell.beingEatenDirection = 1;
  if (dx < 0) cell.beingEatenDirection = 0;
  if (dy > 0) cell.beingEatenDirection = 2;
  if (dy < 0) cell.beingEatenDirection = 3;
}

long CLevel::eatBloc(long bx, long by, long dx, long dy, bool fromVorbley) {
  sSuperBloc *cell = cellAtIndex(bx, by);
  if (!cell || !cell->edible) return 0;
  // A falling or shifted block cannot be eaten, since its picture is not squarely in this cell.
  if (cell->speedy > 0 || cell->depx != 0 || cell->depy != 0) return 0;
  // The code is read before the cell changes, and it is also the return value; 0 means that
  // nothing was eaten.
  const long item = cell->eatWhat;
  if (item == kItemDiamond) {
    if (!fromVorbley) return 0;  // monsters do not take diamonds
    startSparkle(*cell, bx, by);
    takeDiamond();
    return kItemDiamond;
  }
  startNibble(*cell, dx, dy);
  return item;
}

// Works like eatBloc, but also accepts rocks, which it pushes, and refuses a cell with vertical
// speed in either direction.
long CLevel::budEatBloc(long bx, long by, long dx, long dy, bool fromVorbley) {
  sSuperBloc *cell = cellAtIndex(bx, by);
  if (!cell || (!cell->edible && cell->type != kTypeRock)) return 0;
  if (cell->depx != 0 || cell->depy != 0 || cell->speedy != 0) return 0;
  const long item = cell->eatWhat;
  if (item == kItemRock) {
    if (!fromVorbley) return 0;
    // A rock is pushed, never eaten; one under the hero goes aside, right first.
    if (cell->speedx == 0 && !isPushableRock(bx, by, dx, true) && dy > 0) {
      if (!isPushableRock(bx, by, 1, true)) isPushableRock(bx, by, -1, true);
    }
    // The rock code is returned even when no push succeeded, so it does not tell the caller that
    // the way is free.
    return kItemRock;
  }
  if (item == kItemDiamond) {
    if (!fromVorbley) return 0;
    takeDiamond();
    startSparkle(*cell, bx, by);
    return kItemDiamond;
  }
  startNibble(*cell, dx, dy);
  return item;
}

// With pushit false this only asks and changes nothing; with true it also starts the push.
// direction is a column step, -1 or 1, and becomes the speed.
bool CLevel::isPushableRock(long bx, long by, long direction, bool pushit) {
  sSuperBloc *cell = cellAtIndex(bx, by);
  if (!cell || cell->type != kTypeRock) return false;
  const long nx = bx + direction;
  if (nx < 1 || nx >= _blocXCount) return false;  // column 0 is never a target
  const sSuperBloc *below = cellAt(bx, by + 1);
  // In the bottom row below is null, which counts as support, so the rock can still be pushed.
  if (cell->depx == 0 && below && below->id == 0) return false;  // about to fall
  sSuperBloc *target = cellAt(nx, by);
  // The target must have id 0, so earth, a sparkle or a half-nibbled cell stops the push. A
  // reserved cell also has id 0 and needs the type test.
  if (!target || target->id != 0 || target->type == kTypeReserved) return false;
  if (pushit) {
    if (snd_pushRock && !snd_pushRock->isPlaying()) playEffect(snd_pushRock, prefs.volumeSFX / 4);
    cell->speedx = static_cast<float>(direction);
    cell->depx = 0;
    // The rock's record stays in its own cell for now. Reserving the target stops a second block
    // from being pushed into it before this one arrives.
    target->type = kTypeReserved;
  }
  return true;
}

// Follows the same steps as isPushableRock, but without the test for an empty cell below and
// without a sound, so a diamond can be pushed even with nothing under it.
bool CLevel::isPushableDiamond(long bx, long by, long direction, bool pushit) {
  sSuperBloc *cell = cellAtIndex(bx, by);
  if (!cell || cell->type != kTypeDiamond) return false;
  const long nx = bx + direction;
  if (nx < 1 || nx >= _blocXCount) return false;
  sSuperBloc *target = cellAt(nx, by);
  if (!target || target->id != 0 || target->type == kTypeReserved) return false;
  if (pushit) {
    cell->speedx = static_cast<float>(direction);
    cell->depx = 0;
    target->type = kTypeReserved;
  }
  return true;
}

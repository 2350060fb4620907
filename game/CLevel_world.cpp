// The world step: falling, rolling and sliding blocks, lava, bombs, nibbled
// cells, animations, the level clock, the exit door and the enigmo puzzle.
#include "CLevel.h"

#include "BlockCatalogue.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Globals.h"
#include "KSound.h"
#include "Preferences.h"
#include "Sounds.h"

#include <cmath>
#include <cstdlib>

const long rndTable[10] = {0, -10, -4, -2, -6, -3, -7, -2, -4, -1};

namespace {

constexpr float kFallSpeed = 3.0f;
constexpr float kCellTravel = 48.0f;   // exact: every speed divides it
constexpr float kCrushTravel = 5.0f;   // a falling block kills beyond this travel
constexpr long kClockPeriod = 75;      // the clock ticks when the sub-timer passes it
constexpr long kHoldSteps = 24;
constexpr long kNibbleSteps = 15;      // last nibble step
constexpr long kLavaSpreadFrames = 16;

void emptyCell(sSuperBloc &cell) {
  cell = sSuperBloc{};
  cell.passable = true;
}

// The step's neighbour rule: outside the grid is an occupied wall.
bool isFreeForFall(const sSuperBloc *below) {
  return below && below->id == 0 && below->type != kTypeReserved;
}

// Only a rock or a diamond below lets a block roll off.
bool isBlock(const sSuperBloc *below) {
  return below && (below->type == kTypeRock || below->type == kTypeDiamond);
}

void playAmbient(KSound *sound) {
  if (sound && !sound->isPlaying()) playEffect(sound, prefs.volumeSFX);
}

// A moving block arrives: its whole record moves on and the old cell empties.
void moveRecord(sSuperBloc &from, sSuperBloc &to) {
  to = from;
  emptyCell(from);
}

long wrapLavaFrame(long frame) {
  if (frame < kBlockLava) return kBlockLavaLast;
  if (frame > kBlockLavaLast) return kBlockLava;
  return frame;
}

}  // namespace

void CLevel::AnimateLevel() {
  openEnigmoDoor();
  tickClock();
  if (!superBlocsPtr) return;
  // Nothing comes to life during a step, so without walking monsters now the
  // falling blocks have none to crush.
  _walkersToCrush = monsters && monsters->hasWalkingMonster();
  // Nor does the hero move.
  _stepHeroX = bestiole ? bestiole->getX() : 0;
  _stepHeroY = bestiole ? bestiole->getY() : 0;
  // Columns left to right, each from the bottom up: a block that moves down
  // or left is not met again this step, one that moves right is.
  for (long x = 0; x < _blocXCount; ++x)
    for (long y = _blocYCount - 1; y >= 0; --y) stepCell(x, y);
}

void CLevel::tickClock() {
  if (++counters.subtimer <= kClockPeriod) return;
  counters.subtimer = 0;
  if (bestiole && bestiole->getLifeCount() > 0) _timeLeft -= 1;
  if (_timeLeft <= 0) {
    if (bestiole) bestiole->killVorbley();
    _timeLeft = 0;
  }
}

inline void CLevel::stepCell(long x, long y) {
  sSuperBloc &cell = superBlocsPtr[y * _blocXCount + x];
  if (cell.beingEaten) stepNibble(cell);
  if (cell.beingEatenTimer >= 1 && ++cell.beingEatenTimer >= kHoldSteps) cell.beingEatenTimer = 0;
  if (cell.id == 0) return;
  // A rock stays a rock and a diamond a diamond while it is stepped: only
  // its cell may change, by its moving away.
  if (cell.type == kTypeRock || cell.type == kTypeDiamond) {
    sSuperBloc *below = y + 1 < _blocYCount ? &cell + _blocXCount : nullptr;
    if (cell.type == kTypeRock) {
      if (cell.speedx == 0) stepFallingRock(cell, below, x, y);
      if (cell.type == kTypeRock) stepSlidingRock(cell, below, x, y);
    } else {
      if (cell.speedx == 0) stepFallingDiamond(cell, below, x, y);
      if (cell.type == kTypeDiamond) stepSlidingDiamond(cell, below, x, y);
    }
  }
  if (cell.animated) stepAnimation(cell, x, y);
}

inline void CLevel::stepNibble(sSuperBloc &cell) {
  if (++cell.beingEatenStepTime < 2) return;
  cell.beingEatenStepTime = 0;
  if (++cell.beingEatenStep <= kNibbleSteps) return;
  cell.beingEatenStep = 0;
  cell.beingEaten = false;
  cell.id = 0;
}

inline void CLevel::crushMonstersUnder(long x, long y, const sSuperBloc &block) {
  if (_walkersToCrush)
    monsters->thereIsArockHere(48 * x, static_cast<long>(static_cast<float>(48 * (y + 1)) + block.depy));
}

inline bool CLevel::crushesHero(long x, long y, const sSuperBloc &block) {
  if (!bestiole || block.depy <= kCrushTravel) return false;
  // Far from the hero nothing can touch it: cells move less than a cell.
  if (std::labs(_stepHeroX - 48 * x) >= 96 || std::labs(_stepHeroY - 48 * (y + 1)) >= 96)
    return false;
  return isOverlappingBloc(x, y + 1, _stepHeroX, _stepHeroY);
}

inline void CLevel::stepFallingRock(sSuperBloc &rock, sSuperBloc *below, long x, long y) {
  if (rock.speedy != 0) {
    rock.depy += rock.speedy;
    crushMonstersUnder(x, y, rock);
    if (std::fabs(rock.depy) == kCellTravel) {
      rock.depy = rock.speedy = 0;
      if (!below) return;
      moveRecord(rock, *below);
      below->type = kTypeRock;
      below->animated = false;  // the rolling picture stops on its frame
      const sSuperBloc *next = cellAt(x, y + 2);
      if (!next || next->id != 0)
        playEffect(snd_FallRock, prefs.volumeSFX);
      else if (next->isVorbley)
        below->speedy = kFallSpeed;  // falls on into the hero without a rest
      return;
    }
    if (crushesHero(x, y, rock)) bestiole->killVorbley();
  }
  if (rock.type == kTypeRock && isFreeForFall(below) && below->beingEatenTimer == 0) {
    rock.speedy = kFallSpeed;
    rock.anim = rock.id;
    rock.startAnim = kBlockRock;
    rock.maxAnim = kBlockRockLast;
    rock.maxTimer = 3;
    rock.animated = true;
    rock.loopAnim = true;
    below->type = kTypeReserved;
  }
}

inline void CLevel::stepFallingDiamond(sSuperBloc &diamond, sSuperBloc *below, long x, long y) {
  const bool wasFalling = diamond.speedy != 0;
  if (wasFalling) {
    diamond.depy += diamond.speedy;
    crushMonstersUnder(x, y, diamond);
    if (std::fabs(diamond.depy) == kCellTravel) {
      diamond.depy = diamond.speedy = 0;
      if (!below) return;
      moveRecord(diamond, *below);
      below->type = kTypeDiamond;
      sSuperBloc *next = cellAt(x, y + 2);
      if (next && next->isVorbley && next->id == 0) below->speedy = kFallSpeed;
      if (next && next->id == 0 && next->type == kTypeReserved) {
        next->type = kTypeNone;
        next->beingEatenTimer = 1;
      }
      return;
    }
    if (crushesHero(x, y, diamond)) bestiole->killVorbley();
  }
  if (!wasFalling && diamond.type == kTypeDiamond && isFreeForFall(below) &&
      below->beingEatenTimer <= 0) {
    diamond.speedy = kFallSpeed;
    diamond.anim = diamond.id;
    diamond.startAnim = kBlockDiamond;
    diamond.maxAnim = kBlockDiamondLastFrame;
    diamond.maxTimer = 7;
    diamond.animated = true;
    diamond.loopAnim = true;
    diamond.eatWhat = kItemDiamond;
    diamond.edible = true;
    below->type = kTypeReserved;
  }
}

inline void CLevel::stepSlidingDiamond(sSuperBloc &diamond, sSuperBloc *below, long x, long y) {
  if (diamond.speedx == 0) {
    rollDiamondOff(diamond, below, x, y);
    return;
  }
  sSuperBloc *target = cellAt(diamond.speedx > 0 ? x + 1 : x - 1, y);
  diamond.depx += diamond.speedx;
  if (std::fabs(diamond.depx) != kCellTravel) return;
  diamond.depx = diamond.speedx = diamond.depy = diamond.speedy = 0;
  if (!target) return;
  moveRecord(diamond, *target);
  target->type = kTypeDiamond;
  target->slipping = 0;
}

inline void CLevel::stepSlidingRock(sSuperBloc &rock, sSuperBloc *below, long x, long y) {
  if (rock.speedx == 0) {
    rollRockOff(rock, below, x, y);
    return;
  }
  sSuperBloc *target = cellAt(rock.speedx > 0 ? x + 1 : x - 1, y);
  if (rock.slipping >= 1) {
    if (++rock.slipping > 9) rock.slipping = 0;
    rock.depy = static_cast<float>(rndTable[rock.slipping]);
  }
  rock.depx += rock.speedx;
  if (std::fabs(rock.depx) != kCellTravel) return;
  rock.depx = rock.speedx = 0;
  rock.slipping = 0;
  if (!target) return;
  moveRecord(rock, *target);
  target->type = kTypeRock;
}

inline void CLevel::stepAnimation(sSuperBloc &cell, long x, long y) {
  cell.id = cell.anim;
  if (++cell.timer < cell.maxTimer) return;
  cell.timer = 0;
  cell.anim += 1;
  // The picture is taken before the wrap below.
  setSourceRect(cell, cell.anim);
  if (cell.type == kTypeLava) spreadLava(x, y);
  if (cell.anim < cell.maxAnim) return;
  if (cell.loopAnim) {
    cell.anim = cell.startAnim;
  } else if (cell.type == kTypeExitDoor) {
    cell.anim = cell.maxAnim;  // the open door stays on its last frame
    setSourceRect(cell, cell.maxAnim);
  } else {
    if (cell.type == kTypeBomb) {
      cell.type = kTypeNone;
      cell.id = 0;
      if (cmiscObjects)
        cmiscObjects->addExplo(static_cast<float>(48 * x), static_cast<float>(48 * y));
    }
    // A burnt-out bomb or sparkle leaves an empty cell, held for a while.
    emptyCell(cell);
    cell.beingEatenTimer = 1;
  }
}

void CLevel::spreadLava(long x, long y) {
  sSuperBloc &lava = superBlocsPtr[y * _blocXCount + x];
  if (++lava.lavaTimer < kLavaSpreadFrames) return;
  lava.lavaMask = -1;
  lava.lavaTimer = 0;
  struct sSpread {
    long dx, dy, mask, frameOffset;
  };
  // Left, right, up, down; the mask says which side the new lava grows from.
  static constexpr sSpread kSpreads[4] = {{-1, 0, 0, -1}, {1, 0, 1, 1}, {0, -1, 3, 1}, {0, 1, 2, -1}};
  for (const sSpread &s : kSpreads) {
    sSuperBloc *n = cellAt(x + s.dx, y + s.dy);
    if (!n || n->id != 0 || n->type != kTypeNone || n->beingEatenTimer > 0) continue;
    *n = sSuperBloc{};
    n->id = kBlockLava;
    n->type = kTypeLava;
    n->passable = false;
    n->edible = false;
    n->startAnim = kBlockLava;
    n->maxAnim = kBlockLavaLast;
    n->anim = wrapLavaFrame(lava.anim + s.frameOffset);
    n->animated = true;
    n->loopAnim = true;
    n->timer = 0;
    n->maxTimer = 11;
    n->lavaTimer = 0;
    n->beingEatenTimer = 0;
    setSourceRect(*n, kBlockLava);
    n->isSourceLava = false;
    n->lavaMask = s.mask;
    playAmbient(snd_lava);
  }
}

void CLevel::CanRockSlip(long x, long y) {
  if (sSuperBloc *rock = cellAt(x, y)) rollRockOff(*rock, cellAt(x, y + 1), x, y);
}

void CLevel::CanDiamondSlip(long x, long y) {
  if (sSuperBloc *diamond = cellAt(x, y)) rollDiamondOff(*diamond, cellAt(x, y + 1), x, y);
}

// Left first, then right: a side where the cell beside and the one below it
// are free.
inline void CLevel::rollRockOff(sSuperBloc &rock, const sSuperBloc *below, long x, long y) {
  if (!isBlock(below)) return;
  const sSuperBloc *corners[2] = {x > 0 ? below - 1 : nullptr,
                                  x + 1 < _blocXCount ? below + 1 : nullptr};
  for (int side = 0; side < 2; ++side) {
    const long direction = side == 0 ? -1 : 1;
    const sSuperBloc *corner = corners[side];
    if (!corner || corner->id != 0 || !isPushableRock(x, y, direction, false)) continue;
    isPushableRock(x, y, direction, true);
    rock.speedx *= 2;
    rock.slipping = 1;
    return;
  }
}

// As for a rock, but only off a block at rest, into a corner at rest.
inline void CLevel::rollDiamondOff(sSuperBloc &diamond, const sSuperBloc *below, long x, long y) {
  if (!isBlock(below) || below->speedy != 0 || below->speedx != 0) return;
  const sSuperBloc *corners[2] = {x > 0 ? below - 1 : nullptr,
                                  x + 1 < _blocXCount ? below + 1 : nullptr};
  for (int side = 0; side < 2; ++side) {
    const long direction = side == 0 ? -1 : 1;
    const sSuperBloc *corner = corners[side];
    if (!corner || corner->id != 0 || corner->speedx != 0 || corner->speedy != 0 ||
        !isPushableDiamond(x, y, direction, false))
      continue;
    isPushableDiamond(x, y, direction, true);
    diamond.speedx *= 2;
    return;
  }
}

void CLevel::OpenDoor() {
  if (!superBlocsPtr) return;
  for (long x = 0; x < _blocXCount; ++x) {
    for (long y = _blocYCount - 1; y >= 0; --y) {
      sSuperBloc &door = superBlocsPtr[y * _blocXCount + x];
      if (door.type != kTypeExitDoor) continue;
      door.animated = true;
      if (door.anim == door.startAnim) playAmbient(snd_porte);
      return;  // only the first door in walk order opens
    }
  }
}

void CLevel::openEnigmoDoor() {
  if (_levelType != 'E') {
    counters.doorIsOpened = false;
    return;
  }
  for (long x = 0; x < _blocXCount; ++x) {
    for (long y = 1; y < _blocYCount; ++y) {
      if (superBlocsPtr[y * _blocXCount + x].id != kBlockPlate) continue;
      if (superBlocsPtr[(y - 1) * _blocXCount + x].type != kTypeRock) {
        counters.doorIsOpened = false;
        return;
      }
    }
  }
  if (counters.doorIsOpened) return;
  // Every plate carries a rock: the reward, once per covering.
  playEffect(snd_fruit, prefs.volumeSFX);
  if (bestiole) {
    for (int i = 0; i < 3; ++i) bestiole->hadSomeFood(kItemLife);
    for (int i = 0; i < 3; ++i) bestiole->hadSomeFood(kItemBomb);
  }
  _diamondLeftToWin = 0;
  _gotSolved = true;
  counters.doorIsOpened = true;
  OpenDoor();
}

// One frame of the monsters: the darkers' return, each monster's move by the
// rule of its kind, deaths in the grid and the touch that kills the hero.
#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Globals.h"

namespace {

constexpr long kDarkerReturn = 350;  // a darker comes back when the counter passes it

constexpr float kDarkerSpeed = 2.0f;
constexpr float kRatDash = 2.0f;

long signOf(long v) { return (v > 0) - (v < 0); }

bool isFlyer(const sMonster &m) { return m.type == kMonsterBird || m.type == kMonsterBat; }

bool isOnCell(const sMonster &m) {
  return static_cast<long>(m.posX) % 48 == 0 && static_cast<long>(m.posY) % 48 == 0;
}

// A later test overrides an earlier one; with no speed the facing stays.
void faceTheSpeed(sMonster &m) {
  if (m.speedx < 0) m.demarche = 1;
  if (m.speedx > 0) m.demarche = 0;
  if (m.speedy > 0) m.demarche = 2;
  if (m.speedy < 0) m.demarche = 3;
}

void advanceSprite(sMonster &m) {
  if (++m.timer <= m.maxTimer) return;
  m.timer = 0;
  if (++m.animIndex > m.maxAnim) m.animIndex = m.startAnim;
}

// The hero's box against the monster's, both a few pixels inside their cell.
bool touches(const sMonster &m, long heroX, long heroY) {
  const auto hx = static_cast<float>(heroX);
  const auto hy = static_cast<float>(heroY);
  return CLevel::RectOverlap(m.posX + 5, m.posY + 5, m.posX + 43, m.posY + 43, hx + 4, hy + 4,
                             hx + 44, hy + 44);
}

}  // namespace

void CMonster::animate() {
  if (bestiole) {
    vorblX = bestiole->getX();
    vorblY = bestiole->getY();
  }
  if (!levelPtr) return;
  for (sMonster &m : monsters) {
    if (m.killed && m.type == kMonsterDarker && ++counters.darkerTimer > kDarkerReturn) {
      counters.darkerTimer = 0;
      m.posX = m.startX;
      m.posY = m.startY;
      m.killed = false;
      m.alive = true;
    }
    if (!m.alive) continue;
    moveMonster(&m);
    // The monster dies of the touch even when the hero survives it.
    if (bestiole && touches(m, vorblX, vorblY) && !bestiole->isVorbleyDead() &&
        !bestiole->getTransitionState()) {
      killMonster(&m);
      bestiole->killVorbley();
    }
  }
}

void CMonster::moveMonster(sMonster *m) {
  if (!m || !levelPtr) return;
  if (m->speedx == 0 && m->speedy == 0) m->speedx = 1.0f;
  advanceSprite(*m);
  if (isGoingToDie(m)) return;
  if (m->type == kMonsterBat) {
    MoveBat(m);
    return;
  }
  const auto sx = static_cast<long>(m->speedx);
  const auto sy = static_cast<long>(m->speedy);
  if (!isOnCell(*m)) {
    m->posX += m->speedx;
    m->posY += m->speedy;
    return;
  }
  // On a cell: straight on while the cell ahead is free.
  m->speedx = m->speedy = 0;
  if (canMove(m, signOf(sx), signOf(sy))) {
    m->speedx = static_cast<float>(sx);
    m->speedy = static_cast<float>(sy);
    m->posX += m->speedx;
    m->posY += m->speedy;
    return;
  }
  switch (m->type) {
  case kMonsterSly: MoveSly(m); break;
  case kMonsterWalker: MoveWalker(m); break;
  case kMonsterBird:
    m->speedx = static_cast<float>(sx);
    MoveBird(m);
    break;
  case kMonsterDarker: MoveDarker(m); break;
  case kMonsterRat: MoveRat(m); break;
  default: break;
  }
  m->posX += m->speedx;
  m->posY += m->speedy;
  faceTheSpeed(*m);
}

bool CMonster::isGoingToDie(sMonster *m) {
  if (!m || !levelPtr || isFlyer(*m)) return false;
  const long cx = static_cast<long>(m->posX) / 48;
  const long cy = static_cast<long>(m->posY) / 48;
  if (!levelPtr->isKillingBloc(cx, cy)) return false;
  killMonster(m);
  if (cmiscObjects) cmiscObjects->addExplo(static_cast<float>(48 * cx), static_cast<float>(48 * cy));
  return true;
}

bool CMonster::neighbourCell(const sMonster *m, long dx, long dy, long &cx, long &cy) {
  cx = static_cast<long>(m->posX / 48 + static_cast<float>(dx));
  cy = static_cast<long>(m->posY / 48 + static_cast<float>(dy));
  return levelPtr->isInsideGrid(cx, cy);
}

bool CMonster::canMove(sMonster *m, long dx, long dy) {
  if (!m || !levelPtr || isFlyer(*m)) return false;
  long cx = 0, cy = 0;
  return neighbourCell(m, dx, dy, cx, cy) && levelPtr->isBlocZeroNotBusy(cx, cy);
}

bool CMonster::canDarkerMove(sMonster *m, long dx, long dy) {
  if (!m || !levelPtr || isFlyer(*m)) return false;
  long cx = 0, cy = 0;
  return neighbourCell(m, dx, dy, cx, cy) && levelPtr->isBlocNotBusyDarker(cx, cy, dx, dy);
}

// Blocked on a cell: the first free neighbour in an order set by the facing.
void CMonster::MoveSly(sMonster *m) {
  struct sTry {
    long dx, dy;
  };
  static constexpr sTry kAcross[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};  // facing right or left
  static constexpr sTry kAlong[4] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};   // facing down or up
  const sTry *order = m->demarche <= 1 ? kAcross : kAlong;
  for (int i = 0; i < 4; ++i) {
    if (!canMove(m, order[i].dx, order[i].dy)) continue;
    m->speedx = static_cast<float>(order[i].dx);
    m->speedy = static_cast<float>(order[i].dy);
    return;
  }
}

void CMonster::chase(sMonster *m, float dash) {
  const auto hx = static_cast<float>(vorblX);
  const auto hy = static_cast<float>(vorblY);
  const float horizontal = hy == m->posY ? dash : 1.0f;  // lined up on the hero's row
  const float vertical = hx == m->posX ? dash : 1.0f;    // lined up in its column
  if (hx < m->posX && canMove(m, -1, 0)) {
    m->speedx = -horizontal;
  } else if (hx > m->posX && canMove(m, 1, 0)) {
    m->speedx = horizontal;
  } else if (hy > m->posY && canMove(m, 0, 1)) {
    m->speedy = vertical;
  } else if (canMove(m, 0, -1)) {
    m->speedy = -vertical;  // up whatever the hero's height
  } else if (canMove(m, 0, 1)) {
    m->speedy = 1.0f;
  } else if (canMove(m, 1, 0)) {
    m->speedx = 1.0f;
  } else if (canMove(m, -1, 0)) {
    m->speedx = -1.0f;
  }
}

void CMonster::MoveWalker(sMonster *m) { chase(m, 1.0f); }

void CMonster::MoveRat(sMonster *m) { chase(m, kRatDash); }

// Birds ignore the grid and turn only at the level's two sides.
void CMonster::MoveBird(sMonster *m) {
  if (m->posX >= static_cast<float>(levelPtr->getLevelWidth() - 48)) {
    m->speedx = -1.0f;
    m->speedy = 0;
  } else if (m->posX <= 0) {
    m->speedx = 1.0f;
    m->speedy = 0;
  }
}

// Bats ignore the grid and accelerate towards the hero, 0.5 at most per axis.
void CMonster::MoveBat(sMonster *m) {
  const auto hx = static_cast<float>(vorblX);
  const auto hy = static_cast<float>(vorblY);
  if (hx < m->posX) {
    m->speedx -= 0.01f;
    if (m->speedx <= -0.5f) m->speedx = -0.5f;
  }
  if (hx > m->posX) {
    m->speedx += 0.01f;
    if (m->speedx >= 0.5f) m->speedx = 0.5f;
  }
  if (hy < m->posY) {
    m->speedy -= 0.01f;
    if (m->speedy <= -0.5f) m->speedy = -0.5f;
  }
  if (hy > m->posY) {
    m->speedy += 0.01f;
    if (m->speedy >= 0.5f) m->speedy = 0.5f;
  }
  m->posX += m->speedx;
  m->posY += m->speedy;
  faceTheSpeed(*m);
}

// A decision frame moves the darker twice: here and in the shared step.
void CMonster::MoveDarker(sMonster *m) {
  m->speedx = m->speedy = 0;
  darkerPickAdirection(m);
  m->posX += m->speedx;
  m->posY += m->speedy;
}

// The first test that succeeds decides. A successful canDarkerMove into an
// edible cell has already eaten it; upwards the darker needs an empty cell.
void CMonster::darkerPickAdirection(sMonster *m) {
  m->destX = static_cast<float>(48 * (vorblX / 48));
  m->destY = static_cast<float>(48 * (vorblY / 48));
  const auto hx = static_cast<float>(vorblX);
  const auto hy = static_cast<float>(vorblY);
  auto go = [m](float vx, float vy) {
    m->speedx = vx;
    m->speedy = vy;
  };
  if (hx == m->posX) {
    if (hy > m->posY && canDarkerMove(m, 0, 1)) return go(0, kDarkerSpeed);
    if (canMove(m, 0, -1) && canDarkerMove(m, 0, -1)) return go(0, -kDarkerSpeed);
  }
  if (hx < m->posX && canDarkerMove(m, -1, 0)) return go(-kDarkerSpeed, 0);
  if (hx > m->posX && canDarkerMove(m, 1, 0)) return go(kDarkerSpeed, 0);
  if (hy > m->posY && canDarkerMove(m, 0, 1)) return go(0, kDarkerSpeed);
  if (canMove(m, 0, -1) && canDarkerMove(m, 0, -1)) return go(0, -kDarkerSpeed);
  if (canDarkerMove(m, 0, 1)) return go(0, kDarkerSpeed);
  if (canDarkerMove(m, 1, 0)) return go(kDarkerSpeed, 0);
  if (canDarkerMove(m, -1, 0)) return go(-kDarkerSpeed, 0);
}

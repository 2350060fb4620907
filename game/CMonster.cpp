/*
 * Spawns, kills, counts and draws the monsters, which live in one fixed array whose records are
 * reused, not allocated. add claims a dead record and killMonster marks one dead; the alive and
 * killed flags carry that state to display and to the counts. The constructor loads the sheets and
 * clears the table, so spawning can start right after it.
 */
#include "CMonster.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "Globals.h"
#include "KGraphic.h"
#include "Resources.h"

#include <cstdlib>

namespace {

bool isFlyer(const sMonster &m) { return m.type == kMonsterBird || m.type == kMonsterBat; }

}  // namespace

sMonsterCounters CMonster::counters;

CMonster::CMonster()
    : vorblX(0), vorblY(0), monsters{}, surf_Sly(nullptr), surf_Walker(nullptr),
      surf_Bird(nullptr), surf_Bat(nullptr), surf_Rat(nullptr), surf_Darker(nullptr) {
  loadGraphics();
  reset();
}

CMonster::~CMonster() { freeGraphics(); }

// Overwrites the six pointers without freeing them, so freeGraphics has to come before another
// call.
bool CMonster::loadGraphics() {
  surf_Sly = newPicture("data\\perso\\slymon.bmp");
  surf_Walker = newPicture("data\\perso\\guarder.bmp");
  surf_Bird = newPicture("data\\perso\\flyber.bmp");
  surf_Bat = newPicture("data\\perso\\bat.bmp");
  surf_Rat = newPicture("data\\perso\\rat.bmp");
  surf_Darker = newPicture("data\\perso\\vorbleynoir.bmp");
  return true;
}

bool CMonster::freeGraphics() {
  deleteAndNull(surf_Sly);
  deleteAndNull(surf_Walker);
  deleteAndNull(surf_Bird);
  deleteAndNull(surf_Bat);
  deleteAndNull(surf_Rat);
  deleteAndNull(surf_Darker);
  return true;
}

// Clearing the two flags is enough, because add writes every field of the record it claims.
void CMonster::reset() {
  for (sMonster &m : monsters) {
    m.alive = false;
    m.killed = false;
  }
}

void CMonster::add(long type, long x, long y) {
  for (sMonster &m : monsters) {
    if (m.alive) continue;
    m.alive = true;
    // A reused record may still be marked killed. Left set, a new darker would keep counting in
    // animate and be put back at its start.
    m.killed = false;
    m.type = static_cast<int16_t>(type);
    m.posX = m.startX = static_cast<float>(x);
    m.posY = m.startY = static_cast<float>(y);
    m.speedx = -1.0f;
    m.speedy = 0.0f;
    m.timer = 0;
    // The sprite advances once timer exceeds this: 1 gives a new picture every 2 frames, 2 every
    // 3.
    m.maxTimer = (type == kMonsterBat || type == kMonsterRat) ? 1 : 2;
    m.startAnim = 0;
    m.maxAnim = 15;
    m.animIndex = std::rand() % 15;
    m.demarche = 1;
    m.destX = m.destY = 0.0f;
    return;
  }
}

long CMonster::getKillCount() {
  long count = 0;
  for (const sMonster &m : monsters)
    if (!m.alive && m.killed) ++count;
  return count;
}

// Leaves the position untouched, so callers can still read it afterwards to place the explosion.
void CMonster::killMonster(sMonster *m) {
  if (!m) return;
  m->alive = false;
  m->killed = true;
}

sMonster *CMonster::getMonsterPtr(long index) {
  if (index < 0 || index >= kMaxMonsters) return nullptr;
  return &monsters[index];
}

bool CMonster::hasWalkingMonster() {
  for (const sMonster &m : monsters)
    if (m.alive && !isFlyer(m)) return true;
  return false;
}

void CMonster::thereIsArockHere(long posiX, long posiY) {
  const auto bx = static_cast<float>(posiX);
  const auto by = static_cast<float>(posiY);
  for (sMonster &m : monsters) {
    if (!m.alive || isFlyer(m)) continue;
    // Both boxes are trimmed so that mere neighbours don't collide. For a block edge at (48, 96)
    // the box spans x 50 to 94; a monster at x 96 starts at 98 and survives.
    if (!CLevel::RectOverlap(m.posX + 2, m.posY + 4, m.posX + 46, m.posY + 42, bx + 2, by + 2,
                             bx + 46, by + 46))
      continue;
    killMonster(&m);
    if (cmiscObjects) cmiscObjects->addExplo(m.posX, m.posY);
  }
}

KGraphic *CMonster::sheetOf(const sMonster &m) const {
  switch (m.type) {
  case kMonsterSly: return surf_Sly;
  case kMonsterWalker: return surf_Walker;
  case kMonsterBird: return surf_Bird;
  case kMonsterBat: return surf_Bat;
  case kMonsterDarker: return surf_Darker;
  case kMonsterRat: return surf_Rat;
  default: return nullptr;
  }
}

void CMonster::display() {
  if (!levelPtr) return;
  const auto scrollX = static_cast<float>(levelPtr->GetScrollX());
  // Example: posY 96 with scrollY 48 is drawn at 96 - 48 + 75 = 123.
  const auto scrollY = static_cast<float>(levelPtr->GetScrollY());
  for (const sMonster &m : monsters) {
    if (!m.alive) continue;
    KGraphic *sheet = sheetOf(m);
    if (!sheet) continue;
    // Frame animIndex of the facing's row; the play area starts 75 pixels down.
    sheet->blitAlphaRect(48 * m.animIndex, 48 * m.demarche, 48 * m.animIndex + 48,
                         48 * m.demarche + 48, static_cast<long>(m.posX - scrollX),
                         static_cast<long>(m.posY - scrollY + 75.0f), false, false);
  }
}

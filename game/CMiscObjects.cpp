#include "CMiscObjects.h"

#include "CLevel.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "FontTables.h"
#include "Globals.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KText.h"
#include "Preferences.h"
#include "Resources.h"
#include "Sounds.h"

namespace {

constexpr long kExploSize = 144;     // one picture of the explosion sheet
constexpr long kExploLastFrame = 22;
constexpr long kFirstBlastFrame = 5;  // the pictures that start a blast
constexpr long kLastBlastFrame = 15;
constexpr float kFiftyRise = 18.0f;   // pixels a pop-up rises, half a pixel a frame

}  // namespace

sEffectCounters CMiscObjects::counters;

CMiscObjects::CMiscObjects()
    : fifties{}, explo{}, surf_elements(nullptr),
      surf_explosion(newPicture("data\\perso\\explosion.bmp")),
      surf_scoreBar(newPicture("data\\interface\\menu.bmp")),
      kSmallNumbers(new KText(KMiscTools::makeFilePath("data\\interface\\smallfont.bmp"), ksmlnb)),
      kBigNumbers(new KText(KMiscTools::makeFilePath("data\\interface\\bigfont.bmp"), kbignb)) {}

CMiscObjects::~CMiscObjects() {
  delete surf_explosion;
  delete surf_scoreBar;
  delete kSmallNumbers;
  delete kBigNumbers;
}

void CMiscObjects::resetFifty() {
  for (sFifty &f : fifties) f.alive = false;
  for (sExplo &e : explo) e.alive = false;
}

void CMiscObjects::setBitmaps(KGraphic *blocks) { surf_elements = blocks; }

void CMiscObjects::addExplo(float x, float y) {
  for (sExplo &e : explo) {
    if (e.alive) continue;
    e.alive = true;
    e.x = x - 48;
    e.y = y - 48;
    e.timer = 0;
    e.anim = 0;
    playEffect(snd_explode, prefs.volumeSFX / 2);
    return;
  }
}

void CMiscObjects::addFifty(float x, float y) {
  for (sFifty &f : fifties) {
    if (f.alive) continue;
    f.alive = true;
    f.x = x;
    f.y = y;
    f.timer = 0;
    return;
  }
}

void CMiscObjects::display() {
  const float scrollX = levelPtr ? static_cast<float>(levelPtr->GetScrollX()) : 0.0f;
  const float scrollY = levelPtr ? static_cast<float>(levelPtr->GetScrollY()) : 0.0f;
  displayFifties(scrollX, scrollY);
  displayExplosions(scrollX, scrollY);
  displayBar();
  if (levelPtr) {
    levelPtr->displayBombs();
    levelPtr->displayKey(bestiole ? bestiole->getKeyCount() : 0);
  }
  if (bestiole) bestiole->displayFlyingLife();
}

// Each pop-up is drawn 37 times, half a pixel higher each time.
void CMiscObjects::displayFifties(float scrollX, float scrollY) {
  for (sFifty &f : fifties) {
    if (!f.alive) continue;
    if (surf_elements)
      surf_elements->blitAlphaRect(8, 500, 31, 510, static_cast<long>(f.x - scrollX),
                                   static_cast<long>(f.y - f.timer - scrollY + 75), false, false);
    f.timer += 0.5f;
    if (f.timer > kFiftyRise) {
      f.timer = 0;
      f.alive = false;
    }
  }
}

// 23 pictures of 3 frames each; the frames that start pictures 5 to 15
// blast the area, 11 times over 33 frames.
void CMiscObjects::displayExplosions(float scrollX, float scrollY) {
  for (sExplo &e : explo) {
    if (!e.alive) continue;
    if (surf_explosion)
      surf_explosion->blitAlphaRect(kExploSize * e.anim, 0, kExploSize * e.anim + kExploSize - 1,
                                    kExploSize - 1, static_cast<long>(e.x - scrollX),
                                    static_cast<long>(e.y - scrollY + 75), false, false);
    e.timer += 1;
    if (e.timer <= 2) continue;
    e.timer = 0;
    e.anim += 1;
    if (e.anim >= kFirstBlastFrame && e.anim <= kLastBlastFrame)
      MorphRocks(static_cast<long>(e.x / 48), static_cast<long>(e.y / 48));
    if (e.anim > kExploLastFrame) {
      e.anim = 0;
      e.alive = false;
    }
  }
}

void CMiscObjects::MorphRocks(long cx, long cy) {
  blastMonsters(cx, cy);
  if (!levelPtr) return;
  for (long bx = cx; bx <= cx + 2; ++bx)
    for (long by = cy; by <= cy + 2; ++by) blastCell(bx, by);
  // A block that was moving into the area, or out of its lowest row, booked
  // its target; the blast stopped it, so the booking goes.
  for (long bx = cx; bx <= cx + 2; ++bx)
    for (long by = cy; by <= cy + 3; ++by)
      if (levelPtr->isInsideGrid(bx, by) && levelPtr->getBlocType(bx, by) == kTypeReserved)
        levelPtr->setBlocType(bx, by, kTypeNone);
}

// Every monster caught in the area dies with a blast of its own, so blasts
// chain from monster to monster while the pool has room.
void CMiscObjects::blastMonsters(long cx, long cy) {
  if (!monsters) return;
  for (long i = 0; i < CMonster::kMaxMonsters; ++i) {
    sMonster *m = monsters->getMonsterPtr(i);
    if (!m->alive) continue;
    const auto mx = static_cast<long>(m->posX / 48);
    const auto my = static_cast<long>(m->posY / 48);
    if (mx < cx || mx > cx + 2 || my < cy || my > cy + 2) continue;
    monsters->killMonster(m);
    addExplo(m->posX, m->posY);
  }
}

void CMiscObjects::blastCell(long bx, long by) {
  if (!levelPtr->isInsideGrid(bx, by)) return;
  if (bestiole && bx == bestiole->getX() / 48 && by == bestiole->getY() / 48 &&
      !bestiole->isVorbleyInvincible())
    bestiole->killVorbley();
  if (levelPtr->getBlocType(bx, by) == kTypeRock) levelPtr->setBlocType(bx, by, kTypeDiamond);
  // Earth and items burn; diamonds, also those just made, survive.
  if (levelPtr->getBlocType(bx, by) != kTypeDiamond && levelPtr->isBlocEdible(bx, by))
    levelPtr->setBlocType(bx, by, kTypeNone);
  if (levelPtr->getBlocExplosableState(bx, by)) levelPtr->setBlocType(bx, by, kTypeNone);
}

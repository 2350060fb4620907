#include "CMiscObjects.h"

#include "FontTables.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KText.h"
#include "Preferences.h"
#include "Sounds.h"

namespace {

KGraphic *loadPicture(const char *name) {
  auto *picture = new KGraphic;
  picture->loadPicture(KMiscTools::makeFilePath(name), true, false, 31, 31);
  return picture;
}

}  // namespace

CMiscObjects::CMiscObjects()
    : fifties{}, explo{}, surf_elements(nullptr),
      surf_explosion(loadPicture("data\\perso\\explosion.bmp")),
      surf_scoreBar(loadPicture("data\\interface\\menu.bmp")),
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

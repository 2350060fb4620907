// The score bar at the top of the screen, and the small numbers the icons
// borrow from it.
#include "CLevel.h"
#include "CMiscObjects.h"
#include "CVorbley.h"
#include "Globals.h"
#include "KGraphic.h"
#include "KText.h"
#include "Preferences.h"
#include "Sounds.h"

#include <cstdio>

namespace {

constexpr long kBarKerning = 3;
constexpr long kWarningTime = 30;  // the last 29 time units tick once each

// The text lives inside the object, so a temporary sNumber(v).text stays valid until the end of
// the statement that draws it; don't keep the pointer longer. Its 24 bytes hold even a 64-bit
// long, at most 20 characters and the closing zero.
struct sNumber {
  char text[24];
  explicit sNumber(long value) { std::snprintf(text, sizeof text, "%ld", value); }
};

}  // namespace

void CMiscObjects::displaySmallNumber(long nb, long x, long x2, long y) {
  if (kSmallNumbers) kSmallNumbers->drawStringCentered(sNumber(nb).text, x, x2, y, 0);
}

void CMiscObjects::displayBar() {
  // Drawn first, because the numbers below go on top of it.
  if (surf_scoreBar)
    surf_scoreBar->blitRect(0, 0, surf_scoreBar->_imageWidth, surf_scoreBar->_imageHeight, 0, 0);
  if (levelPtr) {
    const long timeLeft = levelPtr->getTimeLeft();
    // The first frame at 29 ticks and stores 29, so further frames at 29 stay silent until 28
    // arrives.
    if (timeLeft < kWarningTime && timeLeft != counters.oldTleft) {
      playEffect(snd_timing, prefs.volumeSFX);
      counters.oldTleft = timeLeft;
    }
  }
  if (kSmallNumbers) {
    if (bestiole)
      kSmallNumbers->drawStringCentered(sNumber(bestiole->getScore()).text, 339, 436, 40,
                                        kBarKerning);
    if (levelPtr) {
      const long diamonds = levelPtr->getLeftDiamond();
      // A count below zero is drawn as 0, so -2 shows 0.
      kSmallNumbers->drawStringCentered(sNumber(diamonds < 0 ? 0 : diamonds).text, 449, 536, 40,
                                        kBarKerning);
      kSmallNumbers->drawStringCentered(sNumber(levelPtr->getTimeLeft()).text, 544, 630, 40,
                                        kBarKerning);
    }
    // The flying extra-life icon lands at (268, 33), beside this number.
    if (bestiole)
      kSmallNumbers->drawStringFromLeft(sNumber(bestiole->getLifeCount()).text, 315, 40,
                                        kBarKerning);
  }
  // Needs neither a level nor a hero, since gLevel is a global.
  if (kBigNumbers) kBigNumbers->drawStringCentered(sNumber(gLevel).text, 185, 258, 30, kBarKerning);
}

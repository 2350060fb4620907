// The icons in the bottom-right corner of the play area: the compass that
// points to the exit door, the bombs carried with their count, and the key.
#include "CLevel.h"

#include "CMiscObjects.h"
#include "CVorbley.h"
#include "Globals.h"
#include "KGraphic.h"

#include <cstdint>

namespace {

constexpr long kCompassTop = 288;   // compass frames in every world's block sheet
constexpr long kCompassNorth = 384; // then clockwise in steps of 48
constexpr long kNear = 144;         // within three cells

bool near(int16_t d) { return d > -kNear && d < kNear; }

}  // namespace

long CLevel::getCompassFrame() {
  if (!bestiole) return kCompassNorth + counters.comptboussol;
  // The offsets are cut to 16 bits, so that every map the format can hold
  // gets one fixed answer: a door more than 32767 pixels away wraps round.
  const auto dx = static_cast<int16_t>(_exitDoorX - bestiole->getX());
  const auto dy = static_cast<int16_t>(_exitDoorY - bestiole->getY());
  if (near(dx) && near(dy)) return kCompassNorth + counters.comptboussol;  // spinning on the door
  if (near(dx)) return dy > 0 ? 576 : 384;                         // south, north
  if (near(dy)) return dx > 0 ? 480 : 672;                         // east, west
  if (dx > 0) return dy > 0 ? 528 : 432;                           // south-east, north-east
  return dy < 0 ? 720 : 624;                                       // north-west, south-west
}

void CLevel::displayCompass() {
  if (!bestiole || bestiole->getCompassCount() <= 0 || !surf_blocs) return;
  if (++counters.timerboussole > 1) {
    counters.timerboussole = 0;
    counters.comptboussol += 48;
    if (counters.comptboussol >= 384) counters.comptboussol = 0;
  }
  const long f = getCompassFrame();
  surf_blocs->blitAlphaRect(f, kCompassTop, f + 48, kCompassTop + 48, 592, 384, false, false);
}

void CLevel::displayBombs() {
  displayCompass();
  if (!bestiole || bestiole->getbombCount() <= 0) return;
  if (surf_bomb) surf_bomb->blitAlphaRect(0, 0, 48, 48, 592, 432, false, false);
  if (bestiole->getbombCount() > 1 && cmiscObjects)
    cmiscObjects->displaySmallNumber(bestiole->getbombCount(), 596, 640, 454);
}

void CLevel::displayKey(long keycount) {
  if (keycount != 1 || !surf_blocs) return;
  surf_blocs->blitAlphaRect(153, 484, 180, 520, 560, 436, false, false);
}

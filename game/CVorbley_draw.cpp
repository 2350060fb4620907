// The hero on screen: its animation, the blinking of invincibility with the
// shield turning around it, and the extra-life icon flying to the score bar.
#include "CLevel.h"
#include "CVorbley.h"
#include "Globals.h"
#include "KGraphic.h"

namespace {

constexpr long kFrame = 48;
constexpr long kLastFrame = 15;
constexpr long kRowDoor = 8;
constexpr long kRowFlyingLife = 16;
constexpr long kRowShield = 17;
constexpr long kLastShieldStep = 32;
constexpr long kShieldFrontSteps = 16;  // steps 0..15 pass in front of the hero
constexpr long kBonusDeathWait = 100;   // the level ends on the frame after

// Rows 6, 7, 9 and 15 (standing, bored, under a rock, meditating) play at
// half speed.
long framePeriod(long row) { return (row == 6 || row == 7 || row == 9 || row == 15) ? 4 : 2; }

}  // namespace

void CVorbley::drawFrame(long column, long row) {
  if (!surf_vorbley) return;
  surf_vorbley->blitAlphaRect(kFrame * column, kFrame * row, kFrame * column + kFrame,
                              kFrame * row + kFrame, static_cast<long>(displayX),
                              static_cast<long>(displayY), false, false);
}

// Each step lasts one frame more than the speed, and the speed drops by one
// per step, so the blinking quickens.
void CVorbley::advanceBlinking() {
  if (++_blinkingTimer <= _blinkingSpeed) return;
  _blinkingSpeed -= 1;
  _blinkingTimer = 0;
  _blinking += 1;
}

bool CVorbley::displayVorbley() {
  if (_lifeCount <= 0 || !levelPtr) return false;
  if (_isDead) {
    // A dead hero is not drawn; in a bonus level the level ends after a wait.
    if (!levelPtr->isSecretLevel()) return false;
    if (++counters.waitTimer <= kBonusDeathWait) return false;
    counters.waitTimer = 0;
    return true;
  }

  if (++counters.bouclierTimer > 2) {
    counters.bouclierTimer = 0;
    if (++counters.bouclier > kLastShieldStep) counters.bouclier = 0;
  }
  // The shield turns around the hero: behind it for its later steps.
  if (isVorbleyInvincible() && counters.bouclier >= kShieldFrontSteps)
    drawFrame(counters.bouclier - kShieldFrontSteps, kRowShield);
  if (isVorbleyInvincible()) {
    advanceBlinking();
    if (_blinking & 1) drawFrame(animCount, animIndex);
  } else {
    drawFrame(animCount, animIndex);
  }
  if (isVorbleyInvincible() && counters.bouclier < kShieldFrontSteps)
    drawFrame(counters.bouclier, kRowShield);

  const long period = framePeriod(animIndex);
  // Standing exactly on one of these doors starts the door animation.
  isOnSecretDoor();
  isOnEnigmoDoor(false);
  if (animIndex == kRowDoor && animCount == kLastFrame) return true;
  if (++animTimer >= period) {
    animTimer = 0;
    if (++animCount > kLastFrame) animCount = 0;
  }
  return false;
}

void CVorbley::displayFlyingLife() {
  if (!_isFlyingLife) return;
  if (++counters.flyingTimer > 2) {
    counters.flyingTimer = 0;
    if (++counters.flyingFrame > kLastFrame) counters.flyingFrame = 0;
  }
  _flyingProgress += 1;
  if (_flyingProgress >= 50) _isFlyingLife = false;  // still drawn this frame
  _flyingLifeX -= _flyingLifeSpeedX;
  _flyingLifeY -= _flyingLifeSpeedY;
  if (!surf_vorbley) return;
  const long column = counters.flyingFrame;
  surf_vorbley->blitAlphaRect(kFrame * column, kFrame * kRowFlyingLife, kFrame * column + kFrame,
                              kFrame * kRowFlyingLife + kFrame,
                              static_cast<long>(_flyingLifeX), static_cast<long>(_flyingLifeY),
                              false, false);
}

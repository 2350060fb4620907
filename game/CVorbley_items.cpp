/*
 * Applies the item codes that canMove and meditate get from eaten blocks, and decides when the
 * hero enters a door. A door test needs an exact cell and the matching block. Passing it selects
 * animation row 8, which stops doInput until displayVorbley reports the level's end at frame 15.
 */
#include "CLevel.h"
#include "CVorbley.h"
#include "Globals.h"
#include "Preferences.h"
#include "Sounds.h"

void CVorbley::hadSomeFood(long foodType) {
  switch (foodType) {
  case kItemDiamond:
    playEffect(snd_eatDiamond, prefs.volumeSFX / 4);
    score += 50;
    break;
  case kItemLife:
    playEffect(snd_eatBonus, prefs.volumeSFX);
    addFlyingLife();
    break;
  case kItemCompass:
    playEffect(snd_eatBonus, prefs.volumeSFX);
    _compassCount = 1;
    break;
  case kItemBomb:
    playEffect(snd_eatBonus, prefs.volumeSFX);
    // At 9 the count stays, though the sound still plays.
    if (_bombCount < 9) ++_bombCount;
    break;
  case kItemEarth:
    playEffect(snd_eat, prefs.volumeSFX);
    score += 1;
    break;
  case kItemPill:
    playEffect(snd_eatBonus, prefs.volumeSFX);
    _pillCount = 1;
    // Forty steps lead from -20 to 20, shrinking from 31 frames to 1, for 505 invincible frames.
    _blinkingTimer = 0;
    _blinking = -20;
    _blinkingSpeed = 30;
    break;
  case kItemKey:
    playEffect(snd_eatBonus, prefs.volumeSFX);
    _keyCount = 1;
    break;
  default:
    break;
  }
}

bool CVorbley::standsOnCell(long &bx, long &by) const {
  // At posX 96 the column is 2; at 97 the test fails and bx, by keep their values.
  if (!levelPtr || posX % 48 != 0 || posY % 48 != 0) return false;
  bx = posX / 48;
  by = posY / 48;
  return true;
}

// A door test that holds starts the door animation, once.
bool CVorbley::startDoorAnimation() {
  // displayVorbley repeats door tests while the animation runs; resetting animCount each time
  // would keep it from reaching 15.
  if (animIndex != 8) {
    animIndex = 8;
    animCount = 0;
  }
  return true;
}

bool CVorbley::isOnSecretDoor() {
  long bx = 0, by = 0;
  if (!standsOnCell(bx, by) || levelPtr->getBlocType(bx, by) != kTypeSecretDoor) return false;
  return startDoorAnimation();
}

bool CVorbley::isOnEnigmoDoor(bool removeKey) {
  long bx = 0, by = 0;
  if (!standsOnCell(bx, by) || _keyCount != 1 ||
      levelPtr->getBlocType(bx, by) != kTypeEnigmoDoor)
    return false;
  if (removeKey) _keyCount = 0;
  return startDoorAnimation();
}

bool CVorbley::isOnExitDoor() {
  long bx = 0, by = 0;
  if (!standsOnCell(bx, by) || levelPtr->getBlocType(bx, by) != kTypeExitDoor ||
      levelPtr->getDiamondLeftToOpenDoor() >= 1)
    return false;
  return startDoorAnimation();
}

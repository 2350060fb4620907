#include "CLevel.h"
#include "CMiscObjects.h"
#include "CVorbley.h"
#include "Globals.h"

void CVorbley::killVorbley() {
  if (_transition) return;
  // Standing exactly on a door that takes the hero away, it cannot die.
  if (isOnSecretDoor() || isOnExitDoor() || isOnEnigmoDoor(false)) return;
  if (!levelPtr) return;
  if (cmiscObjects) cmiscObjects->addExplo(static_cast<float>(posX), static_cast<float>(posY));
  // Once the time has run out, invincibility does not help.
  if (levelPtr->getTimeLeft() > 0 && isVorbleyInvincible()) return;
  _lifeCount -= 1;
  _transition = true;
  _sourceX = static_cast<float>(posX);
  _sourceY = static_cast<float>(posY);
  _progression = 0;
  _isDead = true;
  // The name entry panel is prepared by the last death; it comes with the
  // name entry itself.
  if (levelPtr->isSecretLevel()) {
    // In a bonus level the hero stays dead and the level ends after a wait.
    animIndex = 8;
    animCount = 14;
  }
}

bool CVorbley::isVorbleyInvincible() { return _blinking < 20; }

void CVorbley::addFlyingLife() {
  _isFlyingLife = true;
  _flyingLifeX = displayX;
  _flyingLifeY = displayY;
  _flyingLifeSpeedX = (displayX - 268) / 50;
  _flyingLifeSpeedY = (displayY - 33) / 50;
  _flyingProgress = 0;
  _lifeCount += 1;
}

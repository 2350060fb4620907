// The hero's death: what kills it, what a death costs, the glide back to the
// start cell, invincibility and the extra life.
#include "CLevel.h"
#include "CMiscObjects.h"
#include "CVorbley.h"
#include "Globals.h"

namespace {

// The glide back starts slowly: 0.1 a frame up to 4, then 0.75 a frame. In
// single precision that is 41 + 128 = 169 frames.
constexpr float kSlowProgress = 0.1f;
constexpr float kFastProgress = 0.75f;
constexpr float kSlowUntil = 4.0f;
constexpr float kProgressDone = 100.0f;

bool isFallingBlockType(long type) { return type == kTypeRock || type == kTypeDiamond; }

}  // namespace

bool CVorbley::isVorbleyDead() {
  if (_transition || !levelPtr) return false;
  const long bx = posX / 48;
  const long by = posY / 48;
  const long own = levelPtr->getBlocType(bx, by);
  // A rock the hero is pushing may overlap the hero's cell.
  if (own == kTypeRock && !levelPtr->isBeingPushed(bx, by)) return true;
  if (own == kTypeDiamond || own == kTypeLava) return true;
  return killedByNeighbour(bx + 1, by) || killedByNeighbour(bx - 1, by) ||
         killedByNeighbour(bx, by - 1);
}

// A block beside or above kills once its motion has brought it 2 pixels
// into the hero's box; a resting one never does.
bool CVorbley::killedByNeighbour(long nx, long ny) {
  if (!levelPtr->isInsideGrid(nx, ny)) return false;
  return isFallingBlockType(levelPtr->getBlocType(nx, ny)) &&
         levelPtr->isOverlappingBloc(nx, ny, posX, posY);
}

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
  if (_lifeCount <= 0) loadHighscorePanel();
  if (levelPtr->isSecretLevel()) {
    // In a bonus level the hero stays dead and the level ends after a wait;
    // the door row stops the input, so the glide waits for the next level.
    animIndex = 8;
    animCount = 14;
  }
}

void CVorbley::returnToStart() {
  _progression += _progression < kSlowUntil ? kSlowProgress : kFastProgress;
  posX = static_cast<long>(startX + (_sourceX - startX) * (100.0f - _progression) / 100.0f);
  posY = static_cast<long>(startY + (_sourceY - startY) * (100.0f - _progression) / 100.0f);
  if (_progression < kProgressDone) return;
  _isDead = false;
  _blinkingTimer = 0;
  _blinking = 0;
  _blinkingSpeed = 20;
  posX = static_cast<long>(startX);
  posY = static_cast<long>(startY);
  _transition = false;
  _progression = 0;
  ResetPos();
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

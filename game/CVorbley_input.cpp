// The hero's frame of input and movement: the keys in their priority, steps,
// digging and pushing, meditation, the self-destruct countdown and bombs.
#include "CLevel.h"
#include "CMiscObjects.h"
#include "CVorbley.h"
#include "Globals.h"
#include "KInput.h"
#include "KSound.h"
#include "Preferences.h"
#include "Sounds.h"

namespace {

constexpr long kIdleFrames = 400;   // then the hero looks bored
constexpr long kCountdownEnd = 15;  // the self-destruct bursts on this frame

// Animation rows of the sprite sheet.
constexpr long kRowDigLeft = 0;
constexpr long kRowPushLeft = 4;
constexpr long kRowPushRight = 5;
constexpr long kRowStand = 6;
constexpr long kRowBored = 7;
constexpr long kRowDoor = 8;
constexpr long kRowUnderRock = 9;
constexpr long kRowWalkLeft = 10;
constexpr long kRowWalkRight = 11;
constexpr long kRowWalkDown = 12;
constexpr long kRowWalkUp = 13;
constexpr long kRowCountdown = 14;
constexpr long kRowMeditate = 15;

bool held(EKeyboardLayout key) { return KInput::isPressed(key); }

}  // namespace

bool CVorbley::doInput() {
  if (!levelPtr || animIndex == kRowDoor || _lifeCount <= 0) return false;
  if (_transition) {
    returnToStart();
    return false;
  }
  if (isVorbleyDead()) {
    killVorbley();
    return false;
  }

  const bool bombKey = held(K_VK_L_CONTROL) || held(K_VK_B);
  if (bombKey && !counters.oldBombDown) dropBomb();
  counters.oldBombDown = bombKey;

  // A step that has begun runs on to the next cell boundary on its axis.
  if (posX % 48 == 0) speedX = 0;
  if (posY % 48 == 0) speedY = 0;

  bool acting = false;
  const bool space = held(K_VK_SPACE);
  selfDestruct(acting);

  const bool standing = speedX == 0 && speedY == 0;
  if (standing && !space) {
    if (isOnExitDoor()) return false;
    readArrows(acting);
  }
  if (standing && space) {
    animIndex = kRowMeditate;
    acting = true;
    meditate();
  } else if (snd_medit && snd_medit->isPlaying()) {
    snd_medit->stopSample();
  }

  if (speedX == 0 && speedY == 0 && !acting) {
    animIndex = kRowStand;
    if (++counters.idleTimer > kIdleFrames) animIndex = kRowBored;
  } else {
    counters.idleTimer = 0;
  }

  posX += speedX * counters.coefSpeed;
  posY += speedY * counters.coefSpeed;
  if (posX <= 0) posX = 0;
  if (posY <= 0) posY = 0;

  if (_isDigging && animIndex >= kRowWalkLeft && animIndex <= kRowWalkUp) {
    animIndex = animIndex - kRowWalkLeft + kRowDigLeft;
    return true;
  }
  if (held(K_VK_ESCAPE)) return true;

  if (levelPtr->setVorbleyPos(posX / 48, posY / 48) && speedX == 0 && speedY == 0 &&
      animIndex != kRowCountdown)
    animIndex = kRowUnderRock;
  return acting;
}

void CVorbley::selfDestruct(bool &acting) {
  if (held(K_VK_F1) && animIndex != kRowCountdown) {
    animIndex = kRowCountdown;
    animCount = 0;
    acting = true;
  }
  if (animIndex != kRowCountdown) return;
  acting = true;
  if (animCount >= kCountdownEnd) {
    animIndex = kRowStand;
    if (cmiscObjects) cmiscObjects->addExplo(static_cast<float>(posX), static_cast<float>(posY));
  }
}

// Left, Right, Up, Down: the first held arrow acts. Left is read even while
// the countdown runs (and ends it by changing the animation); the others
// only when nothing acted yet.
void CVorbley::readArrows(bool &acting) {
  struct sArrow {
    EKeyboardLayout key;
    long dx, dy;
    long walkRow, blockedRow;
  };
  static constexpr sArrow kArrows[4] = {
      {K_VK_LEFT, -1, 0, kRowWalkLeft, kRowPushLeft},
      {K_VK_RIGHT, 1, 0, kRowWalkRight, kRowPushRight},
      {K_VK_UP, 0, -1, kRowWalkUp, kRowWalkUp},
      {K_VK_DOWN, 0, 1, kRowWalkDown, kRowWalkDown},
  };
  for (const sArrow &a : kArrows) {
    if (a.key != K_VK_LEFT && acting) return;
    if (!held(a.key)) continue;
    acting = true;
    if (!canMove(a.dx, a.dy)) {
      animIndex = a.blockedRow;
      continue;
    }
    if (a.dy == 0) {
      speedX = a.dx;
      const bool pushing = pushingRock(a.dx, 0);
      counters.coefSpeed = pushing ? 1 : 2;
      animIndex = pushing ? a.blockedRow : a.walkRow;
    } else {
      counters.coefSpeed = 2;
      speedY = a.dy;
      animIndex = a.walkRow;
    }
  }
}

// Standing with Space held: the first held arrow, Up, Down, Left, Right,
// names the neighbour eaten from where the hero stands.
void CVorbley::meditate() {
  if (snd_medit && !snd_medit->isPlaying()) playEffect(snd_medit, prefs.volumeSFX / 2);
  struct sDirection {
    EKeyboardLayout key;
    long dx, dy;
  };
  static constexpr sDirection kDirections[4] = {
      {K_VK_UP, 0, -1}, {K_VK_DOWN, 0, 1}, {K_VK_LEFT, -1, 0}, {K_VK_RIGHT, 1, 0}};
  long item = kItemNone;
  for (const sDirection &d : kDirections) {
    if (!held(d.key)) continue;
    const long bx = posX / 48 + d.dx;
    const long by = posY / 48 + d.dy;
    if (levelPtr->isInsideGrid(bx, by)) item = levelPtr->budEatBloc(bx, by, d.dx, d.dy, true);
    break;
  }
  hadSomeFood(item);
}

bool CVorbley::stepTarget(long dx, long dy, long &tx, long &ty) const {
  tx = posX / 48 + dx;
  ty = posY / 48 + dy;
  if (tx < 0) tx = 0;
  if (ty < 0) ty = 0;
  return levelPtr->isInsideGrid(tx, ty);
}

bool CVorbley::canMove(long dx, long dy) {
  if (!levelPtr) return false;
  long tx = 0, ty = 0;
  if (!stepTarget(dx, dy, tx, ty)) {
    _isDigging = false;
    return false;
  }
  if (levelPtr->isBlocEdible(tx, ty)) {
    hadSomeFood(levelPtr->eatBloc(tx, ty, dx, dy, true));
    _isDigging = true;
  } else {
    _isDigging = false;
  }
  if (dy == 0 && levelPtr->isPushableRock(tx, ty, dx, false)) return true;
  return levelPtr->isBlocPassable(tx, ty);
}

bool CVorbley::pushingRock(long dx, long dy) {
  if (!levelPtr) return false;
  long tx = 0, ty = 0;
  if (!stepTarget(dx, dy, tx, ty)) return false;
  return dy == 0 && levelPtr->isPushableRock(tx, ty, dx, true);
}

void CVorbley::dropBomb() {
  if (_bombCount <= 0 || !levelPtr) return;
  if (!levelPtr->setBlocType(posX / 48, posY / 48, kTypeBomb)) return;
  _bombCount -= 1;
  playEffect(snd_meche, prefs.volumeSFX / 2);
}

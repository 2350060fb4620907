/*
 * Creates and resets the hero, and keeps the position, counters and pictures that the input, death
 * and drawing code work on. Construction leaves the pictures null and sets the counters, so
 * loadSurfaces must run before drawFrame can show anything. SetStartPos only records the start
 * cell; ResetPos then moves the hero there, and returnToStart calls it to end its glide.
 */
#include "CVorbley.h"

#include "CLevel.h"
#include "Globals.h"
#include "HighScores.h"
#include "KGraphic.h"
#include "Resources.h"

sHeroCounters CVorbley::counters;

CVorbley::CVorbley()
    : highName{}, highNameCount(0), surf_bomb(nullptr), surf_hipanel(nullptr),
      text_highscoresFont(nullptr), highFontsTable{}, _hiposX(0), _hispeedX(0), _higoAway(0),
      posX(0), posY(0), speedX(0), speedY(0), startX(0), startY(0), displayX(0), displayY(0),
      animTimer(0), animCount(0), animIndex(0), score(0), _playerscore(0), _isDigging(false),
      _lifeCount(0), _bombCount(0), _compassCount(0), _pillCount(0), _isDead(false),
      _blinkingTimer(0), _blinking(0), _blinkingSpeed(0), _sourceX(0), _sourceY(0),
      _progression(0), _transition(false), _keyCount(0), _isFlyingLife(false), _flyingLifeX(0),
      _flyingLifeY(0), _flyingLifeSpeedX(0), _flyingLifeSpeedY(0), _flyingProgress(0),
      surf_vorbley(nullptr) {
  reInitVorbleyCounters();
}

CVorbley::~CVorbley() {
  freeSurfaces();
  freeHighscorePanel();
}

void CVorbley::loadSurfaces() {
  // Freeing first keeps a repeated load from leaking the earlier sheet.
  freeSurfaces();
  surf_vorbley = newPicture("data\\perso\\belette.bmp");
}

void CVorbley::freeSurfaces() {
  deleteAndNull(surf_vorbley);
  deleteAndNull(surf_bomb);
}

void CVorbley::reInitVorbleyCounters() {
  _lifeCount = 3;
  score = 0;
  _bombCount = 0;
  _compassCount = 0;
  _pillCount = 0;
  _isDead = false;
  // At speed 20 the twenty blinking steps last 21, 20, down to 2 frames, so invincibility covers
  // 230 frames of displayVorbley.
  _blinkingTimer = 0;
  _blinking = 0;
  _blinkingSpeed = 20;
  _transition = false;
  _isFlyingLife = false;
  _keyCount = 0;
}

void CVorbley::SetStartPos(long x, long y) {
  startX = static_cast<float>(x);
  startY = static_cast<float>(y);
  // Leaves door row 8, on which doInput returns at once, so the hero can move again in the next
  // level.
  animIndex = 6;
}

void CVorbley::ResetPos() {
  if (!levelPtr) return;
  posX = static_cast<long>(startX);
  posY = static_cast<long>(startY);
  _isDigging = false;
  levelPtr->resetTime();
  levelPtr->resetLava();
}

void CVorbley::SetHeroDisplayCoords(long x, long y) {
  displayX = static_cast<float>(x);
  displayY = static_cast<float>(y + 75);
}

float CVorbley::GetWidth() { return 48.0f; }
float CVorbley::GetHeight() { return 48.0f; }
long CVorbley::getX() { return posX; }
long CVorbley::getY() { return posY; }
long CVorbley::getScore() { return score; }
void CVorbley::setScore(long newScore) { score = newScore; }
long CVorbley::getLifeCount() { return _lifeCount; }
long CVorbley::getbombCount() { return _bombCount; }
long CVorbley::getCompassCount() { return _compassCount; }
long CVorbley::getKeyCount() { return _keyCount; }
bool CVorbley::getTransitionState() { return _transition; }
// A tie with the last entry does not qualify.
bool CVorbley::isHighScore() { return score > highscores[kHighscoreCount - 1].score; }

// CVorbley: the player's hero, one per game, reached through bestiole. It
// holds the hero's position and step, its counters (score, lives, bombs,
// compass, pill, key), its death and invincibility state, the flying
// extra-life icon and the name entry's state.
//
// Rules that hold for it:
// - posX and posY are level pixels of the hero's top-left corner, never
//   negative; its cell is the position divided by 48;
// - the hero is invincible exactly while _blinking is below 20;
// - killVorbley alone decides what a death costs; every source of death
//   (the hero's own frame, the world step, the monsters, the blasts) calls it;
// - without a level (levelPtr null) every operation on the grid does nothing
//   or answers false.
//
// - a step starts, a door is entered and the hero stands still only on an
//   exact cell (both coordinates multiples of 48); a step that has begun
//   runs to the next cell boundary whatever the keys do;
// - cells outside the grid are walls to the hero: it never steps, eats or
//   meditates across the grid's edge.
//
// Split by concern: CVorbley.cpp (life cycle, counters, position),
// CVorbley_input.cpp (the frame's input and movement, bombs),
// CVorbley_items.cpp (what eaten items do, door tests), CVorbley_death.cpp
// (death, the return to the start, invincibility, the flying extra life),
// CVorbley_draw.cpp (the hero, its shield and the flying icon on screen),
// CVorbley_entry.cpp (the high-score name entry panel).
#pragma once

#include "KText.h"

#include <cstdint>

class KGraphic;

// What the hero's code keeps for the whole program rather than in the hero
// of one game: each new hero and each level takes these over where the last
// one left them (a bomb key still held from the last level counts as held
// before, the bonus-level wait and the shield turn on). The recorded games
// depend on that; resetGameState (Globals.h) starts them anew.
struct sHeroCounters {
  long coefSpeed = 2;        // pixels per frame per unit of speed: 2 walking, 1 pushing
  long idleTimer = 0;        // frames stood still without input
  bool oldBombDown = false;  // a bomb key was held at the previous input
  long bouclier = 0;         // shield step 0..32
  long bouclierTimer = 0;    // frames since the shield step last advanced
  long waitTimer = 0;        // frames waited after a death in a bonus level
  long flyingFrame = 0;      // frame of the flying extra-life icon, 0..15
  long flyingTimer = 0;      // frames since that frame last advanced
  long lettertimer = 0;      // blink of the name entry's cursor letter
};

class CVorbley {
public:
  static constexpr int kHighFontEntries = 100;

  CVorbley();
  ~CVorbley();
  CVorbley(const CVorbley &) = delete;
  CVorbley &operator=(const CVorbley &) = delete;

  // The program-wide counters (CVorbley.cpp) and their program-start values.
  static sHeroCounters counters;
  static void resetCounters() { counters = sHeroCounters{}; }

  // --- life cycle and position (CVorbley.cpp) ----------------------------------
  void loadSurfaces();
  void freeSurfaces();
  // 3 lives, score 0, no items, alive, a fresh invincibility.
  void reInitVorbleyCounters();
  // The start cell, in level pixels (the level loader calls it).
  void SetStartPos(long x, long y);
  // Back on the start cell; the level's clock and lava restart.
  void ResetPos();
  void SetHeroDisplayCoords(long x, long y);
  float GetWidth();
  float GetHeight();
  long getX();
  long getY();
  long getScore();
  void setScore(long newScore);
  long getLifeCount();
  long getbombCount();
  long getCompassCount();
  long getKeyCount();
  bool getTransitionState();
  // The score beats the fifth entry of the high-score table.
  bool isHighScore();

  // --- input and movement (CVorbley_input.cpp) ---------------------------------
  // One frame of input and movement; true when the player acted this frame.
  bool doInput();
  // May a step start towards the neighbour cell (dx, dy)? Eats that cell
  // when it is edible.
  bool canMove(long dx, long dy);
  // Sets the rock in the neighbour cell moving, when it can be pushed.
  bool pushingRock(long dx, long dy);
  // A lit bomb on the cell of the hero's top-left corner, if one is carried.
  void dropBomb();

  // --- items and doors (CVorbley_items.cpp) ------------------------------------
  // The effect of an eaten item code, with its sound.
  void hadSomeFood(long foodType);
  // Door tests on the exact cell the hero stands on; a true test starts the
  // door animation.
  bool isOnExitDoor();
  bool isOnSecretDoor();
  bool isOnEnigmoDoor(bool removeKey);

  // --- death (CVorbley_death.cpp) ----------------------------------------------
  // The hero's surroundings kill it this frame; false while returning.
  bool isVorbleyDead();
  // Loses a life or survives; every source of death calls it.
  void killVorbley();
  bool isVorbleyInvincible();
  // One more life, with its icon flying from the hero to the score bar.
  void addFlyingLife();

  // --- drawing (CVorbley_draw.cpp) ---------------------------------------------
  // Draws the hero with its blinking and shield; true when the level must
  // end (a door entered, or a death in a bonus level waited out).
  bool displayVorbley();
  // The flying extra-life icon, if one flies.
  void displayFlyingLife();

  // --- name entry (CVorbley_entry.cpp) -----------------------------------------
  // Prepares the entry panel at the last death, whether or not the score
  // will make the table.
  void loadHighscorePanel();
  void freeHighscorePanel();
  // One frame of the panel: slides, takes letters while it rests in the
  // middle, records the entry on Return; true once it has left the screen.
  bool handleHighscorePanel();
  // The letter key held now (the last one in the alphabet), if any.
  void handleHighScoreInput();

  char highName[3];              // name being typed
  char highNameCount;            // letter being typed, 0..2
  KGraphic *surf_bomb;           // owned slot, never loaded by the hero
  KGraphic *surf_hipanel;        // name entry panel
  KText *text_highscoresFont;    // name entry letters
  KFont highFontsTable[kHighFontEntries];  // their glyph table
  long _hiposX;                  // name entry panel position
  long _hispeedX;                // its speed
  long _higoAway;                // it is leaving
  long posX, posY;               // level pixels, top-left corner
  long speedX, speedY;           // step direction per axis: -1, 0, +1
  float startX, startY;          // start cell, level pixels
  float displayX, displayY;      // screen position, set by the level drawing
  long animTimer;                // frames since the frame last advanced
  long animCount;                // frame 0..15 (sheet column)
  long animIndex;                // animation 0..17 (sheet row)
  long score;
  long _playerscore;             // score kept when the last life is lost
  bool _isDigging;               // the step goes into a cell just eaten
  long _lifeCount;
  long _bombCount;               // 0..9
  long _compassCount;            // 1 once a compass was eaten
  long _pillCount;               // 1 once a pill was eaten
  bool _isDead;                  // lost a life, not shown
  long _blinkingTimer;           // frames in the current blinking step
  long _blinking;                // invincible while below 20
  long _blinkingSpeed;           // frames per blinking step
  float _sourceX, _sourceY;      // where the hero died
  float _progression;            // return to the start, 0..100
  bool _transition;              // the return to the start runs
  int16_t _keyCount;             // 1 while carrying the enigmo door's key
  bool _isFlyingLife;            // the extra-life icon flies
  float _flyingLifeX, _flyingLifeY;            // its screen position
  float _flyingLifeSpeedX, _flyingLifeSpeedY;  // its step per frame
  float _flyingProgress;         // frames it has flown
  KGraphic *surf_vorbley;        // the hero's sprite sheet

private:
  // The hero's exact cell when it stands on one, else false.
  bool standsOnCell(long &bx, long &by) const;
  bool startDoorAnimation();
  // CVorbley_input.cpp
  // The neighbour cell (dx, dy) a step would enter, indices raised to 0;
  // false when it lies outside the grid.
  bool stepTarget(long dx, long dy, long &tx, long &ty) const;
  void selfDestruct(bool &acting);
  void readArrows(bool &acting);
  void meditate();
  // CVorbley_death.cpp
  // One frame of the glide back to the start after a death.
  void returnToStart();
  bool killedByNeighbour(long nx, long ny);
  // CVorbley_draw.cpp
  void drawFrame(long column, long row);
  // CVorbley_entry.cpp
  void drawNameLetter(int index);
  void advanceBlinking();
};

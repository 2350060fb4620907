// CMiscObjects: the short-lived effects of play - a pool of 20 score pop-ups
// and a pool of 7 explosions - and the score bar's pictures and fonts. One
// object per game, reached through cmiscObjects.
//
// Rules that hold for it:
// - a request takes the first dead entry of its pool in index order; a full
//   pool drops the request silently (no sound, no message);
// - an explosion is placed one cell up and left of the cell it was asked for,
//   so that its 144 x 144 picture and its 3 x 3 blast centre on that cell;
// - surf_elements is the level's block sheet, not owned (setBitmaps);
// - an explosion blasts its 3 x 3 cells on the frames that start its
//   pictures 5 to 15, from display(): the blast is part of the drawing
//   frame, so effects advance only while they are drawn;
// - a blast changes only cells inside the grid; it never wraps around an
//   edge of the grid onto the far side.
//
// Split by concern: CMiscObjects.cpp (pools, blast, drawing),
// CMiscObjects_bar.cpp (the score bar).
#pragma once

class KGraphic;
class KText;

struct sFifty {
  bool alive;
  float x, y;    // top-left corner at the start, level pixels
  float speedy;  // not used
  float timer;   // pixels risen so far
};

struct sExplo {
  bool alive;
  float x, y;    // top-left corner of the 144 x 144 picture, level pixels
  float timer;   // displays since the frame last advanced
  long anim;     // picture frame 0..22
};

// The score bar's one counter for the whole program: the time value at
// which the warning tick last sounded. It is kept across levels and games,
// so a level that starts on the value the last one ticked at starts
// silent; resetGameState (Globals.h) starts it anew.
struct sEffectCounters {
  long oldTleft = 0;
};

class CMiscObjects {
public:
  static constexpr int kFifties = 20;
  static constexpr int kExplosions = 7;

  CMiscObjects();
  ~CMiscObjects();
  CMiscObjects(const CMiscObjects &) = delete;
  CMiscObjects &operator=(const CMiscObjects &) = delete;

  // The program-wide counter (CMiscObjects.cpp) and its program-start value.
  static sEffectCounters counters;
  static void resetCounters() { counters = sEffectCounters{}; }

  // Every pop-up and explosion dead.
  void resetFifty();
  void setBitmaps(KGraphic *blocks);
  // An explosion for the cell whose top-left level pixel is (x, y), with its
  // sound at half the effects volume.
  void addExplo(float x, float y);
  // A fifty-points pop-up at level pixel (x, y).
  void addFifty(float x, float y);
  // One blast over cells (cx..cx+2, cy..cy+2): kills the monsters and the
  // hero in it, turns rocks into diamonds, clears earth, items and
  // explosable walls, and frees the reservations under it.
  void MorphRocks(long cx, long cy);
  // nb with the small digits centred between x and x2, kerning 0.
  void displaySmallNumber(long nb, long x, long x2, long y);
  // One frame: pop-ups, explosions, the score bar, the icons, the flying life.
  void display();
  // The score bar: score, diamonds to collect, time, lives, level.
  void displayBar();

  sFifty fifties[kFifties];
  sExplo explo[kExplosions];
  KGraphic *surf_elements;   // the level's block sheet, not owned
  KGraphic *surf_explosion;  // "data\perso\explosion.bmp", 23 frames of 144 x 144
  KGraphic *surf_scoreBar;   // "data\interface\menu.bmp"
  KText *kSmallNumbers;      // "data\interface\smallfont.bmp"
  KText *kBigNumbers;        // "data\interface\bigfont.bmp"

private:
  void displayFifties(float scrollX, float scrollY);
  void displayExplosions(float scrollX, float scrollY);
  void blastMonsters(long cx, long cy);
  void blastCell(long bx, long by);
};

// CMonster: the monster set of one game - a fixed table of 100 records and
// the six sprite sheets. The level spawns monsters into it for every level
// (reset, then add in map order); the world step and the blasts kill them.
//
// Rules that hold for it:
// - a record is free when it is not alive; add takes the first free record
//   in index order and silently drops a spawn when all 100 are alive;
// - a killed record stays killed (and counts in getKillCount) until the next
//   reset, or until a killed darker comes back;
// - birds and bats fly over the grid: falling blocks do not crush them;
// - a walking monster decides where to go only when it stands exactly on a
//   cell, and only when the cell straight ahead is not free; cells outside
//   the grid are never free;
// - animate runs once per frame after the world step, display after the
//   level drawing.
//
// Split by concern: CMonster.cpp (the set, spawns, kills, drawing),
// CMonster_move.cpp (one frame of every monster and each kind's rule).
#pragma once

#include <cstdint>

class KGraphic;

// Monster kinds (sMonster::type), as the level spawns them.
constexpr long kMonsterSly = 1;
constexpr long kMonsterWalker = 2;
constexpr long kMonsterBird = 3;
constexpr long kMonsterBat = 4;
constexpr long kMonsterDarker = 5;
constexpr long kMonsterRat = 6;

struct sMonster {
  int16_t type;        // kind 1..6
  bool alive;          // in play: moved, drawn, dangerous
  float speedx, speedy;  // pixels per frame
  float posX, posY;    // top-left corner, level pixels
  float startX, startY;  // spawn position; a killed darker comes back here
  long animIndex;      // sprite frame (sheet column)
  long maxAnim;        // last frame, 15
  long timer;          // frames towards the next sprite frame
  long maxTimer;       // frames per sprite frame, minus one
  long startAnim;      // first frame, 0
  long demarche;       // facing, the sheet row: 0 right, 1 left, 2 down, 3 up
  float destX, destY;  // darker: the hero's cell at its last decision
  bool killed;         // killed in this level
};

// The one counter of the monsters that belongs to the program rather than
// to a level: every killed darker, in any level, adds to it each frame, and
// a level load leaves it where it stands, so a darker killed in the next
// level may come back sooner. The recorded games depend on that;
// resetGameState (Globals.h) starts it anew.
struct sMonsterCounters {
  long darkerTimer = 0;  // frames counted towards the next darker's return
};

class CMonster {
public:
  static constexpr int kMaxMonsters = 100;

  CMonster();
  ~CMonster();
  CMonster(const CMonster &) = delete;
  CMonster &operator=(const CMonster &) = delete;

  // The program-wide counter (CMonster.cpp) and its program-start value.
  static sMonsterCounters counters;
  static void resetCounters() { counters = sMonsterCounters{}; }

  // The six sheets, each loaded with the blue key; always true.
  bool loadGraphics();
  bool freeGraphics();

  // Every record free and not killed.
  void reset();
  // A new monster of kind type at level pixel (x, y), heading left.
  void add(long type, long x, long y);
  // Records not alive and killed: the level's kills that did not come back.
  long getKillCount();
  void killMonster(sMonster *m);
  // The record at index 0..99, null outside.
  sMonster *getMonsterPtr(long index);
  // Whether any monster that falling blocks can crush is alive.
  bool hasWalkingMonster();
  // Kills every walking monster in the cell-sized box just under a falling
  // block whose lower edge is at (posiX, posiY), each with a blast.
  void thereIsArockHere(long posiX, long posiY);
  // Draws every living monster, through the level's scroll.
  void display();

  // --- one frame (CMonster_move.cpp) ----------------------------------------
  // Every record in index order: killed darkers count towards their return,
  // living monsters move and kill the hero they touch.
  void animate();
  void moveMonster(sMonster *m);
  // Dies (with a blast) when a rock, a diamond or lava is in its cell.
  bool isGoingToDie(sMonster *m);
  void MoveSly(sMonster *m);
  void MoveWalker(sMonster *m);
  void MoveBird(sMonster *m);
  void MoveBat(sMonster *m);
  void MoveRat(sMonster *m);
  void MoveDarker(sMonster *m);
  void darkerPickAdirection(sMonster *m);
  // The neighbour cell (dx, dy) is free to walk into.
  bool canMove(sMonster *m, long dx, long dy);
  // The darker may enter the neighbour cell; eats it when edible.
  bool canDarkerMove(sMonster *m, long dx, long dy);

  long vorblX, vorblY;              // the hero's position at the last animate
  sMonster monsters[kMaxMonsters];  // the records
  KGraphic *surf_Sly;
  KGraphic *surf_Walker;
  KGraphic *surf_Bird;
  KGraphic *surf_Bat;
  KGraphic *surf_Rat;
  KGraphic *surf_Darker;

private:
  KGraphic *sheetOf(const sMonster &m) const;
  // The walker's and the rat's chase; dash is the rat's speed when lined up.
  void chase(sMonster *m, float dash);
  // The cell (dx, dy) from the monster's own, or false outside the grid.
  static bool neighbourCell(const sMonster *m, long dx, long dy, long &cx, long &cy);
};

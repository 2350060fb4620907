// CLevel: the level being played or previewed - its map as read from disk,
// the run-time block grid built from it, its world's pictures and tune, its
// clock and diamond goal, and the state of its panels. One object at a time,
// reached through levelPtr.
//
// Rules that hold for it:
// - the grid is _blocXCount x _blocYCount cells of sSuperBloc, row by row;
//   cell (x, y) covers level pixels 48x..48x+47 and 48y..48y+47, and the
//   grid code converts with the constant 48, never with the sheet's size;
// - a failed load leaves an empty level (no cells, no grid), never a grid
//   that disagrees with its counts;
// - an operation's own cell arguments are range-checked on the linear index
//   (row x _blocXCount + column) only, so a column past the row's end names a
//   cell of the next row; a neighbour that an operation looks at by itself
//   (below, beside, above) is checked on both axes, and outside the grid it
//   counts as an occupied wall: never empty, never reserved, never entered;
// - the world step walks columns left to right and, within each, rows from
//   the bottom up; that order is behaviour, not an implementation detail;
// - FreeLevel keeps the type, the result, the time left and the diamonds
//   still to collect: the level-end tally reads them afterwards.
//
// The implementation is split by concern: CLevel.cpp (life cycle, accessors,
// sheet geometry), CLevel_load.cpp (map, world, background), CLevel_grid.cpp
// (catalogue, queries and changes), CLevel_world.cpp (the world step and the
// doors), CLevel_preview.cpp (the level selection's small map),
// CLevel_draw.cpp (the scrolled view: background layer, blocks, masked
// cells), CLevel_panel.cpp (the intro panel, its diamond goal and the
// game-over panel), CLevel_icons.cpp (the compass, bomb and key icons).
#pragma once

#include "MapFile.h"

class CVorbley;
class KGraphic;
class KText;

// The cells one frame shows on one axis, and where: cells first..end-1, the
// first one's edge at screen offset -offset within the play area (a negative
// offset leaves a margin: a level narrower or lower than the view is
// centred), and the hero's position within the play area. scroll() is the
// level pixel at the play area's edge.
struct sViewAxis {
  long first;       // first cell drawn (before the extra row above)
  long end;         // one past the last cell drawn
  long offset;      // pixels of the first cell hidden past the edge
  long heroScreen;  // the hero's screen position within the play area
  long scroll() const { return first * 48 + offset; }
};

// Which background tiles a frame shows: tiles from (tileX, tileY), the first
// one shifted by subX, subY pixels past the play area's corner.
struct sBackView {
  long tileX, tileY;
  long subX, subY;
};

// One cell of the run-time grid (and of the background grid, which uses only
// the source rectangle). A block that moves takes the whole record with it.
struct sSuperBloc {
  bool selected;              // layout twin of sBloc; not read
  long id;                    // block id; 0 is empty. Animated cells hold their frame here
  long refCon;                // layout twin of sBloc; not read
  float x1, y1, x2, y2;       // source rectangle in the block sheet
  long timer;                 // frames towards the next animation frame
  long maxTimer;              // frames per animation frame
  long startAnim;             // first frame (a block id)
  long anim;                  // current frame
  long maxAnim;               // last frame
  bool passable;              // the hero may walk in
  bool edible;                // eating it yields eatWhat
  bool animated;              // the world step advances the animation
  long eatWhat;               // item code (kItem...)
  bool loopAnim;              // restart after the last frame; else the cell ends
  long type;                  // behaviour code (kType...)
  float speedx;               // pixels per step, negative left
  float depx;                 // horizontal travel towards the neighbour
  float speedy;               // pixels per step, positive down
  float depy;                 // vertical travel
  long slipping;              // bounce step 0..9 of a rock rolling off; 0 none
  long beingEatenTimer;       // hold timer: 0 none, else counts up to 24 and back to 0
  bool isVorbley;             // the hero's cell
  long lavaTimer;             // lava: frame changes towards the next spreading
  long lavaMask;              // lava: -1 grown; 0..3 growing in from left, right, below, above
  bool beingEaten;            // the nibble animation runs
  long beingEatenDirection;   // eater's move: 0 left, 1 right, 2 down, 3 up
  long beingEatenStep;        // nibble step 0..15
  long beingEatenStepTime;    // frames in the current nibble step
  bool isSourceLava;          // lava placed by the map; resetLava keeps it
  bool explosable;            // a blast clears it
};

// Behaviour codes (sSuperBloc::type): the contract between the level, the
// hero, the monsters, the effects and the drawing.
constexpr long kTypeNone = 0;
constexpr long kTypeRock = 1;
constexpr long kTypeDiamond = 2;
constexpr long kTypeLava = 8;
constexpr long kTypeBomb = 10;
constexpr long kTypeExitDoor = 11;
constexpr long kTypeSecretDoor = 12;
constexpr long kTypeEnigmoDoor = 13;
constexpr long kTypeKey = 14;
constexpr long kTypeReserved = 999;  // empty cell a moving block is about to enter

// Item codes (sSuperBloc::eatWhat), handed to CVorbley::hadSomeFood.
constexpr long kItemNone = 0;
constexpr long kItemDiamond = 1;
constexpr long kItemLife = 2;
constexpr long kItemCompass = 4;
constexpr long kItemBomb = 5;
constexpr long kItemEarth = 6;
constexpr long kItemPill = 7;
constexpr long kItemRock = 10;
constexpr long kItemKey = 11;

// Vertical offsets of a rolling rock's hop, by bounce step.
extern const long rndTable[10];

// What the level code keeps for the whole program rather than for one level:
// a level load never touches these, so the clock's phase, the enigmo flag,
// the compass spin and the game-over answer run on into the next level and
// the next game. The recorded games are played from a fresh program and
// depend on that carrying over; resetGameState (Globals.h) starts them anew.
struct sLevelCounters {
  long subtimer = 0;          // steps since the level clock last ticked, 0..75
  bool doorIsOpened = false;  // the enigmo reward was given and the door opened
  long timerboussole = 0;     // frames since the compass spin last turned
  long comptboussol = 0;      // compass spin offset, 0 to 336 in steps of 48
  bool yesSelected = false;   // the game-over question offers yes (no at first)
};

class CLevel {
public:
  CLevel();
  ~CLevel();
  CLevel(const CLevel &) = delete;
  CLevel &operator=(const CLevel &) = delete;

  // The program-wide counters (CLevel.cpp) and their program-start values.
  static sLevelCounters counters;
  static void resetCounters() { counters = sLevelCounters{}; }

  // --- loading (CLevel_load.cpp) ---------------------------------------------
  // The map of position levelIndex and type levelType ('L', 'S', 'E'); with
  // loadGraphics also the world and the built grid. False when no map was read.
  bool LoadLevel(long levelIndex, char levelType, bool loadGraphics);
  // World pictures, panel, tune, background map and clock; always true.
  bool LoadGraphics();
  // Releases map, grids, block sheet, background sheet and background map.
  void FreeLevel();
  // A background map from a full path; the caller frees the old one first.
  void loadBackScroll(const char *filename);
  void freeBackScroll();

  // --- preview (CLevel_preview.cpp) -----------------------------------------
  bool LoadMiniLevel();
  void displayMiniLevel();
  bool freeMiniLevel();

  // --- grid (CLevel_grid.cpp) -------------------------------------------------
  void PrecalculateLevel();
  void PrecalculateBackGroundLevel();
  // Marks the hero's cell; true when a resting rock or diamond lies on top.
  bool setVorbleyPos(long x, long y);
  void resetLava();
  long getBlocType(long bx, long by);
  bool setBlocType(long bx, long by, long newType);
  bool isBlocPassable(long bx, long by);
  bool isBlocEdible(long bx, long by);
  bool getBlocExplosableState(long bx, long by);
  bool isBeingPushed(long bx, long by);
  bool isKillingBloc(long bx, long by);
  long eatBloc(long bx, long by, long dx, long dy, bool fromVorbley);
  long budEatBloc(long bx, long by, long dx, long dy, bool fromVorbley);
  bool isPushableRock(long bx, long by, long direction, bool pushit);
  bool isPushableDiamond(long bx, long by, long direction, bool pushit);
  bool isBlocNotBusyDarker(long bx, long by, long spdx, long spdy);
  bool isBlocZeroNotBusy(long bx, long by);
  bool isOverlappingBloc(long bx, long by, long objetX, long objetY);
  // Closed rectangles: touching edges overlap.
  static bool RectOverlap(float bx1, float by1, float bx2, float by2, float ax1, float ay1,
                          float ax2, float ay2);

  // --- world step (CLevel_world.cpp) ------------------------------------------
  void AnimateLevel();
  void OpenDoor();
  void openEnigmoDoor();
  void CanRockSlip(long x, long y);
  void CanDiamondSlip(long x, long y);

  // --- sheet geometry (CLevel.cpp) --------------------------------------------
  void SetBlocSize(long w, long h);
  long GetBlocLeft(long id);
  long GetBlocTop(long id);
  long GetFondBlocLeft(long id);
  long GetFondBlocTop(long id);
  long GetTinyBlocLeft(long id);
  long GetTinyBlocTop(long id);

  // --- state (CLevel.cpp) -----------------------------------------------------
  void resetTime();
  bool isSecretLevel();
  long getLevelWidth();
  // Cell (bx, by) lies inside the grid on both axes.
  bool isInsideGrid(long bx, long by) const;
  long getTimeLeft();
  long getLeftDiamond();
  long getDiamondLeftToOpenDoor();
  bool gotSolved();
  char getLevelType();
  // The scroll position computed by the last level drawing.
  long GetScrollX();
  long GetScrollY();

  // --- drawing (CLevel_draw.cpp) ----------------------------------------------
  // Scrolls to the hero at level pixel (heroX, heroY), tells the hero where
  // it is drawn, then draws the background layer and the blocks. Does
  // nothing without a block sheet or a background sheet.
  void DisplayLevel(float heroX, float heroY, CVorbley *hero);
  void displayEatenBloc(sSuperBloc *cell, long x, long y);
  void displayLavaBloc(sSuperBloc *cell, long x, long y);
  // The view on one axis: hero pixel, cells of the level on that axis, the
  // play area's size on it, and where the hero stands in a view that is not
  // at an edge (288 across, 192 down).
  static sViewAxis viewAxis(long heroPixel, long cellCount, long viewSize, long heroHome);
  // The background tiles for a scroll position, on a background map of
  // tilesX x tilesY tiles.
  static sBackView backView(long scrollX, long scrollY, long tilesX, long tilesY);

  // --- panels (CLevel_panel.cpp) ----------------------------------------------
  // Moves the intro panel; sentAway is whether the player acted this frame.
  void animatePanel(bool sentAway);
  // Frees the game-over pictures, draws the intro panel and, while it is on
  // screen, sets the diamond goal.
  void displayPanel();
  // The diamonds a level of this type needs, from the diamonds of its map.
  static long diamondGoal(char levelType, long diamondCount, long quota);
  // One frame of the game-over question: 0 while waiting, 5 to continue, 6
  // to leave.
  long showGameOver();
  long animateGameOverPanel();

  // --- icons in the play area's corner (CLevel_icons.cpp) ---------------------
  // The compass, then the bomb icon and its count.
  void displayBombs();
  void displayCompass();
  // Source x in the block sheet of the compass frame to show now.
  long getCompassFrame();
  // The key icon when keycount is 1.
  void displayKey(long keycount);

  // The record's fields are read by the game loop, the effects and the
  // drawing, as in the rest of the game: plain data.
  KGraphic *surf_blocs;          // the world's block sheet, 48 x 48 tiles
  KGraphic *surf_miniblocs;      // preview sheet, 6 x 6 tiles; level selection only
  KGraphic *surf_fond;           // the world's background tiles, 32 x 32
  sLayer layerStorage;           // the level map; blocs holds its cells (owned)
  sLayer layerBackScroll;        // the background map; blocs holds its cells (owned)
  long _backblocXCount, _backblocYCount;  // background map size in tiles
  long _backblocWidth, _backblocHeight;   // background tile size, 32
  long _backblocTotal;                    // background tiles
  long _blocXCount, _blocYCount;          // grid size in cells
  long _blocWidth, _blocHeight;           // cell size in pixels, 48
  long _backgroundID;            // world 1..6; 0 when none is loaded
  long _screenWidth, _screenHeight;       // play area, 640 x 405
  long _curScrollX, _curScrollY;          // scroll position (level drawing)
  long _blocTotal;               // _blocXCount x _blocYCount
  sSuperBloc *superBlocsPtr;     // the run-time grid (owned)
  sSuperBloc *backLevelPtr;      // the run-time background grid (owned)
  long oldVorbleyPosX, oldVorbleyPosY;    // -1; not read
  KGraphic *surf_grignote;       // nibble masks "data\perso\grignote.bmp"
  KGraphic *surf_grignbuffer;    // work buffer for masked drawing, same file
  KGraphic *surf_lavemask;       // lava masks "data\perso\lavemask.bmp"
  KGraphic *surf_bomb;           // "data\perso\bombe.bmp"
  KGraphic *surf_panel;          // the level's intro panel
  KGraphic *surf_gameOver, *surf_yes, *surf_no;  // game-over pictures, on demand
  bool _sentAway;                // the intro panel is leaving
  bool _gotSolved;               // the enigmo puzzle was solved
  float _panelPosX, _panelSpeedX;         // intro panel, screen pixels
  long _diamondCount;            // diamonds placed in the map
  long _diamondQuota;            // percent of them to collect in a normal level, 78
  long _diamondLeftToWin;        // still to collect; below 0 once more were taken
  long _timeLeft;                // level clock, time units
  long _normalTime;              // the level's time limit
  long _levelIndex;              // 0; not read
  KText *numbersText;            // intro panel digits
  float _GameOvpanelPosX, _gameOverspeedX;  // game-over panel
  long _exitDoorX, _exitDoorY;   // exit door, level pixels
  char _levelType;               // 'L', 'S' or 'E'

private:
  // Appends as much of text as fits in buffer (size bytes with the NUL);
  // the rest is dropped.
  static void appendText(char *buffer, size_t size, const char *text);
  // The cheat-mode marker text of a map id (keys and doors), or null.
  static const char *mapMarker(long mapId);

  // Cell (x, y) with both coordinates inside the grid, else null: the
  // neighbours an operation looks at by itself.
  sSuperBloc *cellAt(long x, long y) {
    if (x < 0 || y < 0 || x >= _blocXCount || y >= _blocYCount) return nullptr;
    return &superBlocsPtr[y * _blocXCount + x];
  }
  // An operation's own cell argument: only the linear index is checked.
  sSuperBloc *cellAtIndex(long x, long y) {
    const long index = y * _blocXCount + x;
    if (!superBlocsPtr || index < 0 || index >= _blocTotal) return nullptr;
    return &superBlocsPtr[index];
  }

  // CLevel_load.cpp
  void releaseMap();
  void refuseMap(const char *message);
  void chooseWorld();

  // CLevel_grid.cpp
  void buildCell(sSuperBloc &cell, long mapId, long x, long y);
  void setSourceRect(sSuperBloc &cell, long id);
  void startSparkle(sSuperBloc &cell, long bx, long by);
  void startNibble(sSuperBloc &cell, long dx, long dy);
  void takeDiamond();

  // CLevel_draw.cpp
  void drawBackground(long scrollX, long scrollY, bool clipToLevel);
  void drawBlocks(const sViewAxis &across, const sViewAxis &down);
  void drawMasked(sSuperBloc *cell, KGraphic *maskSheet, long column, long row, long x, long y);

  // CLevel_world.cpp
  void stepCell(long x, long y);
  void stepNibble(sSuperBloc &cell);
  // below is the cell under the block, null in the bottom row.
  void stepFallingRock(sSuperBloc &rock, sSuperBloc *below, long x, long y);
  void stepFallingDiamond(sSuperBloc &diamond, sSuperBloc *below, long x, long y);
  void stepSlidingDiamond(sSuperBloc &diamond, sSuperBloc *below, long x, long y);
  void stepSlidingRock(sSuperBloc &rock, sSuperBloc *below, long x, long y);
  void stepAnimation(sSuperBloc &cell, long x, long y);
  void spreadLava(long x, long y);
  void rollRockOff(sSuperBloc &rock, const sSuperBloc *below, long x, long y);
  void rollDiamondOff(sSuperBloc &diamond, const sSuperBloc *below, long x, long y);
  void crushMonstersUnder(long x, long y, const sSuperBloc &block);
  bool crushesHero(long x, long y, const sSuperBloc &block);
  void tickClock();

  // What the world step reads once when it begins.
  bool _walkersToCrush = false;  // a walking monster is alive
  long _stepHeroX = 0;           // the hero's position
  long _stepHeroY = 0;
};

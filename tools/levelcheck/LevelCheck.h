// LevelCheck: what every shipped map must satisfy before anyone plays it,
// and the figures that describe it. A map is measured through the game
// itself - found through the two index files, read by the level loader and
// built into a grid by the level (which counts the diamonds and spawns the
// monsters) - and then checked on those facts:
// - one hero start, one exit door, walls all round the edge;
// - a size from the view's 14 x 9 cells to 50 x 50, a known world, a time
//   limit from 50 to 1000;
// - enough diamonds for its goal, at most 92 monsters (room for the eight
//   hard-mode flyers in the set of 100);
// - an enigmo level has plates with room for a rock on each and rocks
//   enough for them, and no diamond (one eaten diamond meets its goal of
//   one and opens the exit without the puzzle); an enigmo door comes with a
//   key;
// - from the hero's start, walking through everything but walls and lava
//   (and explosable walls once a bomb is in reach), the exit, the doors, the
//   key, the diamonds of the goal and the rocks for the plates are reached;
// - when its solution is known, the time limit leaves at least a quarter
//   more than the solution takes.
// The reach test is only a necessary condition; the solution replays prove
// that a level can be finished.
//
// The world table sums the figures up per world (maps, the median solution
// time and ratio of time limit to it, the lowest ratio, the mechanics that
// appear), so that the ramp from world to world reads at a glance.
#pragma once

#include <string>
#include <vector>

struct MapFacts {
  long position = 0;
  char type = 'L';             // 'L', 'S', 'E'
  long width = 0, height = 0;  // cells
  std::vector<long> ids;       // map ids row by row, as stored
  std::string description;     // the layer's description: time limit and title
  std::string sheet;           // the layer's sheet name
  long diamonds = 0;           // as the level counted them building its grid
  long monsters[7] = {};       // spawned by kind 1..6 (index 0 unused)
  long solutionFrames = 0;     // the frame its solution's replay ends in; 0 when unknown
};

struct MapFigures {
  long rocks = 0, lava = 0, explosableWalls = 0, bombs = 0, plates = 0;
  long keys = 0, secretDoors = 0, enigmoDoors = 0, exitDoors = 0, heroStarts = 0;
  long pills = 0, compasses = 0, extraLives = 0;
  long monsterTotal = 0;
};

class LevelCheck {
public:
  static constexpr long kMinWidth = 14, kMinHeight = 9, kMaxSide = 50;
  static constexpr long kMaxMonsters = 92;
  static constexpr long kMinTime = 50, kMaxTime = 1000;
  static constexpr long kFramesPerUnit = 76;  // the level clock loses one unit every 76 frames
  static constexpr double kMinRatio = 1.25;   // time limit over solution time

  // The map of a position and type through the game's index files, loader
  // and grid; false when the game finds no map there. Needs the game's
  // globals (index files loaded, a level, a monster set and a hero).
  static bool measure(long position, char type, MapFacts &facts);

  // Problems of one map, each a sentence; empty when it passes.
  static std::vector<std::string> check(const MapFacts &facts);
  // Problems between the maps of one position: doors that lead nowhere,
  // bonus maps that no door leads to.
  static std::vector<std::string> checkPosition(const std::vector<const MapFacts *> &maps);

  static MapFigures figures(const MapFacts &facts);
  // Diamonds to collect, as the intro panel sets the goal.
  static long diamondGoal(char type, long diamonds);
  // The time limit the description starts with (0 when none).
  static long timeLimit(const MapFacts &facts);
  // What follows the time limit: the level's title.
  static std::string title(const MapFacts &facts);
  // The solution's time in units and the time limit over it; 0 without a
  // known solution.
  static double solutionTime(const MapFacts &facts);
  static double timeRatio(const MapFacts &facts);

  // The figures table: a header line and one line per map; with solutions,
  // each map's solution time and ratio too.
  static std::string tableHeader(bool solutions);
  static std::string tableRow(const MapFacts &facts, bool solutions);
  // The world table: a header line and one line per world that has maps,
  // in the worlds' order.
  static std::string worldTable(const std::vector<const MapFacts *> &maps);
};

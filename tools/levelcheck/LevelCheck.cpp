/*
 * Loads level maps into plain facts, tests those facts against the rules a playable map must keep,
 * and formats them as text tables. measure copies what it needs out of the shared level and
 * monster objects, so the later steps work on MapFacts alone and several maps can be held side by
 * side. It resets the facts and does not set solutionFrames, so a solution's length has to be
 * filled in after it and before the checks or tables that use it. check judges one map and
 * checkPosition the maps that share a position; both return problem texts, and an empty list means
 * none was found.
 */
#include "LevelCheck.h"

#include "CLevel.h"
#include "CMonster.h"
#include "Globals.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>

namespace {

constexpr long kHeroStart = 159, kExitDoor = 8, kSecretDoor = 3, kEnigmoDoor = 162, kKey = 161;
// The plate's id, 28, also lies in isWall's first range, so a plate counts as wall in the edge
// check and in the flood. The explosable wall's id, 2, does not.
constexpr long kExplosableWall = 2, kBombPickup = 5, kPlate = 28, kCompass = 4, kPill = 6, kExtraLife = 7;

bool inRange(long id, long first, long last) { return id >= first && id <= last; }

// The same sets the level's catalogue uses.
bool isWall(long id) {
  return inRange(id, 16, 28) || id == 103 || id == 119 || inRange(id, 123, 125) || id == 135 || id == 151;
}
bool isRock(long id) { return inRange(id, 32, 47); }
bool isLava(long id) { return inRange(id, 80, 95); }
bool isDiamond(long id) { return inRange(id, 48, 65); }
bool isDoor(long id) { return id == kExitDoor || id == kSecretDoor || id == kEnigmoDoor; }

// Written in lower case: sheet names go through lowered before they are compared with these. The
// order is also the order of the lines in worldTable.
const char *kWorlds[] = {"jungle.bmp", "metal.bmp", "maya.bmp", "circus.bmp", "space.bmp", "ice.bmp"};

std::string lowered(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (char &c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "jungle.bmp" gives "jungle". Without a dot, find returns npos and the whole name is kept.
std::string worldOf(const MapFacts &f) { return f.sheet.substr(0, f.sheet.find('.')); }

// Takes a copy because it sorts. The list must not be empty: with n = 0 the even case would index
// before the start. An even count gives the mean of the middle two, so 1, 2, 4, 9 gives 3.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What a world's line lists as its mechanics, and how much of each a map holds.
const char *kMechanics[] = {"rocks", "lava", "explosable walls", "bombs", "plates", "sly", "walker", "bird",
                            "bat", "darker", "rat", "secret door", "enigmo door", "key", "pill", "compass",
                            "extra life"};
// The order must match kMechanics entry for entry, since worldTable pairs the two by index. A new
// mechanic needs a place in both.
std::vector<long> mechanicCounts(const MapFacts &f) {
  const MapFigures g = LevelCheck::figures(f);
  return {g.rocks,         g.lava,          g.explosableWalls, g.bombs,         g.plates,        f.monsters[1],
          f.monsters[2],   f.monsters[3],   f.monsters[4],     f.monsters[5],   f.monsters[6],   g.secretDoors,
          g.enigmoDoors,   g.keys,          g.pills,           g.compasses,     g.extraLives};
}

// A secret map at position 12 becomes "12s", an enigmo map "12e" and a normal map plain "12".
std::string mapTag(const MapFacts &f) {
  return std::to_string(f.position) + (f.type == 'S' ? "s" : f.type == 'E' ? "e" : "");
}

std::string typeName(char type) {
  return type == 'S' ? "secret" : type == 'E' ? "enigmo" : "normal";
}

std::string cellName(long x, long y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

long countIds(const MapFacts &f, bool (*match)(long)) {
  return static_cast<long>(std::count_if(f.ids.begin(), f.ids.end(), match));
}
long countId(const MapFacts &f, long id) { return static_cast<long>(std::count(f.ids.begin(), f.ids.end(), id)); }

// Cells a hero could ever stand on from its start, ignoring time, gravity and
// monsters: everything but walls and lava, and explosable walls once a bomb
// pick-up lies in reach. Doors are reached but never passed: the hero can
// walk over a closed door, but no player looks for the way on behind one.
class Reach {
public:
  // Without a hero start nothing is marked and every count is 0. With several, only the first is
  // used, which is why check builds a Reach only for maps with exactly one.
  explicit Reach(const MapFacts &f) : f_(f), seen_(f.ids.size(), false) {
    const auto start = std::find(f.ids.begin(), f.ids.end(), kHeroStart);
    if (start == f.ids.end()) return;
    flood(static_cast<long>(start - f.ids.begin()), false);
    // One reachable pick-up opens every explosable wall the flood meets; bombs are not counted
    // against walls. In a row of start, bomb, explosable wall, diamond, the first pass marks the
    // first two cells and the second pass the other two.
    if (countReached([](long id) { return id == kBombPickup; }) > 0) {
      std::vector<long> reached;
      for (size_t i = 0; i < seen_.size(); ++i)
        if (seen_[i]) reached.push_back(static_cast<long>(i));
      // Restarts from the cells already marked, because a wall refused in the first pass borders
      // one of them and marked neighbours are not queued again.
      for (long i : reached) flood(i, true);
    }
  }

  // The index is y * width + x, with no bounds check; the caller must keep it inside the map.
  bool reached(long index) const { return seen_[static_cast<size_t>(index)]; }

  template <typename Match>
  long countReached(Match match) const {
    long n = 0;
    for (size_t i = 0; i < seen_.size(); ++i)
      if (seen_[i] && match(f_.ids[i])) ++n;
    return n;
  }

private:
  bool enterable(long id, bool withBombs) const {
    // Has to come before the general test: isWall does not know this id, so the wall would
    // otherwise be open even without bombs.
    if (id == kExplosableWall) return withBombs;
    return !isWall(id) && !isLava(id);
  }

  // Breadth-first over the four direct neighbours; diagonals do not connect. Cells are marked when
  // they are queued, not when they are taken out, so none enters the queue twice.
  void flood(long from, bool withBombs) {
    std::deque<long> queue{from};
    seen_[static_cast<size_t>(from)] = true;
    while (!queue.empty()) {
      const long i = queue.front();
      queue.pop_front();
      const long x = i % f_.width, y = i / f_.width;
      const long next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto &n : next) {
        // Tested on x and y before the index is built: in a map 20 wide, x = -1 in row 3 would
        // give index 59, the last cell of row 2.
        if (n[0] < 0 || n[1] < 0 || n[0] >= f_.width || n[1] >= f_.height) continue;
        const long j = n[1] * f_.width + n[0];
        if (seen_[static_cast<size_t>(j)] || !enterable(f_.ids[static_cast<size_t>(j)], withBombs)) continue;
        seen_[static_cast<size_t>(j)] = true;
        if (!isDoor(f_.ids[static_cast<size_t>(j)])) queue.push_back(j);
      }
    }
  }

  // Only a reference, so the facts must outlive this object.
  const MapFacts &f_;
  std::vector<bool> seen_;
};

// Gives one problem for the whole edge, with the number of open cells and the first in reading
// order. An explosable wall on the edge counts as open, because isWall leaves it out.
void checkBorder(const MapFacts &f, std::vector<std::string> &problems) {
  long open = 0;
  std::string first;
  for (long y = 0; y < f.height; ++y)
    for (long x = 0; x < f.width; ++x) {
      if (x != 0 && y != 0 && x != f.width - 1 && y != f.height - 1) continue;
      if (isWall(f.ids[static_cast<size_t>(y * f.width + x)])) continue;
      if (open++ == 0) first = cellName(x, y);
    }
  if (open > 0)
    problems.push_back("the edge is not all wall: " + std::to_string(open) + " cell(s), the first at " + first);
}

// A plate is itself a wall to the flood, so reach is judged by the cell above it, where the
// covering rock has to be.
void checkPlates(const MapFacts &f, const Reach &reach, std::vector<std::string> &problems) {
  const long plates = countId(f, kPlate);
  if (plates == 0) {
    problems.push_back("an enigmo level needs plates to cover");
    return;
  }
  for (long y = 0; y < f.height; ++y)
    for (long x = 0; x < f.width; ++x) {
      if (f.ids[static_cast<size_t>(y * f.width + x)] != kPlate) continue;
      // Row 0 has no cell above, and the index computed below would be negative.
      if (y == 0) {
        problems.push_back("the plate at " + cellName(x, y) + " is in the top row, where no rock can cover it");
        continue;
      }
      // In a map 20 wide, the plate at (5, 3) has index 65 and the cell above it index 45. A plate
      // directly under another plate fails here too, since the upper one is a wall.
      const long above = (y - 1) * f.width + x;
      if (isWall(f.ids[static_cast<size_t>(above)]) || isLava(f.ids[static_cast<size_t>(above)]))
        problems.push_back("the plate at " + cellName(x, y) + " has no room above it for a rock");
      else if (!reach.reached(above))
        problems.push_back("the plate at " + cellName(x, y) + " cannot be reached");
    }
  // Rocks can be entered by the flood, so those it reached can be counted. This is a lower limit
  // only: it does not show that each rock can be brought to a plate.
  const long rocks = reach.countReached(isRock);
  if (rocks < plates)
    problems.push_back(std::to_string(plates) + " plates but only " + std::to_string(rocks) +
                       " rocks within reach to cover them");
}

}  // namespace

// Returns false if the level or monster object is missing or the map does not load; the facts then
// hold just the position and type. Each call loads into the same shared level object and so
// replaces the map loaded before.
bool LevelCheck::measure(long position, char type, MapFacts &facts) {
  facts = MapFacts{};
  facts.position = position;
  facts.type = type;
  if (!levelPtr || !monsters || !levelPtr->LoadLevel(position, type, false)) return false;
  levelPtr->PrecalculateLevel();
  const sLayer &layer = levelPtr->layerStorage;
  facts.width = layer.blocXCount;
  facts.height = layer.blocYCount;
  // Stored row after row, so that the checks find cell (x, y) at y * width + x.
  for (long i = 0; i < facts.width * facts.height; ++i) facts.ids.push_back(layer.blocs[i].id);
  facts.description = layer.description;
  facts.sheet = layer.sourcePictureName;
  facts.diamonds = levelPtr->_diamondCount;
  for (const sMonster &m : monsters->monsters)
    if (m.alive && m.type >= 1 && m.type <= 6) ++facts.monsters[m.type];
  return true;
}

// Integer division rounds down: 50 diamonds in a normal map give 3900 / 100 = 39. In a secret map
// 10 diamonds give 50 / 100 = 0, which the final max raises to 1. An enigmo map's goal is 1
// whatever it holds.
long LevelCheck::diamondGoal(char type, long diamonds) {
  long goal = 1;
  if (type == 'S') goal = diamonds * 5 / 100;
  else if (type != 'E') goal = diamonds * 78 / 100;
  return std::max(goal, 1L);
}

// The description starts with the limit: "120 The cave" gives 120. Text without a leading number
// gives 0.
long LevelCheck::timeLimit(const MapFacts &facts) { return std::strtol(facts.description.c_str(), nullptr, 10); }

// The rest of the description after the number and its spaces: "120 The cave" gives "The cave".
// With no number, strtol leaves end at the start and the text is kept, less any leading spaces.
std::string LevelCheck::title(const MapFacts &facts) {
  const char *text = facts.description.c_str();
  char *end = nullptr;
  std::strtol(text, &end, 10);
  while (*end == ' ') ++end;
  return end;
}

MapFigures LevelCheck::figures(const MapFacts &f) {
  MapFigures g;
  g.rocks = countIds(f, isRock);
  g.lava = countIds(f, isLava);
  g.explosableWalls = countId(f, kExplosableWall);
  g.bombs = countId(f, kBombPickup);
  g.plates = countId(f, kPlate);
  g.keys = countId(f, kKey);
  g.secretDoors = countId(f, kSecretDoor);
  g.enigmoDoors = countId(f, kEnigmoDoor);
  g.exitDoors = countId(f, kExitDoor);
  g.heroStarts = countId(f, kHeroStart);
  g.pills = countId(f, kPill);
  g.compasses = countId(f, kCompass);
  g.extraLives = countId(f, kExtraLife);
  for (int kind = 1; kind <= 6; ++kind) g.monsterTotal += f.monsters[kind];
  return g;
}

// Collects problems rather than stopping at the first, and returns early only where later steps
// would rest on something already found wrong. The messages spell out the limits as numbers, so
// they have to change together with the constants.
std::vector<std::string> LevelCheck::check(const MapFacts &f) {
  std::vector<std::string> problems;
  if (f.width < kMinWidth || f.height < kMinHeight || f.width > kMaxSide || f.height > kMaxSide)
    problems.push_back("size " + std::to_string(f.width) + " x " + std::to_string(f.height) +
                       " is outside 14 x 9 to 50 x 50 cells");
  const std::string sheet = lowered(f.sheet);
  if (std::find(std::begin(kWorlds), std::end(kWorlds), sheet) == std::end(kWorlds))
    problems.push_back("the sheet \"" + f.sheet + "\" is no world's");
  const long time = timeLimit(f);
  if (time < kMinTime || time > kMaxTime)
    problems.push_back("the time limit " + std::to_string(time) + " is outside 50 to 1000 (the game would use 400)");
  // A map without a solution has a ratio of 0 and would fail this test, so it is skipped.
  if (f.solutionFrames > 0 && timeRatio(f) < kMinRatio) {
    char text[160];
    std::snprintf(text, sizeof text, "the time limit %ld is only %.2f times the solution's %.1f units (at least %.2f)",
                  time, timeRatio(f), solutionTime(f), kMinRatio);
    problems.push_back(text);
  }

  const MapFigures g = figures(f);
  if (g.heroStarts != 1) problems.push_back(std::to_string(g.heroStarts) + " hero starts instead of one");
  if (g.exitDoors != 1) problems.push_back(std::to_string(g.exitDoors) + " exit doors instead of one");
  if (g.monsterTotal > kMaxMonsters)
    problems.push_back(std::to_string(g.monsterTotal) + " monsters, more than 92 (the hard-mode flyers need room)");
  // Everything below indexes cells by width and height, which would run past the list if the sizes
  // disagreed.
  if (static_cast<long>(f.ids.size()) != f.width * f.height) return problems;
  checkBorder(f, problems);

  const long goal = diamondGoal(f.type, f.diamonds);
  if (f.type == 'E' && f.diamonds > 0)
    problems.push_back("an enigmo level with diamonds: eating one opens the exit without the puzzle");
  if (f.type != 'E' && f.diamonds < goal)
    problems.push_back(std::to_string(f.diamonds) + " diamonds, fewer than the goal of " + std::to_string(goal));
  if (g.enigmoDoors > 0 && g.keys == 0) problems.push_back("an enigmo door but no key");
  // Reach is only meaningful from a single start, and a wrong number of starts is already in the
  // list.
  if (g.heroStarts != 1) return problems;

  // For each kind of door and for the key, one in reach is enough. A kind that is absent is not
  // reported as out of reach.
  const Reach reach(f);
  if (g.exitDoors > 0 && reach.countReached([](long id) { return id == kExitDoor; }) == 0)
    problems.push_back("the exit door cannot be reached");
  if (g.secretDoors > 0 && reach.countReached([](long id) { return id == kSecretDoor; }) == 0)
    problems.push_back("the secret door cannot be reached");
  if (g.enigmoDoors > 0 && reach.countReached([](long id) { return id == kEnigmoDoor; }) == 0)
    problems.push_back("the enigmo door cannot be reached");
  if (g.enigmoDoors > 0 && g.keys > 0 && reach.countReached([](long id) { return id == kKey; }) == 0)
    problems.push_back("the key cannot be reached");
  if (f.type != 'E') {
    const long reachable = reach.countReached(isDiamond);
    // Speaks up only when the map holds enough diamonds but too few are in reach; too few
    // altogether was reported above. With 50 diamonds the goal is 39, so 38 in reach is a problem.
    if (reachable < goal && f.diamonds >= goal)
      problems.push_back("only " + std::to_string(reachable) + " diamonds can be reached, the goal is " +
                         std::to_string(goal));
  } else {
    checkPlates(f, reach, problems);
  }
  return problems;
}

// Looks at the maps of one position together: each bonus map needs a door that leads to it, and
// each such door needs its map. A door counts on whichever of these maps it stands.
std::vector<std::string> LevelCheck::checkPosition(const std::vector<const MapFacts *> &maps) {
  std::vector<std::string> problems;
  auto find = [&](char type) -> const MapFacts * {
    for (const MapFacts *m : maps)
      if (m->type == type) return m;
    return nullptr;
  };
  auto anyHolds = [&](long id) {
    for (const MapFacts *m : maps)
      if (std::find(m->ids.begin(), m->ids.end(), id) != m->ids.end()) return true;
    return false;
  };
  if ((find('S') || find('E')) && !find('L')) problems.push_back("bonus maps but no normal map");
  const struct {
    char type;
    long door;
    const char *name;
  } bonus[] = {{'S', kSecretDoor, "secret"}, {'E', kEnigmoDoor, "enigmo"}};
  for (const auto &b : bonus) {
    if (anyHolds(b.door) && !find(b.type))
      problems.push_back(std::string("a ") + b.name + " door leads nowhere: the position has no " + b.name + " map");
    if (find(b.type) && !anyHolds(b.door))
      problems.push_back(std::string("the ") + b.name + " map cannot be entered: no " + b.name + " door leads to it");
  }
  return problems;
}

double LevelCheck::solutionTime(const MapFacts &facts) {
  return static_cast<double>(facts.solutionFrames) / kFramesPerUnit;
}

// A limit of 300 for a solution of 100 units gives 3. The result 0 means that no solution is
// known, and also avoids dividing by zero.
double LevelCheck::timeRatio(const MapFacts &facts) {
  return facts.solutionFrames > 0 ? static_cast<double>(timeLimit(facts)) / solutionTime(facts) : 0;
}

std::string LevelCheck::tableHeader(bool solutions) {
  char line[256];
  std::snprintf(line, sizeof line, "%-4s %-6s %-6s %-7s %4s%s %4s %4s %4s %4s %3s %3s %3s  %s  %s", "pos", "type",
                "world", "size", "time", solutions ? "   sol ratio" : "", "diam", "goal", "rock", "lava", "xw", "bmb",
                "plt", "sly wlk brd bat drk rat", "title");
  return line;
}

std::string LevelCheck::tableRow(const MapFacts &f, bool solutions) {
  const MapFigures g = figures(f);
  const std::string size = std::to_string(f.width) + "x" + std::to_string(f.height);
  char solution[32] = "";
  if (solutions && f.solutionFrames > 0) std::snprintf(solution, sizeof solution, " %6.1f %5.2f", solutionTime(f), timeRatio(f));
  else if (solutions) std::snprintf(solution, sizeof solution, " %6s %5s", "-", "-");
  char line[512];
  std::snprintf(line, sizeof line,
                "%-4ld %-6s %-6s %-7s %4ld%s %4ld %4ld %4ld %4ld %3ld %3ld %3ld  %3ld %3ld %3ld %3ld %3ld %3ld  %s",
                f.position, typeName(f.type).c_str(), worldOf(f).c_str(), size.c_str(), timeLimit(f), solution,
                f.diamonds, diamondGoal(f.type, f.diamonds), g.rocks, g.lava, g.explosableWalls, g.bombs, g.plates,
                f.monsters[1], f.monsters[2], f.monsters[3], f.monsters[4], f.monsters[5], f.monsters[6],
                title(f).c_str());
  return line;
}

// One line per world that has maps. Maps whose sheet is not in kWorlds appear in no line.
std::string LevelCheck::worldTable(const std::vector<const MapFacts *> &maps) {
  char line[512];
  std::snprintf(line, sizeof line, "%-6s %4s %4s %4s %4s  %6s %5s %5s %-5s  %s\n", "world", "maps", "norm", "secr",
                "enig", "sol", "ratio", "low", "at", "mechanics");
  std::string table = line;
  for (const char *sheet : kWorlds) {
    std::vector<const MapFacts *> world;
    for (const MapFacts *m : maps)
      if (lowered(m->sheet) == sheet) world.push_back(m);
    if (world.empty()) continue;
    long byType[3] = {};
    std::vector<double> times, ratios;
    const MapFacts *lowest = nullptr;
    bool used[std::size(kMechanics)] = {};
    for (const MapFacts *m : world) {
      ++byType[m->type == 'S' ? 1 : m->type == 'E' ? 2 : 0];
      if (m->solutionFrames > 0) {
        times.push_back(solutionTime(*m));
        ratios.push_back(timeRatio(*m));
        // The strict comparison keeps the earlier map when two ratios are equal.
        if (!lowest || timeRatio(*m) < timeRatio(*lowest)) lowest = m;
      }
      const std::vector<long> counts = mechanicCounts(*m);
      // A mechanic is listed once any map of the world holds at least one of it.
      for (size_t i = 0; i < counts.size(); ++i) used[i] = used[i] || counts[i] > 0;
    }
    std::string names;
    for (size_t i = 0; i < std::size(kMechanics); ++i)
      if (used[i]) names += (names.empty() ? "" : ", ") + std::string(kMechanics[i]);
    char clock[64];
    // lowest is set exactly when times and ratios have entries, so median never gets an empty list
    // here.
    if (lowest)
      std::snprintf(clock, sizeof clock, "%6.1f %5.2f %5.2f %-5s", median(times), median(ratios), timeRatio(*lowest),
                    mapTag(*lowest).c_str());
    else
      std::snprintf(clock, sizeof clock, "%6s %5s %5s %-5s", "-", "-", "-", "");
    std::snprintf(line, sizeof line, "%-6s %4zu %4ld %4ld %4ld  %s  %s\n", worldOf(*world.front()).c_str(),
                  world.size(), byType[0], byType[1], byType[2], clock, names.c_str());
    table += line;
  }
  return table;
}

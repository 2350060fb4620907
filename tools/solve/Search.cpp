#include "Search.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Driver.h"
#include "Globals.h"
#include "KKeyScript.h"
#include "LevelRun.h"
#include "Solution.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr long kStepCost = 24;             // frames of a walking step
constexpr long kLostPenalty = 400;         // cells: a diamond or the exit out of reach
constexpr long kWaitFrames = 12;
constexpr size_t kMemoryBudget = 1500u << 20;  // bytes of saved states

// Everything of a game state the snapshots put back.
struct Snapshot {
  std::vector<sSuperBloc> grid;
  long diamondLeft = 0, timeLeft = 0;
  bool gotSolved = false, sentAway = false;
  float panelPosX = 0, panelSpeedX = 0;
  std::vector<unsigned char> hero;
  sMonster monsterRecords[CMonster::kMaxMonsters];
  long vorblX = 0, vorblY = 0;
  sFifty fifties[CMiscObjects::kFifties];
  sExplo explo[CMiscObjects::kExplosions];
  long frames = 0;
  LevelEnd end = LevelEnd::playing;

  void take(const LevelRun &run) {
    CLevel &l = *levelPtr;
    grid.assign(l.superBlocsPtr, l.superBlocsPtr + l._blocTotal);
    diamondLeft = l._diamondLeftToWin;
    timeLeft = l._timeLeft;
    gotSolved = l._gotSolved;
    sentAway = l._sentAway;
    panelPosX = l._panelPosX;
    panelSpeedX = l._panelSpeedX;
    // The hero is plain data and pointers to pictures loaded once; a search
    // never keeps a state in which a death could have changed them.
    hero.resize(sizeof(CVorbley));
    std::memcpy(hero.data(), static_cast<const void *>(bestiole), sizeof(CVorbley));
    std::memcpy(monsterRecords, monsters->monsters, sizeof monsterRecords);
    vorblX = monsters->vorblX;
    vorblY = monsters->vorblY;
    std::memcpy(fifties, cmiscObjects->fifties, sizeof fifties);
    std::memcpy(explo, cmiscObjects->explo, sizeof explo);
    frames = run.frames();
    end = run.end();
  }

  void put(LevelRun &run) const {
    CLevel &l = *levelPtr;
    std::copy(grid.begin(), grid.end(), l.superBlocsPtr);
    l._diamondLeftToWin = diamondLeft;
    l._timeLeft = timeLeft;
    l._gotSolved = gotSolved;
    l._sentAway = sentAway;
    l._panelPosX = panelPosX;
    l._panelSpeedX = panelSpeedX;
    std::memcpy(static_cast<void *>(bestiole), hero.data(), sizeof(CVorbley));
    std::memcpy(monsters->monsters, monsterRecords, sizeof monsterRecords);
    monsters->vorblX = vorblX;
    monsters->vorblY = vorblY;
    std::memcpy(cmiscObjects->fifties, fifties, sizeof fifties);
    std::memcpy(cmiscObjects->explo, explo, sizeof explo);
    run.restoreCounters(frames, end);
  }
};

enum MoveCode : int { stepL, stepR, stepU, stepD, wait, bombL, bombR, bombU, bombD, digL, digR, digU, digD, kMoves };

const long kDx[4] = {-1, 1, 0, 0};
const long kDy[4] = {0, 0, -1, 1};

void hashIn(uint64_t &h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
}

// What tells states apart: the blocks that move or matter (rocks, diamonds,
// lava, bombs, reservations, items, doors, cracked walls) with their motion,
// the hero, its counters and the monsters. Which earth has been dug is left
// out: it multiplies the states without changing much of what can happen,
// and a search that drops a state for it loses little.
uint64_t stateHash() {
  const CLevel &l = *levelPtr;
  uint64_t h = 1469598103934665603ull;
  for (long i = 0; i < l._blocTotal; ++i) {
    const sSuperBloc &c = l.superBlocsPtr[i];
    const bool item = c.edible && c.eatWhat != kItemEarth;
    if (c.type == kTypeNone && !c.explosable && !item) continue;
    hashIn(h, static_cast<uint64_t>(i) << 16 | static_cast<uint64_t>(c.type) << 4 | static_cast<uint64_t>(c.eatWhat));
    hashIn(h, static_cast<uint64_t>(static_cast<int64_t>(c.depx)) << 16 ^ static_cast<uint64_t>(static_cast<int64_t>(c.depy)));
    if (c.type == kTypeBomb) hashIn(h, static_cast<uint64_t>(c.anim));
  }
  hashIn(h, static_cast<uint64_t>(bestiole->posX) << 32 | static_cast<uint64_t>(bestiole->posY));
  hashIn(h, static_cast<uint64_t>(bestiole->_bombCount) << 8 | static_cast<uint64_t>(bestiole->_keyCount));
  hashIn(h, static_cast<uint64_t>(l._diamondLeftToWin + 1000));
  for (const sMonster &m : monsters->monsters) {
    if (!m.alive) continue;
    hashIn(h, static_cast<uint64_t>(static_cast<int64_t>(m.posX)) << 32 ^ static_cast<uint64_t>(static_cast<int64_t>(m.posY)));
    hashIn(h, static_cast<uint64_t>(static_cast<int64_t>(m.speedx * 4)) << 8 ^ static_cast<uint64_t>(static_cast<int64_t>(m.speedy * 4)));
  }
  for (const sExplo &e : cmiscObjects->explo)
    if (e.alive) hashIn(h, static_cast<uint64_t>(e.anim));
  return h;
}

// A cracked wall that a lit bomb's blast will open.
bool opensSoon(long x, long y) {
  const CLevel &l = *levelPtr;
  for (long dy = -1; dy <= 1; ++dy)
    for (long dx = -1; dx <= 1; ++dx) {
      const long bx = x + dx, by = y + dy;
      if (bx >= 0 && by >= 0 && bx < l._blocXCount && by < l._blocYCount &&
          l.superBlocsPtr[by * l._blocXCount + bx].type == kTypeBomb)
        return true;
    }
  return false;
}

bool walkable(const sSuperBloc &c) {
  if (c.type == kTypeRock || c.type == kTypeLava || c.type == kTypeReserved || c.type == kTypeBomb) return false;
  return c.passable || c.edible;
}

// Cells from (x, y) to every cell over what the hero can walk or dig; an
// explosable wall costs wallCost cells (none: it cannot be crossed).
std::vector<long> distancesFrom(long x, long y, long wallCost) {
  const CLevel &l = *levelPtr;
  const long w = l._blocXCount, n = l._blocTotal;
  std::vector<long> d(static_cast<size_t>(n), -1);
  // Dijkstra on small integer costs: one bucket per distance.
  std::vector<std::vector<long>> buckets(1, std::vector<long>{y * w + x});
  d[static_cast<size_t>(y * w + x)] = 0;
  for (size_t dist = 0; dist < buckets.size(); ++dist) {
    for (size_t k = 0; k < buckets[dist].size(); ++k) {
      const long i = buckets[dist][k];
      if (d[static_cast<size_t>(i)] != static_cast<long>(dist)) continue;
      const long cx = i % w, cy = i / w;
      const long next[4][2] = {{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
      for (const auto &p : next) {
        if (p[0] < 0 || p[1] < 0 || p[0] >= w || p[1] >= l._blocYCount) continue;
        const long j = p[1] * w + p[0];
        const sSuperBloc &c = l.superBlocsPtr[j];
        long cost = 1;
        if (c.explosable) {
          if (opensSoon(p[0], p[1])) cost = 2;
          else if (wallCost <= 0) continue;
          else cost = wallCost;
        } else if (!walkable(c)) {
          continue;
        }
        const long nd = static_cast<long>(dist) + cost;
        if (d[static_cast<size_t>(j)] >= 0 && d[static_cast<size_t>(j)] <= nd) continue;
        d[static_cast<size_t>(j)] = nd;
        if (buckets.size() <= static_cast<size_t>(nd)) buckets.resize(static_cast<size_t>(nd) + 1);
        buckets[static_cast<size_t>(nd)].push_back(j);
      }
    }
  }
  return d;
}

// Cells of a greedy tour from cell `at` over the nearest of the targets,
// `need` of them, then to the exit; kLostPenalty for each one out of reach.
long tourCells(long at, long need, const std::vector<long> &targets, long exitCell, long wallCost) {
  const CLevel &l = *levelPtr;
  long cells = 0;
  std::vector<bool> taken(targets.size(), false);
  for (; need > 0; --need) {
    const std::vector<long> d = distancesFrom(at % l._blocXCount, at / l._blocXCount, wallCost);
    long best = -1;
    for (size_t k = 0; k < targets.size(); ++k) {
      const long dk = d[static_cast<size_t>(targets[k])];
      if (!taken[k] && dk >= 0 && (best < 0 || dk < d[static_cast<size_t>(targets[static_cast<size_t>(best)])]))
        best = static_cast<long>(k);
    }
    if (best < 0) return cells + kLostPenalty * (need + 1);
    taken[static_cast<size_t>(best)] = true;
    cells += d[static_cast<size_t>(targets[static_cast<size_t>(best)])];
    at = targets[static_cast<size_t>(best)];
  }
  if (exitCell >= 0) {
    const long toExit = distancesFrom(at % l._blocXCount, at / l._blocXCount, wallCost)[static_cast<size_t>(exitCell)];
    cells += toExit >= 0 ? toExit : kLostPenalty;
  }
  return cells;
}

// Frames still needed, estimated: a greedy tour of the diamonds the goal
// needs, then the way to the exit door. Explosable walls count as a detour
// once the hero carries a bomb; without one, the way leads by a bomb first.
long estimate(long &diamondsOnGrid) {
  constexpr long kBlastDetour = 6;
  const CLevel &l = *levelPtr;
  std::vector<long> diamonds, bombs;
  long exitCell = -1;
  for (long i = 0; i < l._blocTotal; ++i) {
    const sSuperBloc &c = l.superBlocsPtr[i];
    if (c.type == kTypeDiamond) diamonds.push_back(i);
    if (c.type == kTypeExitDoor) exitCell = i;
    if (c.eatWhat == kItemBomb) bombs.push_back(i);
  }
  diamondsOnGrid = static_cast<long>(diamonds.size());
  const long need = std::max(0L, l._diamondLeftToWin);
  const long at = bestiole->posY / 48 * l._blocXCount + bestiole->posX / 48;
  long cells = tourCells(at, need, diamonds, exitCell, bestiole->_bombCount > 0 ? kBlastDetour : 0);
  if (cells >= kLostPenalty && bestiole->_bombCount <= 0 && !bombs.empty()) {
    const std::vector<long> d = distancesFrom(at % l._blocXCount, at / l._blocXCount, 0);
    long nearest = -1;
    for (long b : bombs)
      if (d[static_cast<size_t>(b)] >= 0 && (nearest < 0 || d[static_cast<size_t>(b)] < d[static_cast<size_t>(nearest)]))
        nearest = b;
    if (nearest >= 0)
      cells = std::min(cells, d[static_cast<size_t>(nearest)] + tourCells(nearest, need, diamonds, exitCell, kBlastDetour));
  }
  return cells * kStepCost;
}

class Searcher {
public:
  Searcher(LevelRun &run, long seconds) : run_(run), driver_(run), seconds_(seconds) {}

  bool solve(std::vector<int> &plan) {
    const auto started = std::chrono::steady_clock::now();
    // The hero's first step is possible once the level has begun: settle
    // the start for a frame so that the goal is set.
    driver_.hold(KKeySet{}, 1);
    driver_.begin();
    livesAtStart_ = bestiole->getLifeCount();
    Snapshot root;
    root.take(run_);
    const size_t perState = sizeof(Snapshot) + root.grid.size() * sizeof(sSuperBloc) + sizeof(CVorbley);
    maxOpen_ = std::max<size_t>(1000, kMemoryBudget / perState);
    addNode(-1, -1, root);
    while (!open_.empty()) {
      if (std::chrono::steady_clock::now() - started > std::chrono::seconds(seconds_)) break;
      const auto best = *open_.begin();
      open_.erase(open_.begin());
      const long id = best.second;
      Snapshot state = std::move(*saved_[static_cast<size_t>(id)]);
      saved_[static_cast<size_t>(id)].reset();
      for (int m = 0; m < kMoves; ++m) {
        state.put(run_);
        if (!sensible(m)) continue;
        ++expanded_;
        const bool done = apply(m);
        if (done) {
          nodes_.push_back({id, m});
          plan = planTo(static_cast<long>(nodes_.size()) - 1);
          std::fprintf(stderr, "search: solved after %ld moves tried, %zu states\n", expanded_, nodes_.size());
          return true;
        }
        if (!alive()) continue;
        Snapshot next;
        next.take(run_);
        addNode(id, m, next);
      }
    }
    std::fprintf(stderr, "search: no solution after %ld moves tried, %zu states\n", expanded_, nodes_.size());
    return false;
  }

private:
  struct Node {
    long parent;
    int move;
  };

  bool sensible(int m) const {
    const CLevel &l = *levelPtr;
    const long hx = bestiole->posX / 48, hy = bestiole->posY / 48;
    if (m == wait) return true;
    const int dir = m >= digL ? m - digL : m >= bombL ? m - bombL : m;
    const long tx = hx + kDx[dir], ty = hy + kDy[dir];
    if (tx < 0 || ty < 0 || tx >= l._blocXCount || ty >= l._blocYCount) return false;
    const sSuperBloc &t = l.superBlocsPtr[ty * l._blocXCount + tx];
    // A dig is worth it to push a rock or take a diamond without moving, or
    // to drop what rests on the earth it eats.
    if (m >= digL) {
      const sSuperBloc *above = ty > 0 ? &l.superBlocsPtr[(ty - 1) * l._blocXCount + tx] : nullptr;
      const bool holdsBlock = above && (above->type == kTypeRock || above->type == kTypeDiamond);
      return t.type == kTypeRock || t.type == kTypeDiamond || (t.edible && holdsBlock);
    }
    if (m >= bombL && bestiole->_bombCount <= 0) return false;
    if (t.type == kTypeRock) return kDy[dir] == 0;
    return t.passable || t.edible;
  }

  // Plays a move; true when it finished the level through the exit.
  bool apply(int m) {
    driver_.begin();
    if (m == wait) {
      driver_.hold(KKeySet{}, kWaitFrames);
    } else if (m >= digL) {
      driver_.hold(KKeyScript::keys({K_VK_SPACE, m == digL ? K_VK_LEFT : m == digR ? K_VK_RIGHT : m == digU ? K_VK_UP : K_VK_DOWN}), 1);
      driver_.hold(KKeySet{}, kWaitFrames - 1);
    } else {
      const int dir = m >= bombL ? m - bombL : m;
      if (m >= bombL && !driver_.dropBomb()) return false;
      if (run_.end() == LevelEnd::playing && !driver_.step(kDx[dir], kDy[dir])) return false;
    }
    // Standing on the open exit: the door takes the hero out by itself.
    if (run_.end() == LevelEnd::playing && LevelRun::heroOnCell() &&
        levelPtr->getBlocType(LevelRun::heroCellX(), LevelRun::heroCellY()) == kTypeExitDoor &&
        levelPtr->getDiamondLeftToOpenDoor() < 1)
      driver_.hold(KKeySet{}, Driver::kEndFrames);
    return run_.end() == LevelEnd::exitDoor && !bestiole->_isDead;
  }

  bool alive() const {
    return run_.end() == LevelEnd::playing && bestiole->getLifeCount() >= livesAtStart_ && !bestiole->_isDead &&
           !bestiole->_transition && levelPtr->getTimeLeft() > 0 && LevelRun::heroOnCell();
  }

  void addNode(long parent, int move, Snapshot &state) {
    const uint64_t h = stateHash();
    const auto seen = bestFrames_.find(h);
    if (seen != bestFrames_.end() && seen->second <= state.frames) return;
    bestFrames_[h] = state.frames;
    long diamondsOnGrid = 0;
    const long rest = estimate(diamondsOnGrid);
    const long need = levelPtr->_diamondLeftToWin;
    const long rocks = bestiole->_bombCount > 0 ? 1000 : 0;
    if (need > diamondsOnGrid + rocks) return;
    const long f = state.frames + 2 * rest;
    nodes_.push_back({parent, move});
    const long id = static_cast<long>(nodes_.size()) - 1;
    saved_.push_back(std::make_unique<Snapshot>(std::move(state)));
    open_.insert({f, id});
    if (open_.size() > maxOpen_) {
      auto worst = std::prev(open_.end());
      saved_[static_cast<size_t>(worst->second)].reset();
      open_.erase(worst);
    }
  }

  std::vector<int> planTo(long id) const {
    std::vector<int> plan;
    for (; id >= 0 && nodes_[static_cast<size_t>(id)].move >= 0; id = nodes_[static_cast<size_t>(id)].parent)
      plan.insert(plan.begin(), nodes_[static_cast<size_t>(id)].move);
    return plan;
  }

  LevelRun &run_;
  Driver driver_;
  long seconds_;
  long livesAtStart_ = 0;
  long expanded_ = 0;
  size_t maxOpen_ = 0;
  std::vector<Node> nodes_;
  std::vector<std::unique_ptr<Snapshot>> saved_;
  std::set<std::pair<long, long>> open_;
  std::unordered_map<uint64_t, long> bestFrames_;
};

// The plan as move-list text: steps of one direction merged.
std::string movesText(const std::vector<int> &plan) {
  static const char *dirs[4] = {"L", "R", "U", "D"};
  std::string text = "wait 1\n";
  long column = 0;
  auto put = [&](const std::string &token) {
    if (column + token.size() > 72) {
      text += "\n";
      column = 0;
    }
    if (column > 0) {
      text += " ";
      ++column;
    }
    text += token;
    column += static_cast<long>(token.size());
  };
  for (size_t i = 0; i < plan.size();) {
    const int m = plan[i];
    size_t n = 1;
    while (i + n < plan.size() && plan[i + n] == m && m < wait) ++n;
    if (m < wait) put(dirs[m] + (n > 1 ? std::to_string(n) : std::string()));
    else if (m == wait) put("wait " + std::to_string(kWaitFrames));
    else if (m >= digL) {
      put(std::string("dig ") + dirs[m - digL]);
      put("wait " + std::to_string(kWaitFrames - 1));
    } else {
      put("bomb");
      put(dirs[m - bombL]);
    }
    i += n;
  }
  return text + "\n";
}

}  // namespace

int Search::run(long position, char type, long seconds) {
  std::vector<int> plan;
  bool found = false;
  {
    LevelRun run;
    if (!run.start(position, type)) {
      std::fprintf(stderr, "search: the game finds no map there\n");
      return 1;
    }
    Searcher searcher(run, seconds);
    found = searcher.solve(plan);
  }
  if (!found) return 1;
  const char *typeName = type == 'S' ? "secret" : type == 'E' ? "enigmo" : "normal";
  const std::string text = "; found by solve search\nlevel: " + std::to_string(position) + " " + typeName +
                           "\nmoves:\n" + movesText(plan);
  // Played again from the start, in a fresh process, as the check will.
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    Solution s;
    std::string error;
    if (!Solution::parse("search", text, s, error)) _exit(2);
    LevelRun run;
    run.start(position, type);
    Driver driver(run);
    const DriveResult r = driver.drive(s.moves, "search");
    if (!r.ok || r.end != LevelEnd::exitDoor) {
      std::fprintf(stderr, "search: the plan does not hold from a fresh start: %s\n",
                   r.ok ? levelEndName(r.end) : r.error.c_str());
      _exit(1);
    }
    std::fprintf(stderr, "search: verified, exit at frame %ld, score %ld, time left %ld\n", r.frames, r.score,
                 r.timeLeft);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::printf("%s", text.c_str());
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

#include "Search.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Driver.h"
#include "Globals.h"
#include "KKeyScript.h"
#include "LevelRun.h"
#include "Snapshot.h"
#include "Solution.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
  bool darkerWaits = false;
  for (const sMonster &m : monsters->monsters) {
    darkerWaits = darkerWaits || (m.killed && m.type == kMonsterDarker);
    if (!m.alive) continue;
    hashIn(h, static_cast<uint64_t>(static_cast<int64_t>(m.posX)) << 32 ^ static_cast<uint64_t>(static_cast<int64_t>(m.posY)));
    hashIn(h, static_cast<uint64_t>(static_cast<int64_t>(m.speedx * 4)) << 8 ^ static_cast<uint64_t>(static_cast<int64_t>(m.speedy * 4)));
  }
  // A killed darker comes back when the shared counter passes its mark.
  if (darkerWaits) hashIn(h, static_cast<uint64_t>(CMonster::counters.darkerTimer));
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

enum class Applied { failed, played, exited };

// Plays a move as the driver plays its move-list form; failed when it
// cannot be done (a step that does not arrive, a bomb that does not drop).
Applied applyMove(Driver &driver, LevelRun &run, int m) {
  driver.begin();
  if (m == wait) {
    driver.hold(KKeySet{}, kWaitFrames);
  } else if (m >= digL) {
    driver.hold(KKeyScript::keys({K_VK_SPACE, m == digL ? K_VK_LEFT : m == digR ? K_VK_RIGHT : m == digU ? K_VK_UP : K_VK_DOWN}), 1);
    driver.hold(KKeySet{}, kWaitFrames - 1);
  } else {
    const int dir = m >= bombL ? m - bombL : m;
    if (m >= bombL && !driver.dropBomb()) return Applied::failed;
    if (run.end() == LevelEnd::playing && !driver.step(kDx[dir], kDy[dir])) return Applied::failed;
  }
  // Standing on the open exit: the door takes the hero out by itself.
  if (run.end() == LevelEnd::playing && LevelRun::heroOnCell() &&
      levelPtr->getBlocType(LevelRun::heroCellX(), LevelRun::heroCellY()) == kTypeExitDoor &&
      levelPtr->getDiamondLeftToOpenDoor() < 1)
    driver.hold(KKeySet{}, Driver::kEndFrames);
  return run.end() == LevelEnd::exitDoor && !bestiole->_isDead ? Applied::exited : Applied::played;
}

class Searcher {
public:
  Searcher(LevelRun &run, long seconds) : run_(run), driver_(run), seconds_(seconds) {}

  bool solve(std::vector<int> &plan) {
    const auto started = std::chrono::steady_clock::now();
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
        const Applied result = apply(m);
        if (result == Applied::failed) continue;
        if (result == Applied::exited) {
          nodes_.push_back({id, m});
          plan = planTo(static_cast<long>(nodes_.size()) - 1);
          std::fprintf(stderr, "search: solved after %ld moves tried, %zu states (%ld with a darker killed)\n",
                       expanded_, nodes_.size(), darkerStates_);
          return true;
        }
        if (!alive()) continue;
        Snapshot next;
        next.take(run_);
        addNode(id, m, next);
      }
    }
    std::fprintf(stderr, "search: no solution after %ld moves tried, %zu states (%ld with a darker killed)\n",
                 expanded_, nodes_.size(), darkerStates_);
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

  Applied apply(int m) { return applyMove(driver_, run_, m); }

  static bool darkerKilled() {
    for (const sMonster &m : monsters->monsters)
      if (m.type == kMonsterDarker && m.killed) return true;
    return false;
  }

  bool alive() const {
    return run_.end() == LevelEnd::playing && bestiole->getLifeCount() >= livesAtStart_ && !bestiole->_isDead &&
           !bestiole->_transition && levelPtr->getTimeLeft() > 0 && LevelRun::heroOnCell();
  }

  void addNode(long parent, int move, Snapshot &state) {
    const uint64_t h = stateHash();
    const auto seen = bestFrames_.find(h);
    if (seen != bestFrames_.end() && seen->second <= state.run.frames) return;
    bestFrames_[h] = state.run.frames;
    long diamondsOnGrid = 0;
    const long rest = estimate(diamondsOnGrid);
    const long need = levelPtr->_diamondLeftToWin;
    const long rocks = bestiole->_bombCount > 0 ? 1000 : 0;
    if (need > diamondsOnGrid + rocks) return;
    const long f = state.run.frames + 2 * rest;
    if (darkerKilled()) ++darkerStates_;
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
  long darkerStates_ = 0;  // states kept with a darker waiting to come back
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

// The moves of a plan played from a fresh start: the number played before
// one failed or the hero died, or plan.size() when all held and the last
// one left through the exit.
size_t playPlan(long position, char type, const std::vector<int> &plan, bool &exited) {
  LevelRun run;
  run.start(position, type);
  Driver driver(run);
  driver.hold(KKeySet{}, 1);  // the moves text starts with "wait 1"
  const long lives = bestiole->getLifeCount();
  exited = false;
  for (size_t k = 0; k < plan.size(); ++k) {
    const Applied result = applyMove(driver, run, plan[k]);
    if (result == Applied::failed) return k;
    if (result == Applied::exited) {
      exited = true;
      return k + 1;
    }
    if (run.end() != LevelEnd::playing || bestiole->_isDead || bestiole->getLifeCount() < lives ||
        !LevelRun::heroOnCell())
      return k;
  }
  return plan.size();
}

}  // namespace

// The search plays from the state one frame into a fresh game (the moves
// text starts with "wait 1"); the plan it finds is played once more from a
// fresh start before it is printed. The snapshots are exact, so that is a
// check: a plan that fails there names a fault of the snapshots.
int Search::run(long position, char type, long seconds) {
  std::vector<int> plan;
  {
    LevelRun run;
    if (!run.start(position, type)) {
      std::fprintf(stderr, "search: the map does not load\n");
      return 1;
    }
    Driver driver(run);
    driver.hold(KKeySet{}, 1);
    Searcher searcher(run, seconds);
    if (!searcher.solve(plan)) {
      std::fprintf(stderr, "search: no solution\n");
      return 1;
    }
  }
  bool exited = false;
  const size_t held = playPlan(position, type, plan, exited);
  if (!exited) {
    std::fprintf(stderr, "search: the plan fails from a fresh start at move %zu of %zu\n", held, plan.size());
    return 1;
  }
  const char *typeName = type == 'S' ? "secret" : type == 'E' ? "enigmo" : "normal";
  std::printf("; found by solve search\nlevel: %ld %s\nmoves:\n%s", position, typeName, movesText(plan).c_str());
  std::fprintf(stderr, "search: %zu moves, played again from a fresh start\n", plan.size());
  return 0;
}

/*
 * Turns moves into the keys of each frame, looking at the level and hero globals after every frame
 * to choose what comes next. All input goes through frame(), which records the keys before it
 * plays them, so the recorded runs match what the level received. drive() calls begin() first,
 * hands the moves one by one to play(), then idles until the level ends or its allowance is used
 * up. A helper that fails leaves its reason in error_, and drive() adds the move and the frame to
 * it.
 */
#include "Driver.h"

#include "BlockCatalogue.h"
#include "CLevel.h"
#include "CVorbley.h"
#include "Globals.h"
#include "CMonster.h"
#include "KKeyScript.h"

#include <cstdio>
#include <string>

#include <deque>
#include <vector>

namespace {

// The horizontal part wins, so a diagonal gives left or right, and (0, 0) gives down; callers must
// pass a real direction.
EKeyboardLayout arrow(long dx, long dy) {
  if (dx < 0) return K_VK_LEFT;
  if (dx > 0) return K_VK_RIGHT;
  return dy < 0 ? K_VK_UP : K_VK_DOWN;
}

// Cells a walk may plan through: what the hero can enter or eat, apart
// from what kills or is about to move.
bool openForWalking(long x, long y) {
  CLevel &l = *levelPtr;
  // The planner asks about neighbours beyond the edge. Without this test, x = -1 in row 1 would
  // read the last cell of row 0.
  if (x < 0 || y < 0 || x >= l._blocXCount || y >= l._blocYCount) return false;
  const sSuperBloc &c = l.superBlocsPtr[y * l._blocXCount + x];
  if (c.type == kTypeRock || c.type == kTypeLava || c.type == kTypeReserved || c.type == kTypeBomb) return false;
  if (c.type == kTypeDiamond && (c.speedy != 0 || c.speedx != 0)) return false;
  return c.passable || c.edible;
}

}  // namespace

// The grid as the legend of the level sources draws it, the hero as '@'
// and the monsters by their letters, with the counters.
void Driver::showGrid() const {
  const CLevel &l = *levelPtr;
  std::vector<std::string> rows(static_cast<size_t>(l._blocYCount), std::string(static_cast<size_t>(l._blocXCount), ' '));
  for (long y = 0; y < l._blocYCount; ++y)
    for (long x = 0; x < l._blocXCount; ++x) {
      const sSuperBloc &c = l.superBlocsPtr[y * l._blocXCount + x];
      // Stays for a block that no test below recognises. The switch comes last, so a block's type
      // overrides the letter chosen from its other properties.
      char ch = '%';
      if (c.id == 0) ch = ' ';
      else if (c.eatWhat == kItemEarth) ch = ':';
      else if (!c.passable && c.type == kTypeNone) ch = c.explosable ? 'x' : c.id == kBlockPlate ? '_' : '#';
      switch (c.type) {
      case kTypeRock: ch = 'O'; break;
      case kTypeDiamond: ch = '*'; break;
      case kTypeLava: ch = '~'; break;
      case kTypeBomb: ch = 'B'; break;
      case kTypeExitDoor: ch = 'D'; break;
      case kTypeSecretDoor: ch = 'S'; break;
      case kTypeEnigmoDoor: ch = 'E'; break;
      case kTypeKey: ch = 'k'; break;
      case kTypeReserved: ch = '.'; break;
      default: break;
      }
      rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = ch;
    }
  // Indexed by monster type, 1 to 6; the leading blank only fills index 0.
  static const char kMonsterLetters[] = " sgwvdr";
  for (const sMonster &m : monsters->monsters)
    if (m.alive && m.type >= 1 && m.type <= 6) {
      const long mx = static_cast<long>(m.posX) / 48, my = static_cast<long>(m.posY) / 48;
      if (mx >= 0 && my >= 0 && mx < l._blocXCount && my < l._blocYCount)
        rows[static_cast<size_t>(my)][static_cast<size_t>(mx)] = kMonsterLetters[m.type];
    }
  // Written after the monsters, so the hero stays visible when one shares its cell.
  rows[static_cast<size_t>(LevelRun::heroCellY())][static_cast<size_t>(LevelRun::heroCellX())] = '@';
  std::fprintf(stderr, "frame %ld, hero (%ld, %ld), diamonds to get %ld, bombs %ld, key %ld, time %ld\n", run_.frames(),
               LevelRun::heroCellX(), LevelRun::heroCellY(), l._diamondLeftToWin, bestiole->getbombCount(),
               bestiole->getKeyCount(), l._timeLeft);
  for (long y = 0; y < l._blocYCount; ++y) std::fprintf(stderr, "%3ld %s\n", y, rows[static_cast<size_t>(y)].c_str());
}

// The life count also catches a death whose flag is no longer set. It is compared with the count
// begin() stored.
bool Driver::heroDied() const {
  return bestiole && (bestiole->_isDead || bestiole->getLifeCount() < livesAtStart_);
}

// Equal neighbours share one run: three frames of left and then one without keys give two runs, of
// 3 and 1. Returns false once the level has ended, the ending frame included in the record.
bool Driver::frame(const KKeySet &keys) {
  if (!runs_.empty() && runs_.back().keys == keys) ++runs_.back().frames;
  else runs_.push_back({keys, 1});
  run_.frame(keys);
  return run_.end() == LevelEnd::playing;
}

void Driver::hold(const KKeySet &keys, long frames) {
  for (long i = 0; i < frames && frame(keys); ++i) {
  }
}

bool Driver::dropBomb() {
  const long bombs = bestiole->getbombCount();
  if (bombs <= 0) {
    error_ = "no bomb to drop";
    return false;
  }
  // A bomb takes only an empty cell: a cell just dug is empty once its
  // nibble is over.
  for (long i = 0; i < kBombWait && levelPtr->superBlocsPtr[LevelRun::heroCellY() * levelPtr->_blocXCount +
                                                             LevelRun::heroCellX()].id != 0; ++i)
    if (!frame(KKeySet{})) return true;
  frame(KKeyScript::keys({K_VK_B}));
  // A drop is recognised by the bomb count having fallen, not by what the cell now holds.
  if (bestiole->getbombCount() < bombs) return true;
  error_ = "the bomb could not be dropped here";
  return false;
}

bool Driver::step(long dx, long dy) {
  // The cell numbers are rounded down from pixels, so between two cells the target computed below
  // could be the wrong one.
  if (!LevelRun::heroOnCell()) {
    error_ = "the hero is not standing on a cell";
    return false;
  }
  const long tx = LevelRun::heroCellX() + dx, ty = LevelRun::heroCellY() + dy;
  const KKeySet keys = KKeyScript::keys({arrow(dx, dy)});
  for (long i = 0; i < kStepFrames; ++i) {
    // The level's end is tested before death, so a step that finishes the level is never reported
    // as a failure.
    if (!frame(keys)) return true;  // the level ended on the way
    if (heroDied()) {
      error_ = "the hero died";
      return false;
    }
    // Both tests are needed: the cell number alone can change before the hero is aligned, and
    // alignment alone is already true at the start.
    if (LevelRun::heroOnCell() && LevelRun::heroCellX() == tx && LevelRun::heroCellY() == ty) return true;
  }
  error_ = "the step to (" + std::to_string(tx) + ", " + std::to_string(ty) + ") did not arrive";
  return false;
}

// Breadth-first search from the hero. cameFrom holds each reached cell's predecessor and doubles
// as the visited mark, -1 meaning not reached; the start is its own predecessor.
bool Driver::nextCellTowards(long x, long y, long &nx, long &ny) {
  CLevel &l = *levelPtr;
  const long w = l._blocXCount, h = l._blocYCount;
  const long from = LevelRun::heroCellY() * w + LevelRun::heroCellX(), to = y * w + x;
  if (x < 0 || y < 0 || x >= w || y >= h) return false;
  std::vector<long> cameFrom(static_cast<size_t>(w * h), -1);
  std::deque<long> queue{from};
  cameFrom[static_cast<size_t>(from)] = from;
  while (!queue.empty() && cameFrom[static_cast<size_t>(to)] < 0) {
    const long i = queue.front();
    queue.pop_front();
    const long cx = i % w, cy = i / w;
    const long next[4][2] = {{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
    for (const auto &n : next) {
      if (!openForWalking(n[0], n[1])) continue;
      const long j = n[1] * w + n[0];
      if (cameFrom[static_cast<size_t>(j)] >= 0) continue;
      cameFrom[static_cast<size_t>(j)] = i;
      queue.push_back(j);
    }
  }
  // Already being there is refused too: the walk back would return the start itself, and a step of
  // (0, 0) would press down.
  if (cameFrom[static_cast<size_t>(to)] < 0 || to == from) return false;
  // Goes back until the predecessor is the start. With width 20, start 40 and target 43, it passes
  // 42 and stops at 41, which is cell (1, 2).
  long cell = to;
  while (cameFrom[static_cast<size_t>(cell)] != from) cell = cameFrom[static_cast<size_t>(cell)];
  nx = cell % w;
  ny = cell / w;
  return true;
}

bool Driver::play(const Move &m) {
  switch (m.kind) {
  case Move::Kind::step:
    // Steps check for death themselves, so this case and goTo return directly; the other kinds
    // break to the shared check below.
    for (long i = 0; i < m.count && run_.end() == LevelEnd::playing; ++i)
      if (!step(m.dx, m.dy)) return false;
    return true;
  case Move::Kind::goTo:
    while (run_.end() == LevelEnd::playing &&
           !(LevelRun::heroCellX() == m.x && LevelRun::heroCellY() == m.y)) {
      long nx = 0, ny = 0;
      if (!nextCellTowards(m.x, m.y, nx, ny)) {
        error_ = "no open way from (" + std::to_string(LevelRun::heroCellX()) + ", " +
                 std::to_string(LevelRun::heroCellY()) + ")";
        return false;
      }
      if (!step(nx - LevelRun::heroCellX(), ny - LevelRun::heroCellY())) return false;
    }
    return true;
  case Move::Kind::wait:
    hold(KKeySet{}, m.count);
    break;
  case Move::Kind::bomb:
    if (!dropBomb()) return false;
    break;
  case Move::Kind::dig:
    // The keys are held for a single frame; a move list must add its own wait if the dig needs
    // time.
    hold(KKeyScript::keys({K_VK_SPACE, arrow(m.dx, m.dy)}), 1);
    break;
  case Move::Kind::show:
    showGrid();
    break;
  }
  if (heroDied()) {
    error_ = "the hero died";
    return false;
  }
  return true;
}

// error_ is kept, which is harmless because each failing path in play() sets it before drive()
// reads it.
void Driver::begin() {
  livesAtStart_ = bestiole ? bestiole->getLifeCount() : 0;
  runs_.clear();
}

DriveResult Driver::drive(const std::vector<Move> &moves, const std::string &name) {
  begin();
  DriveResult r;
  for (const Move &m : moves) {
    if (run_.end() != LevelEnd::playing) break;
    if (!play(m)) {
      r.error = name + ":" + std::to_string(m.line) + ": " + Solution::moveName(m) + ": " + error_ + " (frame " +
                std::to_string(run_.frames()) + ")";
      break;
    }
  }
  // Gives a door or an ending already under way time to finish; skipped after a failed move.
  for (long i = 0; r.error.empty() && i < kEndFrames && run_.end() == LevelEnd::playing; ++i) frame(KKeySet{});
  r.end = run_.end();
  r.frames = run_.frames();
  r.score = bestiole ? bestiole->getScore() : 0;
  r.timeLeft = levelPtr ? levelPtr->getTimeLeft() : 0;
  r.runs = runs_;
  // ok says that the level ended with no move failing, not how; a caller that wants a certain door
  // must look at end.
  r.ok = r.error.empty() && r.end != LevelEnd::playing;
  if (r.error.empty() && r.end == LevelEnd::playing) r.error = name + ": the level did not end after the last move";
  return r;
}

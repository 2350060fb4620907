/*
 * Copies the running game's state out of the program's globals and later writes it back. take
 * reads the level, hero, monsters, effects and counters through global pointers and statics, and
 * takes only the run's own state from its argument; put writes the same fields back. A field added
 * to one must be added to the other, or play after a put can differ.
 */
#include "Snapshot.h"

#include "Globals.h"

#include <algorithm>
#include <cstring>

void Snapshot::take(const LevelRun &from) {
  const CLevel &l = *levelPtr;
  grid.assign(l.superBlocsPtr, l.superBlocsPtr + l._blocTotal);
  diamondLeft = l._diamondLeftToWin;
  timeLeft = l._timeLeft;
  gotSolved = l._gotSolved;
  sentAway = l._sentAway;
  panelPosX = l._panelPosX;
  panelSpeedX = l._panelSpeedX;
  scrollX = l._curScrollX;
  scrollY = l._curScrollY;
  // The hero is plain data and pointers to pictures loaded once per run.
  hero.resize(sizeof(CVorbley));
  std::memcpy(hero.data(), static_cast<const void *>(bestiole), sizeof(CVorbley));
  std::memcpy(monsterRecords, monsters->monsters, sizeof monsterRecords);
  vorblX = monsters->vorblX;
  vorblY = monsters->vorblY;
  std::memcpy(fifties, cmiscObjects->fifties, sizeof fifties);
  std::memcpy(explo, cmiscObjects->explo, sizeof explo);
  levelCounters = CLevel::counters;
  monsterCounters = CMonster::counters;
  effectCounters = CMiscObjects::counters;
  heroCounters = CVorbley::counters;
  // The :: reaches the program's global, which the member of the same name hides here.
  highscoreHandled = ::highscoreHandled;
  random = RandomState::take();
  run = from.state();
}

void Snapshot::put(LevelRun &into) const {
  CLevel &l = *levelPtr;
  // Writes as many cells as take saved, without comparing sizes, so the level must still be the
  // one take saw.
  std::copy(grid.begin(), grid.end(), l.superBlocsPtr);
  l._diamondLeftToWin = diamondLeft;
  l._timeLeft = timeLeft;
  l._gotSolved = gotSolved;
  l._sentAway = sentAway;
  l._panelPosX = panelPosX;
  l._panelSpeedX = panelSpeedX;
  l._curScrollX = scrollX;
  l._curScrollY = scrollY;
  // The buffer is empty until take has sized it, so take must come first.
  std::memcpy(static_cast<void *>(bestiole), hero.data(), sizeof(CVorbley));
  std::memcpy(monsters->monsters, monsterRecords, sizeof monsterRecords);
  monsters->vorblX = vorblX;
  monsters->vorblY = vorblY;
  std::memcpy(cmiscObjects->fifties, fifties, sizeof fifties);
  std::memcpy(cmiscObjects->explo, explo, sizeof explo);
  CLevel::counters = levelCounters;
  CMonster::counters = monsterCounters;
  CMiscObjects::counters = effectCounters;
  CVorbley::counters = heroCounters;
  ::highscoreHandled = highscoreHandled;
  RandomState::put(random);
  into.restore(run);
}

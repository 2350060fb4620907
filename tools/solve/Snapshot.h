// Snapshot: everything of a running game that decides what its next frames
// do, taken from a LevelRun and put back into it, so that a search can try
// moves from a saved state and play exactly as a run that never stopped.
//
// What it holds: the level's grid and its moving state (clock, diamond
// goal, intro panel, enigmo result, scroll); the hero, whole; the monster
// records and the hero position they saw last; the pop-ups and explosions;
// the counters the game keeps for the whole program (the level clock's
// phase, the enigmo flag, the darker's return, the hero's latches and
// timers, the warning tick, the name entry's flag); rand()'s state
// (RandomState.h); and the run's own frame count, end and game-over flag.
//
// Rules that hold for it:
// - it is taken and put back within one level of one run: the pictures the
//   hero points to are those of that run, and the level is never reloaded
//   in between;
// - a state with the hero dead or the game over may be taken but is never
//   put back by the search: the game-over panel's pictures are not saved.
#pragma once

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "LevelRun.h"
#include "RandomState.h"

#include <vector>

struct Snapshot {
  std::vector<sSuperBloc> grid;
  long diamondLeft = 0, timeLeft = 0;
  bool gotSolved = false, sentAway = false;
  float panelPosX = 0, panelSpeedX = 0;
  long scrollX = 0, scrollY = 0;
  std::vector<unsigned char> hero;
  sMonster monsterRecords[CMonster::kMaxMonsters];
  long vorblX = 0, vorblY = 0;
  sFifty fifties[CMiscObjects::kFifties];
  sExplo explo[CMiscObjects::kExplosions];
  sLevelCounters levelCounters;
  sMonsterCounters monsterCounters;
  sEffectCounters effectCounters;
  sHeroCounters heroCounters;
  bool highscoreHandled = false;
  RandomState::sRandom random;
  LevelRun::sState run;

  void take(const LevelRun &from);
  void put(LevelRun &into) const;
};

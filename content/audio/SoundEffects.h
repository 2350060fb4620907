// SoundEffects: the fourteen effects of the game, each synthesised from
// oscillators, filtered noise and envelopes at 44100 Hz mono.
//
// Levels are set against the volume the game gives each effect when it plays
// it (the full effects volume, or its half or quarter): `gameGain` records
// that share, and each effect's peak is chosen so that what the player hears
// is balanced, with every file below full scale. Looping effects (lava, door,
// push, meditation) are made circular, so that their end leads into their
// start; every effect, looping or not, starts and ends at rest, because the
// game starts each replay only once the last one has ended.
#pragma once

#include "Signal.h"

#include <string>
#include <vector>

struct EffectSound {
  std::string file;   // under data/bruits/
  std::string event;  // when the game plays it
  bool loops;         // replayed back to back while its event lasts
  double gameGain;    // share of the effects volume the game plays it at
  Signal signal;
};

class SoundEffects {
public:
  static constexpr int kRate = 44100;
  static std::vector<EffectSound> all();
};

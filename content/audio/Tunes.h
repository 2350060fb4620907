// Tunes: the seven pieces of music, one per mood of the game: the menu, the
// countdown of the level selection and the puzzle levels, and one per world
// (jungle; metal and space share one; maya; circus; ice). Each is whole bars
// lasting at least a minute and loops without a seam.
#pragma once

#include "Tune.h"

#include <vector>

class Tunes {
public:
  static constexpr int kRate = 22050;  // mono: the music is most of the data
  // Named after their files under data/musiques/ ("intro" is intro.wav).
  static std::vector<Tune> all();
};

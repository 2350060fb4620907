// MonsterSheets: the six monster sheets, 16 frames of 48 x 48 in four rows
// by facing (0 right, 1 left, 2 down, 3 up). Each kind has its own shape and
// colour so that it reads at a glance: the sly slime, the armoured walker,
// the bird, the bat, the darker (the hero's dark double) and the rat.
#pragma once

#include <string>

#include "Image.h"

class MonsterSheets {
public:
  static constexpr long kFrame = 48;
  static constexpr long kFrames = 16;
  static constexpr long kWidth = kFrame * kFrames;
  static constexpr long kHeight = kFrame * 4;

  enum class Kind { sly, walker, bird, bat, darker, rat };
  static Image paint(Kind kind);
  static std::string fileName(Kind kind);  // "perso/slymon.bmp" ...
};

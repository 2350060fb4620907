// HeroSheet: the hero's sprite sheet, 48 x 48 frames, one animation a row
// (16 frames; the shield row 17): digging left, right, down, up; pushing
// left, right; standing; bored; entering a door; standing under a resting
// block; walking left, right, down, up; the self-destruct countdown;
// meditating; the flying extra-life icon; the shield.
#pragma once

#include "Image.h"

class HeroSheet {
public:
  static constexpr long kFrame = 48;
  static constexpr long kRows = 18;
  static constexpr long kShieldFrames = 17;
  static constexpr long kWidth = kFrame * kShieldFrames;
  static constexpr long kHeight = kFrame * kRows;

  static Image paint();
};

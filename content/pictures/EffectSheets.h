// EffectSheets: the bomb (frame 0 the icon, 1-39 the burning fuse, 48 x 48
// in one row), the explosion (23 frames of 144 x 144 side by side), and the
// two mask sheets (16 steps across, 4 directions down: 0 left, 1 right,
// 2 down, 3 up). In a mask, white keeps the block's picture, the key clears
// it and any other colour replaces it: the nibble masks bite the cell away
// from the side the eater comes in, the lava masks let new lava grow in from
// the side it spread from.
#pragma once

#include "Image.h"

class EffectSheets {
public:
  static constexpr long kBombFrames = 40;
  static constexpr long kExplosionFrames = 23;
  static constexpr long kExplosionSize = 144;

  static Image bomb();
  static Image explosion();
  static Image nibbleMasks();
  static Image lavaMasks();
};

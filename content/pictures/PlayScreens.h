// PlayScreens: the pictures around play - the score bar (labels over each
// figure the program writes), the intro panels of the six worlds and of the
// secret and puzzle levels, the level-end tally boards, the game-over
// question, the name entry, the ending, the level selection and its lit
// twin, and the start-up picture and window icon.
#pragma once

#include "Image.h"
#include "PictureSet.h"
#include "World.h"

class PlayScreens {
public:
  static constexpr long kPanelWidth = 300;
  static constexpr long kPanelHeight = 230;
  static constexpr long kTallyLeftWidth = 256;
  static constexpr long kTallyRightWidth = 384;
  static constexpr long kTallyHeight = 405;

  static void paint(PictureSet &set);
  // The world's intro panel shows a strip of its own blocks.
  static void worldPanel(PictureSet &set, const World &world, const Image &blocks);
};

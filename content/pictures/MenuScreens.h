// MenuScreens: the pictures of the main menu and its sections - the two side
// panels, the three lit items (at (49, 176), (49, 245), (49, 314)), the
// animation strip (19 frames, 201 wide at a pitch of 202, shown at
// (425, 115)), the options screen with its lit labels, knobs and detail
// indicators, the high-score screen and the controls screen with its
// blinking back label. Pictures drawn opaque over another are cut from a
// render of the same place, so nothing jumps when one replaces the other.
#pragma once

#include "PictureSet.h"

class MenuScreens {
public:
  static constexpr long kPanelWidth = 330;
  static constexpr long kItemWidth = 232;
  static constexpr long kItemHeight = 58;
  static constexpr long kAnimWidth = 201;
  static constexpr long kAnimPitch = 202;
  static constexpr long kAnimFrames = 19;
  static constexpr long kAnimHeight = 190;
  static constexpr long kOptionsHeight = 290;
  static constexpr long kControlsHeight = 300;
  static constexpr long kScoresHeight = 290;
  static constexpr long kKnob = 24;

  static void paint(PictureSet &set);
};

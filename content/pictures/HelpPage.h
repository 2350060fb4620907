// HelpPage: the player's help, "help/index.html" in the data folder, opened
// by the start-up dialog's Help button in the desktop's browser. It tells how
// to play, lists the keys, and shows the hero, the items, the monsters and
// the six worlds with PNG copies cut from the very pictures the game reads
// (pure blue made transparent), written beside the page, and the list of the
// normal levels from "levels.js", which the level compiler writes beside it.
// Nothing is fetched from outside the help folder.
#pragma once

#include <string>

#include "PictureSet.h"

class HelpPage {
public:
  // False (with a message on standard error) when a file cannot be written.
  static bool write(const PictureSet &set, const std::string &dataDir);
};

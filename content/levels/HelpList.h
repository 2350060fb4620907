// HelpList: the level list of the help page, as a script the page loads
// with <script src="levels.js">: one record per map, in play order, naming
// its position, type, world, size, time limit, title and preview picture
// (relative to the help folder). A script rather than a data file, because
// a page opened from disk may not fetch files but may load scripts.
#pragma once

#include "LevelSource.h"

#include <string>
#include <vector>

struct HelpEntry {
  const LevelSource *source;
  std::string preview;  // "levels/level03s.bmp"
};

class HelpList {
public:
  static std::string script(const std::vector<HelpEntry> &entries);
  // Text as a double-quoted script string that is also safe inside HTML.
  static std::string quoted(const std::string &text);
};

// IndexFiles: the two level index files the game finds its maps through,
// and the names of the map files.
//
// "data\levelsorder.ini", section INDEX: L<position>=<level number>, one
// line per position that has a normal map. "data\levels.ini", section
// LEVELS: <type letter><level number>=<map path with backslashes>. Lines end
// in CR LF. The level number of a position is the position itself, so a
// position's secret and enigmo maps are S<position> and E<position>.
//
// The game's INI reader finds a key as the first occurrence of "key=" after
// the section header, anywhere in the text. Every key here is a type letter
// and a number at the start of a line, and no value holds '=' or a type
// letter followed by digits, so no lookup can land on another line; the
// tests look every key up through the game's reader to prove it.
#pragma once

#include <string>
#include <vector>

struct IndexEntry {
  long position;  // 1..100
  char type;      // 'L', 'S', 'E'
};

class IndexFiles {
public:
  // "level03s.mapd": the file name of a map inside data/maps.
  static std::string mapFileName(long position, char type);
  // "data\maps\level03s.mapd": the path as levels.ini holds it.
  static std::string mapPath(long position, char type);
  // The text of "data\levelsorder.ini" for the given maps (the normal
  // ones give the order of play).
  static std::string orderFile(const std::vector<IndexEntry> &maps);
  // The text of "data\levels.ini" for the given maps.
  static std::string levelsFile(const std::vector<IndexEntry> &maps);
};

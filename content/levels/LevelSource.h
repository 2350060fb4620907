// LevelSource: one level as its designer writes it, read from a text file of
// levels/ (the format is described in levels/README.md): a header of
// "key: value" lines, then "map:" and the grid, one character per cell.
//
// Rules that hold for a source handed out by parse:
// - every required header line was given once, with a valid value;
// - the grid has at least one row, every row has the same width, and every
//   character is in the legend or defined by the source;
// - nothing is checked about the level as a game (hero, doors, diamonds):
//   that is the level checker's job, on the compiled maps.
#pragma once

#include "Legend.h"

#include <map>
#include <string>
#include <vector>

class LevelSource {
public:
  static constexpr long kPositions = 100;
  static constexpr long kMaxBlockId = 175;  // the last tile of a block sheet

  std::string fileName;            // as given to parse, for messages
  std::string world;               // jungle, metal, maya, circus, space or ice
  char type = 'L';                 // 'L' normal, 'S' secret, 'E' enigmo
  long position = 0;               // 1..100 in the order of play
  long time = 0;                   // time limit in time units (76 frames)
  std::string title;               // shown in the help page's level list
  std::vector<std::string> notes;  // the designer's notes, not compiled
  std::map<char, long> defines;    // extra characters and their block ids
  std::vector<std::string> rows;   // the grid, top row first
  long mapLine = 0;                // line of the first grid row

  long width() const { return rows.empty() ? 0 : static_cast<long>(rows.front().size()); }
  long height() const { return static_cast<long>(rows.size()); }
  // The kind of cell (x, y); raw for a defined character.
  CellKind kindAt(long x, long y) const;
  char symbolAt(long x, long y) const { return rows[y][x]; }

  // Reads text; false with "name:line: message" lines appended to errors.
  static bool parse(const std::string &name, const std::string &text, LevelSource &source,
                    std::vector<std::string> &errors);

  // The names of the worlds, in the game's order (world 1 first).
  static const std::vector<std::string> &worlds();
  // "normal", "secret", "enigmo" for 'L', 'S', 'E'.
  static const char *typeName(char type);
  // The file name the source should carry: "03-", "03s-", "03e-" and a
  // free name, ending in ".txt". Empty when it does.
  std::string fileNameProblem(const std::string &baseName) const;
};

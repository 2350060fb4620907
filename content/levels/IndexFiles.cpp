/*
 * Makes the map names and the text of both index files. The two texts are built from a sorted
 * copy, so the caller's list may come in any order and stays untouched. Paths come from mapPath,
 * which builds on mapFileName, so a change to the naming reaches levels.ini too.
 */
#include "IndexFiles.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char *kLineEnd = "\r\n";

// Normal maps first, then by position: the files read in play order.
std::vector<IndexEntry> sorted(std::vector<IndexEntry> maps) {
  // Puts L before S, and any other letter last.
  auto rank = [](char type) { return type == 'L' ? 0 : type == 'S' ? 1 : 2; };
  std::sort(maps.begin(), maps.end(), [&](const IndexEntry &a, const IndexEntry &b) {
    if (rank(a.type) != rank(b.type)) return rank(a.type) < rank(b.type);
    return a.position < b.position;
  });
  return maps;
}

}  // namespace

std::string IndexFiles::mapFileName(long position, char type) {
  char name[32];
  const char *suffix = type == 'S' ? "s" : type == 'E' ? "e" : "";
  // Two digits at least: 3 gives level03.mapd and 100 gives level100.mapd. The buffer just holds
  // the longest 64-bit number: 5 + 20 + 1 + 5 characters and the terminator make 32.
  std::snprintf(name, sizeof name, "level%02ld%s.mapd", position, suffix);
  return name;
}

std::string IndexFiles::mapPath(long position, char type) {
  return "data\\maps\\" + mapFileName(position, type);
}

std::string IndexFiles::orderFile(const std::vector<IndexEntry> &maps) {
  std::string text = std::string("[INDEX]") + kLineEnd;
  // Secret and enigmo maps are left out, so position 7 appears once, as L7=7.
  for (const IndexEntry &e : sorted(maps))
    if (e.type == 'L')
      text += "L" + std::to_string(e.position) + "=" + std::to_string(e.position) + kLineEnd;
  return text;
}

std::string IndexFiles::levelsFile(const std::vector<IndexEntry> &maps) {
  std::string text = std::string("[LEVELS]") + kLineEnd;
  // The secret map of position 3 becomes S3=data\maps\level03s.mapd.
  for (const IndexEntry &e : sorted(maps))
    text += std::string(1, e.type) + std::to_string(e.position) + "=" + mapPath(e.position, e.type) +
            kLineEnd;
  return text;
}

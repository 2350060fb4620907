/*
 * Builds the script text in memory, one record per entry in the order given; it does not sort.
 * Strings pass through quoted, while numbers are written bare. Each entry's source must be
 * non-null and alive during the call.
 */
#include "HelpList.h"

#include <cstdio>

std::string HelpList::quoted(const std::string &text) {
  std::string out = "\"";
  // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative, pass the test for control
  // characters and get escaped; they are copied unchanged.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == '<' || c == '>' || c == '&') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string HelpList::script(const std::vector<HelpEntry> &entries) {
  std::string text =
      "// The levels of the game, generated from the level sources: one record per map,\n"
      "// in play order. type is \"normal\", \"secret\" or \"enigmo\"; time is in time units.\n"
      "var vorbleyLevels = [\n";
  for (const HelpEntry &e : entries) {
    const LevelSource &s = *e.source;
    text += "  {position: " + std::to_string(s.position) + ", type: " + quoted(LevelSource::typeName(s.type)) +
            ", world: " + quoted(s.world) + ", width: " + std::to_string(s.width()) +
            ", height: " + std::to_string(s.height()) + ", time: " + std::to_string(s.time) +
            ", title: " + quoted(s.title) + ", preview: " + quoted(e.preview) + "},\n";
  }
  // The last record keeps its comma, which a script array allows without adding an element.
  return text + "];\n";
}

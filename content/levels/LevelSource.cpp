/*
 * Reads the text of a level into a LevelSource and gathers the mistakes it finds, so a designer
 * sees many of them in one run. The text is split into lines; the parser takes header lines up to
 * "map:" and everything after it as the grid. Header first is a must, because the grid check looks
 * up the characters that "define" lines added. A source that failed to parse may be partly filled,
 * so the result has to be checked before the source is used.
 */
#include "LevelSource.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

std::string trimmed(const std::string &text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// A "\r" before the line break is dropped, so files with Windows line ends give the same row
// widths. Text that ends in a line break yields one more, empty line: "a\n" becomes "a" and "".
// The grid reader drops such empty lines at the end.
std::vector<std::string> linesOf(const std::string &text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

// A whole decimal number within [low, high], or false.
bool parseNumber(const std::string &text, long low, long high, long &value) {
  if (text.empty()) return false;
  char *end = nullptr;
  // strtol sets errno on overflow but does not clear it, so an old value would look like a
  // failure.
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  // The test of *end refuses text such as "12x" or "abc". The value is written only on success, so
  // a bad number leaves the field at its default.
  if (errno != 0 || *end != '\0' || v < low || v > high) return false;
  value = v;
  return true;
}

// Parses one source. It keeps references to the name, the source and the error list, so these must
// outlive it, and its seen keys and error count start fresh for each source.
class Parser {
public:
  Parser(const std::string &name, LevelSource &source, std::vector<std::string> &errors)
      : name_(name), source_(source), errors_(errors) {}

  bool run(const std::vector<std::string> &lines) {
    size_t i = 0;
    bool sawMap = false;
    for (; i < lines.size(); ++i) {
      const std::string line = trimmed(lines[i]);
      // Blank lines and ";" lines are skipped in the header only; after "map:" every character is
      // a cell.
      if (line.empty() || line[0] == ';') continue;
      if (line == "map:") {
        sawMap = true;
        // The break skips the loop's own step, so i is moved here to the first grid line.
        ++i;
        break;
      }
      headerLine(static_cast<long>(i + 1), line);
    }
    requireHeader(static_cast<long>(std::min(i, lines.size())));
    if (!sawMap) {
      error(static_cast<long>(lines.size()), "no \"map:\" line: the grid is missing");
      return false;
    }
    readGrid(lines, i);
    return errorCount_ == 0;
  }

private:
  void error(long line, const std::string &message) {
    errors_.push_back(name_ + ":" + std::to_string(line) + ": " + message);
    ++errorCount_;
  }

  void headerLine(long line, const std::string &text) {
    // Only the first colon splits the line, so "title: One: Two" gives the title "One: Two".
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
      error(line, "expected \"key: value\" or \"map:\", found \"" + text + "\"");
      return;
    }
    const std::string key = trimmed(text.substr(0, colon));
    const std::string value = trimmed(text.substr(colon + 1));
    // Notes and defines are handled before the check for repeated keys, as both may occur many
    // times.
    if (key == "note") {
      source_.notes.push_back(value);
      return;
    }
    if (key == "define") {
      define(line, value);
      return;
    }
    // The key counts as seen even when its value proves wrong, so requireHeader does not report it
    // as missing too.
    if (!seen_.insert(key).second) {
      error(line, "\"" + key + "\" is given twice");
      return;
    }
    if (key == "world") world(line, value);
    else if (key == "type") type(line, value);
    else if (key == "position") {
      if (!parseNumber(value, 1, LevelSource::kPositions, source_.position))
        error(line, "position must be a number from 1 to 100, found \"" + value + "\"");
    } else if (key == "time") {
      if (!parseNumber(value, 1, 100000, source_.time))
        error(line, "time must be a positive number of time units, found \"" + value + "\"");
    } else if (key == "title") {
      if (value.empty()) error(line, "the title is empty");
      source_.title = value;
    } else {
      error(line, "unknown header key \"" + key + "\"");
      // Forgotten again, so a second line with this key is also reported as unknown and not as a
      // repeat.
      seen_.erase(key);
    }
  }

  void world(long line, const std::string &value) {
    const auto &names = LevelSource::worlds();
    if (std::find(names.begin(), names.end(), value) == names.end()) {
      error(line, "unknown world \"" + value + "\" (jungle, metal, maya, circus, space, ice)");
      return;
    }
    source_.world = value;
  }

  void type(long line, const std::string &value) {
    if (value == "normal") source_.type = 'L';
    else if (value == "secret") source_.type = 'S';
    else if (value == "enigmo") source_.type = 'E';
    else error(line, "type must be normal, secret or enigmo, found \"" + value + "\"");
  }

  // "define: Q = 96"
  void define(long line, const std::string &value) {
    // Split at the first "=" and trimmed: "Q = 96" gives the symbol "Q" and the id 96. Neither "="
    // nor a blank can be defined, since the symbol would come out empty.
    const size_t equals = value.find('=');
    const std::string symbol = trimmed(value.substr(0, equals == std::string::npos ? 0 : equals));
    long id = 0;
    if (equals == std::string::npos || symbol.size() != 1 ||
        !parseNumber(trimmed(value.substr(equals + 1)), 0, LevelSource::kMaxBlockId, id)) {
      error(line, "expected \"define: <character> = <block id 0 to 175>\", found \"" + value + "\"");
      return;
    }
    if (!Legend::isDefinable(symbol[0])) {
      error(line, "\"" + symbol + "\" is already in the legend and cannot be defined");
      return;
    }
    if (!source_.defines.emplace(symbol[0], id).second)
      error(line, "\"" + symbol + "\" is defined twice");
  }

  void requireHeader(long line) {
    for (const char *key : {"world", "type", "position", "time", "title"})
      if (!seen_.count(key)) error(line, std::string("the header has no \"") + key + ":\" line");
  }

  void readGrid(const std::vector<std::string> &lines, size_t first) {
    // Empty lines at the end are dropped, but an empty line between rows counts as a row of width
    // 0 and is reported. A line of blanks is not empty and stays a row.
    size_t last = lines.size();
    while (last > first && lines[last - 1].empty()) --last;
    source_.mapLine = static_cast<long>(first + 1);
    if (last == first) {
      error(source_.mapLine, "the grid has no rows");
      return;
    }
    const size_t width = lines[first].size();
    for (size_t i = first; i < last; ++i) {
      const long lineNumber = static_cast<long>(i + 1);
      const std::string &row = lines[i];
      if (row.size() != width) {
        error(lineNumber, "row is " + std::to_string(row.size()) + " cells wide, the first row " +
                              std::to_string(width) + " (every row must have the same width)");
        // A row of the wrong width is left out of rows, so those kept are all equally wide; the
        // error already makes parse fail.
        continue;
      }
      for (size_t x = 0; x < row.size(); ++x)
        if (!Legend::kindOf(row[x]) && !source_.defines.count(row[x]))
          error(lineNumber, "column " + std::to_string(x + 1) + ": character '" +
                                std::string(1, row[x]) + "' is not in the legend");
      source_.rows.push_back(row);
    }
    if (width == 0) error(source_.mapLine, "the grid rows are empty");
  }

  const std::string &name_;
  LevelSource &source_;
  std::vector<std::string> &errors_;
  std::set<std::string> seen_;
  // Counted apart from errors_, because that list may already hold mistakes of sources parsed
  // earlier.
  int errorCount_ = 0;
};

}  // namespace

// The cell must lie inside the grid, as nothing is checked here. A character the legend does not
// know has its block id in defines.
CellKind LevelSource::kindAt(long x, long y) const {
  const auto kind = Legend::kindOf(rows[y][x]);
  return kind ? *kind : CellKind::raw;
}

bool LevelSource::parse(const std::string &name, const std::string &text, LevelSource &source,
                        std::vector<std::string> &errors) {
  // Clears what an earlier parse left in the object, since notes, defines and rows are only ever
  // added to.
  source = LevelSource{};
  source.fileName = name;
  Parser parser(name, source, errors);
  return parser.run(linesOf(text));
}

const std::vector<std::string> &LevelSource::worlds() {
  static const std::vector<std::string> names = {"jungle", "metal", "maya",
                                                 "circus", "space", "ice"};
  return names;
}

const char *LevelSource::typeName(char type) {
  switch (type) {
  case 'S': return "secret";
  case 'E': return "enigmo";
  default: return "normal";
  }
}

// Position 3 of type 'S' wants the start "03s-", so "03s-cave.txt" passes. "03s-.txt" does not,
// because the length test asks for at least one character between the start and ".txt". Two digits
// are a minimum: position 100 gives "100-".
std::string LevelSource::fileNameProblem(const std::string &baseName) const {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02ld", position);
  std::string wanted = digits;
  if (type == 'S') wanted += 's';
  if (type == 'E') wanted += 'e';
  wanted += '-';
  const bool ok = baseName.size() > wanted.size() + 4 && baseName.compare(0, wanted.size(), wanted) == 0 &&
                  baseName.compare(baseName.size() - 4, 4, ".txt") == 0;
  if (ok) return "";
  return "a " + std::string(typeName(type)) + " level of position " + std::to_string(position) +
         " is named \"" + wanted + "<name>.txt\"";
}

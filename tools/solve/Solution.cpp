/*
 * Turns move list text into a Solution and writes parts of one back as text. parse goes line by
 * line: header lines fill in the level and the expected end, and after "moves:" MoveReader splits
 * each line into words and appends a Move for each one it completes. The first problem stops the
 * reading with a message naming file and line. withEnd edits the text itself rather than
 * rebuilding it from a Solution, so the other lines keep their comments and layout.
 */
#include "Solution.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace {

std::string trimmed(const std::string &text) {
  // A carriage return counts as blank, so CRLF files parse the same; an all-blank text gives an
  // empty string.
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Gives the unit step for one letter, with y growing downwards: D is (0, 1). Anything else returns
// false and leaves both at 0.
bool direction(const std::string &token, long &dx, long &dy) {
  dx = dy = 0;
  if (token == "L") dx = -1;
  else if (token == "R") dx = 1;
  else if (token == "U") dy = -1;
  else if (token == "D") dy = 1;
  else return false;
  return true;
}

// Takes digits only, so no sign, and at most six, so the largest value, 999999, fits a long. A
// refused text leaves value as it was.
bool number(const std::string &text, long &value) {
  if (text.empty() || text.size() > 6) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  value = std::strtol(text.c_str(), nullptr, 10);
  return true;
}

class MoveReader {
public:
  MoveReader(std::vector<Move> &moves, std::string &error, const std::string &name)
      : moves_(moves), error_(error), name_(name) {}

  bool line(const std::string &text, long lineNumber) {
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
      Move m;
      m.line = lineNumber;
      // Only the first letter is tested: D3 gives dy 1 and count 3, a bare D keeps the default
      // count of 1, and D0 or Dx is refused. The word moves start in lower case, so they pass on
      // to the branches below.
      if (token.size() >= 1 && direction(token.substr(0, 1), m.dx, m.dy)) {
        m.kind = Move::Kind::step;
        if (token.size() > 1 && (!number(token.substr(1), m.count) || m.count < 1))
          return fail(lineNumber, "bad move \"" + token + "\"");
      } else if (token == "wait") {
        m.kind = Move::Kind::wait;
        if (!(in >> token) || !number(token, m.count)) return fail(lineNumber, "wait needs a number of frames");
      } else if (token == "goto") {
        m.kind = Move::Kind::goTo;
        std::string x, y;
        // Both numbers must stand on the same line as the word, since each line has its own
        // stream. The cell is not compared with the level's grid here.
        if (!(in >> x >> y) || !number(x, m.x) || !number(y, m.y)) return fail(lineNumber, "goto needs a cell X Y");
      } else if (token == "show") {
        m.kind = Move::Kind::show;
      } else if (token == "bomb") {
        m.kind = Move::Kind::bomb;
      } else if (token == "dig") {
        m.kind = Move::Kind::dig;
        if (!(in >> token) || !direction(token, m.dx, m.dy)) return fail(lineNumber, "dig needs L, R, U or D");
      } else {
        return fail(lineNumber, "unknown move \"" + token + "\"");
      }
      moves_.push_back(m);
    }
    return true;
  }

private:
  bool fail(long lineNumber, const std::string &message) {
    error_ = name_ + ":" + std::to_string(lineNumber) + ": " + message;
    return false;
  }
  std::vector<Move> &moves_;
  std::string &error_;
  const std::string &name_;
};

}  // namespace

bool Solution::parse(const std::string &name, const std::string &text, Solution &s, std::string &error) {
  // Clears earlier content first; after a failure s may hold what was read up to then.
  s = Solution{};
  std::istringstream in(text);
  std::string raw;
  long lineNumber = 0;
  bool inMoves = false, sawLevel = false;
  MoveReader reader(s.moves, error, name);
  auto fail = [&](const std::string &message) {
    error = name + ":" + std::to_string(lineNumber) + ": " + message;
    return false;
  };
  while (std::getline(in, raw)) {
    ++lineNumber;
    const std::string line = trimmed(raw.substr(0, raw.find(';')));
    if (line.empty()) continue;
    // Once "moves:" is seen, the remaining lines go to the reader, so header lines must come
    // before it.
    if (inMoves) {
      if (!reader.line(line, lineNumber)) return false;
      continue;
    }
    if (line == "moves:") {
      inMoves = true;
    } else if (line.rfind("level:", 0) == 0) {
      std::istringstream v(line.substr(6));
      std::string type;
      if (!(v >> s.position >> type)) return fail("expected \"level: <position> normal|secret|enigmo\"");
      if (type == "normal") s.type = 'L';
      else if (type == "secret") s.type = 'S';
      else if (type == "enigmo") s.type = 'E';
      else return fail("unknown level type \"" + type + "\"");
      sawLevel = true;
    } else if (line.rfind("end:", 0) == 0) {
      std::istringstream v(line.substr(4));
      std::string end;
      if (!(v >> end >> s.endFrame >> s.endScore) || !parseLevelEnd(end, s.end))
        return fail("expected \"end: <exit|secret|enigmo|bonus-death> <frame> <score>\"");
      s.hasEnd = true;
    } else {
      return fail("expected \"level:\", \"end:\" or \"moves:\"");
    }
  }
  if (!sawLevel) return fail("no \"level:\" line");
  if (!inMoves) return fail("no \"moves:\" line");
  return true;
}

// Drops each old end line wherever it stands and puts the new one just before the first "moves:"
// line, so recording again replaces the outcome instead of adding a second.
std::string Solution::withEnd(const std::string &text, LevelEnd end, long frame, long score) {
  const std::string endLine =
      "end: " + std::string(levelEndName(end)) + " " + std::to_string(frame) + " " + std::to_string(score);
  std::istringstream in(text);
  std::string out, raw;
  bool placed = false;
  while (std::getline(in, raw)) {
    const std::string line = trimmed(raw);
    if (line.rfind("end:", 0) == 0) continue;
    if (!placed && line == "moves:") {
      out += endLine + "\n";
      placed = true;
    }
    out += raw + "\n";
  }
  return out;
}

std::string Solution::moveName(const Move &m) {
  // Worked out for each kind but used only by step and dig; with no offset it falls to D.
  const char *dir = m.dx < 0 ? "L" : m.dx > 0 ? "R" : m.dy < 0 ? "U" : "D";
  switch (m.kind) {
  case Move::Kind::step: return m.count > 1 ? dir + std::to_string(m.count) : dir;
  case Move::Kind::goTo: return "goto " + std::to_string(m.x) + " " + std::to_string(m.y);
  case Move::Kind::wait: return "wait " + std::to_string(m.count);
  case Move::Kind::bomb: return "bomb";
  case Move::Kind::dig: return std::string("dig ") + dir;
  case Move::Kind::show: return "show";
  }
  return "?";
}

// Reading level sources: what a good source gives, and the message and line
// of each mistake a designer can make.
#include "LevelSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kHeader =
    "world: metal\n"
    "type: secret\n"
    "position: 7\n"
    "time: 240\n"
    "title: Under the floor\n";

// A grid without mistakes, so that a case with a bad header has nothing else to report.
const std::string kGrid =
    "map:\n"
    "#####\n"
    "#@*D#\n"
    "#####\n";

// The text mixes CRLF and LF line ends on purpose: a carriage return kept by the parser would make
// the first row 6 cells wide instead of 5.
TEST(LevelSource, ReadsHeaderNotesDefinesAndGrid) {
  const std::string text = "; a comment\r\n" + kHeader + "note: one\nnote: two\ndefine: Q = 96\n\n" +
                           "map:\r\n#####\r\n#@Q*#\r\n#####\r\n\r\n";
  LevelSource s;
  std::vector<std::string> errors;
  ASSERT_TRUE(LevelSource::parse("x.txt", text, s, errors)) << (errors.empty() ? "" : errors.front());
  EXPECT_EQ(s.world, "metal");
  EXPECT_EQ(s.type, 'S');
  EXPECT_EQ(s.position, 7);
  EXPECT_EQ(s.time, 240);
  EXPECT_EQ(s.title, "Under the floor");
  EXPECT_EQ(s.notes, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(s.width(), 5);
  EXPECT_EQ(s.height(), 3);  // trailing blank lines are not rows
  // A defined character is a raw cell, and its block id is looked up in the defines.
  EXPECT_EQ(s.kindAt(2, 1), CellKind::raw);
  EXPECT_EQ(s.defines.at('Q'), 96);
  EXPECT_EQ(s.kindAt(3, 1), CellKind::diamond);
  // Lines count from 1 and mapLine is the first row, not the "map:" line: comment 1, header 2 to
  // 6, notes 7 and 8, define 9, blank 10, "map:" 11, first row 12.
  EXPECT_EQ(s.mapLine, 12);
}

struct BadSource {
  const char *name;
  std::string text;
  // Matched as a part of the error, so a case may leave out the file name and line where they are
  // not its point.
  std::string message;  // expected in the first error, with its line
};

void PrintTo(const BadSource &b, std::ostream *os) { *os << b.name; }

std::string withHeaderLine(const std::string &line) { return kHeader + line + "\n" + kGrid; }

class LevelSourceMistakes : public ::testing::TestWithParam<BadSource> {};

TEST_P(LevelSourceMistakes, AreReportedWithTheirLine) {
  LevelSource s;
  std::vector<std::string> errors;
  EXPECT_FALSE(LevelSource::parse("bad.txt", GetParam().text, s, errors));
  // Stops here on an empty list, because front() below would be undefined on it.
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find(GetParam().message), std::string::npos) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelSourceMistakes,
    ::testing::Values(
        BadSource{"UnknownWorld", "world: jungel\ntype: normal\nposition: 1\ntime: 100\ntitle: t\n" + kGrid,
                  "bad.txt:1: unknown world \"jungel\""},
        BadSource{"UnknownType", "world: ice\ntype: hidden\nposition: 1\ntime: 100\ntitle: t\n" + kGrid,
                  "bad.txt:2: type must be normal, secret or enigmo"},
        BadSource{"PositionOutOfRange", "world: ice\ntype: normal\nposition: 101\ntime: 100\ntitle: t\n" + kGrid,
                  "bad.txt:3: position must be a number from 1 to 100"},
        BadSource{"TimeNotANumber", "world: ice\ntype: normal\nposition: 1\ntime: 1OO\ntitle: t\n" + kGrid,
                  "bad.txt:4: time must be a positive number"},
        BadSource{"EmptyTitle", "world: ice\ntype: normal\nposition: 1\ntime: 100\ntitle:\n" + kGrid,
                  "bad.txt:5: the title is empty"},
        BadSource{"MissingKey", "world: ice\ntype: normal\nposition: 1\ntitle: t\n" + kGrid,
                  "the header has no \"time:\" line"},
        BadSource{"KeyTwice", withHeaderLine("time: 50"), "bad.txt:6: \"time\" is given twice"},
        BadSource{"UnknownKey", withHeaderLine("author: me"), "bad.txt:6: unknown header key \"author\""},
        BadSource{"NotAKeyLine", withHeaderLine("#####"), "bad.txt:6: expected \"key: value\""},
        BadSource{"DefineOfALegendCharacter", withHeaderLine("define: # = 17"), "\"#\" is already in the legend"},
        BadSource{"DefineBeyondTheSheet", withHeaderLine("define: Q = 176"), "block id 0 to 175"},
        BadSource{"DefineTwice", withHeaderLine("define: Q = 1\ndefine: Q = 2"), "bad.txt:7: \"Q\" is defined twice"},
        BadSource{"NoMap", kHeader, "no \"map:\" line"},
        BadSource{"EmptyMap", kHeader + "map:\n\n", "bad.txt:7: the grid has no rows"},
        BadSource{"RaggedRow", kHeader + "map:\n#####\n#@*D##\n#####\n",
                  "bad.txt:8: row is 6 cells wide, the first row 5"},
        BadSource{"UnknownCharacter", kHeader + "map:\n#####\n#@Q*#\n#####\n",
                  "bad.txt:8: column 3: character 'Q' is not in the legend"},
        BadSource{"TabInTheGrid", kHeader + "map:\n#####\n#@\t*#\n#####\n", "column 3"}),
    [](const ::testing::TestParamInfo<BadSource> &param) { return std::string(param.param.name); });

// The number has at least two digits, so 3 is written 03 while 100 stays as it is. Secret levels
// add an s and enigmo levels an e before the dash, some text must follow the dash, and the ending
// is .txt.
TEST(LevelSource, FileNamesCarryPositionAndType) {
  struct Case {
    char type;
    long position;
    const char *file;
    bool ok;
  };
  const Case cases[] = {
      {'L', 3, "03-rolling.txt", true},  {'S', 3, "03s-garden.txt", true}, {'E', 12, "12e-plates.txt", true},
      {'L', 3, "3-rolling.txt", false},  {'S', 3, "03-garden.txt", false}, {'L', 3, "03-.txt", false},
      {'L', 100, "100-end.txt", true},   {'E', 4, "04e-x.text", false},
  };
  for (const Case &c : cases) {
    LevelSource s;
    s.type = c.type;
    s.position = c.position;
    // An empty problem text means the name is accepted.
    EXPECT_EQ(s.fileNameProblem(c.file).empty(), c.ok) << c.file;
  }
}

}  // namespace

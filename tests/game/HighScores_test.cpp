/*
 * Exercises the five-entry score table in memory and its copy in "highs.raw". Tests start from the
 * initial table and a temporary folder, change the global table, then compare it as one line of
 * text or the file byte by byte. An entry takes eight bytes: three letters, one padding byte and a
 * four-byte score, lowest byte first. Loading overwrites the table in place, so the round trip
 * restores the initial scores before it reads the file.
 */
#include "HighScores.h"
#include "KMiscTools.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class HighScoreTable : public ::testing::Test {
protected:
  void SetUp() override {
    KMiscTools::setProgramFolder(dir.path().string().c_str());
    // The table is a global that outlives a test, so without this copy scores added by one test
    // would show up in the next.
    std::copy(std::begin(kInitialHighscores), std::end(kInitialHighscores), highscores);
  }

  static std::string entries() {
    std::string s;
    for (const sHighscore &h : highscores)
      s += std::string(h.name, 3) + " " + std::to_string(h.score) + ", ";
    return s;
  }

  std::string file() const { return dir.file("highs.raw"); }

  test::TempDir dir;
};

// The initial table as "highs.raw" holds it.
std::string initialFileBytes() {
  std::string b;
  const char *names[] = {"can", "ger", "usa", "ita", "fra"};
  const int scores[] = {50, 40, 30, 20, 10};
  for (int k = 0; k < 5; ++k) {
    b += names[k];
    b += '\0';
    // The braces list four chars, so the zero bytes are kept: 50 becomes 0x32, 0, 0, 0.
    b += std::string{static_cast<char>(scores[k]), 0, 0, 0};
  }
  return b;
}

TEST_F(HighScoreTable, NewScoresTakeTheirPlaceAndPushTheRestDown) {
  struct Case {
    long score;
    const char *table;
  };
  for (const Case c :
       {Case{35, "can 50, ger 40, BOB 35, usa 30, ita 20, "},
        Case{40, "can 50, BOB 40, ger 40, usa 30, ita 20, "},  // ties: the newer ranks higher
        Case{10, "can 50, ger 40, usa 30, ita 20, BOB 10, "},
        Case{9, "can 50, ger 40, usa 30, ita 20, fra 10, "},
        Case{5000, "BOB 5000, can 50, ger 40, usa 30, ita 20, "}}) {
    // Each case needs the full table again, since the one before may have pushed an entry off the
    // end.
    std::copy(std::begin(kInitialHighscores), std::end(kInitialHighscores), highscores);
    addHighScore('B', 'O', 'B', c.score);
    EXPECT_EQ(entries(), c.table) << c.score;
  }
}

TEST_F(HighScoreTable, PaddingBytesMoveWithTheirEntries) {
  highscores[1].padding = 5;
  highscores[2].padding = 7;
  addHighScore('A', 'B', 'C', 45);
  EXPECT_EQ(highscores[2].padding, 5);  // "ger" moved down with its byte
  EXPECT_EQ(highscores[3].padding, 7);  // and so did "usa"
  EXPECT_EQ(highscores[1].padding, 5);  // the new entry's slot keeps its byte
}

TEST_F(HighScoreTable, AFirstRunWithoutScoresWritesTheInitialTable) {
  loadHighscores();  // no file: the table stays
  EXPECT_EQ(entries(), "can 50, ger 40, usa 30, ita 20, fra 10, ");
  saveHighscores();
  EXPECT_EQ(test::readFile(file()), initialFileBytes());
}

TEST_F(HighScoreTable, ASavedTableReadsBackWithScoresBeyondOneByte) {
  addHighScore('Z', 'X', 'Y', 123456);
  addHighScore('N', 'E', 'G', -1);  // below all five: nothing
  saveHighscores();
  const std::string before = entries();
  std::copy(std::begin(kInitialHighscores), std::end(kInitialHighscores), highscores);
  loadHighscores();
  EXPECT_EQ(entries(), before);
  // The new score ranks first, so it sits at offset 4, after three letters and the padding; 123456
  // is 0x0001E240, stored as 40 E2 01 00.
  EXPECT_EQ(test::readFile(file()).substr(4, 4), std::string("\x40\xE2\x01\x00", 4));
}

TEST_F(HighScoreTable, AShortFileOverwritesOnlyTheBytesItHolds) {
  // Twelve bytes cover the first entry and the second one's letters and padding, so "ger" turns
  // into "Qer" while its 40 stays from the table in memory.
  std::string bytes = initialFileBytes().substr(0, 12);
  bytes[0] = 'X';
  bytes[4] = 99;
  bytes[8] = 'Q';  // then the file ends inside the second entry's name
  test::writeFile(file(), bytes);
  loadHighscores();
  EXPECT_EQ(entries(), "Xan 99, Qer 40, usa 30, ita 20, fra 10, ");
}

TEST_F(HighScoreTable, AFolderInPlaceOfTheFileIsIgnored) {
  std::filesystem::create_directory(file());
  loadHighscores();
  EXPECT_EQ(entries(), "can 50, ger 40, usa 30, ita 20, fra 10, ");
  addHighScore('A', 'A', 'A', 70);
  saveHighscores();  // cannot replace a folder: the scores are lost, quietly
  EXPECT_TRUE(std::filesystem::is_directory(file()));
}

}  // namespace

// "availvl.raw", the highest level position reached, and the atomic
// replacement of the game's small files.
#include "Game.h"
#include "Globals.h"
#include "HighScores.h"
#include "KMiscTools.h"
#include "Preferences.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class Progress : public ::testing::Test {
protected:
  void SetUp() override {
    KMiscTools::setProgramFolder(dir.path().string().c_str());
    availLevel = gCurrentLevel = 1;
    prefs = defaultPreferences();
  }
  std::string file() const { return dir.file("availvl.raw"); }
  static std::string bytesOf(int32_t v) {
    std::string b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
    return b;
  }
  test::TempDir dir;
};

TEST_F(Progress, APositionReachedIsWrittenAndReadBack) {
  saveMaxLevel(7);
  EXPECT_EQ(availLevel, 7);
  EXPECT_EQ(test::readFile(file()), bytesOf(7));
  saveMaxLevel(5);  // not above: nothing written
  EXPECT_EQ(availLevel, 7);
  EXPECT_EQ(test::readFile(file()), bytesOf(7));

  availLevel = 1;
  prefs.lastPlayed = 4;
  loadMaxLevel();
  EXPECT_EQ(availLevel, 7);
  EXPECT_EQ(gCurrentLevel, 4);
}

TEST_F(Progress, ReadingClampsThePositionAndTheOneOffered) {
  struct Case {
    std::string bytes;
    int32_t lastPlayed;
    long avail, offered;
  };
  for (const Case &c : {
           Case{bytesOf(250), 101, 100, 100},
           Case{bytesOf(0), 1, 1, 1},
           Case{bytesOf(-8), 1, 1, 1},
           Case{bytesOf(42), -3, 42, 0},   // the level selection raises 0 itself
           Case{bytesOf(42), 50, 42, 42},
           Case{std::string("\x05\x00", 2), 9, 5, 5},  // a short file: only its bytes
           Case{std::string(), 9, 1, 1},
       }) {
    test::writeFile(file(), c.bytes);
    availLevel = 1;
    gCurrentLevel = 77;
    prefs.lastPlayed = c.lastPlayed;
    loadMaxLevel();
    EXPECT_EQ(availLevel, c.avail) << c.bytes.size() << " bytes, " << c.lastPlayed;
    EXPECT_EQ(gCurrentLevel, c.offered) << c.bytes.size() << " bytes, " << c.lastPlayed;
  }
}

TEST_F(Progress, WithoutTheFileNothingChanges) {
  gCurrentLevel = 3;
  prefs.lastPlayed = 9;
  loadMaxLevel();
  EXPECT_EQ(availLevel, 1);
  EXPECT_EQ(gCurrentLevel, 3);
}

// Both files are replaced whole: a new file takes the name, so a link to
// the old one still holds the old bytes, and nothing else is left behind.
TEST_F(Progress, TheGamesFilesAreReplacedNotRewrittenInPlace) {
  struct Case {
    const char *name;
    void (*write)();
  };
  for (const Case c : {Case{"availvl.raw", [] { saveMaxLevel(9); }},
                       Case{"highs.raw", [] { saveHighscores(); }}}) {
    const std::string path = dir.file(c.name);
    const std::string old = dir.file(std::string(c.name) + ".old");
    test::writeFile(path, std::string(40, 'x'));
    ASSERT_EQ(link(path.c_str(), old.c_str()), 0);
    c.write();
    EXPECT_EQ(test::readFile(old), std::string(40, 'x')) << c.name;
    EXPECT_NE(test::readFile(path), std::string(40, 'x')) << c.name;
    std::filesystem::remove(old);
  }
  long entries = 0;
  for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 2);
}

}  // namespace

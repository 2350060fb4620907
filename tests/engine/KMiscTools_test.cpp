/*
 * Covers path building, the millisecond clock and the file policy of KLog. The path tests first
 * set a program folder, which is shared static state, and then check how names are joined to it.
 * The log test works through the current directory of the process, so it moves into a temporary
 * folder and back again.
 */
#include "KLog.h"
#include "KMiscTools.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

struct FolderCase {
  const char *exe;
  const char *folder;
};

class ExecutableFolder : public ::testing::TestWithParam<FolderCase> {};

// Both kinds of slash count as separators. One at index 0 does not, so "/prog" comes back whole,
// just like "prog", which has none.
TEST_P(ExecutableFolder, CutsAtLastSeparatorAfterFirstCharacter) {
  char folder[260];
  KMiscTools::folderOfExecutable(GetParam().exe, folder, sizeof folder);
  EXPECT_STREQ(folder, GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Paths, ExecutableFolder,
                         ::testing::Values(FolderCase{"/games/prog", "/games"},
                                           FolderCase{"/home/a/b/vorbley", "/home/a/b"},
                                           FolderCase{"C:\\games\\prog.exe", "C:\\games"},
                                           FolderCase{"/prog", "/prog"},
                                           FolderCase{"prog", "prog"}));

struct PathCase {
  const char *name;
  const char *expected;  // relative to the program folder "/games"
};

class MakeFilePath : public ::testing::TestWithParam<PathCase> {
protected:
  void SetUp() override { KMiscTools::setProgramFolder("/games"); }
};

TEST_P(MakeFilePath, JoinsAndMapsSeparators) {
  EXPECT_STREQ(KMiscTools::makeFilePath(GetParam().name), GetParam().expected);
}

// One leading separator, a colon included, is dropped before the name is joined with a slash, and
// backslashes become slashes. From "\\data" with two backslashes one remains, which gives the
// double slash.
INSTANTIATE_TEST_SUITE_P(
    Names, MakeFilePath,
    ::testing::Values(PathCase{"data\\levels.ini", "/games/data/levels.ini"},
                      PathCase{"data/intro/x.bmp", "/games/data/intro/x.bmp"},
                      PathCase{"\\data\\a.bmp", "/games/data/a.bmp"},
                      // Only one leading separator is dropped.
                      PathCase{"\\\\data", "/games//data"},
                      PathCase{":x", "/games/x"},
                      PathCase{"", "/games/"}));

TEST(MakeFilePathBuffer, IsSharedBetweenCalls) {
  KMiscTools::setProgramFolder("/games");
  const char *first = KMiscTools::makeFilePath("a");
  KMiscTools::makeFilePath("b");
  // The second call overwrote the text behind the first pointer, so a caller who needs a path for
  // longer must copy it.
  EXPECT_STREQ(first, "/games/b");
}

TEST(MakeFilePathBuffer, LongResultIsCutAt259Characters) {
  KMiscTools::setProgramFolder("/games");
  const std::string name(400, 'n');
  // "/games/" takes 7 characters, leaving 252 of the 400; a terminator brings the 259 to 260
  // bytes.
  EXPECT_EQ(std::string(KMiscTools::makeFilePath(name.c_str())).size(), 259u);
}

TEST(Clock, PauseWaitsAtLeastItsTime) {
  const uint32_t t0 = KMiscTools::getMilliseconds();
  KMiscTools::pause(5, true);
  // Unsigned subtraction gives the right difference even if the counter wraps between the two
  // readings.
  EXPECT_GE(KMiscTools::getMilliseconds() - t0, 5u);
}

TEST(Log, OpenAndClosePolicyCreatesNoFile) {
  test::TempDir dir;
  const auto old = std::filesystem::current_path();
  // errors.log is created relative to the current directory, so this keeps it inside the temporary
  // folder.
  std::filesystem::current_path(dir.path());
  {
    KLog log(kLogOpenAndCloseFiles);
    EXPECT_FALSE(log.isOpen());
    EXPECT_FALSE(log.wantsInfo());
    EXPECT_TRUE(log.wantsErrors() && log.wantsFatals() && log.wantsDebug());
  }
  // Checked after the block so that a file created while the log is destroyed would be noticed
  // too.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  {
    KLog log(kLogKeepFilesOpen);
    EXPECT_TRUE(log.isOpen());
  }
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "errors.log"));
  // The directory belongs to the whole process; later tests need the old one, and it is restored
  // before the temporary folder object goes away.
  std::filesystem::current_path(old);
}

}  // namespace

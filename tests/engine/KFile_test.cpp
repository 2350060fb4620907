/*
 * Runs the file helpers on real files in a temporary directory. The replace tests check both the
 * content on disk and the number of directory entries, so a leftover temporary shows up even when
 * the content is right. The read and open tests then try short, missing and non-regular paths, and
 * expect -1 or null for the last two kinds.
 */
#include "KFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

class FileTest : public ::testing::Test {
protected:
  size_t entries() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir.path()),
                                             std::filesystem::directory_iterator()));
  }
  test::TempDir dir;
};

TEST_F(FileTest, ReplaceWritesNewFileAndReplacesOldOneLeavingNoTemporary) {
  const std::string path = dir.file("state.raw");
  ASSERT_TRUE(KFile::replaceFile(path.c_str(), "first content", 13));
  EXPECT_EQ(test::readFile(path), "first content");
  ASSERT_TRUE(KFile::replaceFile(path.c_str(), "2nd", 3));
  EXPECT_EQ(test::readFile(path), "2nd");
  // A null source is accepted with size 0 and leaves an empty file; the next test expects a
  // refusal when the size is 4.
  ASSERT_TRUE(KFile::replaceFile(path.c_str(), nullptr, 0));
  EXPECT_EQ(test::readFile(path), "");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(FileTest, FailedReplaceLeavesOldFileAndNoTemporary) {
  const std::string path = dir.file("state.raw");
  ASSERT_TRUE(KFile::replaceFile(path.c_str(), "keep", 4));
  EXPECT_FALSE(KFile::replaceFile(dir.file("missing/state.raw").c_str(), "x", 1));
  // A folder in the way of the rename.
  std::filesystem::create_directory(dir.file("folder"));
  EXPECT_FALSE(KFile::replaceFile(dir.file("folder").c_str(), "x", 1));
  EXPECT_FALSE(KFile::replaceFile(path.c_str(), nullptr, 4));
  EXPECT_FALSE(KFile::replaceFile("", "x", 1));
  EXPECT_EQ(test::readFile(path), "keep");
  // The two entries are state.raw and the folder made above; a temporary left by a failed call
  // would raise the count.
  EXPECT_EQ(entries(), 2u);
}

TEST_F(FileTest, ReadPrefixStopsAtEndOfShortFile) {
  const std::string path = dir.file("short.raw");
  test::writeFile(path, std::string("abc"));
  // Zeroed so that the three bytes read are followed by a terminator for the string comparison.
  char buffer[16] = {};
  EXPECT_EQ(KFile::readPrefix(path.c_str(), buffer, sizeof buffer), 3);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(KFile::readPrefix(path.c_str(), buffer, 2), 2);
  EXPECT_EQ(KFile::readPrefix(dir.file("absent").c_str(), buffer, sizeof buffer), -1);
  EXPECT_EQ(KFile::readPrefix(dir.path().string().c_str(), buffer, sizeof buffer), -1);
}

TEST_F(FileTest, OpensOnlyRegularFilesAndNeverBlocksOnAPipe) {
  const std::string path = dir.file("data.bin");
  test::writeFile(path, std::string(1234, 'x'));
  FILE *f = KFile::openForReading(path.c_str());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(KFile::fileSize(f), 1234);
  std::fclose(f);

  const std::string pipe = dir.file("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Nothing has the pipe open for writing, so a plain blocking open would hang the test here
  // instead of failing it.
  EXPECT_EQ(KFile::openForReading(pipe.c_str()), nullptr);
  EXPECT_EQ(KFile::openForReading(dir.path().string().c_str()), nullptr);
  EXPECT_EQ(KFile::openForReading(nullptr), nullptr);
  EXPECT_EQ(KFile::fileSize(nullptr), -1);
}

}  // namespace

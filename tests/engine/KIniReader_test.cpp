/*
 * Pins down how KIniReader finds values in the text of an INI file. Each test writes a small file,
 * loads it with setIni and reads it back through getString or getValue. The lookup table shows
 * that the reader does a plain text search instead of parsing sections and keys, with the
 * surprising matches that follow from it. The remaining tests fix the buffer rules, the number
 * conversion and which failed loads keep the text loaded before.
 */
#include "KIniReader.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Lookup {
  const char *text;
  const char *section;
  const char *key;
  bool found;
  // For a lookup that fails this is the empty string, because the buffer is cleared.
  const char *value;
};

class IniLookup : public ::testing::TestWithParam<Lookup> {};

TEST_P(IniLookup, FindsValueByTextSearchRules) {
  const Lookup &c = GetParam();
  test::TempDir dir;
  test::writeFile(dir.file("t.ini"), std::string(c.text));
  KIniReader ini;
  ASSERT_TRUE(ini.setIni(dir.file("t.ini").c_str()));
  // Left uninitialised on purpose of the check below: an empty result after a failed lookup can
  // only come from getString writing to it.
  char buffer[64];
  EXPECT_EQ(ini.getString(c.section, c.key, buffer, sizeof buffer), c.found);
  EXPECT_STREQ(buffer, c.value);
}

// The results fit a search for "[section]" followed by a search for "key=" from there on. "L1="
// does not occur in "L12=3", so the two keys stay apart, but it does occur in "XL1=9". Looking for
// x in section B fails because its line lies before the header, whereas y is found from section A.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniLookup,
    ::testing::Values(
        Lookup{"[INDEX]\r\nL1=7\r\nL12=3\r\n", "INDEX", "L1", true, "7"},
        Lookup{"[INDEX]\r\nL1=7\r\nL12=3\r\n", "INDEX", "L12", true, "3"},
        Lookup{"[INDEX]\r\nL1=7\r\nL12=3\r\n", "INDEX", "L2", false, ""},
        // The key search runs past the end of its section.
        Lookup{"[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "A", "y", true, "2"},
        Lookup{"[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "B", "x", false, ""},
        // A key matches as the tail of a longer key; the first occurrence wins.
        Lookup{"[S]\r\nXL1=9\r\nL1=4\r\n", "S", "L1", true, "9"},
        // Nothing is trimmed.
        Lookup{"[S]\r\nk = 5\r\n", "S", "k", false, ""},
        Lookup{"[S]\r\nk=5  \r\n", "S", "k", true, "5  "},
        Lookup{"[S]\r\nk=\r\n", "S", "k", true, ""},
        // The last line may lack its line end.
        Lookup{"[S]\r\nk=tail", "S", "k", true, "tail"},
        // Case matters, and the section pattern matches inside a value too.
        Lookup{"[S]\r\nK=1\r\n", "S", "k", false, ""},
        Lookup{"[X]\r\nv=[S]\r\nk=8\r\n", "S", "k", true, "8"},
        Lookup{"no section here\r\nk=1\r\n", "S", "k", false, ""}));

class IniFile : public ::testing::Test {
protected:
  std::string write(const std::string &name, const std::string &text) {
    test::writeFile(dir.file(name), text);
    return dir.file(name);
  }
  test::TempDir dir;
  KIniReader ini;
};

// Three characters and the terminator fit into four bytes. The call still returns true, so a
// caller can't tell that the value was cut.
TEST_F(IniFile, ValueIsTruncatedToBufferAndTerminated) {
  ASSERT_TRUE(ini.setIni(write("t.ini", "[S]\r\nk=abcdef\r\n").c_str()));
  char buffer[4] = {'x', 'x', 'x', 'x'};
  EXPECT_TRUE(ini.getString("S", "k", buffer, 4));
  EXPECT_STREQ(buffer, "abc");
}

// One byte has room for nothing but the terminator. Unlike a failed lookup, this refusal leaves
// the buffer as it was.
TEST_F(IniFile, BufferOfOneIsRefusedUntouched) {
  ASSERT_TRUE(ini.setIni(write("t.ini", "[S]\r\nk=1\r\n").c_str()));
  char buffer[1] = {'x'};
  EXPECT_FALSE(ini.getString("S", "k", buffer, 1));
  EXPECT_EQ(buffer[0], 'x');
}

TEST_F(IniFile, FailedLookupZeroFillsBuffer) {
  ASSERT_TRUE(ini.setIni(write("t.ini", "[S]\r\nk=1\r\n").c_str()));
  char buffer[8];
  // Filled first so that each zero checked below must have been written by getString.
  std::fill(std::begin(buffer), std::end(buffer), 'x');
  EXPECT_FALSE(ini.getString("S", "missing", buffer, sizeof buffer));
  for (char c : buffer) EXPECT_EQ(c, '\0');
}

// Leading blanks and a sign are accepted and reading stops at the first non-digit. A value that is
// no number and a missing key both give 0, so getValue alone can't tell them from a stored 0.
TEST_F(IniFile, NumbersReadLikeStrtol) {
  ASSERT_TRUE(ini.setIni(write("t.ini", "[S]\r\na=12abc\r\nb=-5\r\nc=  +8\r\nd=x9\r\n").c_str()));
  EXPECT_EQ(ini.getValue("S", "a"), 12);
  EXPECT_EQ(ini.getValue("S", "b"), -5);
  EXPECT_EQ(ini.getValue("S", "c"), 8);
  EXPECT_EQ(ini.getValue("S", "d"), 0);
  EXPECT_EQ(ini.getValue("S", "missing"), 0);
}

TEST_F(IniFile, MissingFileKeepsEarlierText) {
  ASSERT_TRUE(ini.setIni(write("t.ini", "[S]\r\nk=1\r\n").c_str()));
  EXPECT_FALSE(ini.setIni(dir.file("absent.ini").c_str()));
  EXPECT_EQ(ini.getValue("S", "k"), 1);
}

TEST_F(IniFile, FolderIsNotAFileAndKeepsEarlierText) {
  ASSERT_TRUE(ini.setIni(write("t.ini", "[S]\r\nk=1\r\n").c_str()));
  EXPECT_FALSE(ini.setIni(dir.path().string().c_str()));
  EXPECT_EQ(ini.getValue("S", "k"), 1);
}

TEST_F(IniFile, NulByteEndsTheSearchedText) {
  const char raw[] = "[S]\r\na=1\r\n\0b=2\r\n";
  // The explicit length keeps the NUL inside the text and leaves out the one that ends the
  // literal, 16 bytes in all. getLength counts all 16, while a search stops at byte 10 and never
  // sees b.
  const std::string text(raw, sizeof raw - 1);
  ASSERT_TRUE(ini.setIni(write("t.ini", text).c_str()));
  EXPECT_EQ(ini.getLength(), static_cast<long>(text.size()));
  EXPECT_EQ(ini.getValue("S", "a"), 1);
  EXPECT_EQ(ini.getValue("S", "b"), 0);
}

// Also returns false, but in contrast to a missing file or a folder it discards the earlier text.
TEST_F(IniFile, EmptyFileUnloadsEarlierText) {
  ASSERT_TRUE(ini.setIni(write("t.ini", "[S]\r\nk=1\r\n").c_str()));
  EXPECT_FALSE(ini.setIni(write("empty.ini", "").c_str()));
  EXPECT_EQ(ini.getLength(), 0);
  EXPECT_EQ(ini.getValue("S", "k"), 0);
}

TEST_F(IniFile, NothingLoadedAnswersNotFound) {
  char buffer[8];
  EXPECT_FALSE(ini.getString("S", "k", buffer, sizeof buffer));
  EXPECT_EQ(ini.getValue("S", "k"), 0);
}

}  // namespace

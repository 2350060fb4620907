// "preferences.raw": the 16-byte record image, its padding kept as read, a
// short file overwriting only the bytes it holds, and lastPlayed taken from
// the position offered when the file is written.
#include "Preferences.h"

#include "Globals.h"
#include "KMiscTools.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

class PreferencesFile : public ::testing::Test {
protected:
  void SetUp() override {
    KMiscTools::setProgramFolder(dir.path().string().c_str());
    prefs = defaultPreferences();
    gCurrentLevel = 1;
  }
  void TearDown() override {
    prefs = defaultPreferences();
    gCurrentLevel = 1;
  }
  std::string file() const { return dir.file("preferences.raw"); }
  test::TempDir dir;
};

const std::string kDefaultBytes("\x32\0\x32\0\x01\0\0\0\x05\0\0\0\x01\0\0\0", 16);

TEST_F(PreferencesFile, WithoutAFileTheDefaultsAreWrittenWithTheLevelOffered) {
  loadPrefs();
  EXPECT_EQ(prefs.volumeZik, 50);
  EXPECT_EQ(prefs.volumeSFX, 50);
  EXPECT_TRUE(prefs.detail);
  savePrefs();
  EXPECT_EQ(test::readFile(file()), kDefaultBytes);
  gCurrentLevel = 37;
  savePrefs();
  EXPECT_EQ(test::readFile(file()), std::string("\x32\0\x32\0\x01\0\0\0\x05\0\0\0\x25\0\0\0", 16));
}

TEST_F(PreferencesFile, ALoadedRecordIsWrittenBackWithItsPaddingUnchanged) {
  // Music 95 (out of range, kept as is), effects -3, low detail, padding
  // 7 8 9, lastlevel 300, lastPlayed 12.
  const std::string bytes("\x5f\0\xfd\xff\0\x07\x08\x09\x2c\x01\0\0\x0c\0\0\0", 16);
  test::writeFile(file(), bytes);
  loadPrefs();
  EXPECT_EQ(prefs.volumeZik, 95);
  EXPECT_EQ(prefs.volumeSFX, -3);
  EXPECT_FALSE(prefs.detail);
  EXPECT_EQ(prefs.lastlevel, 300);
  EXPECT_EQ(prefs.lastPlayed, 12);
  gCurrentLevel = 12;
  savePrefs();
  EXPECT_EQ(test::readFile(file()), bytes);
}

TEST_F(PreferencesFile, AShortFileOverwritesOnlyTheBytesItHolds) {
  test::writeFile(file(), std::string("\x0a\0\x14", 3));
  loadPrefs();
  EXPECT_EQ(prefs.volumeZik, 10);
  EXPECT_EQ(prefs.volumeSFX, 20) << "the low byte from the file, the high one kept";
  EXPECT_TRUE(prefs.detail);
  EXPECT_EQ(prefs.lastPlayed, 1);
}

TEST_F(PreferencesFile, AnyDetailByteButZeroMeansHighDetail) {
  std::string bytes = kDefaultBytes;
  bytes[4] = '\x02';
  test::writeFile(file(), bytes);
  loadPrefs();
  EXPECT_TRUE(prefs.detail);
  savePrefs();
  EXPECT_EQ(test::readFile(file())[4], '\x01');
}

}  // namespace

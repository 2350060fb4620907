// The whole run on the headless engine: the dialog, start-up, the menu and
// shutdown, and the files it leaves behind.
#include "Program.h"

#include "FrontEndFixture.h"
#include "KDialogScript.h"
#include "Welcome.h"

#include <unistd.h>

namespace {

// Runs runProgram from the welcome dialog to shutdown, with the dialog answer and every key frame
// queued beforehand, then inspects the files and globals left behind. Two temporary folders keep
// the paths apart: the program folder holds the scores, preferences and available level, while the
// current folder receives fullscreen.stt. A test queues its whole script before calling
// runProgram, because that call returns only when the run is over.
class Program : public test::FrontEndFixture {
protected:
  void SetUp() override {
    FrontEndFixture::SetUp();
    // runProgram makes its own window and sound set.
    gameWindow = nullptr;
    window.reset();
    FreeSounds();
    KDialogScript::reset();
    // The old folder has to be noted before the change, as TearDown goes back to it. ASSERT stops
    // the test from running in the wrong folder if either call fails.
    ASSERT_NE(getcwd(oldFolder, sizeof oldFolder), nullptr);
    ASSERT_EQ(chdir(current.path().string().c_str()), 0);
  }
  void TearDown() override {
    // Leaves the temporary folder before the member that owns it is destroyed, and gives the next
    // test the folder it expects.
    EXPECT_EQ(chdir(oldFolder), 0);
    FrontEndFixture::TearDown();
  }
  // The program folder is the parent of data, so "highs.raw" becomes "data/../highs.raw"; data has
  // to exist for that path to resolve.
  std::string programFile(const char *name) const { return data->path(std::string("../") + name); }

  test::TempDir current;
  char oldFolder[4096] = {};
};

// Five records of 8 bytes: three letters and a zero, then a little-endian 32-bit score, 50 down to
// 10. The length 40 is given because the text would otherwise end at its first zero.
const std::string kInitialTable("can\0\x32\0\0\0ger\0\x28\0\0\0usa\0\x1e\0\0\0ita\0\x14\0\0\0fra\0\x0a\0\0\0", 40);

TEST_F(Program, AFirstRunQuitFromTheMenuLeavesEveryFileInItsPlace) {
  KDialogScript::key(KDialog::Key::enter);
  // The panels need 56 frames to slide in and the menu keys wait for them. After 60, two presses
  // of Down lead from item 0 to item 2, Quit, which Return takes.
  KKeyScript::push(none(), 60);
  pressInScript(keys({K_VK_DOWN}));
  pressInScript(keys({K_VK_DOWN}));
  KKeyScript::push(keys({K_VK_RETURN}), 1);
  EXPECT_EQ(runProgram(), 0);
  EXPECT_TRUE(KKeyScript::finished());
  EXPECT_EQ(gameWindow, nullptr);
  EXPECT_EQ(KSound::getInstanceCount(), 0) << "sounds and music freed";
  EXPECT_TRUE(KInput::isPointerShown());
  EXPECT_EQ(test::readFile(programFile("highs.raw")), kInitialTable);
  EXPECT_EQ(test::readFile(programFile("preferences.raw")),
            std::string("\x32\0\x32\0\x01\0\0\0\x05\0\0\0\x01\0\0\0", 16));
  EXPECT_EQ(test::readFile(current.file("fullscreen.stt")), "\x01");
  EXPECT_FALSE(std::filesystem::exists(current.file("highs.raw"))) << "only the window choice is in the current folder";
}

TEST_F(Program, QuitInTheDialogEndsWithoutAGameWindow) {
  KDialogScript::click(WelcomeLayout::kQuitId);
  // The frame count is compared with its value just before the run, so frames presented earlier do
  // not matter.
  const unsigned long frames = KWindow::getFrameCount();
  EXPECT_EQ(runProgram(), 0);
  EXPECT_EQ(KWindow::getFrameCount(), frames) << "nothing was presented";
  EXPECT_FALSE(std::filesystem::exists(programFile("highs.raw")));
  EXPECT_FALSE(std::filesystem::exists(programFile("preferences.raw")));
  EXPECT_EQ(test::readFile(current.file("fullscreen.stt")), "\x01");
}

TEST_F(Program, StartUpReadsTheFilesAndTheLevelLastPlayedIsOfferedAgain) {
  test::writeFile(programFile("availvl.raw"), std::string("\x0c\0\0\0", 4));
  // Music 20, effects 30, low detail, padding 9 9 9, lastlevel 5 and lastPlayed 8. No level is
  // played, so the same 16 bytes are expected back.
  test::writeFile(programFile("preferences.raw"), std::string("\x14\0\x1e\0\0\x09\x09\x09\x05\0\0\0\x08\0\0\0", 16));
  std::string table = kInitialTable;
  table.replace(0, 3, "ZED");
  test::writeFile(programFile("highs.raw"), table);
  KDialogScript::key(KDialog::Key::enter);
  KKeyScript::push(none(), 60);
  // Up at the top keeps item 0, Down held for two frames moves once to item 1, and after the
  // release another Down reaches Quit.
  pressInScript(keys({K_VK_UP}));
  KKeyScript::push(keys({K_VK_DOWN}), 1);
  KKeyScript::push(keys({K_VK_DOWN}), 1);
  KKeyScript::push(none(), 1);
  pressInScript(keys({K_VK_DOWN}));
  KKeyScript::push(keys({K_VK_RETURN}), 1);
  EXPECT_EQ(runProgram(), 0);
  EXPECT_EQ(availLevel, 12);
  EXPECT_EQ(gCurrentLevel, 8);
  EXPECT_EQ(test::readFile(programFile("highs.raw")), table);
  EXPECT_EQ(test::readFile(programFile("preferences.raw")),
            std::string("\x14\0\x1e\0\0\x09\x09\x09\x05\0\0\0\x08\0\0\0", 16))
      << "volumes, low detail and the padding as read";
}

TEST_F(Program, FilesThatCannotBeWrittenAreLostButTheRunGoesOn) {
  // Folders where the files should be: nothing can be read from them or
  // renamed over them.
  for (const char *name : {"highs.raw", "preferences.raw", "availvl.raw"})
    std::filesystem::create_directory(programFile(name));
  std::filesystem::create_directory(current.file("fullscreen.stt"));
  KDialogScript::key(KDialog::Key::enter);
  KKeyScript::push(none(), 60);
  KKeyScript::push(keys({K_VK_7, K_VK_3, K_VK_V}), 1);  // would write availvl.raw
  pressInScript(keys({K_VK_DOWN}));
  pressInScript(keys({K_VK_DOWN}));
  KKeyScript::push(keys({K_VK_RETURN}), 1);
  EXPECT_EQ(runProgram(), 0);
  EXPECT_TRUE(KKeyScript::finished());
  EXPECT_EQ(availLevel, 100) << "raised in memory all the same";
  for (const char *name : {"highs.raw", "preferences.raw", "availvl.raw"})
    EXPECT_TRUE(std::filesystem::is_directory(programFile(name))) << name;
  EXPECT_TRUE(std::filesystem::is_directory(current.file("fullscreen.stt")));
  // Files are written under a temporary name first, so a rename that fails could leave one lying
  // here.
  for (const auto &entry : std::filesystem::directory_iterator(data->path("..")))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "no temporary file is left";
}

}  // namespace

// The start-up dialog on the headless engine (its events from KDialogScript)
// and "fullscreen.stt", which lives in the current folder.
#include "Welcome.h"

#include "Globals.h"
#include "KDialogScript.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using Key = KDialog::Key;
using namespace WelcomeLayout;

// Each test gets two fresh temporary folders, one as the program folder and one as the current
// folder, so a test can tell which of them the state file is read from. The script must be queued
// before ShowWelcomeDialog() is called, because the call runs the dialog to its end.
class Welcome : public ::testing::Test {
protected:
  void SetUp() override {
    KGraphic::setScreenSize(640, 480, 16);
    KMiscTools::setProgramFolder(program.path().string().c_str());
    ASSERT_NE(getcwd(oldFolder, sizeof oldFolder), nullptr);
    ASSERT_EQ(chdir(current.path().string().c_str()), 0);
    KMiscTools::setMessageBoxHook([](const char *, const char *) {});  // the pictures are absent
    KDialogScript::reset();
    isWindowed = true;
  }
  void TearDown() override {
    KMiscTools::setMessageBoxHook(nullptr);
    // Leaves the temporary folder before the fixture's members, and the folder with them, are
    // destroyed.
    EXPECT_EQ(chdir(oldFolder), 0);
    isWindowed = true;
  }
  std::string stateFile() const { return current.file("fullscreen.stt"); }
  void writeState(const std::string &bytes) { test::writeFile(stateFile(), bytes); }
  std::string state() const { return test::readFile(stateFile()); }

  test::TempDir program, current;
  char oldFolder[4096] = {};
};

TEST_F(Welcome, TheStateFileIsReadFromTheCurrentFolder) {
  struct Case {
    const char *what;
    bool exists;
    std::string bytes;
    bool before, after;
  };
  // Where the file decides, before and after differ, so a load that did nothing would fail; where
  // the value is kept, they are equal. The zero byte is built with a count because the literal
  // "\0" would convert to an empty string.
  const Case cases[] = {
      {"no file keeps the value", false, "", true, true},
      {"0 is full screen", true, std::string(1, '\0'), true, false},
      {"1 is a window", true, "\x01", false, true},
      {"another byte is a window", true, "\x07", false, true},
      {"an empty file keeps the value", true, "", false, false},
  };
  for (const Case &c : cases) {
    // The file of the previous case would otherwise still be there for a case that wants none.
    std::filesystem::remove(stateFile());
    if (c.exists) writeState(c.bytes);
    // A decoy in the program folder holds the opposite answer: when true is expected its byte is
    // 0, so reading the wrong folder gives false.
    test::writeFile(program.file("fullscreen.stt"), std::string(1, c.after ? '\0' : '\1'));
    isWindowed = c.before;
    loadFullScreenState();
    EXPECT_EQ(isWindowed, c.after) << c.what;
  }
  isWindowed = false;
  saveFullScreenState();
  EXPECT_EQ(state(), std::string(1, '\0'));
}

TEST_F(Welcome, OkWithTheBoxAsItIsPlaysInAWindowOnTheFirstRun) {
  // Ok has the focus when the dialog opens, so Enter alone accepts it.
  KDialogScript::key(Key::enter);
  EXPECT_TRUE(ShowWelcomeDialog());
  EXPECT_TRUE(isWindowed);
  EXPECT_EQ(state(), "\x01");
  EXPECT_EQ(KDialogScript::lastTitle(), "Welcome to Vorbley !");
  EXPECT_FALSE(KDialogScript::isShown()) << "the dialog is gone when the game starts";
}

TEST_F(Welcome, TickingTheBoxPlaysFullScreenAndTheNextStartShowsItTicked) {
  KDialogScript::key(Key::tab);  // from Ok to the box
  KDialogScript::key(Key::space);
  KDialogScript::key(Key::enter);  // the box has the focus: the default button
  EXPECT_TRUE(ShowWelcomeDialog());
  EXPECT_FALSE(isWindowed);
  EXPECT_EQ(state(), std::string(1, '\0'));

  // Next start: the box is ticked, so Space on it unticks it.
  isWindowed = true;
  // The flag was just set back to true, so only the saved 0 byte can make the box start ticked.
  // Were it unticked, this click would tick it and the game would end up full screen.
  KDialogScript::click(kFullScreenBoxId);
  KDialogScript::click(kOkId);
  EXPECT_TRUE(ShowWelcomeDialog());
  EXPECT_TRUE(isWindowed);
  EXPECT_EQ(state(), "\x01");
}

TEST_F(Welcome, QuitEndsWithThePreviousChoiceKept) {
  writeState("\x01");
  // Ticks the box, so that there is a changed choice for Quit to drop.
  KDialogScript::click(kFullScreenBoxId);
  KDialogScript::click(kQuitId);
  EXPECT_FALSE(ShowWelcomeDialog());
  EXPECT_TRUE(isWindowed);
  EXPECT_EQ(state(), "\x01");
}

TEST_F(Welcome, HelpLeavesTheDialogOpenAndOkThenStartsTheGame) {
  testing::internal::CaptureStderr();
  KDialogScript::click(kHelpId);
  KDialogScript::key(Key::escape);  // does nothing
  KDialogScript::key(Key::right);   // from Help to Quit
  KDialogScript::key(Key::right);   // to Ok
  KDialogScript::key(Key::space);
  const bool ok = ShowWelcomeDialog();
  // Ends the capture before the first check, so that a failure message still reaches the real
  // stderr.
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(ok);
  // The headless engine opens nothing and says which page it was asked for.
  EXPECT_NE(err.find(program.file("data/help/index.html")), std::string::npos) << err;
}

TEST_F(Welcome, ADialogThatEndsWithoutAnswerCountsAsQuit) {
  writeState(std::string(1, '\0'));
  // Nothing is queued, so the dialog ends by itself. The flag was true before the call and is
  // false after it: the saved state is loaded even when the answer is Quit.
  EXPECT_FALSE(ShowWelcomeDialog());
  EXPECT_FALSE(isWindowed);
  EXPECT_EQ(state(), std::string(1, '\0'));
}

}  // namespace

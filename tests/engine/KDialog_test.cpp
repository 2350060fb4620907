// The dialog's portable part: focus order, keys, clicks and the look of each
// control's state; and the headless twin driven by its script.
#include "KDialog.h"
#include "KDialogScript.h"

#include "GraphicsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Key = KDialog::Key;
constexpr long kNone = KDialog::kNoCommand;
constexpr long kBox = 105, kOk = 102, kQuit = 103;

// Frame k of a strip is filled with colour base + k; its top-left pixel is
// the blue key, so keyed draws leave the background there.
test::Bmp strip(int frames, int frameWidth, int height, uint16_t base) {
  test::Bmp bmp;
  bmp.width = frames * frameWidth;
  bmp.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < bmp.width; ++x)
      bmp.pixels.push_back(x % frameWidth == 0 && y == 0
                               ? 0x0000ffu
                               : test::rgbOf565(static_cast<uint16_t>(base + x / frameWidth)));
  return bmp;
}

test::Bmp plain(int w, int h, uint16_t colour) {
  test::Bmp bmp;
  bmp.width = w;
  bmp.height = h;
  bmp.pixels.assign(static_cast<size_t>(w * h), test::rgbOf565(colour));
  return bmp;
}

std::unique_ptr<KGraphic> picture(const test::Bmp &bmp) {
  auto image = std::make_unique<KGraphic>();
  const std::vector<unsigned char> bytes = bmp.bytes();
  EXPECT_TRUE(image->loadPictureFromMemory(bytes.data(), bytes.size(), "fixture", 31, 31));
  return image;
}

constexpr uint16_t kBackColour = 0x0841;
constexpr uint16_t kStillColour = 0x2104;
constexpr uint16_t kBoxColour = 0x4000;   // + frame
constexpr uint16_t kOkColour = 0x5000;
constexpr uint16_t kQuitColour = 0x6000;

// 100 x 40: a still picture at (0, 0), the box at (0, 20), Quit at (40, 20)
// and the default Ok at (70, 20), added in that order; each control 20 x 10.
class Dialog : public ::testing::Test {
protected:
  void SetUp() override {
    KGraphic::setScreenSize(640, 480, 16);
    back = picture(plain(100, 40, kBackColour));
    still = picture(plain(20, 10, kStillColour));
    box = picture(strip(4, 20, 10, kBoxColour));
    ok = picture(strip(3, 20, 10, kOkColour));
    quit = picture(strip(3, 20, 10, kQuitColour));
    dialog = std::make_unique<KDialog>("Test", 100, 40);
    dialog->setBackground(back.get());
    dialog->addPicture(still.get(), 0, 0);
    dialog->addCheckBox(kBox, box.get(), 0, 20, 20, 10);
    dialog->addButton(kQuit, quit.get(), 40, 20, 20, 10, false);
    dialog->addButton(kOk, ok.get(), 70, 20, 20, 10, true);
    KDialogScript::reset();
  }

  uint16_t shown(long x, long y) { return dialog->render()[static_cast<size_t>(y * 100 + x)]; }

  std::unique_ptr<KGraphic> back, still, box, ok, quit;
  std::unique_ptr<KDialog> dialog;
};

TEST_F(Dialog, FocusStartsOnTheFirstControlAndMovesInOrderWrappingBothWays) {
  EXPECT_EQ(dialog->getFocus(), kBox) << "the still picture never takes the focus";
  struct Case {
    Key key;
    long focus;
  };
  const Case steps[] = {
      {Key::tab, kQuit}, {Key::tab, kOk},     {Key::tab, kBox},  {Key::backTab, kOk},
      {Key::left, kQuit}, {Key::up, kBox},    {Key::up, kOk},    {Key::right, kBox},
      {Key::down, kQuit}, {Key::escape, kQuit},
  };
  for (const Case &c : steps) {
    EXPECT_EQ(dialog->onKey(c.key), kNone);
    EXPECT_EQ(dialog->getFocus(), c.focus) << "after key " << static_cast<int>(c.key);
  }
}

TEST_F(Dialog, SpaceAndReturnActOnTheFocusedControl) {
  struct Case {
    long focus;
    Key key;
    long command;
    bool ticked;
  };
  const Case cases[] = {
      {kBox, Key::space, kNone, true},   // toggles the box, nothing pressed
      {kBox, Key::enter, kOk, false},    // Return on the box presses the default button
      {kQuit, Key::space, kQuit, false}, // Space presses a focused button
      {kQuit, Key::enter, kQuit, false},
      {kOk, Key::enter, kOk, false},
      {kBox, Key::escape, kNone, false}, // Escape does nothing
  };
  for (const Case &c : cases) {
    dialog->setChecked(kBox, false);
    dialog->setFocus(c.focus);
    EXPECT_EQ(dialog->onKey(c.key), c.command) << "focus " << c.focus;
    EXPECT_EQ(dialog->isChecked(kBox), c.ticked) << "focus " << c.focus;
    EXPECT_EQ(dialog->getFocus(), c.focus);
  }
  dialog->setFocus(kBox);
  dialog->onKey(Key::space);
  dialog->onKey(Key::space);
  EXPECT_FALSE(dialog->isChecked(kBox)) << "a second Space unticks";
}

TEST_F(Dialog, AClickIsAPressAndAReleaseOnTheSameControl) {
  // A click on a button presses it and gives it the focus.
  dialog->onMouseDown(45, 25);
  EXPECT_EQ(dialog->getFocus(), kQuit);
  EXPECT_EQ(dialog->onMouseUp(45, 25), kQuit);

  // Released elsewhere: nothing.
  dialog->onMouseDown(75, 25);
  dialog->onMouseMove(45, 25);
  EXPECT_EQ(dialog->onMouseUp(45, 25), kNone);

  // Off and back on before the release: still a click.
  dialog->onMouseDown(75, 25);
  dialog->onMouseMove(95, 35);
  dialog->onMouseMove(72, 22);
  EXPECT_EQ(dialog->onMouseUp(72, 22), kOk);

  // The box toggles on its own click only.
  dialog->onMouseDown(5, 25);
  EXPECT_EQ(dialog->onMouseUp(5, 25), kNone);
  EXPECT_TRUE(dialog->isChecked(kBox));
  EXPECT_EQ(dialog->getFocus(), kBox);
  dialog->onMouseDown(5, 25);
  EXPECT_EQ(dialog->onMouseUp(75, 25), kNone);
  EXPECT_TRUE(dialog->isChecked(kBox));

  // The still picture, the background and a release without a press do nothing.
  dialog->setFocus(kQuit);
  for (const auto &[x, y] : std::vector<std::pair<long, long>>{{5, 5}, {30, 35}, {-3, 500}}) {
    dialog->onMouseDown(x, y);
    EXPECT_EQ(dialog->onMouseUp(x, y), kNone);
  }
  EXPECT_EQ(dialog->onMouseUp(75, 25), kNone);
  EXPECT_EQ(dialog->getFocus(), kQuit);
  EXPECT_TRUE(dialog->isChecked(kBox));
}

TEST_F(Dialog, EachStateShowsItsOwnFrameOverTheBackground) {
  // Box focused and unticked (frame 2), buttons in their normal frame.
  EXPECT_EQ(shown(5, 5), kStillColour);
  EXPECT_EQ(shown(30, 5), kBackColour);
  EXPECT_EQ(shown(5, 25), kBoxColour + 2);
  EXPECT_EQ(shown(45, 25), kQuitColour + 0);
  EXPECT_EQ(shown(75, 25), kOkColour + 0);
  EXPECT_EQ(shown(0, 20), kBackColour) << "the strip's key leaves the background";

  dialog->onKey(Key::space);
  EXPECT_EQ(shown(5, 25), kBoxColour + 3) << "ticked and focused";
  dialog->onKey(Key::tab);
  EXPECT_EQ(shown(5, 25), kBoxColour + 1) << "ticked";
  EXPECT_EQ(shown(45, 25), kQuitColour + 1) << "focused";

  const unsigned long before = dialog->getChangeCount();
  dialog->onMouseDown(75, 25);
  EXPECT_GT(dialog->getChangeCount(), before);
  EXPECT_EQ(shown(75, 25), kOkColour + 2) << "held down";
  EXPECT_EQ(shown(45, 25), kQuitColour + 0);
  dialog->onMouseMove(10, 5);
  EXPECT_EQ(shown(75, 25), kOkColour + 1) << "pointer moved off: focused, not pressed";
  dialog->onMouseUp(10, 5);
  EXPECT_EQ(shown(75, 25), kOkColour + 1);
}

TEST_F(Dialog, MissingPicturesDrawNothingAndStillWork) {
  KDialog bare("Bare", 50, 20);
  bare.addButton(1, nullptr, 10, 5, 20, 10, true);
  const std::vector<uint16_t> &pixels = bare.render();
  ASSERT_EQ(pixels.size(), 50u * 20u);
  for (uint16_t p : pixels) ASSERT_EQ(p, 0);
  EXPECT_EQ(bare.onKey(Key::enter), 1);
  bare.onMouseDown(15, 10);
  EXPECT_EQ(bare.onMouseUp(15, 10), 1) << "an invisible button still takes its click";
}

TEST_F(Dialog, TheHeadlessTwinPlaysItsScriptUntilAButtonIsPressed) {
  KDialogScript::key(Key::space);
  KDialogScript::click(kQuit);
  KDialogScript::key(Key::enter);
  EXPECT_EQ(dialog->waitForCommand(), kQuit);
  EXPECT_TRUE(KDialogScript::isShown());
  EXPECT_EQ(KDialogScript::lastTitle(), "Test");
  EXPECT_TRUE(dialog->isChecked(kBox));
  EXPECT_FALSE(KDialogScript::finished());

  EXPECT_EQ(dialog->waitForCommand(), kQuit) << "Return on the focused Quit";
  EXPECT_EQ(dialog->waitForCommand(), kNone) << "a used-up script never waits";
  dialog->close();
  EXPECT_FALSE(KDialogScript::isShown());
}

}  // namespace

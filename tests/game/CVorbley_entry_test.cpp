// The high-score name entry: letters, the cursor's blink, and the entry it
// puts in the table.
#include "ActorFixture.h"

#include "HighScores.h"
#include "KInput.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A 234 pixel panel (it rests at x 203) and letters in colours of their
// own: letter i of the font is red 8 x i, blue 64.
class NameEntry : public test::ActorFixture {
public:
  void SetUp() override {
    ActorFixture::SetUp();
    data->writePicture("interface/gameoverHi.bmp", test::plainBmp(234, 230));
    data->writePicture("interface/alphab.bmp", test::bmp24(780, 32, [](long x, long) {
                         return static_cast<uint32_t>((8 * (x / 30)) << 16 | 64);
                       }));
    std::copy(std::begin(kInitialHighscores), std::end(kInitialHighscores), highscores);
    start({"#####", "#@  #", "#####"});
    useScreen();
    bestiole->setScore(35);
    bestiole->loadHighscorePanel();
  }

  // Frames of the panel with the keys held in each; true once it has left.
  bool frames(const KKeySet &keys, int count) {
    KKeyScript::push(keys, static_cast<unsigned long>(count));
    bool gone = false;
    for (int i = 0; i < count && !gone; ++i) {
      KWindow::flipBackBuffer(true);
      gone = bestiole->handleHighscorePanel();
    }
    return gone;
  }
  void rest() { frames({}, 30); }  // 16 pixels a frame from -234 to 203
  void type(std::initializer_list<EKeyboardLayout> letters) {
    for (EKeyboardLayout l : letters) {
      frames(keys({l}), 1);
      frames({}, 1);
    }
  }
  std::string recorded() const { return std::string(highscores[2].name, 3); }

  // The letter shown in place i of the panel, or -1.
  long letterAt(int i) const {
    const uint16_t p = pixel(203 + 72 + 30 * i + 10, 266 + 10);
    return (p & 0x1F) == 8 ? p >> 11 : -1;
  }
};

TEST_F(NameEntry, ReturnAtOnceRecordsTheThreeStartingLetters) {
  rest();
  frames(keys({K_VK_RETURN}), 1);
  EXPECT_EQ(recorded(), "aaa");
  EXPECT_EQ(highscores[2].score, 35);
}

TEST_F(NameEntry, TypedLettersFillTheNameAndAFourthOverwritesTheFirst) {
  struct Case {
    std::vector<EKeyboardLayout> letters;
    const char *name;
  };
  for (const Case &c : {Case{{K_VK_B, K_VK_O, K_VK_B}, "BOB"},
                        Case{{K_VK_W, K_VK_X, K_VK_Y, K_VK_Z}, "ZXY"},
                        Case{{K_VK_A}, "Aaa"}}) {
    std::copy(std::begin(kInitialHighscores), std::end(kInitialHighscores), highscores);
    bestiole->loadHighscorePanel();
    rest();
    for (EKeyboardLayout l : c.letters) type({l});
    frames(keys({K_VK_RETURN}), 1);
    EXPECT_EQ(recorded(), c.name);
  }
}

TEST_F(NameEntry, TwoLettersHeldTogetherGiveTheLaterOne) {
  rest();
  frames(keys({K_VK_Q, K_VK_C}), 1);
  frames(keys({K_VK_RETURN}), 1);
  EXPECT_EQ(recorded(), "Qaa");
}

TEST_F(NameEntry, LettersWaitForThePanelToRestButReturnDoesNot) {
  frames(keys({K_VK_K}), 1);
  frames(keys({K_VK_RETURN}), 1);
  EXPECT_EQ(recorded(), "aaa");
  // It leaves to the right, 16 pixels a frame, and is done past 640.
  const long from = bestiole->_hiposX;
  EXPECT_FALSE(frames({}, static_cast<int>((640 - from) / 16)));
  EXPECT_TRUE(frames({}, 2));
}

TEST_F(NameEntry, TheCursorLetterBlinksWhereTheNextLetterGoes) {
  rest();
  for (const int cursor : {0, 1, 2, 0}) {
    std::vector<int> shown(3, 0);
    for (int f = 0; f < 61; ++f) {
      clearScreen();
      frames({}, 1);
      for (int i = 0; i < 3; ++i) shown[static_cast<size_t>(i)] += letterAt(i) >= 0;
    }
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(shown[static_cast<size_t>(i)], i == cursor ? 30 : 61) << cursor << " " << i;
    type({K_VK_M});
  }
  EXPECT_EQ(letterAt(2), 'M' - 'A');
}

}  // namespace

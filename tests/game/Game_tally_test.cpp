// The level-end tally: its arithmetic, its frames, and its keys.
#include "GameFixture.h"

#include "KSound.h"

#include <vector>

namespace {

using test::GameFixture;

TEST(Tally, CountsTimeThenDiamondsThenMonstersTenPointsAFrame) {
  struct Case {
    long timeLeft, diamondsLeft, kills;
    long total;
    int frames;  // the frame in which the counting finishes
  };
  for (const Case c : {
           Case{37, -3, 2, 500, 48},  // the frame that ends a counter also starts the next
           Case{37, 4, 0, 370, 37},   // diamonds still to collect give nothing
           Case{0, 0, 0, 0, 1},
           Case{0, -1, 0, 10, 1},
           Case{0, 0, 1, 50, 5},
           Case{1, 0, 1, 60, 5},
       }) {
    sTally tally = sTally::forLevel(c.timeLeft, c.diamondsLeft, c.kills);
    int frames = 0;
    do {
      tally.advance();
      ++frames;
    } while (!tally.isFinished() && frames < 1000);
    EXPECT_EQ(tally.total(), c.total) << c.timeLeft << " " << c.diamondsLeft << " " << c.kills;
    EXPECT_EQ(frames, c.frames) << c.timeLeft << " " << c.diamondsLeft << " " << c.kills;
  }
}

// A finished level as the tally finds it: 37 time left, 3 diamonds beyond
// the goal, 2 monsters killed, 1000 points already.
class TallyRun : public GameFixture {
public:
  void SetUp() override {
    GameFixture::SetUp();
    data->addLevel(1, 'L', {"####", "#@ #", "####"});
    begin(1);
    monsters->add(kMonsterSly, 48, 48);
    monsters->add(kMonsterSly, 48, 48);
    monsters->killMonster(monsters->getMonsterPtr(0));
    monsters->killMonster(monsters->getMonsterPtr(1));
    bestiole->setScore(1000);
    levelPtr->FreeLevel();
    levelPtr->_timeLeft = 37;
    levelPtr->_diamondLeftToWin = -3;
    KKeyScript::reset();
  }

  // The script frame that the tally's counting frame `n` (from 1) reads:
  // one presentation freezes the frame, 50 slide the panels in, 2 show them.
  static constexpr unsigned long countFrame(unsigned long n) { return 52 + n; }

  // Holds nothing up to the counting frame n, then the key for one frame.
  static void pressAt(unsigned long n, EKeyboardLayout key) {
    KKeyScript::push(KKeySet{}, countFrame(n) - 1 - scripted);
    KKeyScript::push(KKeyScript::keys({key}), 1);
    scripted = countFrame(n);
  }
  static inline unsigned long scripted = 0;
};

TEST_F(TallyRun, RunsToItsEndAndWaitsForAKey) {
  scripted = 0;
  pressAt(49, K_VK_SPACE);
  ShowDecomptePanel(0);
  EXPECT_EQ(bestiole->getScore(), 1500);
  // The tick sounds in every counting frame but the one that finishes.
  EXPECT_EQ(snd_decompte->getPlayCount(), 47u);
  EXPECT_EQ(KKeyScript::framesAdvanced(), countFrame(49));
}

TEST_F(TallyRun, SpaceCompletesTheCountAndASecondPressLeaves) {
  scripted = 0;
  pressAt(3, K_VK_SPACE);
  pressAt(6, K_VK_RETURN);
  ShowDecomptePanel(0);
  EXPECT_EQ(bestiole->getScore(), 1500);
  EXPECT_EQ(KKeyScript::framesAdvanced(), countFrame(6));
}

TEST_F(TallyRun, EscapeKeepsOnlyWhatWasCounted) {
  scripted = 0;
  pressAt(11, K_VK_ESCAPE);
  ShowDecomptePanel(0);
  EXPECT_EQ(bestiole->getScore(), 1100);
}

TEST_F(TallyRun, SpaceSkipsTheSlide) {
  scripted = 0;
  KKeyScript::push(KKeySet{}, 10);
  KKeyScript::push(KKeyScript::keys({K_VK_SPACE}), 1);  // stops the slide in its 10th frame
  KKeyScript::push(KKeySet{}, 61);
  KKeyScript::push(KKeyScript::keys({K_VK_SPACE}), 1);
  ShowDecomptePanel(0);
  EXPECT_EQ(bestiole->getScore(), 1500);
  EXPECT_EQ(KKeyScript::framesAdvanced(), 1u + 10 + 2 + 60);
}

}  // namespace

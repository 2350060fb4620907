// The intro panel and its diamond goal, the compass's spin, and a game-over
// panel without its picture.
#include "ActorFixture.h"

#include "KInput.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// The last argument is a quota in percent, and the result is whole diamonds: 78 percent of 40 is
// 31.2, which gives 31. A level with 0 diamonds still gets a goal of 1. Type S takes 5 percent
// instead of the quota, so 40 gives 2, and type E gives 1 even with 40 diamonds.
TEST(DiamondGoal, NormalLevelsNeedTheirQuotaSecretOnesFivePercentEnigmoOne) {
  struct Case {
    char type;
    long diamonds, goal;
  };
  for (const Case c : {Case{'L', 40, 31}, Case{'L', 100, 78}, Case{'L', 1, 1}, Case{'L', 0, 1},
                       Case{'S', 40, 2}, Case{'S', 10, 1}, Case{'S', 0, 1}, Case{'E', 40, 1}})
    EXPECT_EQ(CLevel::diamondGoal(c.type, c.diamonds, 78), c.goal) << c.type << c.diamonds;
}

// The jungle's panel is 100 pixels wide: it rests at x 270, and half way
// there is 135.
class IntroPanel : public test::ActorFixture {
public:
  void SetUp() override {
    ActorFixture::SetUp();
    start({"#####", "#@  #", "#####"});
  }
  float x() { return level()._panelPosX; }
};

// The panel starts its own width left of the screen, and its second step is 0.025 pixels shorter
// than its first.
TEST_F(IntroPanel, SlidesInSlowingDownAndRestsInTheMiddle) {
  EXPECT_FLOAT_EQ(x(), -100);
  level().animatePanel(false);
  EXPECT_FLOAT_EQ(x(), -100 + 7.975f);
  level().animatePanel(false);
  EXPECT_FLOAT_EQ(x(), -100 + 7.975f + 7.95f);
  // At that rate the 370 pixels take about 51 steps, so 200 calls also show that the panel stays
  // where it stopped.
  for (int i = 0; i < 200; ++i) level().animatePanel(false);
  EXPECT_FLOAT_EQ(x(), 270);
  EXPECT_FALSE(level()._sentAway);
}

TEST_F(IntroPanel, TheFirstActionAfterHalfWaySendsItAwayForGood) {
  while (x() + level()._panelSpeedX < 135) level().animatePanel(true);
  EXPECT_FALSE(level()._sentAway);  // the presses came too early
  // The loop above ends when the next step would reach 135, so this call crosses half way without
  // an action.
  level().animatePanel(false);
  ASSERT_GE(x(), 135);
  level().animatePanel(true);
  EXPECT_TRUE(level()._sentAway);
  // It leaves speeding up, whatever the player does next.
  float last = x(), lastStep = 0;
  // These calls all pass false, so leaving needs no further action. At 640, the width of the
  // screen, the movement ends.
  while (x() < 640) {
    level().animatePanel(false);
    EXPECT_GT(x() - last, lastStep);
    lastStep = x() - last;
    last = x();
  }
  level().animatePanel(false);
  EXPECT_EQ(x(), last);
}

TEST_F(IntroPanel, SetsTheGoalOnlyWhileItIsOnScreen) {
  useScreen();
  level()._diamondCount = 40;
  level().displayPanel();
  EXPECT_EQ(level().getDiamondLeftToOpenDoor(), 31);
  level()._diamondLeftToWin = 30;  // a diamond taken while it shows...
  level().displayPanel();
  EXPECT_EQ(level().getDiamondLeftToOpenDoor(), 31);  // ...does not count
  // From x 640 on the panel lies right of the screen, so the count of 30 has to survive the call.
  level()._panelPosX = 640;
  level()._diamondLeftToWin = 30;
  level().displayPanel();
  EXPECT_EQ(level().getDiamondLeftToOpenDoor(), 30);
}

TEST_F(IntroPanel, WithoutItsPictureTheLevelStillGetsItsGoalOnce) {
  std::filesystem::remove(data->path("niveaux/junglepanel.bmp"));
  testing::internal::CaptureStderr();
  start({"#####", "#@  #", "#####"});
  testing::internal::GetCapturedStderr();
  level()._diamondCount = 40;
  level()._diamondLeftToWin = 0;
  level().displayPanel();
  EXPECT_EQ(level().getDiamondLeftToOpenDoor(), 31);
  // The second call must leave the count alone, or each diamond taken would be undone by the next
  // frame.
  level()._diamondLeftToWin = 30;
  level().displayPanel();
  EXPECT_EQ(level().getDiamondLeftToOpenDoor(), 30);
}

TEST_F(IntroPanel, ShowsTheGoalAndTimeOnlyInNormalLevels) {
  // Yellow 0xFFFF00 becomes 0xFFE0 in 16-bit colour, the value that the two samples below look
  // for.
  data->writePicture("niveaux/panelnum.bmp",
                     test::bmp24(200, 27, [](long, long) { return 0xFFFF00u; }));
  for (const char type : {'L', 'S', 'E'}) {
    delete levelPtr;
    levelPtr = new CLevel;  // with the digits above
    start({"#####", "#@  #", "#####"}, type);
    useScreen();
    level()._panelPosX = 200;
    level()._diamondCount = 40;
    level().displayPanel();
    const bool digits = pixel(200 + 110, 242 + 10) == 0xFFE0;  // "31" ends at x 318
    EXPECT_EQ(digits, type == 'L') << type;
    const bool time = pixel(200 + 132, 282 + 10) == 0xFFE0;  // "400" centred on 332
    EXPECT_EQ(time, type == 'L') << type;
  }
}

class PlayScreen : public test::ActorFixture {
public:
  void SetUp() override {
    ActorFixture::SetUp();
    start({"#####", "#@  #", "#####"});
    useScreen();
  }
};

TEST_F(PlayScreen, TheCompassNeedleSpinsThroughItsEightPicturesNearTheDoor) {
  bestiole->_compassCount = 1;
  // The spin shows each of the eight pictures for two frames.
  level()._exitDoorX = bestiole->getX();
  level()._exitDoorY = bestiole->getY();
  std::vector<long> shown;
  for (int i = 0; i < 16; ++i) {
    level().displayCompass();
    shown.push_back(level().getCompassFrame());
  }
  EXPECT_EQ(std::set<long>(shown.begin(), shown.end()).size(), 8u);
  // Two frames per picture make 8 runs and 7 changes when the 16 frames start on a new picture.
  // Starting on a picture's second frame splits that picture between both ends, which makes 9 runs
  // and 8 changes.
  int changes = 0;
  for (size_t i = 1; i < shown.size(); ++i) changes += shown[i] != shown[i - 1];
  EXPECT_GE(changes, 7);
  EXPECT_LE(changes, 8);
}

TEST_F(PlayScreen, AGameOverPanelWithoutItsPictureWaitsForEver) {
  std::filesystem::remove(data->path("interface/gameover.bmp"));
  testing::internal::CaptureStderr();
  KKeyScript::setHeld(KKeyScript::keys({K_VK_RETURN, K_VK_UP}));
  // The result stays 0 with Enter held, whether or not Up is held too.
  EXPECT_EQ(level().showGameOver(), 0);
  KKeyScript::setHeld(KKeyScript::keys({K_VK_RETURN}));
  EXPECT_EQ(level().showGameOver(), 0);
  testing::internal::GetCapturedStderr();
}

}  // namespace

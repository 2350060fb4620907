// The intro panel and its diamond goal, the corner icons (compass, bombs,
// key), and a game-over panel without its picture.
#include "ActorFixture.h"

#include "KInput.h"

#include <set>
#include <string>
#include <vector>

namespace {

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

TEST_F(IntroPanel, SlidesInSlowingDownAndRestsInTheMiddle) {
  EXPECT_FLOAT_EQ(x(), -100);
  level().animatePanel(false);
  EXPECT_FLOAT_EQ(x(), -100 + 7.975f);
  level().animatePanel(false);
  EXPECT_FLOAT_EQ(x(), -100 + 7.975f + 7.95f);
  for (int i = 0; i < 200; ++i) level().animatePanel(false);
  EXPECT_FLOAT_EQ(x(), 270);
  EXPECT_FALSE(level()._sentAway);
}

TEST_F(IntroPanel, TheFirstActionAfterHalfWaySendsItAwayForGood) {
  while (x() + level()._panelSpeedX < 135) level().animatePanel(true);
  EXPECT_FALSE(level()._sentAway);  // the presses came too early
  level().animatePanel(false);
  ASSERT_GE(x(), 135);
  level().animatePanel(true);
  EXPECT_TRUE(level()._sentAway);
  // It leaves speeding up, whatever the player does next.
  float last = x(), lastStep = 0;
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
  level()._panelPosX = 640;
  level()._diamondLeftToWin = 30;
  level().displayPanel();
  EXPECT_EQ(level().getDiamondLeftToOpenDoor(), 30);
}

TEST_F(IntroPanel, ShowsTheGoalAndTimeOnlyInNormalLevels) {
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

class CornerIcons : public test::ActorFixture {
public:
  void SetUp() override {
    ActorFixture::SetUp();
    start({"#####", "#@  #", "#####"});
    useScreen();
  }
};

TEST_F(CornerIcons, TheCompassPointsToTheExitDoorAndSpinsNearIt) {
  bestiole->_compassCount = 1;
  struct Case {
    long dx, dy;  // door minus hero, level pixels
    long frame;   // -1: spinning
  };
  for (const Case c : {Case{0, 500, 576}, Case{143, -500, 384}, Case{-143, 0 - 500, 384},
                       Case{500, 143, 480}, Case{-500, -143, 672}, Case{500, 144, 528},
                       Case{144, -144, 432}, Case{-144, -144, 720}, Case{-144, 144, 624},
                       Case{-144, 0, 672}, Case{0, 0, -1}, Case{143, -143, -1},
                       Case{65536 + 10, 0, -1}}) {  // taken as 16-bit numbers
    level()._exitDoorX = bestiole->getX() + c.dx;
    level()._exitDoorY = bestiole->getY() + c.dy;
    const long f = level().getCompassFrame();
    if (c.frame >= 0) {
      EXPECT_EQ(f, c.frame) << c.dx << "," << c.dy;
    } else {
      EXPECT_GE(f, 384) << c.dx << "," << c.dy;
      EXPECT_LE(f, 720) << c.dx << "," << c.dy;
      EXPECT_EQ(f % 48, 0) << c.dx << "," << c.dy;
    }
  }

  // The spin shows each of the eight pictures for two frames.
  level()._exitDoorX = bestiole->getX();
  level()._exitDoorY = bestiole->getY();
  std::vector<long> shown;
  for (int i = 0; i < 16; ++i) {
    level().displayCompass();
    shown.push_back(level().getCompassFrame());
  }
  EXPECT_EQ(std::set<long>(shown.begin(), shown.end()).size(), 8u);
  int changes = 0;
  for (size_t i = 1; i < shown.size(); ++i) changes += shown[i] != shown[i - 1];
  EXPECT_GE(changes, 7);
  EXPECT_LE(changes, 8);
}

TEST_F(CornerIcons, BombsShowTheirCountFromTwoAndTheKeyItsPicture) {
  data->writePicture("perso/bombe.bmp", test::bmp24(96, 48, [](long, long) { return 0xFF0000u; }));
  data->writePicture("interface/smallfont.bmp",
                     test::bmp24(100, 16, [](long, long) { return 0x00FF00u; }));
  data->writePicture("niveaux/jungle.bmp", test::bmp24(768, 528, [](long, long) { return 0x808080u; }));
  delete cmiscObjects;
  cmiscObjects = new CMiscObjects;
  delete levelPtr;
  levelPtr = new CLevel;
  start({"#####", "#@  #", "#####"});
  for (const long bombs : {0L, 1L, 2L}) {
    clearScreen();
    bestiole->_bombCount = bombs;
    level().displayBombs();
    EXPECT_EQ(pixel(594, 434) == 0xF800, bombs >= 1) << bombs;
    EXPECT_EQ(pixel(615, 460) == 0x07E0, bombs >= 2) << bombs;  // "2" centred on 618
  }
  for (const long keys : {0L, 1L}) {
    clearScreen();
    level().displayKey(keys);
    EXPECT_EQ(pixel(565, 440) != 0, keys == 1) << keys;
  }
}

TEST_F(CornerIcons, AGameOverPanelWithoutItsPictureWaitsForEver) {
  std::filesystem::remove(data->path("interface/gameover.bmp"));
  testing::internal::CaptureStderr();
  KKeyScript::setHeld(KKeyScript::keys({K_VK_RETURN, K_VK_UP}));
  EXPECT_EQ(level().showGameOver(), 0);
  KKeyScript::setHeld(KKeyScript::keys({K_VK_RETURN}));
  EXPECT_EQ(level().showGameOver(), 0);
  testing::internal::GetCapturedStderr();
}

}  // namespace

#include "ActorFixture.h"
#include "FontTables.h"

#include <set>

namespace {

using test::ActorFixture;

class Blast : public ActorFixture {
protected:
  void display(int frames) {
    for (int i = 0; i < frames; ++i) cmiscObjects->display();
  }
  sMonster *spawn(long kind, long cx, long cy) {
    monsters->add(kind, 48 * cx, 48 * cy);
    for (long i = CMonster::kMaxMonsters - 1; i >= 0; --i)
      if (monsters->getMonsterPtr(i)->alive) return monsters->getMonsterPtr(i);
    return nullptr;
  }
  static constexpr int kExplosionFrames = 69;  // 23 pictures of 3 frames
};

TEST_F(Blast, AnExplosionBlastsElevenTimesOnThePicturesFiveToFifteen) {
  start({"#######", "#     #", "#     #", "#     #", "#######", "      @"});
  cmiscObjects->addExplo(96, 96);  // for cell (2, 2)
  std::vector<int> blastFrames;
  int aliveFrames = 0;
  for (int frame = 0; frame < 100; ++frame) {
    // A rock put back into the area before each frame shows every blast.
    level().setBlocType(3, 3, kTypeRock);
    if (cmiscObjects->explo[0].alive) ++aliveFrames;
    cmiscObjects->display();
    if (level().getBlocType(3, 3) == kTypeDiamond) blastFrames.push_back(frame);
  }
  EXPECT_EQ(aliveFrames, kExplosionFrames);
  const std::vector<int> expected = {14, 17, 20, 23, 26, 29, 32, 35, 38, 41, 44};
  EXPECT_EQ(blastFrames, expected);
}

TEST_F(Blast, EightExplosionsAtOnceBurnOnlySeven) {
  // Eight rocks on a floor, one under each requested explosion.
  std::vector<std::string> map = {std::string(26, '#'), "#" + std::string(24, ' ') + "#",
                                  "#" + std::string(24, ' ') + "#", std::string(26, '#'),
                                  std::string(25, ' ') + "@"};
  for (int i = 0; i < 8; ++i) map[2][2 + 3 * i] = 'O';
  start(map);
  for (int i = 0; i < 8; ++i) cmiscObjects->addExplo(static_cast<float>(48 * (2 + 3 * i)), 48);
  EXPECT_EQ(plays(snd_explode), 7u);
  display(kExplosionFrames);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(cell(2 + 3 * i, 2).type, kTypeDiamond) << i;
  EXPECT_EQ(cell(2 + 3 * 7, 2).type, kTypeRock);
}

TEST_F(Blast, ChangesTheCellsOfItsArea) {
  start({
      "########",
      "#O:*  O#",  // rock, earth, diamond | a rock outside the area
      "#bx#   #",  // bomb pick-up, explosable wall, wall
      "#~kO   #",  // lava, key, rock
      "#      #",
      "########",
      "       @",
  });
  cmiscObjects->MorphRocks(1, 1);
  struct Expect {
    long x, y, type;
    bool passable, edible;
  };
  for (const Expect e : {Expect{1, 1, kTypeDiamond, true, true}, {2, 1, kTypeNone, true, false},
                         {3, 1, kTypeDiamond, true, true}, {1, 2, kTypeNone, true, false},
                         {2, 2, kTypeNone, true, false}, {3, 2, kTypeNone, false, false},
                         {1, 3, kTypeLava, false, false}, {2, 3, kTypeNone, true, false},
                         {3, 3, kTypeDiamond, true, true}, {6, 1, kTypeRock, false, false}}) {
    EXPECT_EQ(cell(e.x, e.y).type, e.type) << e.x << "," << e.y;
    EXPECT_EQ(cell(e.x, e.y).passable, e.passable) << e.x << "," << e.y;
    EXPECT_EQ(cell(e.x, e.y).edible, e.edible) << e.x << "," << e.y;
  }
}

TEST_F(Blast, StopsAFallingRockAndFreesTheCellItBooked) {
  start({"#####", "#   #", "# O #", "#   #", "#####", "    @"});
  step(1);
  ASSERT_EQ(cell(2, 3).type, kTypeReserved);  // the rock falls towards it
  cmiscObjects->MorphRocks(1, 0);             // rows 0..2: the rock, not its target
  EXPECT_EQ(cell(2, 2).type, kTypeDiamond);
  EXPECT_FLOAT_EQ(cell(2, 2).depy, 0);
  EXPECT_EQ(cell(2, 3).type, kTypeNone);
  step(40);  // the new diamond can fall into it
  EXPECT_EQ(cell(2, 3).type, kTypeDiamond);
}

TEST_F(Blast, KillsTheMonstersInItsAreaAndChainsThroughThem) {
  start({"#########", "#       #", "#       #", "#       #", "#########", "        @"});
  // Each monster stands in the area of the blast of the one before.
  for (const long x : {2, 3, 4, 6}) spawn(kMonsterBat, x, 2);
  cmiscObjects->addExplo(48, 96);  // for cell (1, 2)
  display(200);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(monsters->getMonsterPtr(i)->alive) << i;
  EXPECT_TRUE(monsters->getMonsterPtr(3)->alive);
  EXPECT_EQ(monsters->getKillCount(), 3);
  EXPECT_EQ(plays(snd_explode), 4u);
}

TEST_F(Blast, KillsOnlyAMortalHero) {
  for (const bool mortal : {false, true}) {
    start({"#####", "#   #", "# @ #", "#   #", "#####"});
    bestiole->reInitVorbleyCounters();
    if (mortal) makeHeroMortal();
    cmiscObjects->resetFifty();
    cmiscObjects->MorphRocks(1, 1);
    EXPECT_EQ(bestiole->getLifeCount(), mortal ? 2 : 3);
    // A death bursts on the hero; an invincible hero sees nothing happen.
    EXPECT_EQ(cmiscObjects->explo[0].alive, mortal);
  }
}

TEST_F(Blast, NeverReachesAcrossTheGridEdge) {
  // No border walls. Read row by row, the rock comes just before the area's
  // row 1 on the left, and the earth just after its row 1 on the right.
  start({"   O", "    ", ":   ", "   @"});
  cmiscObjects->MorphRocks(2, 1);   // an explosion for cell (3, 2)
  EXPECT_TRUE(cell(0, 2).edible);
  cmiscObjects->MorphRocks(-1, 1);  // an explosion for cell (0, 2)
  EXPECT_EQ(cell(3, 0).type, kTypeRock);
}

// --- drawing ----------------------------------------------------------------

// Pictures whose parts each have a colour of their own, and the score bar's
// fonts with every glyph in its own colour, so that the screen tells what
// was drawn where.
class EffectsOnScreen : public ActorFixture {
protected:
  static uint32_t glyphColour(long digit) { return static_cast<uint32_t>(0x100000 * (digit + 1) | 0x40); }

  static std::string fontPicture(const KFont *table, long width, long height) {
    return test::bmp24(width, height, [table](long x, long y) {
      for (const KFont *g = table; g->_c; ++g)
        if (x >= g->_x1 && x < g->_x2 && y >= g->_y1 && y < g->_y2) return glyphColour(g->_c - '0');
      return 0x0000FFu;
    });
  }

  void SetUp() override {
    ActorFixture::SetUp();
    data->writePicture("interface/smallfont.bmp", fontPicture(ksmlnb, 99, 16));
    data->writePicture("interface/bigfont.bmp", fontPicture(kbignb, 203, 30));
    // A block sheet of 16 x 11 tiles, each coloured by its column and row.
    data->writePicture("niveaux/jungle.bmp", test::bmp24(768, 528, [](long x, long y) {
                         return static_cast<uint32_t>((8 * (y / 48)) << 16 | (8 * (x / 48)) << 8 | 64);
                       }));
    delete cmiscObjects;
    cmiscObjects = new CMiscObjects;
  }

  // The digits drawn in a screen rectangle.
  std::set<long> digitsIn(long x1, long y1, long x2, long y2) const {
    std::set<long> found;
    for (long y = y1; y < y2; ++y)
      for (long x = x1; x < x2; ++x)
        for (long d = 0; d <= 9; ++d)
          if (pixel(x, y) == KGraphic::toRGB565(glyphColour(d))) found.insert(d);
    return found;
  }
};

TEST_F(EffectsOnScreen, TheScoreBarShowsEachFigureInItsPlace) {
  start({"#####", "#   #", "#####", "   @ "});
  useScreen();
  bestiole->setScore(50);
  level()._diamondLeftToWin = -3;  // more were taken than needed: shown as 0
  level()._timeLeft = 412;
  gLevel = 7;
  cmiscObjects->displayBar();
  EXPECT_EQ(digitsIn(339, 40, 437, 57), (std::set<long>{5, 0}));
  EXPECT_EQ(digitsIn(449, 40, 537, 57), (std::set<long>{0}));
  EXPECT_EQ(digitsIn(544, 40, 631, 57), (std::set<long>{4, 1, 2}));
  EXPECT_EQ(digitsIn(315, 40, 335, 57), (std::set<long>{3}));
  EXPECT_EQ(digitsIn(185, 30, 259, 61), (std::set<long>{7}));
  gLevel = 1;
}

TEST_F(EffectsOnScreen, TheLastTimeUnitsTickOncePerChange) {
  start({"#####", "#   #", "#####", "   @ "});
  level()._timeLeft = 28;
  cmiscObjects->displayBar();  // whatever the tick before, 28 is now the last
  struct Step {
    long time;
    unsigned long ticks;
  };
  const unsigned long before = plays(snd_timing);
  for (const Step s : {Step{27, 1}, {27, 1}, {26, 2}, {26, 2}, {30, 2}, {29, 3}, {0, 4}}) {
    level()._timeLeft = s.time;
    cmiscObjects->displayBar();
    EXPECT_EQ(plays(snd_timing) - before, s.ticks) << "time " << s.time;
  }
}

TEST_F(EffectsOnScreen, APopUpRises18PixelsIn37Frames) {
  start({"#####", "#   #", "#####", "   @ "});
  useScreen();
  level()._curScrollY = 25;
  cmiscObjects->addFifty(100, 200);  // the sprite's top row is at screen 250
  std::vector<long> tops;
  for (int frame = 0; frame < 40; ++frame) {
    clearScreen();
    cmiscObjects->display();
    long top = -1;
    for (long y = 220; y < 280 && top < 0; ++y)
      if (sheetRowOf(pixel(110, y)) == 10) top = y;  // the sprite lies in row 10 of the sheet
    tops.push_back(top);
  }
  EXPECT_EQ(tops[0], 250);
  EXPECT_EQ(tops[36], 232);
  for (int frame = 1; frame < 37; ++frame) EXPECT_LE(tops[frame], tops[frame - 1]) << frame;
  for (int frame = 37; frame < 40; ++frame) EXPECT_EQ(tops[frame], -1) << frame;
}

TEST_F(EffectsOnScreen, BombsShowTheirCountFromTwoOn) {
  start({"#####", "#   #", "#####", "   @ "});
  useScreen();
  bestiole->hadSomeFood(kItemBomb);
  cmiscObjects->display();
  EXPECT_NE(pixel(595, 435), 0);  // the icon
  EXPECT_TRUE(digitsIn(596, 454, 640, 471).empty());
  bestiole->hadSomeFood(kItemBomb);
  cmiscObjects->display();
  EXPECT_EQ(digitsIn(596, 454, 640, 471), (std::set<long>{2}));
}

TEST_F(EffectsOnScreen, TheKeyAndTheCompassComeFromTheBlockSheet) {
  start({"##########", "#@      D#", "##########"});
  useScreen();
  cmiscObjects->display();
  EXPECT_EQ(pixel(570, 450), 0);  // no key, no compass yet
  EXPECT_EQ(pixel(610, 400), 0);
  bestiole->hadSomeFood(kItemKey);
  bestiole->hadSomeFood(kItemCompass);
  cmiscObjects->display();
  EXPECT_EQ(sheetColumnOf(pixel(570, 450)), 3);  // (153, 484) to (180, 520)
  EXPECT_EQ(sheetRowOf(pixel(570, 450)), 10);
  // The door lies east, more than three cells away.
  EXPECT_EQ(sheetColumnOf(pixel(610, 400)), 480 / 48);
  EXPECT_EQ(sheetRowOf(pixel(610, 400)), 6);
}

struct CompassCase {
  const char *what;
  long dx, dy;  // the door's offset from the hero, in pixels
  long frame;   // 0 for the spinning needle
};

void PrintTo(const CompassCase &c, std::ostream *os) { *os << c.what; }

class Compass : public ActorFixture, public ::testing::WithParamInterface<CompassCase> {};

TEST_P(Compass, PointsToTheExitDoor) {
  const CompassCase &c = GetParam();
  start({"#####", "# @ #", "#####"});
  bestiole->posX = 5000;
  bestiole->posY = 5000;
  level()._exitDoorX = 5000 + c.dx;
  level()._exitDoorY = 5000 + c.dy;
  const long f = level().getCompassFrame();
  if (c.frame > 0) {
    EXPECT_EQ(f, c.frame);
  } else {
    EXPECT_GE(f, 384);
    EXPECT_LE(f, 720);
    EXPECT_EQ(f % 48, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, Compass,
    ::testing::Values(CompassCase{"near", 143, -143, 0}, CompassCase{"south", 100, 144, 576},
                      CompassCase{"north", -143, -500, 384}, CompassCase{"east", 144, 143, 480},
                      CompassCase{"west", -144, 0, 672}, CompassCase{"south-east", 144, 144, 528},
                      CompassCase{"north-east", 500, -144, 432},
                      CompassCase{"north-west", -144, -144, 720},
                      CompassCase{"south-west", -144, 144, 624},
                      CompassCase{"offsets are taken in 16 bits", 65536 + 10, 500, 576}));

}  // namespace

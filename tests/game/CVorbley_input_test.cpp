#include "ActorFixture.h"

#include <algorithm>

namespace {

using test::ActorFixture;

class HeroInput : public ActorFixture {
protected:
  long x() const { return bestiole->getX(); }
  long y() const { return bestiole->getY(); }
  static long frames(const std::vector<bool> &acted) {
    return static_cast<long>(std::count(acted.begin(), acted.end(), true));
  }
};

const std::vector<std::string> kRoom = {
    "##########",
    "#        #",
    "#  @     #",
    "#        #",
    "##########",
};

TEST_F(HeroInput, ArrowsActInTheOrderLeftRightUpDown) {
  start(kRoom);
  struct Case {
    KKeySet held;
    long dx, dy;
  };
  for (const Case &c : {Case{keys({K_VK_LEFT, K_VK_RIGHT}), -1, 0},
                        Case{keys({K_VK_UP, K_VK_LEFT}), -1, 0},
                        Case{keys({K_VK_RIGHT, K_VK_UP, K_VK_DOWN}), 1, 0},
                        Case{keys({K_VK_UP, K_VK_DOWN}), 0, -1},
                        Case{keys({K_VK_DOWN}), 0, 1}}) {
    bestiole->ResetPos();
    const std::vector<bool> acted = play(c.held, 1);
    EXPECT_TRUE(acted[0]);
    EXPECT_EQ(x(), 144 + 2 * c.dx) << c.dx << "," << c.dy;
    EXPECT_EQ(y(), 96 + 2 * c.dy) << c.dx << "," << c.dy;
  }
}

TEST_F(HeroInput, AHeldArrowWalksCellAfterCellWithoutAStopFrame) {
  start(kRoom);
  KKeyScript::push(keys({K_VK_RIGHT}), 48);
  for (int frame = 0; frame < 48; ++frame) {
    KWindow::flipBackBuffer(true);
    const bool acted = gameFrame();
    EXPECT_EQ(x(), 144 + 2 * (frame + 1)) << "frame " << frame;
    // Only the frames that start a step count as acting.
    EXPECT_EQ(acted, frame == 0 || frame == 24) << "frame " << frame;
    EXPECT_EQ(bestiole->animIndex, 11);
  }
  // Once let go, the hero stands on the next cell boundary.
  idle(3);
  EXPECT_EQ(x(), 240);
  EXPECT_EQ(bestiole->animIndex, 6);
}

TEST_F(HeroInput, AStepIntoEarthEatsItAtOnceAndDigs) {
  start({"######", "#  @:#", "######"});
  const std::vector<bool> acted = play(keys({K_VK_RIGHT}), 1);
  EXPECT_TRUE(acted[0]);
  EXPECT_EQ(bestiole->animIndex, 1);  // the digging row, not the walking one
  EXPECT_EQ(bestiole->getScore(), 1);
  EXPECT_EQ(plays(snd_eat), 1u);
  EXPECT_TRUE(cell(4, 1).beingEaten);
  play(keys({K_VK_RIGHT}), 23);
  EXPECT_EQ(x(), 192);
  EXPECT_EQ(bestiole->getScore(), 1);  // nothing more on arrival
}

TEST_F(HeroInput, PushingARockMovesAtOnePixelAFrame) {
  start({"#######", "#@O   #", "#######"});
  const std::vector<bool> acted = play(keys({K_VK_RIGHT}), 48);
  EXPECT_EQ(frames(acted), 1);
  EXPECT_EQ(x(), 96);  // one cell in 48 frames
  EXPECT_EQ(bestiole->animIndex, 5);
  EXPECT_EQ(cell(3, 1).type, kTypeRock);
  EXPECT_EQ(cell(2, 1).type, kTypeNone);
  EXPECT_GE(plays(snd_pushRock), 1u);
}

TEST_F(HeroInput, PressingAgainstWhatCannotMoveShowsTheRowWithoutMoving) {
  // A rock on the left with a wall behind it, walls everywhere else.
  start({"####", "#O@#", "####"});
  struct Case {
    EKeyboardLayout key;
    long row;
  };
  for (const Case c : {Case{K_VK_LEFT, 4}, {K_VK_RIGHT, 5}, {K_VK_UP, 13}, {K_VK_DOWN, 12}}) {
    const std::vector<bool> acted = play(keys({c.key}), 3);
    EXPECT_EQ(frames(acted), 3) << c.key;  // pressing counts as acting
    EXPECT_EQ(bestiole->animIndex, c.row) << c.key;
    EXPECT_EQ(x(), 96);
    EXPECT_EQ(y(), 48);
  }
  EXPECT_EQ(cell(1, 1).type, kTypeRock);
}

TEST_F(HeroInput, TheBombKeyDropsOneBombPerPress) {
  start(kRoom);
  for (int i = 0; i < 3; ++i) bestiole->hadSomeFood(kItemBomb);
  play(keys({K_VK_RIGHT}), 24);  // off the start cell, which keeps its id
  // Held while walking on: one bomb, on the cell the hero left.
  play(keys({K_VK_B, K_VK_RIGHT}), 30);
  EXPECT_EQ(bestiole->getbombCount(), 2);
  EXPECT_EQ(cell(4, 2).type, kTypeBomb);
  EXPECT_EQ(cell(5, 2).type, kTypeNone);
  idle(20);
  // Released and pressed again: the next one. Either Control key drops it.
  play(keys({K_VK_R_CONTROL}), 5);
  EXPECT_EQ(bestiole->getbombCount(), 1);
  EXPECT_EQ(cell(6, 2).type, kTypeBomb);
  EXPECT_EQ(plays(snd_meche), 2u);
}

TEST_F(HeroInput, MeditatingEatsTheNeighbourOfTheFirstArrowUpDownLeftRight) {
  start({"#####", "#:::#", "#:@:#", "#:b:#", "#####"});
  const std::vector<bool> acted = play(keys({K_VK_SPACE}), 5);
  EXPECT_EQ(frames(acted), 5);
  EXPECT_EQ(bestiole->animIndex, 15);
  for (const auto &[cx, cy] : {std::pair{2, 1}, {1, 2}, {3, 2}, {2, 3}})
    EXPECT_TRUE(cell(cx, cy).edible) << cx << "," << cy;
  EXPECT_EQ(bestiole->getScore(), 0);

  play(keys({K_VK_SPACE, K_VK_RIGHT, K_VK_DOWN}), 1);  // Down comes before Right
  EXPECT_EQ(bestiole->getbombCount(), 1);
  EXPECT_TRUE(cell(3, 2).edible);
  play(keys({K_VK_SPACE, K_VK_LEFT, K_VK_UP}), 1);  // Up before Left
  EXPECT_TRUE(cell(2, 1).beingEaten);
  EXPECT_TRUE(cell(1, 2).edible);
  EXPECT_EQ(bestiole->getScore(), 1);
  EXPECT_EQ(x(), 96);
  EXPECT_EQ(y(), 96);
}

TEST_F(HeroInput, StandingIdleForMoreThan400FramesLooksBored) {
  start({"###", "#@#", "###"});
  play(keys({K_VK_UP}), 1);  // an action starts the count afresh
  EXPECT_EQ(bestiole->animIndex, 13);
  idle(400);
  EXPECT_EQ(bestiole->animIndex, 6);
  idle(1);
  EXPECT_EQ(bestiole->animIndex, 7);
  play(keys({K_VK_DOWN}), 1);
  idle(1);
  EXPECT_EQ(bestiole->animIndex, 6);
}

TEST_F(HeroInput, ARestingRockStaysUpWhileTheHeroStandsUnderIt) {
  start({"#####", "# O #", "#@: #", "#   #", "#####"});
  makeHeroMortal();
  // Dug out from under the rock, the cell is held until the hero is in it.
  play(keys({K_VK_RIGHT}), 24);
  idle(100);
  EXPECT_EQ(bestiole->animIndex, 9);
  EXPECT_EQ(cell(2, 1).type, kTypeRock);
  // Once the hero has moved on, the rock falls through the empty cells.
  play(keys({K_VK_RIGHT}), 24);
  idle(80);
  EXPECT_EQ(cell(2, 3).type, kTypeRock);
  EXPECT_EQ(bestiole->getLifeCount(), 3);
}

TEST_F(HeroInput, SelfDestructBurstsWhenTheCountdownEnds) {
  start(kRoom);
  makeHeroMortal();
  play(keys({K_VK_F1}), 1);
  EXPECT_EQ(bestiole->animIndex, 14);
  // While the countdown runs, Right, Up and Down are ignored.
  const std::vector<bool> acted = play(keys({K_VK_RIGHT}), 29);
  EXPECT_EQ(frames(acted), 29);
  EXPECT_EQ(x(), 144);
  EXPECT_FALSE(cmiscObjects->explo[0].alive);
  idle(1);  // frame 31: the countdown has shown its 16 pictures
  EXPECT_EQ(bestiole->animIndex, 6);
  ASSERT_TRUE(cmiscObjects->explo[0].alive);
  EXPECT_FLOAT_EQ(cmiscObjects->explo[0].x, 96);
  EXPECT_FLOAT_EQ(cmiscObjects->explo[0].y, 48);
  // The explosion's first blast, five pictures later, kills the hero.
  idle(13);
  EXPECT_EQ(bestiole->getLifeCount(), 3);
  idle(1);
  EXPECT_EQ(bestiole->getLifeCount(), 2);
}

TEST_F(HeroInput, LeftEndsTheCountdown) {
  start(kRoom);
  play(keys({K_VK_F1}), 1);
  play(keys({K_VK_LEFT}), 1);
  EXPECT_EQ(bestiole->animIndex, 10);
  idle(60);
  for (const sExplo &e : cmiscObjects->explo) EXPECT_FALSE(e.alive);
}

TEST_F(HeroInput, TheExitDoorTakesTheHeroOnlyWithNoDiamondsLeft) {
  start({"######", "#@D  #", "######"});
  level()._diamondLeftToWin = 1;
  play(keys({K_VK_RIGHT}), 24);
  idle(5);
  EXPECT_EQ(x(), 96);
  EXPECT_EQ(bestiole->animIndex, 6);
  level()._diamondLeftToWin = 0;
  const std::vector<bool> acted = idle(1);
  EXPECT_FALSE(acted[0]);
  EXPECT_EQ(bestiole->animIndex, 8);
  // Entering the door takes its 16 pictures; the keys do nothing meanwhile.
  const long entered = framesPlayed - 1;
  play(keys({K_VK_RIGHT}), 40);
  EXPECT_EQ(x(), 96);
  // 15 frame changes of 2 frames each, the first one maybe already due.
  EXPECT_GE(levelEndFrame - entered, 29);
  EXPECT_LE(levelEndFrame - entered, 30);
}

TEST_F(HeroInput, SecretAndKeyedEnigmoDoorsStopTheWalk) {
  struct Case {
    char door;
    short key;
    bool stops;
  };
  for (const Case c : {Case{'S', 0, true}, {'E', 1, true}, {'E', 0, false}}) {
    start({"#######", std::string("#@") + c.door + "   #", "#######"});
    bestiole->reInitVorbleyCounters();
    bestiole->animIndex = 6;
    bestiole->_keyCount = c.key;
    levelEndFrame = -1;
    play(keys({K_VK_RIGHT}), 60);
    EXPECT_EQ(x() == 96, c.stops) << c.door << c.key;
    EXPECT_EQ(levelEndFrame >= 0, c.stops) << c.door << c.key;
    EXPECT_EQ(bestiole->getKeyCount(), c.key);  // the game loop takes the key
  }
}

TEST_F(HeroInput, TheGridEdgeIsAWallEvenWithoutOne) {
  // No border walls; the cell after the top row's end is earth.
  start({"  @", ":  "});
  play(keys({K_VK_RIGHT}), 30);
  EXPECT_EQ(x(), 96);
  play(keys({K_VK_SPACE, K_VK_RIGHT}), 3);
  play(keys({K_VK_UP}), 3);
  EXPECT_EQ(y(), 0);
  EXPECT_TRUE(cell(0, 1).edible);
  EXPECT_EQ(bestiole->getScore(), 0);
}

}  // namespace

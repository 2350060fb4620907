/*
 * Runs the level's grid step by step and checks in which step things happen: blocks falling and
 * rolling, bombs, eaten cells, lava, the clock, the door and the enigmo plates. A test draws its
 * map as text, advances it with step() or frame() and reads the cells back. Many of the expected
 * numbers follow from the walk order, which takes the columns from left to right and each column
 * from bottom to top. A change made ahead of the walk is therefore met again in the same step, and
 * one made behind it waits for the next step.
 */
#include "LevelFixture.h"

#include <string>
#include <vector>

namespace {

using test::LevelFixture;

class World : public LevelFixture {
protected:
  // Row of the rock or diamond in column x, -1 when there is none.
  long blockRow(long x) {
    // The search runs from the top, so with several blocks in a column the highest one counts. A
    // moving block belongs to the cell it left until it has arrived.
    for (long y = 0; y < level()._blocYCount; ++y)
      if (cell(x, y).type == kTypeRock || cell(x, y).type == kTypeDiamond) return y;
    return -1;
  }
  // Steps until the level clock next ticks, from 100 time units; 100 when
  // it does not tick in that many.
  int stepsToTick() {
    // This sets only the units left. The steps already counted towards the next tick stay as they
    // are, and they are what the callers measure.
    level()._timeLeft = 100;
    int steps = 0;
    while (level().getTimeLeft() == 100 && steps < 100) {
      step();
      ++steps;
    }
    return steps;
  }
};

// --- falling ----------------------------------------------------------------------

TEST_F(World, RockFallsSixteenStepsPerCellAndRestsOneStepInEach) {
  load({"###", "#O#", "# #", "# #", "# #", "###"});
  std::vector<int> arrivals;
  long row = 1;
  for (int s = 1; s <= 60; ++s) {
    step();
    if (s == 1) {
      EXPECT_FLOAT_EQ(cell(1, 1).speedy, 3);  // starts at once, travels from the next step
      EXPECT_FLOAT_EQ(cell(1, 1).depy, 0);
      // The target cell is booked as soon as the fall begins, before the rock has moved.
      EXPECT_EQ(cell(1, 2).type, kTypeReserved);
      EXPECT_EQ(cell(1, 1).maxTimer, 3);
      EXPECT_TRUE(cell(1, 1).animated);
    }
    if (blockRow(1) != row) {
      row = blockRow(1);
      arrivals.push_back(s);
      // The landing sound belongs to the end of the fall in row 4, not to the cells passed on the
      // way.
      EXPECT_EQ(plays(snd_FallRock), row == 4 ? 1u : 0u) << "arrival in row " << row;
      EXPECT_FALSE(cell(1, row).animated);
    }
  }
  // One step starts the fall and 16 steps of 3 pixels cover the 48 pixels of a cell, so each cell
  // takes 17 steps.
  EXPECT_EQ(arrivals, (std::vector<int>{17, 34, 51}));
  EXPECT_EQ(blockRow(1), 4);
  EXPECT_EQ(plays(snd_FallRock), 1u);
}

TEST_F(World, FallsOnIntoTheHerosCellWithoutARest) {
  load({"###", "#O#", "# #", "# #", "###"});
  placeHero(1, 3);
  frame(17);
  ASSERT_EQ(blockRow(1), 2);
  // Over an ordinary empty cell this frame would only set the speed and leave depy at 0. With the
  // hero below, the rock moves at once.
  frame();
  EXPECT_FLOAT_EQ(cell(1, 2).depy, 3);
}

TEST_F(World, FallingBlockKillsTheHeroOnceItHasTravelledMoreThanFivePixels) {
  for (const char block : {'O', '*'}) {
    load({"###", std::string("#") + block + "#", "# #", "# #", "###"});
    // The second block needs the three lives back that the first one reduced to two.
    bestiole->reInitVorbleyCounters();
    makeHeroMortal();
    placeHero(1, 3);
    frame(18);  // arrived above the hero and fell on by 3 pixels
    EXPECT_FLOAT_EQ(cell(1, 2).depy, 3) << block;
    EXPECT_EQ(bestiole->getLifeCount(), 3) << block;
    // The block goes from 3 to 6 pixels here, which passes the limit of five.
    frame();
    EXPECT_EQ(bestiole->getLifeCount(), 2) << block;
  }
}

TEST_F(World, HeroBesideAFallingRocksCellIsNotCrushed) {
  load({"####", "#O #", "#  #", "#  #", "####"});
  makeHeroMortal();
  placeHero(2, 2);
  // Two cells take 34 steps, so 60 frames cover the whole fall past the hero's row.
  frame(60);
  EXPECT_EQ(blockRow(1), 3);
  EXPECT_EQ(bestiole->getLifeCount(), 3);
}

TEST_F(World, HeroHoldsARestingRockUpUntilTheHoldTimerRunsOut) {
  load({"#####", "# O #", "#   #", "#####"});
  placeHero(2, 2);
  // Far longer than the 22 frames measured below, so it is the hero's presence that holds the rock
  // and not a timer still running.
  frame(100);
  EXPECT_FLOAT_EQ(cell(2, 1).speedy, 0);
  placeHero(1, 2);
  int steps = 0;
  while (cell(2, 1).speedy == 0 && steps < 100) {
    frame();
    ++steps;
  }
  EXPECT_EQ(steps, 22);  // the vacated cell's timer runs on from 2 to 24
}

TEST_F(World, LandingSoundIsForRocksAndTheGridsEdgeIsAFloor) {
  struct Case {
    std::vector<std::string> lines;
    unsigned long plays;
  };
  for (const Case &c : {Case{{"###", "#O#", "# #", "###"}, 1}, Case{{"###", "#*#", "# #", "###"}, 0},
                        Case{{" O ", "   "}, 1}}) {
    // The play counts add up over the cases of this test, so each case compares with its own
    // start.
    const unsigned long before = plays(snd_FallRock);
    load(c.lines);
    // One starting step and 15 moves make 45 pixels, just short of the next cell.
    step(16);
    EXPECT_EQ(plays(snd_FallRock), before);
    step();
    // The four-line maps have their lowest free row at 2. The open two-line map ends at row 1,
    // where the edge of the grid stops the rock.
    EXPECT_EQ(blockRow(1), 2 - (c.lines.size() == 2 ? 1 : 0));
    EXPECT_EQ(plays(snd_FallRock) - before, c.plays) << c.lines[1];
    step(40);
    EXPECT_EQ(blockRow(1), 2 - (c.lines.size() == 2 ? 1 : 0));  // nothing below the bottom row
  }
}

TEST_F(World, ArrivingDiamondFreesAStaleReservationTwoCellsBelow) {
  load({"###", "#*#", "# #", "# #", "###"});
  step(16);
  // The booking is planted by hand one step before the diamond arrives, since the diamond itself
  // has only booked row 2 so far.
  cell(1, 3).type = kTypeReserved;
  step();
  ASSERT_EQ(blockRow(1), 2);
  EXPECT_EQ(cell(1, 3).type, kTypeNone);
  // The freed cell is not available at once: a timer of 1 starts the same hold that a bomb leaves
  // behind.
  EXPECT_EQ(cell(1, 3).beingEatenTimer, 1);
}

// --- rolling ------------------------------------------------------------------------

TEST_F(World, RockRollsOffARockWithAHopAndTheDiamondSlidesSilently) {
  for (const char top : {'O', '*'}) {
    const unsigned long pushSounds = plays(snd_pushRock);
    load({"#######", "#     #", std::string("#  ") + top + "  #", "#  O  #", "#######"});
    step();
    // Both sides are free here, and the block chooses the left.
    EXPECT_FLOAT_EQ(cell(3, 2).speedx, -2) << top;
    EXPECT_EQ(cell(2, 2).type, kTypeReserved);
    EXPECT_EQ(plays(snd_pushRock) - pushSounds, top == 'O' ? 1u : 0u);
    // Negative values lift the block above its row. The rock bounces for eight steps while it
    // moves sideways, and the diamond stays level.
    std::vector<float> hops;
    for (int s = 0; s < 10; ++s) {
      step();
      hops.push_back(cell(3, 2).depy);
    }
    if (top == 'O')
      EXPECT_EQ(hops, (std::vector<float>{-4, -2, -6, -3, -7, -2, -4, -1, 0, 0}));
    else
      EXPECT_EQ(hops, std::vector<float>(10, 0));
    // Together with the ten steps above this makes 23 moves of 2 pixels, 46 of the 48 needed.
    step(13);
    EXPECT_NE(cell(3, 2).id, 0) << "still on its way after 23 steps";
    step();
    EXPECT_EQ(cell(3, 2).id, 0) << top;
    EXPECT_NE(cell(2, 2).id, 0);
    EXPECT_FLOAT_EQ(cell(2, 2).depx, 0);
    EXPECT_EQ(cell(2, 2).slipping, 0);
  }
}

TEST_F(World, RollsRightWhenTheLeftIsBlocked) {
  load({"#######", "#     #", "# #O  #", "#  O  #", "#######"});
  step();
  EXPECT_FLOAT_EQ(cell(3, 2).speedx, 2);
}

TEST_F(World, RollOffCallsForCellsOutsideTheGridDoNothing) {
  load({"#O ", "#O "});
  level().CanRockSlip(1, -1);  // the rock below it is no reason to look above the grid
  level().CanDiamondSlip(1, -1);
  // Column 3 is one past the right edge of this grid.
  level().CanRockSlip(3, 0);
  EXPECT_FLOAT_EQ(cell(1, 0).speedx, 0);
  level().CanRockSlip(1, 0);  // its own cell rolls right, off the rock below
  EXPECT_FLOAT_EQ(cell(1, 0).speedx, 2);
}

TEST_F(World, OnlyARockRollsOffABlockThatIsFalling) {
  for (const char top : {'O', '*'}) {
    load({"#######", "#     #", std::string("#  ") + top + "  #", "#  O  #", "#     #", "#######"});
    // The lower rock is met first because columns are walked upwards, so it is already falling
    // when the upper block is looked at. The rock rolls off it all the same, while the diamond
    // stays.
    step();
    ASSERT_FLOAT_EQ(cell(3, 3).speedy, 3);
    EXPECT_FLOAT_EQ(cell(3, 2).speedx, top == 'O' ? -2 : 0) << top;
  }
}

// --- timed cells ------------------------------------------------------------------------

TEST_F(World, BombBurnsFor114StepsAndHoldsItsCellAfterTheBlast) {
  load({"#####", "# O #", "#   #", "#####"});
  ASSERT_TRUE(level().setBlocType(2, 2, kTypeBomb));
  step(113);
  EXPECT_EQ(cell(2, 2).type, kTypeBomb);
  EXPECT_FALSE(cmiscObjects->explo[0].alive);
  step();
  EXPECT_EQ(cell(2, 2).type, kTypeNone);
  EXPECT_EQ(cell(2, 2).id, 0);
  EXPECT_EQ(cell(2, 2).beingEatenTimer, 1);
  EXPECT_TRUE(cmiscObjects->explo[0].alive);
  // Cell (2, 2) starts at pixel (96, 96); the explosion is placed one cell further up and left.
  EXPECT_FLOAT_EQ(cmiscObjects->explo[0].x, 48);
  EXPECT_FLOAT_EQ(cmiscObjects->explo[0].y, 48);
  EXPECT_EQ(plays(snd_explode), 1u);
  // The hold timer runs from 1 to 24. After 22 steps it still keeps the rock up, and the next step
  // releases it.
  step(22);
  EXPECT_FLOAT_EQ(cell(2, 1).speedy, 0);
  step();
  EXPECT_FLOAT_EQ(cell(2, 1).speedy, 3);  // 23 steps after the blast
}

TEST_F(World, EatenEarthIsEmpty32StepsLaterAndTheRockAboveFallsAtOnce) {
  load({"#####", "# O #", "# : #", "#   #", "#####"});
  ASSERT_EQ(level().eatBloc(2, 2, 0, 1, true), kItemEarth);
  step(31);
  EXPECT_TRUE(cell(2, 2).beingEaten);
  EXPECT_EQ(cell(2, 2).beingEatenStep, 15);
  EXPECT_EQ(cell(2, 2).id, 1);
  EXPECT_FLOAT_EQ(cell(2, 1).speedy, 0);
  // Sixteen eating pictures of two steps each end here. The walk empties this cell before it
  // reaches the rock above, and no hold timer is left behind, so the rock starts in the same step.
  step();
  EXPECT_FALSE(cell(2, 2).beingEaten);
  EXPECT_EQ(cell(2, 2).id, 0);
  EXPECT_FLOAT_EQ(cell(2, 1).speedy, 3);
}

TEST_F(World, EatenDiamondSparklesFor60Steps) {
  load({"#*#"});
  level()._diamondLeftToWin = 10;
  ASSERT_EQ(level().eatBloc(1, 0, 1, 0, true), kItemDiamond);
  step(4);
  EXPECT_EQ(cell(1, 0).anim, 65);
  step(55);
  EXPECT_NE(cell(1, 0).id, 0);
  EXPECT_TRUE(cell(1, 0).animated);
  // This is step 60. Unlike eaten earth, the diamond leaves its cell held by a timer.
  step();
  EXPECT_EQ(cell(1, 0).id, 0);
  EXPECT_FALSE(cell(1, 0).animated);
  EXPECT_EQ(cell(1, 0).beingEatenTimer, 1);
}

// --- lava -----------------------------------------------------------------------------

TEST_F(World, LavaCoversItsFourNeighboursEvery176Steps) {
  load({
      "#######",
      "#     #",
      "#     #",
      "#  ~  #",
      "#     #",
      "#     #",
      "#######",
  });
  step(175);
  for (auto [x, y] : {std::pair{2L, 3L}, {4L, 3L}, {3L, 2L}, {3L, 4L}})
    EXPECT_EQ(cell(x, y).type, kTypeNone);
  step();
  // The mask tells which way the lava grew: 0 left, 1 right, 2 down, 3 up, and the source itself
  // has -1. The walk has already passed the left and lower cells when the source spreads, so their
  // timers are still 0.
  struct Grown {
    long x, y, mask, anim, timer;
  };
  // Start frames follow the source's frame 81; right and up are met again
  // in the same step and have counted one frame already.
  for (const Grown g : {Grown{2, 3, 0, 80, 0}, {4, 3, 1, 82, 1}, {3, 2, 3, 82, 1}, {3, 4, 2, 80, 0}}) {
    const sSuperBloc &c = cell(g.x, g.y);
    EXPECT_EQ(c.type, kTypeLava) << g.x << "," << g.y;
    EXPECT_EQ(c.id, g.timer == 1 ? g.anim : 80);  // a visited cell shows its frame
    EXPECT_EQ(c.lavaMask, g.mask) << g.x << "," << g.y;
    EXPECT_EQ(c.anim, g.anim) << g.x << "," << g.y;
    EXPECT_EQ(c.timer, g.timer) << g.x << "," << g.y;
    EXPECT_FALSE(c.passable);
    EXPECT_FALSE(c.isSourceLava);
  }
  EXPECT_EQ(cell(3, 3).lavaMask, -1);
  EXPECT_EQ(cell(3, 3).lavaTimer, 0);
  EXPECT_EQ(cell(2, 2).type, kTypeNone);
  EXPECT_EQ(plays(snd_lava), 4u);
  // The next ring: lava that grew upwards is one step ahead of lava that
  // grew leftwards.
  step(174);
  EXPECT_EQ(cell(3, 1).type, kTypeNone);
  step();
  EXPECT_EQ(cell(3, 1).type, kTypeLava);
  EXPECT_EQ(cell(1, 3).type, kTypeNone);
  step();
  EXPECT_EQ(cell(1, 3).type, kTypeLava);
}

struct LavaBlocker {
  const char *what;
  char neighbour;
  void (*prepare)(sSuperBloc &);  // before the spreading step
  bool taken;
};

void PrintTo(const LavaBlocker &c, std::ostream *os) { *os << c.what; }

class LavaSpreading : public LevelFixture, public ::testing::WithParamInterface<LavaBlocker> {};

TEST_P(LavaSpreading, TakesOnlyFreeUnheldEmptyCells) {
  load({std::string("#") + GetParam().neighbour + "~ #"});
  step(175);
  // The cell is changed just before the spreading step, so the steps before cannot alter the
  // prepared state.
  GetParam().prepare(cell(1, 0));
  step();
  EXPECT_EQ(cell(1, 0).type == kTypeLava, GetParam().taken);
  // The free cell on the right serves as a control: the lava did spread in this step, whatever
  // happened on the left.
  EXPECT_EQ(cell(3, 0).type, kTypeLava);
}

// A cell with the hero in it is taken like an empty one, but the hero's start mark in the map is
// not. Booked and held cells look empty and still refuse the lava.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, LavaSpreading,
    ::testing::Values(LavaBlocker{"empty", ' ', [](sSuperBloc &) {}, true},
                      LavaBlocker{"earth", ':', [](sSuperBloc &) {}, false},
                      LavaBlocker{"decoration", '%', [](sSuperBloc &) {}, false},
                      LavaBlocker{"heroStart", '@', [](sSuperBloc &) {}, false},
                      LavaBlocker{"hero", ' ', [](sSuperBloc &c) { c.isVorbley = true; }, true},
                      LavaBlocker{"reserved", ' ', [](sSuperBloc &c) { c.type = kTypeReserved; },
                                  false},
                      LavaBlocker{"held", ' ', [](sSuperBloc &c) { c.beingEatenTimer = 1; }, false}),
    [](const auto &param) { return std::string(param.param.what); });

TEST_F(World, LavaAtTheEdgeOfAnOpenGridStaysInside) {
  load({"~ ", "  "});
  // The lava sits in the corner, so two of its four neighbours lie outside the grid. The diagonal
  // cell must stay empty.
  step(176);
  EXPECT_EQ(cell(1, 0).type, kTypeLava);
  EXPECT_EQ(cell(0, 1).type, kTypeLava);
  EXPECT_EQ(cell(1, 1).type, kTypeNone);
}

// --- the clock, the door and the enigmo puzzle -----------------------------------------

TEST_F(World, ClockTicksEvery76StepsWhileTheHeroHasLives) {
  load({"###"});
  EXPECT_EQ(stepsToTick(), 76);  // a fresh program's clock starts a whole period
  ASSERT_EQ(level().getTimeLeft(), 99);
  step(75);
  EXPECT_EQ(level().getTimeLeft(), 99);
  step();
  EXPECT_EQ(level().getTimeLeft(), 98);
  bestiole->_lifeCount = 0;
  // More than two full periods pass without a tick once the lives are gone.
  step(200);
  EXPECT_EQ(level().getTimeLeft(), 98);
}

// The recorded games depend on the clock's phase carrying over: a level load
// never restarts it, only a fresh program does.
TEST_F(World, TheClockPhaseRunsOnAcrossLevelLoadsUntilTheProgramStartsAfresh) {
  load({"###"});
  step(40);
  load({"###"});
  // The 40 steps before the second load count towards the period: 40 + 36 = 76.
  EXPECT_EQ(stepsToTick(), 36);
  step(40);
  // Without this reset the 40 steps just made would again leave only 36 to the tick.
  resetGameState();
  load({"###"});
  EXPECT_EQ(stepsToTick(), 76);
}

TEST_F(World, RunningOutOfTimeKillsEvenAnInvincibleHero) {
  load({"#####", "#   #", "#####"});
  placeHero(2, 1);
  ASSERT_TRUE(bestiole->isVorbleyInvincible());
  level()._timeLeft = 1;
  int steps = 0;
  while (bestiole->getLifeCount() == 3 && steps < 100) {
    frame();
    ++steps;
  }
  // The single unit left lasts one whole period, and the life is lost in the frame where the clock
  // reaches 0.
  EXPECT_EQ(steps, 76);
  EXPECT_EQ(bestiole->getLifeCount(), 2);
  EXPECT_EQ(level().getTimeLeft(), 0);
}

TEST_F(World, OpenDoorOpensOnlyTheFirstDoorInWalkOrder) {
  load({"#####", "#D  #", "#  D#", "#D  #", "#####"});
  level().OpenDoor();
  // Column 1 is walked before column 3, and from the bottom up, so the door in row 3 comes before
  // the one in row 1.
  EXPECT_TRUE(cell(1, 3).animated);
  EXPECT_FALSE(cell(1, 1).animated);
  EXPECT_FALSE(cell(3, 2).animated);
  EXPECT_EQ(plays(snd_porte), 1u);
  step(65);
  EXPECT_EQ(cell(1, 3).anim, 13);
  step();
  EXPECT_EQ(cell(1, 3).anim, 14);
  step(200);
  EXPECT_EQ(cell(1, 3).id, 14);  // open for good
  EXPECT_FLOAT_EQ(cell(1, 3).x1, static_cast<float>(level().GetBlocLeft(14)));
  EXPECT_FLOAT_EQ(cell(1, 3).y1, static_cast<float>(level().GetBlocTop(14)));
  level().OpenDoor();
  EXPECT_EQ(plays(snd_porte), 1u);  // already opening: no new sound
}

class Enigmo : public LevelFixture {
protected:
  static std::vector<std::string> map() {
    // The plate lies in the floor at (3, 3). It counts as covered when the rock stands on the cell
    // above it, one push to the right of its start.
    return {"######", "#   D#", "# O  #", "###_##", "######"};
  }
  // Pushes the rock one cell and lets it arrive.
  void pushRock(long x, long direction) {
    ASSERT_TRUE(level().isPushableRock(x, 2, direction, true));
    // A pushed block needs 48 steps for one cell, so it has just arrived when this returns.
    step(48);
  }
};

TEST_F(Enigmo, CoveringEveryPlateGivesTheRewardEachTime) {
  load(map(), 'E');
  step();
  EXPECT_FALSE(level().gotSolved());
  pushRock(2, 1);
  EXPECT_EQ(plays(snd_fruit), 0u);
  // The rock arrived in the last step of the push, and the plates notice it one step later.
  step();
  EXPECT_EQ(plays(snd_fruit), 1u);
  EXPECT_EQ(bestiole->getLifeCount(), 6);
  EXPECT_EQ(bestiole->getbombCount(), 3);
  EXPECT_EQ(level().getDiamondLeftToOpenDoor(), 0);
  EXPECT_TRUE(level().gotSolved());
  EXPECT_TRUE(cell(4, 1).animated);
  step(20);
  EXPECT_EQ(plays(snd_fruit), 1u);  // once per covering

  // Pulling the rock off and letting one step see the open plate is what allows the next covering
  // to pay again. The hero gets three lives and three bombs each time, 3 to 6 to 9 and 0 to 3 to
  // 6.
  pushRock(3, -1);
  step();
  pushRock(2, 1);
  step();
  EXPECT_EQ(plays(snd_fruit), 2u);
  EXPECT_EQ(bestiole->getLifeCount(), 9);
  EXPECT_EQ(bestiole->getbombCount(), 6);
}

TEST_F(Enigmo, OnlyEnigmoLevelsHavePuzzles) {
  std::vector<std::string> covered = map();
  covered[2] = "#  O #";
  load(covered, 'L');
  step(10);
  EXPECT_EQ(plays(snd_fruit), 0u);
  EXPECT_FALSE(level().gotSolved());
  // Without plates an enigmo level is solved on its first step.
  load({"####", "#D #", "####"}, 'E');
  step();
  EXPECT_TRUE(level().gotSolved());
  EXPECT_EQ(plays(snd_fruit), 1u);
}

// --- walk order ------------------------------------------------------------------------

TEST_F(World, BlockMovingRightIsMetAgainInTheSameStep) {
  struct Case {
    long direction;
    float speedyOnArrival;
  };
  // Both target cells have a hole below. Moving right, the rock lands in a column still to be
  // walked and starts to fall in the same step. Moving left, it lands in a column already done and
  // starts one step later.
  for (const Case c : {Case{1, 3}, Case{-1, 0}}) {
    load({"#######", "#     #", "#  O  #", "## # ##", "#     #", "#######"});
    ASSERT_TRUE(level().isPushableRock(3, 2, c.direction, true));
    step(47);
    EXPECT_EQ(cell(3, 2).type, kTypeRock);
    step();
    const long x = 3 + c.direction;
    ASSERT_EQ(cell(x, 2).type, kTypeRock);
    EXPECT_FLOAT_EQ(cell(x, 2).speedy, c.speedyOnArrival) << c.direction;
    step();
    EXPECT_FLOAT_EQ(cell(x, 2).speedy, 3) << c.direction;
  }
}

TEST_F(World, ColumnsAreWalkedBeforeTheRowsOfTheNextColumn) {
  // The rock in column 2 decides whether to roll off before column 3 has
  // moved on: it sees the cell below-right as it was at the step's start.
  load({"######", "##O  #", "# O: #", "######"});
  // Walls block the left side, so the rock in column 2 can only roll right, once the earth
  // below-right has gone.
  ASSERT_EQ(level().eatBloc(3, 2, 0, 1, true), kItemEarth);
  step(32);
  ASSERT_EQ(cell(3, 2).id, 0);
  EXPECT_FLOAT_EQ(cell(2, 1).speedx, 0);
  step();
  EXPECT_FLOAT_EQ(cell(2, 1).speedx, 2);
}

}  // namespace

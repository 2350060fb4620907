/*
 * Runs monsters through small text maps and checks how they pick a direction, die, come back and
 * are drawn. A test loads a map with start, places the hero, adds a monster with spawn, and then
 * calls animate, which moves the monsters alone, or step, which also lets blocks fall. Cells are
 * 48 pixels wide and speeds are pixels per frame, so expected positions follow from the frame
 * count. Cells, hero and monster fields are written directly between frames, and this has to
 * happen after start and before the frame that reads them.
 */
#include "ActorFixture.h"

namespace {

using test::ActorFixture;

class Monsters : public ActorFixture {
protected:
  // A monster of the kind on cell (cx, cy); the level's own spawns come first.
  sMonster *spawn(long kind, long cx, long cy) {
    monsters->add(kind, 48 * cx, 48 * cy);
    // Searching from the top finds the record just filled, because add takes the first free one.
    // This holds while no freed record lies below a live one; otherwise an older monster would be
    // returned.
    for (long i = CMonster::kMaxMonsters - 1; i >= 0; --i)
      if (monsters->getMonsterPtr(i)->alive) return monsters->getMonsterPtr(i);
    return nullptr;
  }
  void animate(int frames = 1) {
    for (int i = 0; i < frames; ++i) monsters->animate();
  }
};

// --- the choice of a monster blocked on a cell --------------------------------

struct ChoiceCase {
  const char *what;
  std::vector<std::string> map;  // 'M' marks the monster, 'H' the hero (both empty cells)
  long kind;
  float speedx;  // the speed it arrives with (a new monster heads left)
  float expectX, expectY;
  float speedy = 0;
  // The cases and the bat test use 0 for right, 1 for left and 2 for down.
  long demarche = 1;  // its facing
};

// GoogleTest finds this overload through the argument's namespace and prints the name of the case
// instead of its raw bytes.
void PrintTo(const ChoiceCase &c, std::ostream *os) { *os << c.what; }

class BlockedChoice : public Monsters, public ::testing::WithParamInterface<ChoiceCase> {};

// Blanks the markers before the map is loaded, so that both cells load as empty, then runs a
// single decision frame. Speed and position are both checked because the monster moves in the
// frame in which it chooses: a sly on cell (2, 2) that picks down goes from y 96 to 97.
TEST_P(BlockedChoice, TakesTheKindsWay) {
  const ChoiceCase &c = GetParam();
  std::vector<std::string> map = c.map;
  long mx = 0, my = 0, hx = 0, hy = 0;
  for (long y = 0; y < static_cast<long>(map.size()); ++y) {
    for (long x = 0; x < static_cast<long>(map[y].size()); ++x) {
      char &ch = map[y][x];
      if (ch == 'M') mx = x, my = y, ch = ' ';
      if (ch == 'H') hx = x, hy = y, ch = ' ';
    }
  }
  start(map);
  // A map without an H, as in the sly cases, leaves hx and hy at 0 and so passes cell (0, 0).
  placeHero(hx, hy);
  sMonster *m = spawn(c.kind, mx, my);
  // A new monster heads left at speed 1, so the arrival speed and facing of the case have to be
  // written after the spawn.
  m->speedx = c.speedx;
  m->speedy = c.speedy;
  m->demarche = c.demarche;
  animate();
  EXPECT_FLOAT_EQ(m->speedx, c.expectX);
  EXPECT_FLOAT_EQ(m->speedy, c.expectY);
  // A decision frame moves the darker twice.
  const float moves = c.kind == kMonsterDarker ? 2.0f : 1.0f;
  // The darker that eats earth starts at 48 and ends at 48 + 2 x 2 = 52; a dashing rat covers 2
  // pixels.
  EXPECT_FLOAT_EQ(m->posX, static_cast<float>(48 * mx) + moves * c.expectX);
  EXPECT_FLOAT_EQ(m->posY, static_cast<float>(48 * my) + moves * c.expectY);
  EXPECT_TRUE(m->alive);
}

// The open cells around M decide what a case proves. The first sly could go up, down or right and
// takes down; closing down and then up shows the rest of its order. The walker prefers the hero's
// side, but with the hero below and to the left it still tries up before right. A rat gets speed 2
// on the hero's row or column and 1 elsewhere. The darker moves at 2, digs sideways but not up,
// and stands at speed 0 when nothing else is left.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BlockedChoice,
    ::testing::Values(
        ChoiceCase{"sly heading left turns down first",
                   {"#####", "## ##", "##M #", "## ##", "#####"}, kMonsterSly, -1, 0, 1},
        ChoiceCase{"sly turns up when down is shut",
                   {"#####", "## ##", "##M #", "#####", "#####"}, kMonsterSly, -1, 0, -1},
        ChoiceCase{"sly turns right last",
                   {"#####", "#####", "##M #", "#####", "#####"}, kMonsterSly, -1, 1, 0},
        ChoiceCase{"sly heading down tries left before right",
                   {"#####", "## ##", "# M #", "#####", "#####"}, kMonsterSly, 0, -1, 0, 1, 2},
        ChoiceCase{"walker turns up to the hero above",
                   {"#######", "##H####", "## ####", "##M  ##", "#######"}, kMonsterWalker, -1, 0,
                   -1},
        ChoiceCase{"walker tries up before the fallbacks",
                   {"#######", "### ###", "###M ##", "#######", "#H#####"}, kMonsterWalker, -1,
                   0, -1},
        ChoiceCase{"walker falls back to the right",
                   {"#######", "#######", "###M ##", "#######", "#H#####"}, kMonsterWalker, -1,
                   1, 0},
        ChoiceCase{"walker goes down to a hero below",
                   {"#######", "#######", "###M ##", "### ###", "###H###"}, kMonsterWalker, -1,
                   0, 1},
        ChoiceCase{"rat dashes along the hero's row",
                   {"#######", "#M   H#", "#######"}, kMonsterRat, -1, 2, 0},
        ChoiceCase{"rat walks when not lined up",
                   {"#######", "#M    #", "#    H#", "#######"}, kMonsterRat, -1, 1, 0},
        ChoiceCase{"rat dashes down the hero's column",
                   {"#####", "#M###", "# ###", "#H###", "#####"}, kMonsterRat, -1, 0, 2},
        ChoiceCase{"bird at the left edge turns right", {"M   H"}, kMonsterBird, -1, 1, 0},
        ChoiceCase{"bird at the right edge turns left", {"H   M"}, kMonsterBird, 1, -1, 0},
        ChoiceCase{"bird flies through walls", {"H#M  "}, kMonsterBird, -1, -1, 0},
        ChoiceCase{"darker eats the earth towards the hero",
                   {"######", "#M:  #", "######", "#   H#"}, kMonsterDarker, -1, 2, 0},
        ChoiceCase{"darker goes around a diamond",
                   {"######", "#M* H#", "# ####", "######"}, kMonsterDarker, -1, 0, 2},
        ChoiceCase{"darker does not dig upwards",
                   {"#####", "#H###", "#:###", "#M###", "#####"}, kMonsterDarker, -1, 0, 0}));

TEST_F(Monsters, AWalledInMonsterStandsForEver) {
  start({"###", "# #", "###", "   ", "  @"});
  for (const long kind : {kMonsterSly, kMonsterWalker, kMonsterDarker, kMonsterRat}) {
    // Without the reset the kinds tried before would still be alive in the same cell.
    monsters->reset();
    sMonster *m = spawn(kind, 1, 1);
    animate(100);
    EXPECT_FLOAT_EQ(m->posX, 48) << kind;
    EXPECT_FLOAT_EQ(m->posY, 48) << kind;
    EXPECT_TRUE(m->alive);
  }
}

// Both travel 48 pixels in 48 frames at speed 1. The walker goes from 288 to 240, away from the
// hero, because a free cell ahead leaves it no choice to make; the rat has a wall on its left, so
// it chooses in its first frame.
TEST_F(Monsters, WhileTheCellAheadIsFreeTheyGoStraightOn) {
  start({"##########", "#        #", "##########", "         @"});
  sMonster *walker = spawn(kMonsterWalker, 6, 1);  // the hero is to its right
  sMonster *rat = spawn(kMonsterRat, 1, 1);  // blocked at once, turns right
  animate(48);
  EXPECT_FLOAT_EQ(walker->posX, 5 * 48);
  EXPECT_EQ(walker->demarche, 1);
  EXPECT_FLOAT_EQ(rat->posX, 48 + 48);
  EXPECT_FLOAT_EQ(rat->speedx, 1);
}

TEST_F(Monsters, ARatKeepsItsDashWhileGoingStraight) {
  start({"##########", "#        #", "##########", "          "});
  placeHero(8, 1);
  sMonster *rat = spawn(kMonsterRat, 1, 1);
  animate(1);
  // The rest of the test means nothing unless the dash has begun, so a failure here ends it.
  ASSERT_FLOAT_EQ(rat->speedx, 2);
  placeHero(8, 3);  // the hero leaves the row
  // One frame and then 23 more at 2 pixels make 48, which puts the rat exactly on cell 2. The
  // speed chosen on cell 1 holds along the way although the hero has left the row.
  animate(23);
  EXPECT_FLOAT_EQ(rat->posX, 48 + 2 + 23 * 2);
  EXPECT_FLOAT_EQ(rat->speedx, 2);
}

TEST_F(Monsters, BatsAccelerateTowardsTheHero) {
  start({"##############", "#            #", "##############"});
  placeHero(1, 1);
  sMonster *chaser = spawn(kMonsterBat, 11, 1);  // right of the hero, heading left
  animate(1);
  EXPECT_FLOAT_EQ(chaser->speedx, -0.5f);
  EXPECT_FLOAT_EQ(chaser->posX, 11 * 48 - 0.5f);

  monsters->reset();
  placeHero(12, 1);
  sMonster *drifter = spawn(kMonsterBat, 2, 1);  // left of the hero, still heading left
  long frames = 0;
  // The limit of 1000 ends the loop if the speed never turns, and the range check below then fails
  // instead of the test hanging.
  while (drifter->speedx <= 0 && frames < 1000) {
    animate(1);
    ++frames;
    // The bat brakes before it comes back: while its speed is still negative it drifts on to the
    // left, so it stays below its starting x of 96.
    ASSERT_LT(drifter->posX, 2 * 48) << frames;
  }
  EXPECT_GE(frames, 95);
  EXPECT_LE(frames, 105);
  EXPECT_EQ(drifter->demarche, 0);  // it faces its speed
}

// The first death measures the wait, and the second confirms it from both sides: still dead after
// 350 frames, alive after one more. The count therefore starts afresh once a darker has returned,
// and the kill count is back at 0.
TEST_F(Monsters, AKilledDarkerComesBackAfter351Frames) {
  start({"#####", "# # #", "#####", "     ", "    @"});
  sMonster *darker = spawn(kMonsterDarker, 1, 1);
  // The counter starts at 0 in a fresh program.
  monsters->killMonster(darker);
  long frames = 0;
  while (!darker->alive && frames < 1000) {
    EXPECT_EQ(monsters->getKillCount(), 1);
    animate(1);
    ++frames;
  }
  EXPECT_EQ(frames, 351);
  darker->posX = 48 * 3;  // moved away before it dies again
  monsters->killMonster(darker);
  animate(350);
  EXPECT_FALSE(darker->alive);
  animate(1);
  EXPECT_TRUE(darker->alive);
  // It returns to the cell it was added on, not to x 144 where it died.
  EXPECT_FLOAT_EQ(darker->posX, 48);
  EXPECT_FLOAT_EQ(darker->posY, 48);
  EXPECT_EQ(monsters->getKillCount(), 0);
}

// One counter serves every killed darker, and a level load leaves it where
// it stands: a darker killed early in the next level comes back sooner.
TEST_F(Monsters, TheDarkersReturnCounterRunsOnIntoTheNextLevel) {
  const std::vector<std::string> map = {"#####", "# # #", "#####", "     ", "    @"};
  start(map);
  monsters->killMonster(spawn(kMonsterDarker, 1, 1));
  animate(200);
  start(map);
  sMonster *darker = spawn(kMonsterDarker, 1, 1);
  monsters->killMonster(darker);
  // The 200 frames from before the reload count too: 200 + 150 = 350 is one short, and the next
  // frame brings the darker back after only 151 frames of its own.
  animate(150);
  EXPECT_FALSE(darker->alive);
  animate(1);
  EXPECT_TRUE(darker->alive);
}

struct GridDeathCase {
  long kind;
  long cellType;
  bool dies;
};

void PrintTo(const GridDeathCase &c, std::ostream *os) {
  *os << "kind " << c.kind << " in type " << c.cellType;
}

class GridDeath : public Monsters, public ::testing::WithParamInterface<GridDeathCase> {};

// The block is written into the monster's own cell after the spawn, so its presence kills and no
// fall is needed. The blast lies 48 pixels left of and above the monster: (96, 48) gives (48, 0).
TEST_P(GridDeath, ABlockOrLavaInTheCellKillsWalkingKindsWithABlast) {
  const GridDeathCase &c = GetParam();
  start({"######", "#    #", "#    #", "######", "     @"});
  sMonster *m = spawn(c.kind, 2, 1);
  cell(2, 1).type = c.cellType;
  animate(1);
  EXPECT_EQ(!m->alive, c.dies);
  EXPECT_EQ(cmiscObjects->explo[0].alive, c.dies);
  if (!c.dies) return;
  EXPECT_FLOAT_EQ(m->posX, 96);  // it did not move in the frame it died
  EXPECT_FLOAT_EQ(cmiscObjects->explo[0].x, 48);  // the blast centres on the cell
  EXPECT_FLOAT_EQ(cmiscObjects->explo[0].y, 0);
  EXPECT_EQ(monsters->getKillCount(), 1);
}

// Bird and bat survive what kills the walking kinds, and a walker survives a bomb, so not every
// block type is deadly.
INSTANTIATE_TEST_SUITE_P(Cells, GridDeath,
                         ::testing::Values(GridDeathCase{kMonsterSly, kTypeRock, true},
                                           GridDeathCase{kMonsterWalker, kTypeDiamond, true},
                                           GridDeathCase{kMonsterRat, kTypeLava, true},
                                           GridDeathCase{kMonsterDarker, kTypeRock, true},
                                           GridDeathCase{kMonsterBird, kTypeRock, false},
                                           GridDeathCase{kMonsterBat, kTypeLava, false},
                                           GridDeathCase{kMonsterWalker, kTypeBomb, false}));

TEST_F(Monsters, ADarkerDyingInTheGridEatsNothing) {
  // Blocked on the left, it would eat the earth towards the hero.
  start({"#####", "## :#", "#####", "   @ "});
  sMonster *darker = spawn(kMonsterDarker, 2, 1);
  // With lava under it the darker has both a reason to die and earth to eat in the same frame. The
  // earth at (3, 1) has to stay, which shows that death comes before digging.
  cell(2, 1).type = kTypeLava;
  animate(1);
  EXPECT_FALSE(darker->alive);
  EXPECT_TRUE(cell(3, 1).edible);
}

TEST_F(Monsters, AWalkerRightUnderAFallingRockDiesOnItsFirstStep) {
  start({"###", "#O#", "# #", "###", "  @"});
  // Walls on both sides and below keep the walker under the rock. It dies at (48, 96), hence the
  // blast at (0, 48).
  sMonster *walker = spawn(kMonsterWalker, 1, 2);
  step(1);  // the rock books the cell and starts to fall
  EXPECT_TRUE(walker->alive);
  step(1);  // 3 pixels of travel
  EXPECT_FALSE(walker->alive);
  EXPECT_FLOAT_EQ(cmiscObjects->explo[0].x, 0);
  EXPECT_FLOAT_EQ(cmiscObjects->explo[0].y, 48);
}

// The three flags prepare the hero before the contact; the last two fields are the outcome, with
// lives counted from the 3 the hero starts with.
struct TouchCase {
  const char *what;
  bool mortal, returning, deadOnTheGrid;
  bool monsterDies;
  long lives;
};

void PrintTo(const TouchCase &c, std::ostream *os) { *os << c.what; }

class Touch : public Monsters, public ::testing::WithParamInterface<TouchCase> {};

// A single frame with the monster already on the hero is enough for the contact. An invincible
// hero still costs the monster its life but keeps its own; a hero gliding back or already dead
// leaves both untouched.
TEST_P(Touch, KillsTheMonsterAndLetsTheHeroDecide) {
  const TouchCase &c = GetParam();
  start({"######", "#    #", "#    #", "######"});
  placeHero(2, 2);
  if (c.mortal) makeHeroMortal();
  if (c.returning) bestiole->_transition = true;
  if (c.deadOnTheGrid) {  // a rock 2 pixels into its fall onto the hero
    cell(2, 1).type = kTypeRock;
    cell(2, 1).id = 32;
    // Two pixels of fall already count as deadly for the hero. Its lives stay at 3 because only
    // the monsters are run here, so nothing has yet acted on that death.
    cell(2, 1).depy = 2;
  }
  sMonster *m = spawn(kMonsterSly, 2, 2);  // on the hero, heading left
  animate(1);
  EXPECT_EQ(!m->alive, c.monsterDies);
  EXPECT_EQ(bestiole->getLifeCount(), c.lives);
  // The hero's death, or survival, bursts on the hero; the monster has none.
  EXPECT_EQ(cmiscObjects->explo[0].alive, c.monsterDies);
  if (c.monsterDies) {
    EXPECT_FLOAT_EQ(cmiscObjects->explo[0].x, 48);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hero, Touch,
    ::testing::Values(TouchCase{"mortal hero", true, false, false, true, 2},
                      TouchCase{"invincible hero", false, false, false, true, 3},
                      TouchCase{"hero gliding back", true, true, false, false, 3},
                      TouchCase{"hero already dead on the grid", true, false, true, false, 3}));

TEST_F(Monsters, AreDrawnThroughTheScrollByFrameAndFacing) {
  // Each 48 pixel frame of this sheet has its own colour, red for 8 x row and green for 8 x
  // column, so one pixel read back from the screen tells which frame was drawn.
  data->writePicture("perso/guarder.bmp", test::bmp24(16 * 48, 4 * 48, [](long x, long y) {
                       return static_cast<uint32_t>((8 * (y / 48)) << 16 | (8 * (x / 48)) << 8 |
                                                    64);
                     }));
  // The new picture takes effect only when the graphics are loaded again.
  monsters->freeGraphics();
  monsters->loadGraphics();
  start({"##########", "#        #", "##########", "         @"});
  useScreen();
  // The scroll is subtracted and the level is drawn 75 pixels down the screen: x is 96 - 30 = 66
  // and y is 48 - 20 + 75 = 103.
  level()._curScrollX = 30;
  level()._curScrollY = 20;
  sMonster *m = spawn(kMonsterWalker, 2, 1);
  // A new monster starts on a varying frame, so the column is fixed by hand; demarche selects the
  // row.
  m->animIndex = 5;
  m->demarche = 2;
  sMonster *dead = spawn(kMonsterWalker, 6, 1);
  monsters->killMonster(dead);
  monsters->display();
  // Level (96, 48) is screen (66, 103).
  EXPECT_EQ(sheetRowOf(pixel(66, 103)), 2);
  EXPECT_EQ(sheetColumnOf(pixel(66, 103)), 5);
  EXPECT_EQ(sheetRowOf(pixel(66 + 47, 103 + 47)), 2);
  EXPECT_EQ(pixel(65, 103), 0);
  EXPECT_EQ(pixel(66, 102), 0);
  EXPECT_EQ(pixel(6 * 48 - 30 + 10, 103 + 10), 0);  // the killed one is not drawn
}

}  // namespace

/*
 * Exercises the level grid: how map ids become cells, and how cells answer when the hero, the
 * monsters or a bomb act on them. The fixture's load turns map text into a live grid and cell(x,
 * y) gives a reference into it, so a test can set motion, type or timers by hand before it calls
 * the level. Results are then read from the same cells and from what a call touches besides:
 * monsters, pop-ups, counted sounds and the window title. A new load starts a new grid, and tests
 * fetch their cells anew after it.
 */
#include "LevelFixture.h"

#include "KWindow.h"

#include <functional>
#include <string>

namespace {

using test::LevelFixture;

// --- the catalogue -------------------------------------------------------------

constexpr long kRandomDiamond = -2;  // a diamond starts on a random frame 48..62

// One map id and the cell it must become. mapId is what the map holds, id what the cell keeps:
// lava 95 is built as id 80, and the monster id 155 leaves an empty cell with id 0.
struct CatalogueCase {
  long mapId;
  long id;        // the cell's id once built
  long type;
  bool passable;
  bool edible;
  // Item code of the cell. It does not imply edible: rocks carry 10 and yet are not edible.
  long eatWhat;
  bool explosable;
  bool animated;
  long monsterKind;  // spawned by the cell, 0 for none
};

void PrintTo(const CatalogueCase &c, std::ostream *os) { *os << "map id " << c.mapId; }

class Catalogue : public LevelFixture, public ::testing::WithParamInterface<CatalogueCase> {};

TEST_P(Catalogue, BuildsTheCellOfEachMapId) {
  const CatalogueCase &c = GetParam();
  // The id under test sits at (1, 0) between two walls, so a monster it spawns must start at x = 1
  // x 48 = 48, y = 0.
  loadIds({16, c.mapId, 16});
  const sSuperBloc &built = cell(1, 0);
  if (c.id == kRandomDiamond) {
    EXPECT_GE(built.id, 48);
    EXPECT_LE(built.id, 62);
    EXPECT_EQ(built.anim, built.id);
    EXPECT_EQ(level()._diamondCount, 1);
  } else {
    EXPECT_EQ(built.id, c.id);
    EXPECT_EQ(level()._diamondCount, 0);
  }
  EXPECT_EQ(built.type, c.type);
  EXPECT_EQ(built.passable, c.passable);
  EXPECT_EQ(built.edible, c.edible);
  EXPECT_EQ(built.eatWhat, c.eatWhat);
  EXPECT_EQ(built.explosable, c.explosable);
  EXPECT_EQ(built.animated, c.animated);
  // The picture is that of the normalised map id (10 tiles per sheet row),
  // not of a random first frame; an emptied spawn cell has none.
  long pictureId = c.mapId;
  // Spawn cells drop their picture except id 158, which keeps its own. Id 95 keeps the picture of
  // 95, at x = 5 x 48 = 240 and y = 9 x 48 = 432, although the cell's id is 80. Negative ids
  // follow C++ division: -7 gives x = -336 and y = 0.
  if (c.mapId == -1 || (c.mapId >= 164 && c.mapId <= 172) || (c.monsterKind != 0 && c.mapId != 158))
    pictureId = 0;
  EXPECT_FLOAT_EQ(built.x1, static_cast<float>(pictureId % 10 * 48));
  EXPECT_FLOAT_EQ(built.y1, static_cast<float>(pictureId / 10 * 48));
  if (c.monsterKind == 0) {
    EXPECT_FALSE(monsters->getMonsterPtr(0)->alive);
  } else {
    const sMonster *m = monsters->getMonsterPtr(0);
    EXPECT_TRUE(m->alive);
    EXPECT_EQ(m->type, c.monsterKind);
    EXPECT_FLOAT_EQ(m->posX, 48);
    EXPECT_FLOAT_EQ(m->posY, 0);
  }
}

// Several rows sit on the edges of id ranges: 164 and 172 are empty while their neighbours 163 and
// 173 are decoration. Diamonds come from 48, 64 and 65 alike.
INSTANTIATE_TEST_SUITE_P(
    Ids, Catalogue,
    ::testing::Values(
        // empty
        CatalogueCase{-1, 0, 0, true, false, 0, false, false, 0},
        CatalogueCase{0, 0, 0, true, false, 0, false, false, 0},
        CatalogueCase{164, 0, 0, true, false, 0, false, false, 0},
        CatalogueCase{172, 0, 0, true, false, 0, false, false, 0},
        // decoration keeps its picture
        CatalogueCase{9, 9, 0, true, false, 0, false, false, 0},
        CatalogueCase{160, 160, 0, true, false, 0, false, false, 0},
        CatalogueCase{163, 163, 0, true, false, 0, false, false, 0},
        CatalogueCase{173, 173, 0, true, false, 0, false, false, 0},
        CatalogueCase{-7, -7, 0, true, false, 0, false, false, 0},
        // earth
        CatalogueCase{1, 1, 0, true, true, 6, false, false, 0},
        CatalogueCase{101, 101, 0, true, true, 6, false, false, 0},
        CatalogueCase{122, 122, 0, true, true, 6, false, false, 0},
        CatalogueCase{138, 138, 0, true, true, 6, false, false, 0},
        CatalogueCase{154, 154, 0, true, true, 6, false, false, 0},
        // walls
        CatalogueCase{2, 2, 0, false, false, 0, true, false, 0},
        CatalogueCase{16, 16, 0, false, false, 0, false, false, 0},
        CatalogueCase{28, 28, 0, false, false, 0, false, false, 0},
        CatalogueCase{103, 103, 0, false, false, 0, false, false, 0},
        CatalogueCase{151, 151, 0, false, false, 0, false, false, 0},
        // doors and items
        CatalogueCase{3, 3, 12, true, false, 0, false, false, 0},
        CatalogueCase{4, 4, 0, true, true, 4, false, false, 0},
        CatalogueCase{5, 5, 0, true, true, 5, false, false, 0},
        CatalogueCase{6, 6, 0, true, true, 7, false, false, 0},
        CatalogueCase{7, 7, 0, true, true, 2, false, false, 0},
        CatalogueCase{8, 8, 11, true, false, 0, false, false, 0},
        CatalogueCase{161, 161, 14, true, true, 11, false, false, 0},
        CatalogueCase{162, 162, 13, true, false, 0, false, false, 0},
        // blocks
        CatalogueCase{32, 32, 1, false, false, 10, false, false, 0},
        CatalogueCase{47, 47, 1, false, false, 10, false, false, 0},
        CatalogueCase{48, kRandomDiamond, 2, true, true, 1, false, true, 0},
        CatalogueCase{64, kRandomDiamond, 2, true, true, 1, false, true, 0},
        CatalogueCase{65, kRandomDiamond, 2, true, true, 1, false, true, 0},
        CatalogueCase{80, 80, 8, false, false, 0, false, true, 0},
        CatalogueCase{95, 80, 8, false, false, 0, false, true, 0},
        // monsters
        CatalogueCase{139, 0, 0, true, false, 0, false, false, 6},
        CatalogueCase{140, 0, 0, true, false, 0, false, false, 4},
        CatalogueCase{155, 0, 0, true, false, 0, false, false, 1},
        CatalogueCase{156, 0, 0, true, false, 0, false, false, 3},
        CatalogueCase{157, 0, 0, true, false, 0, false, false, 2},
        CatalogueCase{158, 158, 0, true, false, 0, false, false, 5}));

class Grid : public LevelFixture {};

// A diamond loops over its frames, while the exit door is given its frames 8 to 14 but stays
// unanimated until the diamond goal starts it. lavaMask is 0 on the lava cell and -1 on the wall.
TEST_F(Grid, AnimatedCellsStartAsTheirKindDemands) {
  load({"#*~D#"});
  const sSuperBloc &diamond = cell(1, 0);
  EXPECT_EQ(diamond.startAnim, 48);
  EXPECT_EQ(diamond.maxAnim, 63);
  EXPECT_EQ(diamond.maxTimer, 7);
  EXPECT_TRUE(diamond.loopAnim);
  const sSuperBloc &lava = cell(2, 0);
  EXPECT_EQ(lava.anim, 80);
  EXPECT_EQ(lava.maxAnim, 95);
  EXPECT_EQ(lava.maxTimer, 11);
  EXPECT_EQ(lava.lavaMask, 0);
  EXPECT_TRUE(lava.isSourceLava);
  const sSuperBloc &door = cell(3, 0);
  EXPECT_EQ(door.anim, 8);
  EXPECT_EQ(door.startAnim, 8);
  EXPECT_EQ(door.maxAnim, 14);
  EXPECT_EQ(door.maxTimer, 11);
  EXPECT_FALSE(door.loopAnim);
  EXPECT_FALSE(door.animated);
  EXPECT_EQ(cell(0, 0).lavaMask, -1);
}

TEST_F(Grid, DiamondsStartOnRandomFramesBelowTheLast) {
  load(std::vector<std::string>(40, std::string(50, '*')));
  // 2000 diamonds over the 15 frames 48 to 62 make it practically certain that both ends turn up,
  // so the test needs no fixed seed; a single 63 would fail it.
  EXPECT_EQ(level()._diamondCount, 2000);
  long lowest = 99, highest = 0;
  for (long i = 0; i < level()._blocTotal; ++i) {
    lowest = std::min(lowest, level().superBlocsPtr[i].anim);
    highest = std::max(highest, level().superBlocsPtr[i].anim);
  }
  EXPECT_EQ(lowest, 48);
  EXPECT_EQ(highest, 62);
}

TEST_F(Grid, CountsDiamondsKeepsTheLastExitAndRegistersTheHeroStart) {
  isCheatMode = true;
  load({
      "#######",
      "#*DEk #",
      "#S*Dk*#",
      "#  @  #",
      "#######",
  });
  EXPECT_EQ(level()._diamondCount, 3);
  // Cells are read row by row, so the door at (3, 2) replaces the one at (2, 1) as the exit, and
  // the title lists the markers in the same order.
  EXPECT_EQ(level()._exitDoorX, 3 * 48);
  EXPECT_EQ(level()._exitDoorY, 2 * 48);
  EXPECT_FLOAT_EQ(bestiole->startX, 3 * 48);
  EXPECT_FLOAT_EQ(bestiole->startY, 3 * 48);
  EXPECT_EQ(bestiole->animIndex, 6);
  EXPECT_EQ(cell(3, 3).id, 159);  // the start cell keeps its picture
  EXPECT_STREQ(KWindow::getTitle(),
               " | enigmo door |  | key | | secret door | | key |");
}

TEST_F(Grid, MarkerTitleIsCutAt255Characters) {
  isCheatMode = true;
  load({std::string(40, 'k')});
  const std::string title = KWindow::getTitle();
  // One key marker is 8 characters and 40 of them make 320; the cut at 255 leaves 31 whole markers
  // and 7 characters of the next.
  EXPECT_EQ(title.size(), 255u);
  EXPECT_EQ(title.substr(0, 16), " | key | | key |");
}

TEST_F(Grid, NoTitleWithoutCheatMode) {
  // A title is set first, so that finding it unchanged shows that load did not touch it.
  KWindow::setTitle("Vorbley");
  load({"#k#"});
  EXPECT_STREQ(KWindow::getTitle(), "Vorbley");
}

TEST_F(Grid, HardModeAddsEightFlyersAfterTheMapsMonsters) {
  isHardMode = true;
  load({"#r#s#"});
  // Each row is type, x, y in level pixels. The places are fixed and ignore the map's size: this
  // map is 240 x 48, yet a flyer starts at (640, 2000).
  const long expected[8][3] = {{4, 0, 0},     {4, 640, 0},    {4, 640, 2000}, {4, 1000, 500},
                               {4, 500, 1500}, {4, 1000, 0},   {3, 0, 240},    {3, 384, 720}};
  EXPECT_EQ(monsters->getMonsterPtr(0)->type, 6);
  EXPECT_EQ(monsters->getMonsterPtr(1)->type, 1);
  for (int i = 0; i < 8; ++i) {
    const sMonster *m = monsters->getMonsterPtr(2 + i);
    EXPECT_TRUE(m->alive);
    EXPECT_EQ(m->type, expected[i][0]) << i;
    EXPECT_FLOAT_EQ(m->posX, static_cast<float>(expected[i][1])) << i;
    EXPECT_FLOAT_EQ(m->posY, static_cast<float>(expected[i][2])) << i;
  }
  EXPECT_FALSE(monsters->getMonsterPtr(10)->alive);
}

TEST_F(Grid, FullMonsterSetDropsSpawnsButEmptiesTheirCells) {
  isHardMode = true;
  // 190 spawns meet 100 slots: the first row takes slots 0 to 94, the first five of the second row
  // take 95 to 99, and the rest are dropped, (94, 1) among them.
  load({std::string(95, 'r'), std::string(95, 'g')});
  long alive = 0;
  for (long i = 0; i < 100; ++i) alive += monsters->getMonsterPtr(i)->alive ? 1 : 0;
  EXPECT_EQ(alive, 100);
  EXPECT_EQ(monsters->getMonsterPtr(99)->type, 2);  // walkers fill the set: no flyer fits
  EXPECT_EQ(cell(94, 1).id, 0);
  EXPECT_TRUE(cell(94, 1).passable);
}

// --- the hero's cell ------------------------------------------------------------

class HeroMark : public LevelFixture {
protected:
  void SetUp() override {
    LevelFixture::SetUp();
    load({
        "#####",
        "#O* #",
        "#   #",
        "#####",
    });
  }
  // Counts over the whole grid, so that a mark left behind on the hero's former cell is noticed.
  long markedCells() {
    long n = 0;
    for (long i = 0; i < level()._blocTotal; ++i) n += level().superBlocsPtr[i].isVorbley ? 1 : 0;
    return n;
  }
};

TEST_F(HeroMark, RestingBlockAboveHoldsTheHerosCell) {
  // Column 1 has a rock above the hero, column 2 a diamond; both rest, so setVorbleyPos answers
  // true and the cell's timer is 1. The count of 1 after the second call shows that the mark
  // moved.
  for (long x : {1L, 2L}) {
    EXPECT_TRUE(level().setVorbleyPos(x, 2)) << x;
    EXPECT_TRUE(cell(x, 2).isVorbley);
    EXPECT_EQ(cell(x, 2).beingEatenTimer, 1);
    EXPECT_EQ(markedCells(), 1);
  }
  // With nothing overhead the cell is still marked, but the answer is false and the timer stays 0.
  EXPECT_FALSE(level().setVorbleyPos(3, 2));
  EXPECT_TRUE(cell(3, 2).isVorbley);
  EXPECT_EQ(cell(3, 2).beingEatenTimer, 0);
  EXPECT_FALSE(cell(2, 2).isVorbley);
}

TEST_F(HeroMark, MovingBlockAboveClearsTheMark) {
  // Either a speed or an offset counts as moving. The hero's cell then carries no mark at all.
  cell(1, 1).speedy = 3;
  EXPECT_FALSE(level().setVorbleyPos(1, 2));
  EXPECT_FALSE(cell(1, 2).isVorbley);
  cell(1, 1).speedy = 0;
  cell(1, 1).depy = -4;  // hopping
  EXPECT_FALSE(level().setVorbleyPos(1, 2));
}

TEST_F(HeroMark, TopRowAndOutsideTheGrid) {
  // Row 0 has no row above to look at, so the cell is marked without being held. A position
  // outside the grid marks nothing and still clears the old mark.
  EXPECT_FALSE(level().setVorbleyPos(1, 0));
  EXPECT_TRUE(cell(1, 0).isVorbley);
  EXPECT_FALSE(level().setVorbleyPos(9, 9));
  EXPECT_EQ(markedCells(), 0);
}

TEST_F(Grid, ResetLavaKeepsOnlyTheSources) {
  load({
      "#####",
      "#   #",
      "# ~ #",
      "#   #",
      "#####",
  });
  // Long enough for the source to flow into its neighbour; the fatal check makes sure there is
  // spread lava to remove.
  step(176);
  ASSERT_EQ(cell(1, 2).type, kTypeLava);
  // A copy, not a reference, so that the comparisons after resetLava are against the old values.
  // The source's animation and timers must run on, not start again.
  const sSuperBloc source = cell(2, 2);
  level().resetLava();
  for (auto [x, y] : {std::pair{1L, 2L}, {3L, 2L}, {2L, 1L}, {2L, 3L}}) {
    EXPECT_EQ(cell(x, y).type, kTypeNone);
    EXPECT_EQ(cell(x, y).id, 0);
    EXPECT_TRUE(cell(x, y).passable);
  }
  EXPECT_EQ(cell(2, 2).type, kTypeLava);
  EXPECT_EQ(cell(2, 2).anim, source.anim);
  EXPECT_EQ(cell(2, 2).lavaTimer, source.lavaTimer);
  EXPECT_EQ(cell(2, 2).timer, source.timer);
}

// --- changing a cell -----------------------------------------------------------

struct BombCase {
  const char *what;
  std::function<void(sSuperBloc &)> prepare;
  bool lit;
};

void PrintTo(const BombCase &c, std::ostream *os) { *os << c.what; }

class LightBomb : public LevelFixture, public ::testing::WithParamInterface<BombCase> {};

TEST_P(LightBomb, OnlyInAnEmptyCell) {
  load({"#   :#"});
  GetParam().prepare(cell(2, 0));
  const sSuperBloc before = cell(2, 0);
  // A bomb goes only where type and id are both clear: the hero's mark does not stop it, but a
  // leftover picture such as the sparkle's 64 does, even with no type.
  EXPECT_EQ(level().setBlocType(2, 0, kTypeBomb), GetParam().lit);
  const sSuperBloc &c = cell(2, 0);
  if (GetParam().lit) {
    EXPECT_EQ(c.type, kTypeBomb);
    EXPECT_EQ(c.id, 99);
    EXPECT_EQ(c.anim, 1);
    EXPECT_EQ(c.maxAnim, 39);
    EXPECT_EQ(c.maxTimer, 3);
    EXPECT_TRUE(c.animated);
    EXPECT_FALSE(c.loopAnim);
  } else {
    EXPECT_EQ(c.type, before.type);
    EXPECT_EQ(c.id, before.id);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, LightBomb,
    ::testing::Values(BombCase{"empty", [](sSuperBloc &) {}, true},
                      BombCase{"hero", [](sSuperBloc &c) { c.isVorbley = true; }, true},
                      BombCase{"bomb", [](sSuperBloc &c) { c.type = kTypeBomb; }, false},
                      BombCase{"reserved", [](sSuperBloc &c) { c.type = kTypeReserved; }, false},
                      BombCase{"picture", [](sSuperBloc &c) { c.id = 64; }, false}),
    [](const auto &param) { return std::string(param.param.what); });

TEST_F(Grid, SetBlocTypeTurnsCellsIntoDiamondsOrEmptiness) {
  load({"#O:k#"});
  // A rock in mid-fall: the diamond that replaces it must start at rest, without the old speed and
  // offset.
  cell(1, 0).speedy = 3;
  cell(1, 0).depy = 9;
  ASSERT_TRUE(level().setBlocType(1, 0, kTypeDiamond));
  const sSuperBloc &d = cell(1, 0);
  EXPECT_EQ(d.type, kTypeDiamond);
  EXPECT_GE(d.id, 48);
  EXPECT_LE(d.id, 63);
  EXPECT_TRUE(d.edible);
  EXPECT_EQ(d.eatWhat, kItemDiamond);
  EXPECT_TRUE(d.animated);
  EXPECT_EQ(d.speedy, 0);
  EXPECT_EQ(d.depy, 0);

  ASSERT_TRUE(level().setBlocType(2, 0, kTypeNone));
  EXPECT_EQ(cell(2, 0).id, 0);
  EXPECT_FALSE(cell(2, 0).edible);
  EXPECT_TRUE(cell(2, 0).passable);

  ASSERT_TRUE(level().setBlocType(3, 0, kTypeSecretDoor));
  EXPECT_EQ(cell(3, 0).type, kTypeSecretDoor);
  EXPECT_TRUE(cell(3, 0).edible);  // only the code changes

  EXPECT_FALSE(level().setBlocType(5, 0, kTypeNone));
  EXPECT_FALSE(level().setBlocType(-1, 0, kTypeNone));
}

// --- eating ---------------------------------------------------------------------

class Eating : public LevelFixture {
protected:
  void SetUp() override {
    LevelFixture::SetUp();
    load({
        "#########",
        "#:***k D#",
        "#########",
    });
  }
};

TEST_F(Eating, EarthIsNibbledInTheDirectionOfTheMove) {
  struct Move {
    long dx, dy, direction;
  };
  // Direction codes are 0 left, 1 right, 2 down, 3 up. On a diagonal the vertical part wins: (1,
  // 1) gives 2.
  for (const Move m : {Move{1, 0, 1}, {-1, 0, 0}, {0, 1, 2}, {0, -1, 3}, {1, 1, 2}, {-1, -1, 3},
                       {0, 0, 3}}) {
    load({"#:#"});
    // Preset so that the (0, 0) move can show that it leaves the direction as it was.
    cell(1, 0).beingEatenDirection = 3;
    EXPECT_EQ(level().eatBloc(1, 0, m.dx, m.dy, true), kItemEarth);
    const sSuperBloc &c = cell(1, 0);
    EXPECT_EQ(c.beingEatenDirection, m.direction) << m.dx << "," << m.dy;
    EXPECT_TRUE(c.beingEaten);
    EXPECT_EQ(c.beingEatenTimer, 1);
    EXPECT_FALSE(c.edible);
    EXPECT_TRUE(c.passable);
    EXPECT_EQ(c.id, 1);  // the picture stays until the nibble ends
    EXPECT_EQ(level().eatBloc(1, 0, 1, 0, true), 0);  // eaten once
  }
}

TEST_F(Eating, KeyAndWallsAndOutsideTheGrid) {
  EXPECT_EQ(level().eatBloc(5, 1, 1, 0, true), kItemKey);
  EXPECT_EQ(cell(5, 1).type, kTypeNone);
  EXPECT_EQ(level().eatBloc(0, 1, 1, 0, true), 0);
  EXPECT_EQ(level().eatBloc(3, 9, 1, 0, true), 0);
  EXPECT_EQ(level().budEatBloc(3, 9, 1, 0, true), 0);
}

TEST_F(Eating, MonstersLeaveDiamonds) {
  const sSuperBloc before = cell(2, 1);
  // The last argument says whether the hero is eating. With false both routines return 0 and leave
  // the diamond whole.
  EXPECT_EQ(level().eatBloc(2, 1, 1, 0, false), 0);
  EXPECT_EQ(level().budEatBloc(2, 1, 1, 0, false), 0);
  EXPECT_EQ(cell(2, 1).id, before.id);
  EXPECT_EQ(cell(2, 1).type, kTypeDiamond);
  EXPECT_TRUE(cell(2, 1).edible);
}

TEST_F(Eating, HeroTurnsADiamondIntoASparkleAndAPopUp) {
  level()._diamondLeftToWin = 5;
  for (const bool standingStill : {false, true}) {
    const long x = standingStill ? 3 : 2;
    // budEatBloc is the standing-still route and eatBloc the moving one; both must give the same
    // result. Each uses a diamond of its own, columns 3 and 2, and the goal falls from 5 to 3.
    const long item = standingStill ? level().budEatBloc(x, 1, 1, 0, true)
                                    : level().eatBloc(x, 1, 1, 0, true);
    EXPECT_EQ(item, kItemDiamond);
    const sSuperBloc &c = cell(x, 1);
    EXPECT_EQ(c.type, kTypeNone);
    EXPECT_EQ(c.id, 64);
    EXPECT_EQ(c.anim, 64);
    EXPECT_EQ(c.maxAnim, 79);
    EXPECT_EQ(c.maxTimer, 4);
    EXPECT_FALSE(c.loopAnim);
    EXPECT_TRUE(c.animated);
    EXPECT_FALSE(c.edible);
    EXPECT_EQ(c.beingEatenTimer, 1);
    // Pop-ups take their slots in order. For column 2 the x is 48 x 2 + 16 = 112, for column 3 it
    // is 160.
    const sFifty &popUp = cmiscObjects->fifties[standingStill ? 1 : 0];
    EXPECT_TRUE(popUp.alive);
    EXPECT_FLOAT_EQ(popUp.x, static_cast<float>(48 * x + 16));
    EXPECT_FLOAT_EQ(popUp.y, 48);
  }
  EXPECT_EQ(level().getLeftDiamond(), 3);
}

TEST_F(Eating, TheDiamondThatMeetsTheGoalExactlyOpensTheExit) {
  level()._diamondLeftToWin = 2;
  // The first diamond takes the goal from 2 to 1 and the door waits; the second reaches 0 and
  // starts the door once, with its sound.
  level().eatBloc(2, 1, 1, 0, true);
  EXPECT_FALSE(cell(7, 1).animated);
  level().budEatBloc(3, 1, 1, 0, true);
  EXPECT_TRUE(cell(7, 1).animated);
  EXPECT_EQ(plays(snd_porte), 1u);

  load({"#**D#"});
  // The door starts only at exactly 0: here the count goes from 0 to -1.
  level()._diamondLeftToWin = 0;  // more than the goal: nothing opens
  level().eatBloc(1, 0, 1, 0, true);
  EXPECT_EQ(level().getLeftDiamond(), -1);
  EXPECT_FALSE(cell(3, 0).animated);
}

struct MotionCase {
  const char *what;
  float speedx, depx, speedy, depy;
  // eaten is the answer of eatBloc, budEaten that of budEatBloc. In the table they differ only for
  // a rising cell, which eatBloc accepts and budEatBloc refuses.
  bool eaten, budEaten;
};

void PrintTo(const MotionCase &c, std::ostream *os) { *os << c.what; }

class EatingMovingCells : public LevelFixture, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(EatingMovingCells, AreRefused) {
  const MotionCase &c = GetParam();
  for (const bool bud : {false, true}) {
    // Loaded afresh for each routine, since an accepted bite changes the cells. Column 1 is earth,
    // column 2 a diamond, and both must react alike.
    load({"#:*#"});
    for (long x : {1L, 2L}) {
      cell(x, 0).speedx = c.speedx;
      cell(x, 0).depx = c.depx;
      cell(x, 0).speedy = c.speedy;
      cell(x, 0).depy = c.depy;
      const long item = bud ? level().budEatBloc(x, 0, 1, 0, true) : level().eatBloc(x, 0, 1, 0, true);
      EXPECT_EQ(item != 0, bud ? c.budEaten : c.eaten) << (bud ? "bud " : "") << x;
    }
  }
}

// "just pushed" has a sideways speed but no offset yet and can still be eaten; "sliding" has both
// and cannot. In "passing", a vertical offset of 12 without any speed is enough to refuse.
INSTANTIATE_TEST_SUITE_P(
    Motions, EatingMovingCells,
    ::testing::Values(MotionCase{"falling", 0, 0, 3, 0, false, false},
                      MotionCase{"passing", 0, 0, 0, 12, false, false},
                      MotionCase{"sliding", 2, -4, 0, 0, false, false},
                      MotionCase{"rising", 0, 0, -1, 0, true, false},
                      MotionCase{"just pushed", 1, 0, 0, 0, true, true}),
    [](const auto &param) {
      std::string name = param.param.what;
      for (char &ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

// --- pushing ---------------------------------------------------------------------

struct PushCase {
  const char *what;
  std::vector<std::string> lines;
  long x, y, direction;
  std::function<void(test::LevelFixture &)> prepare;
  bool rock, diamond;  // pushable as a rock, as a diamond in the same place
};

void PrintTo(const PushCase &c, std::ostream *os) { *os << c.what; }

class PushTest : public LevelFixture, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushTest, RocksAndDiamondsSlideIntoFreeCells) {
  const PushCase &c = GetParam();
  // The same place is tried with a rock and then with a diamond in its stead. The last argument
  // false only asks, so the grid stays as it was and the opposite question can follow.
  for (const bool asDiamond : {false, true}) {
    std::vector<std::string> lines = c.lines;
    if (asDiamond) lines[static_cast<size_t>(c.y)][static_cast<size_t>(c.x)] = '*';
    load(lines);
    c.prepare(*this);
    const bool pushable = asDiamond ? level().isPushableDiamond(c.x, c.y, c.direction, false)
                                    : level().isPushableRock(c.x, c.y, c.direction, false);
    EXPECT_EQ(pushable, asDiamond ? c.diamond : c.rock) << (asDiamond ? "diamond" : "rock");
    // A rock is never a diamond and the other way round.
    EXPECT_FALSE(asDiamond ? level().isPushableRock(c.x, c.y, c.direction, false)
                           : level().isPushableDiamond(c.x, c.y, c.direction, false));
  }
}

// Column 0 is refused even when it is empty. Over a hole a resting rock is not pushable, but a
// diamond is, and so is a rock already sliding there with an offset of 5. In the bottom row there
// is no cell below to fall into.
INSTANTIATE_TEST_SUITE_P(
    Cases, PushTest,
    ::testing::Values(
        PushCase{"left", {"#####", "# O #", "#####"}, 2, 1, -1, [](auto &) {}, true, true},
        PushCase{"right", {"#####", "# O #", "#####"}, 2, 1, 1, [](auto &) {}, true, true},
        PushCase{"never into column 0", {"#####", " O  #", "#####"}, 1, 1, -1, [](auto &) {},
                 false, false},
        PushCase{"into earth", {"#####", "#:O #", "#####"}, 2, 1, -1, [](auto &) {}, false,
                 false},
        PushCase{"into a reservation", {"#####", "# O #", "#####"}, 2, 1, -1,
                 [](auto &f) { f.cell(1, 1).type = kTypeReserved; }, false, false},
        PushCase{"over a hole", {"#####", "# O #", "#   #", "#####"}, 2, 1, 1, [](auto &) {},
                 false, true},
        PushCase{"sliding over a hole", {"#####", "# O #", "#   #", "#####"}, 2, 1, 1,
                 [](auto &f) { f.cell(2, 1).depx = 5; }, true, true},
        PushCase{"bottom row of an open grid", {"     ", "  O  "}, 2, 1, -1, [](auto &) {}, true,
                 true},
        PushCase{"out of the grid", {"     ", "  O  "}, 7, 1, -1, [](auto &) {}, false, false}),
    [](const auto &param) {
      std::string name = param.param.what;
      for (char &ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST_F(Grid, PushingARockReservesItsTargetAndPlaysTheSound) {
  load({"#####", "# O*#", "#####"});
  // With true the push happens: the speed is set at once and the target is reserved, a type that
  // bombs, monsters and other pushes refuse while the rock is still in its old cell.
  ASSERT_TRUE(level().isPushableRock(2, 1, -1, true));
  EXPECT_FLOAT_EQ(cell(2, 1).speedx, -1);
  EXPECT_EQ(cell(1, 1).type, kTypeReserved);
  EXPECT_EQ(plays(snd_pushRock), 1u);
  EXPECT_TRUE(level().isBeingPushed(2, 1));
  // A diamond slides silently.
  load({"#####", "#  *#", "#####"});
  ASSERT_TRUE(level().isPushableDiamond(3, 1, -1, true));
  EXPECT_EQ(cell(2, 1).type, kTypeReserved);
  // The count runs on over the second load, so a value still at 1 means that the diamond added no
  // sound.
  EXPECT_EQ(plays(snd_pushRock), 1u);
}

TEST_F(Grid, StandingStillTheHeroPushesRocksAsideInsteadOfEatingThem) {
  struct Case {
    const char *row;
    long dx, dy;
    float speedx;
  };
  // Moving down onto the rock tries the right first, then the left, and leaves it in place when
  // walls stand on both sides. A sideways move pushes in its own direction.
  for (const Case c : {Case{"#  O  #", 0, 1, 1}, {"#  O# #", 0, 1, -1}, {"# #O# #", 0, 1, 0},
                       {"#  O  #", -1, 0, -1}, {"#  O  #", 1, 0, 1}}) {
    load({"#######", "#     #", c.row, "#######"});
    // The rock is reported whether or not it moved. Only the hero gets this answer; the same call
    // for a monster gives 0.
    EXPECT_EQ(level().budEatBloc(3, 2, c.dx, c.dy, true), kItemRock) << c.row;
    EXPECT_EQ(cell(3, 2).type, kTypeRock);
    EXPECT_FLOAT_EQ(cell(3, 2).speedx, c.speedx) << c.row << " " << c.dx;
    EXPECT_EQ(level().budEatBloc(3, 2, c.dx, c.dy, false), 0);
  }
}

// --- monster passage, overlap, questions -------------------------------------------

struct PassageCase {
  const char *what;
  char block;
  std::function<void(sSuperBloc &)> prepare;
  bool ordinary, darker;
  bool eatenByDarker;
};

void PrintTo(const PassageCase &c, std::ostream *os) { *os << c.what; }

class MonsterPassage : public LevelFixture, public ::testing::WithParamInterface<PassageCase> {};

TEST_P(MonsterPassage, EmptyCellsForMonstersEarthForTheDarker) {
  const PassageCase &c = GetParam();
  load({std::string("#") + c.block + "#"});
  c.prepare(cell(1, 0));
  // The order matters: isBlocNotBusyDarker bites into what it can eat, so the plain question has
  // to come first, while the cell is still as prepared.
  EXPECT_EQ(level().isBlocZeroNotBusy(1, 0), c.ordinary);
  EXPECT_EQ(level().isBlocNotBusyDarker(1, 0, 1, 0), c.darker);
  EXPECT_EQ(cell(1, 0).beingEaten, c.eatenByDarker);
}

// Decoration stops ordinary monsters but not the darker, which passes without eating it; a sparkle
// left by a diamond stops neither. A reserved cell is closed to both.
INSTANTIATE_TEST_SUITE_P(
    Cells, MonsterPassage,
    ::testing::Values(
        PassageCase{"empty", ' ', [](sSuperBloc &) {}, true, true, false},
        PassageCase{"sparkle", '*', [](sSuperBloc &c) { c = sSuperBloc{}; c.id = 64; c.passable = true; },
                    true, true, false},
        PassageCase{"earth", ':', [](sSuperBloc &) {}, false, true, true},
        PassageCase{"key", 'k', [](sSuperBloc &) {}, false, true, true},
        PassageCase{"diamond", '*', [](sSuperBloc &) {}, false, false, false},
        PassageCase{"reserved", ' ', [](sSuperBloc &c) { c.type = kTypeReserved; }, false, false,
                    false},
        PassageCase{"wall", '#', [](sSuperBloc &) {}, false, false, false},
        PassageCase{"decoration", '%', [](sSuperBloc &) {}, false, true, false}),
    [](const auto &param) { return std::string(param.param.what); });

// Edges belong to the rectangles, so a shared edge at x = 20 or a shared corner at (10, 10)
// overlaps, while a start at 21 does not. Containment counts in both directions.
TEST(RectOverlap, ClosedRectanglesTouchAtEdgesAndCorners) {
  struct Case {
    float ax1, ay1, ax2, ay2;
    bool overlap;
  };
  // Against b = (10, 10)-(20, 20).
  for (const Case c : {Case{20, 10, 30, 20, true}, {0, 0, 10, 10, true}, {20, 20, 25, 25, true},
                       {21, 10, 30, 20, false}, {10, 21, 20, 30, false}, {0, 0, 9, 30, false},
                       {12, 12, 14, 14, true}, {0, 0, 30, 30, true}})
    EXPECT_EQ(CLevel::RectOverlap(10, 10, 20, 20, c.ax1, c.ay1, c.ax2, c.ay2), c.overlap)
        << c.ax1 << "," << c.ay1 << " " << c.ax2 << "," << c.ay2;
}

TEST_F(Grid, BlockOverlapsAnObjectOnceItHasMovedTwoPixelsTowardsIt) {
  load({"#####", "# O #", "#   #", "#####"});
  EXPECT_FALSE(level().isOverlappingBloc(2, 1, 3 * 48, 48));   // resting, object to the right
  // The rock's cell ends where the object begins, at x = 144. The offset is cut to whole pixels,
  // so 1.9 counts as 1 and is not enough, while 2 is.
  cell(2, 1).depx = 1.9f;
  EXPECT_FALSE(level().isOverlappingBloc(2, 1, 3 * 48, 48));   // travel truncated to 1
  cell(2, 1).depx = 2;
  EXPECT_TRUE(level().isOverlappingBloc(2, 1, 3 * 48, 48));
  cell(2, 1).depx = 0;
  cell(2, 1).depy = 2;
  EXPECT_TRUE(level().isOverlappingBloc(2, 1, 2 * 48, 2 * 48));
  // (5, 1) would be linear index 10, a valid cell of this 5 x 4 grid, so only a check of the
  // column itself refuses it.
  EXPECT_FALSE(level().isOverlappingBloc(5, 1, 2 * 48, 48));  // each coordinate is checked
  EXPECT_FALSE(level().isOverlappingBloc(2, -1, 2 * 48, 0));
}

TEST_F(Grid, OwnCellArgumentsAreCheckedOnTheLinearIndexOnly) {
  load({"##:##", "O  ~*"});
  // The index is y x 5 + x. (5, 0) becomes 5, the rock at (0, 1), and (-3, 1) becomes 2, the
  // earth. A caller that needs the column checked must do it before asking.
  EXPECT_EQ(level().getBlocType(5, 0), kTypeRock);    // (0, 1)
  EXPECT_EQ(level().getBlocType(-1, 1), kTypeNone);   // (4, 0), a wall
  EXPECT_TRUE(level().isBlocEdible(-3, 1));           // (2, 0)
  // Index 10 is one past the ten cells and gets the neutral answer, as does -1 in the next check.
  EXPECT_EQ(level().getBlocType(0, 2), 0);
  EXPECT_FALSE(level().isBlocPassable(-1, 0));
  EXPECT_TRUE(level().isKillingBloc(3, 1));
  EXPECT_TRUE(level().isKillingBloc(4, 1));
  EXPECT_TRUE(level().isKillingBloc(0, 1));
  EXPECT_FALSE(level().isKillingBloc(1, 1));
  EXPECT_FALSE(level().isKillingBloc(9, 9));
}

TEST_F(Grid, SheetGeometry) {
  load({"#"});
  // The jungle sheet of the test data is 480 pixels wide: 10 tiles per row.
  EXPECT_EQ(level().GetBlocLeft(13), 144);
  EXPECT_EQ(level().GetBlocTop(13), 48);
  // Background tiles are 32 pixels wide and high: tile 5 is column 1 of row 2, so left is 32 and
  // top is 64.
  EXPECT_EQ(level().GetFondBlocLeft(5), 32);  // 64 wide: 2 tiles per row
  EXPECT_EQ(level().GetFondBlocTop(5), 64);
  EXPECT_EQ(level().GetTinyBlocLeft(5), 0);   // no preview sheet
  // With the level freed, the two positions asked for below fall back to 0.
  level().FreeLevel();
  EXPECT_EQ(level().GetBlocLeft(13), 0);
  EXPECT_EQ(level().GetFondBlocTop(5), 0);
}

}  // namespace

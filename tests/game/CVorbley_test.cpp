/*
 * Calls the hero's methods and sets its counters directly, with no key input, then reads lives,
 * score, animation row and sounds back. The tests cover a newly made hero, a table of food items,
 * and deaths on a small map with three doors. A hero starts out invincible, so a test that expects
 * a death to cost a life needs the hero made mortal first.
 */
#include "LevelFixture.h"

namespace {

using test::LevelFixture;

class Hero : public LevelFixture {};

TEST_F(Hero, StartsWithThreeLivesAndAFreshInvincibility) {
  EXPECT_EQ(bestiole->getLifeCount(), 3);
  EXPECT_EQ(bestiole->getScore(), 0);
  EXPECT_TRUE(bestiole->isVorbleyInvincible());
  EXPECT_EQ(bestiole->_blinkingSpeed, 20);
  EXPECT_FALSE(bestiole->getTransitionState());
  EXPECT_EQ(bestiole->getKeyCount(), 0);
}

struct FoodCase {
  long item;
  long score, lives, bombs, compass, keys;
  // Address of the global, not its value: the table is built before any SetUp runs, so the pointer
  // is read only inside the test. Null expects none of the three sounds.
  KSound **sound;
};

// googletest finds this by argument type and names the item in a failure instead of dumping the
// struct's bytes.
void PrintTo(const FoodCase &c, std::ostream *os) { *os << "item " << c.item; }

class Food : public LevelFixture, public ::testing::WithParamInterface<FoodCase> {};

TEST_P(Food, EachItemHasItsEffectAndSound) {
  const FoodCase &c = GetParam();
  bestiole->hadSomeFood(c.item);
  EXPECT_EQ(bestiole->getScore(), c.score);
  EXPECT_EQ(bestiole->getLifeCount(), c.lives);
  EXPECT_EQ(bestiole->getbombCount(), c.bombs);
  EXPECT_EQ(bestiole->getCompassCount(), c.compass);
  EXPECT_EQ(bestiole->getKeyCount(), c.keys);
  // Checking all three catches a wrong sound as well as a missing one: item 1 needs one play of
  // snd_eatDiamond and zero of the others.
  for (KSound *s : {snd_eatDiamond, snd_eatBonus, snd_eat})
    EXPECT_EQ(plays(s), c.sound && *c.sound == s ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Items, Food,
                         ::testing::Values(FoodCase{1, 50, 3, 0, 0, 0, &snd_eatDiamond},
                                           FoodCase{2, 0, 4, 0, 0, 0, &snd_eatBonus},
                                           FoodCase{4, 0, 3, 0, 1, 0, &snd_eatBonus},
                                           FoodCase{5, 0, 3, 1, 0, 0, &snd_eatBonus},
                                           FoodCase{6, 1, 3, 0, 0, 0, &snd_eat},
                                           FoodCase{7, 0, 3, 0, 0, 0, &snd_eatBonus},
                                           FoodCase{11, 0, 3, 0, 0, 1, &snd_eatBonus},
                                           FoodCase{10, 0, 3, 0, 0, 0, nullptr},
                                           FoodCase{0, 0, 3, 0, 0, 0, nullptr}));

TEST_F(Hero, BombsStopAtNineAndAPillRestartsALongInvincibility) {
  for (int i = 0; i < 10; ++i) bestiole->hadSomeFood(kItemBomb);
  EXPECT_EQ(bestiole->getbombCount(), 9);
  // A value other than the expected one, so that -20 below proves a restart.
  bestiole->_blinking = 25;
  bestiole->hadSomeFood(kItemPill);
  EXPECT_EQ(bestiole->_pillCount, 1);
  EXPECT_EQ(bestiole->_blinking, -20);
  EXPECT_EQ(bestiole->_blinkingSpeed, 30);
  EXPECT_TRUE(bestiole->isVorbleyInvincible());
}

TEST_F(Hero, ExtraLifeFliesFromTheHeroToTheScoreBar) {
  // The life starts from the shown position, 75 pixels below the given y: 108 + 75 = 183. It is
  // counted at once, not on arrival.
  bestiole->SetHeroDisplayCoords(318, 108);  // shown at (318, 183)
  bestiole->addFlyingLife();
  EXPECT_TRUE(bestiole->_isFlyingLife);
  EXPECT_FLOAT_EQ(bestiole->_flyingLifeX, 318);
  EXPECT_FLOAT_EQ(bestiole->_flyingLifeY, 183);
  EXPECT_FLOAT_EQ(bestiole->_flyingLifeSpeedX, 1);
  EXPECT_FLOAT_EQ(bestiole->_flyingLifeSpeedY, 3);
  EXPECT_EQ(bestiole->getLifeCount(), 4);
}

class HeroDeath : public LevelFixture {
protected:
  void SetUp() override {
    LevelFixture::SetUp();
    load({"#######", "# DSE #", "#     #", "#######"}, 'L');
    // The map has no start mark, so the hero is placed by hand; cells are 48 pixels wide, which
    // puts it at (48, 96).
    placeHero(1, 2);
    makeHeroMortal();
  }
};

TEST_F(HeroDeath, CostsALifeAndStartsTheReturn) {
  bestiole->killVorbley();
  EXPECT_EQ(bestiole->getLifeCount(), 2);
  EXPECT_TRUE(bestiole->getTransitionState());
  EXPECT_TRUE(bestiole->_isDead);
  EXPECT_FLOAT_EQ(bestiole->_sourceX, 48);
  EXPECT_FLOAT_EQ(bestiole->_sourceY, 96);
  EXPECT_TRUE(cmiscObjects->explo[0].alive);
  bestiole->killVorbley();  // already returning
  EXPECT_EQ(bestiole->getLifeCount(), 2);
  EXPECT_EQ(plays(snd_explode), 1u);
}

TEST_F(HeroDeath, InvincibilitySavesOnlyWhileTimeIsLeft) {
  bestiole->_blinking = 5;
  bestiole->killVorbley();
  EXPECT_EQ(bestiole->getLifeCount(), 3);
  EXPECT_EQ(plays(snd_explode), 1u);  // the explosion bursts all the same
  // The first call started no return, so the same hero can be killed again; with no time left, the
  // same _blinking no longer helps.
  level()._timeLeft = 0;
  bestiole->killVorbley();
  EXPECT_EQ(bestiole->getLifeCount(), 2);
}

TEST_F(HeroDeath, DoorsThatTakeTheHeroAwayProtectIt) {
  struct Case {
    long x;
    long diamondsLeft;
    short keys;
    bool protects;
  };
  // Exit at (2, 1), secret door at (3, 1), enigmo door at (4, 1).
  for (const Case c : {Case{2, 0, 0, true}, {2, 1, 0, false}, {3, 5, 0, true}, {4, 5, 1, true},
                       {4, 5, 0, false}}) {
    bestiole->reInitVorbleyCounters();
    makeHeroMortal();
    // Set by hand because a protected case leaves row 8 behind, which would hide a door animation
    // that failed to start.
    bestiole->animIndex = 6;
    bestiole->_keyCount = c.keys;
    level()._diamondLeftToWin = c.diamondsLeft;
    placeHero(c.x, 1);
    bestiole->killVorbley();
    EXPECT_EQ(bestiole->getLifeCount(), c.protects ? 3 : 2) << c.x;
    EXPECT_EQ(bestiole->animIndex, c.protects ? 8 : 6) << c.x;  // the door animation started
    EXPECT_EQ(bestiole->getKeyCount(), c.keys);                 // only the game loop takes the key
  }
  bestiole->_keyCount = 1;
  // The hero still stands on (4, 1) from the last case, as its death only began the return.
  // Passing true uses up the key, which killVorbley left alone.
  EXPECT_TRUE(bestiole->isOnEnigmoDoor(true));
  EXPECT_EQ(bestiole->getKeyCount(), 0);
  bestiole->posX += 2;  // between two cells no door counts
  EXPECT_FALSE(bestiole->isOnSecretDoor());
}

TEST_F(HeroDeath, InABonusLevelTheHeroStaysDead) {
  load({"#######", "#     #", "#######"}, 'S');
  bestiole->killVorbley();
  EXPECT_EQ(bestiole->getLifeCount(), 2);
  // Row 8 also serves for entering a door; the lost life is what marks this as a death.
  EXPECT_EQ(bestiole->animIndex, 8);
  EXPECT_EQ(bestiole->animCount, 14);
}

TEST_F(HeroDeath, ReturningToTheStartRestoresTheClockAndRemovesSpreadLava) {
  load({"#####", "#@~ #", "#####"});
  // Long enough for the lava at (2, 1) to spread right; without that, the removal checked below
  // would prove nothing.
  step(176);
  ASSERT_EQ(cell(3, 1).type, kTypeLava);
  level()._timeLeft = 12;
  bestiole->ResetPos();
  EXPECT_EQ(bestiole->getX(), 48);
  EXPECT_EQ(level().getTimeLeft(), 400);
  EXPECT_EQ(cell(3, 1).type, kTypeNone);
  EXPECT_EQ(cell(2, 1).type, kTypeLava);
}

}  // namespace

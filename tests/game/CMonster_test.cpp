#include "LevelFixture.h"

namespace {

using test::LevelFixture;

class MonsterSet : public LevelFixture {};

TEST_F(MonsterSet, SpawnsIntoTheFirstFreeRecordHeadingLeft) {
  for (long kind = 1; kind <= 6; ++kind) monsters->add(kind, 48 * kind, 96);
  for (long kind = 1; kind <= 6; ++kind) {
    const sMonster *m = monsters->getMonsterPtr(kind - 1);
    EXPECT_TRUE(m->alive);
    EXPECT_FALSE(m->killed);
    EXPECT_EQ(m->type, kind);
    EXPECT_FLOAT_EQ(m->posX, static_cast<float>(48 * kind));
    EXPECT_FLOAT_EQ(m->startX, static_cast<float>(48 * kind));
    EXPECT_FLOAT_EQ(m->startY, 96);
    EXPECT_FLOAT_EQ(m->speedx, -1);
    EXPECT_FLOAT_EQ(m->speedy, 0);
    EXPECT_EQ(m->demarche, 1);
    EXPECT_EQ(m->maxAnim, 15);
    EXPECT_GE(m->animIndex, 0);
    EXPECT_LE(m->animIndex, 14);
    // Bats and rats animate twice as fast.
    EXPECT_EQ(m->maxTimer, kind == kMonsterBat || kind == kMonsterRat ? 1 : 2) << kind;
  }
  monsters->killMonster(monsters->getMonsterPtr(2));
  monsters->add(kMonsterRat, 0, 0);
  EXPECT_EQ(monsters->getMonsterPtr(2)->type, kMonsterRat);  // the freed record is reused
  EXPECT_EQ(monsters->getKillCount(), 0);
  EXPECT_EQ(monsters->getMonsterPtr(100), nullptr);
  EXPECT_EQ(monsters->getMonsterPtr(-1), nullptr);
}

TEST_F(MonsterSet, CountsKillsUntilTheNextReset) {
  for (int i = 0; i < 5; ++i) monsters->add(kMonsterSly, 0, 0);
  monsters->killMonster(monsters->getMonsterPtr(1));
  monsters->killMonster(monsters->getMonsterPtr(3));
  EXPECT_EQ(monsters->getKillCount(), 2);
  monsters->reset();
  EXPECT_EQ(monsters->getKillCount(), 0);
  EXPECT_FALSE(monsters->getMonsterPtr(0)->alive);
}

TEST_F(MonsterSet, FallingBlockCrushesWalkersButNotFlyers) {
  // A rock over two empty cells; the monsters stand in the lower one.
  load({"###", "#O#", "# #", "# #", "###"});
  monsters->add(kMonsterWalker, 48, 3 * 48);
  monsters->add(kMonsterBird, 48, 3 * 48);
  monsters->add(kMonsterRat, 3 * 48, 3 * 48);  // beside: never under the rock
  step(2);  // the rock has travelled 3 pixels
  EXPECT_TRUE(monsters->getMonsterPtr(0)->alive);
  step();   // 6 pixels: its lower edge box reaches the walker
  EXPECT_FALSE(monsters->getMonsterPtr(0)->alive);
  EXPECT_TRUE(monsters->getMonsterPtr(0)->killed);
  EXPECT_TRUE(cmiscObjects->explo[0].alive);
  EXPECT_FLOAT_EQ(cmiscObjects->explo[0].x, 0);    // the blast is centred on the monster
  EXPECT_FLOAT_EQ(cmiscObjects->explo[0].y, 96);
  step(60);
  EXPECT_TRUE(monsters->getMonsterPtr(1)->alive);
  EXPECT_TRUE(monsters->getMonsterPtr(2)->alive);
  EXPECT_EQ(monsters->getKillCount(), 1);
}

}  // namespace

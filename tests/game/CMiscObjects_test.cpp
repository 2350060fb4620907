/*
 * Checks the two fixed pools of screen effects, blasts and pop-ups: an add takes a free record,
 * one that finds none is dropped, and resetFifty empties both pools.
 */
#include "LevelFixture.h"

namespace {

using test::LevelFixture;

class Effects : public LevelFixture {};

TEST_F(Effects, SevenExplosionsBurnAndTheEighthIsDropped) {
  // A blast sits 48 pixels left of and above the point passed in. The eighth call finds no room
  // and makes no sound, hence seven plays.
  for (int i = 0; i < 8; ++i) cmiscObjects->addExplo(48.0f * static_cast<float>(i), 96);
  for (int i = 0; i < 7; ++i) {
    EXPECT_TRUE(cmiscObjects->explo[i].alive);
    EXPECT_FLOAT_EQ(cmiscObjects->explo[i].x, 48.0f * static_cast<float>(i) - 48);
    EXPECT_FLOAT_EQ(cmiscObjects->explo[i].y, 48);
    EXPECT_EQ(cmiscObjects->explo[i].anim, 0);
  }
  EXPECT_EQ(plays(snd_explode), 7u);
  cmiscObjects->explo[4].alive = false;
  cmiscObjects->addExplo(500, 500);
  EXPECT_FLOAT_EQ(cmiscObjects->explo[4].x, 452);
  cmiscObjects->resetFifty();
  for (const sExplo &e : cmiscObjects->explo) EXPECT_FALSE(e.alive);
}

TEST_F(Effects, TwentyPopUpsAtMost) {
  for (int i = 0; i < 21; ++i) cmiscObjects->addFifty(static_cast<float>(i), 7);
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(cmiscObjects->fifties[i].alive);
    EXPECT_FLOAT_EQ(cmiscObjects->fifties[i].x, static_cast<float>(i));
    EXPECT_FLOAT_EQ(cmiscObjects->fifties[i].timer, 0);
  }
  cmiscObjects->resetFifty();
  for (const sFifty &f : cmiscObjects->fifties) EXPECT_FALSE(f.alive);
}

}  // namespace

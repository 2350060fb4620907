/*
 * Follows the hero through death and what comes after it: the lost life, the glide back to the
 * start, the invincibility with its blinking and shield, a death in a bonus level, the name entry
 * after the last life, and the flight of an extra life. Time is counted in calls: doInput advances
 * the glide, while displayVorbley runs down the invincibility and the wait that ends a bonus
 * level. A hero starts out invincible, so tests about deadly contact call makeHeroMortal after
 * start. Fields are then set directly to reach a state without playing up to it.
 */
#include "ActorFixture.h"
#include "HighScores.h"

#include <map>

namespace {

using test::ActorFixture;

// The hero starts on cell (3, 2), which is pixel (144, 96), the place the glide has to reach.
const std::vector<std::string> kRoom = {
    "##########",
    "#        #",
    "#  @     #",
    "#        #",
    "##########",
};

class HeroLife : public ActorFixture {
protected:
  // Frames of drawing until the hero is no longer invincible.
  long invincibleFrames() {
    long frames = 0;
    // Drawing is what runs the counter down. Should it never end, the limit returns 10000, a value
    // that fails the comparison in the test.
    while (bestiole->isVorbleyInvincible() && frames < 10000) {
      bestiole->displayVorbley();
      ++frames;
    }
    return frames;
  }
};

TEST_F(HeroLife, DeathGlidesBackToTheStartIn169FramesWithAFullClock) {
  start(kRoom);
  makeHeroMortal();
  // Right of and below the start, by 144 and 48 pixels, so the glide has a way to go on both axes
  // and x may only shrink.
  bestiole->posX = 6 * 48;
  bestiole->posY = 3 * 48;
  level()._timeLeft = 17;
  bestiole->killVorbley();
  ASSERT_TRUE(bestiole->getTransitionState());
  EXPECT_EQ(bestiole->getLifeCount(), 2);

  long frames = 0;
  long lastX = bestiole->getX();
  while (bestiole->getTransitionState() && frames < 1000) {
    // Each call moves the glide on by one frame; false is returned throughout.
    EXPECT_FALSE(bestiole->doInput());
    EXPECT_LE(bestiole->getX(), lastX);  // the view glides back, never forth
    lastX = bestiole->getX();
    ++frames;
  }
  EXPECT_EQ(frames, 169);
  EXPECT_EQ(bestiole->getX(), 144);
  EXPECT_EQ(bestiole->getY(), 96);
  EXPECT_FALSE(bestiole->_isDead);
  EXPECT_EQ(level().getTimeLeft(), 400);
  EXPECT_EQ(invincibleFrames(), 230);  // a fresh invincibility
}

TEST_F(HeroLife, InvincibilityLasts230FramesOr505AfterAPill) {
  start(kRoom);
  struct Case {
    const char *what;
    long blinking;  // the state the pill finds, -1 for no pill
    long frames;
  };
  for (const Case c : {Case{"fresh", -1, 230}, {"pill while invincible", 7, 505},
                       {"pill while mortal", 20, 505}}) {
    // The previous case has used up its invincibility, so the counters have to be set anew.
    bestiole->reInitVorbleyCounters();
    if (c.blinking >= 0) {
      bestiole->_blinking = c.blinking;
      // A step already under way must not shorten the pill's effect: both pill cases last exactly
      // 505 frames, so nothing is added to or taken from what was left before.
      bestiole->_blinkingTimer = 3;
      bestiole->hadSomeFood(kItemPill);
    }
    EXPECT_EQ(invincibleFrames(), c.frames) << c.what;
  }
}

TEST_F(HeroLife, AnInvincibleHeroBlinksFasterAndFasterThenStaysShown) {
  start(kRoom);
  useScreen();
  useHeroSheet();
  // The picture appears 75 pixels lower, at (100, 175), so the probe at (140, 215) lies 40 pixels
  // inside it on both axes.
  bestiole->SetHeroDisplayCoords(100, 100);
  std::vector<bool> shown;
  for (int frame = 0; frame < 280; ++frame) {
    // A hidden hero draws nothing, and without clearing, the pixels of the frame before would pass
    // for a visible one.
    clearScreen();
    bestiole->displayVorbley();
    shown.push_back(sheetRowOf(pixel(140, 215)) == 6);  // the standing row, below the shield
  }
  for (int frame = 0; frame < 20; ++frame) EXPECT_FALSE(shown[frame]) << frame;
  for (int frame = 20; frame < 40; ++frame) EXPECT_TRUE(shown[frame]) << frame;
  EXPECT_FALSE(shown[40]);
  // With steps of a constant 20 frames, frame 229 would fall in step 11, which is odd and shown.
  // Finding it hidden proves that the steps get shorter.
  EXPECT_FALSE(shown[229]);  // the last step, 20, is even
  for (int frame = 230; frame < 280; ++frame) EXPECT_TRUE(shown[frame]) << frame;
}

// Two probes are read in each frame. The left one sees the shield through a transparent part of
// the hero and gives the shield's frame; the right one shows whichever of the two was drawn last,
// row 17 for the shield or row 6 for the hero.
TEST_F(HeroLife, TheShieldTurnsInFrontOfTheHeroThenBehindIt) {
  start(kRoom);
  useScreen();
  useHeroSheet();
  bestiole->SetHeroDisplayCoords(100, 100);
  bestiole->_blinking = 1;            // invincible and shown
  bestiole->_blinkingSpeed = 100000;  // for the whole test
  std::map<long, int> inFront, behind;  // shield frame -> frames seen
  for (int frame = 0; frame < 99; ++frame) {  // one turn: 33 steps of 3 frames
    clearScreen();
    bestiole->displayVorbley();
    const uint16_t left = pixel(110, 185);   // the hero is transparent here
    const uint16_t right = pixel(140, 185);  // and opaque here
    ASSERT_EQ(sheetRowOf(left), 17);
    const long shieldFrame = sheetColumnOf(left);
    if (sheetRowOf(right) == 17)
      ++inFront[shieldFrame];
    else if (sheetRowOf(right) == 6)
      ++behind[shieldFrame];
    else
      ADD_FAILURE() << "frame " << frame << " shows neither shield nor hero";
  }
  // 16 shield frames in front and 17 behind, each seen 3 times, make 48 + 51 = 99, so they account
  // for the whole turn.
  ASSERT_EQ(inFront.size(), 16u);
  ASSERT_EQ(behind.size(), 17u);
  for (long f = 0; f < 16; ++f) EXPECT_EQ(inFront[f], 3) << f;
  for (long f = 0; f < 17; ++f) EXPECT_EQ(behind[f], 3) << f;
}

TEST_F(HeroLife, ADeadHeroIsNotDrawn) {
  start(kRoom);
  useScreen();
  useHeroSheet();
  makeHeroMortal();
  bestiole->SetHeroDisplayCoords(100, 100);
  bestiole->displayVorbley();
  // Proves that the probe hits a visible hero, so that the empty pixel after the death means
  // something.
  EXPECT_EQ(sheetRowOf(pixel(140, 190)), 6);
  bestiole->killVorbley();
  clearScreen();
  EXPECT_FALSE(bestiole->displayVorbley());
  EXPECT_EQ(pixel(140, 190), 0);
}

// depx and depy are the pixels by which the block is displaced from its own cell, and the sign of
// speedx gives its sideways direction.
struct DeadlyCase {
  const char *what;
  long dx, dy;  // the block's cell from the hero's
  long type;
  float depx, depy;
  float speedx;
  bool kills;
};

void PrintTo(const DeadlyCase &c, std::ostream *os) { *os << c.what; }

class HeroSurroundings : public ActorFixture,
                         public ::testing::WithParamInterface<DeadlyCase> {};

TEST_P(HeroSurroundings, KillWhenABlockReachesTheHero) {
  const DeadlyCase &c = GetParam();
  start({"#####", "#   #", "#   #", "#   #", "#####"});
  placeHero(2, 2);
  makeHeroMortal();
  sSuperBloc &block = cell(2 + c.dx, 2 + c.dy);
  block.type = c.type;
  block.id = 32;
  block.depx = c.depx;
  block.depy = c.depy;
  block.speedx = c.speedx;
  EXPECT_EQ(bestiole->isVorbleyDead(), c.kills);
  bestiole->killVorbley();  // a hero already returning is never dead again
  EXPECT_FALSE(bestiole->isVorbleyDead());
}

// A fall of 1 pixel spares the hero and 2 pixels kill. Sideways, the offset has to point at the
// hero: -2 from the right-hand cell kills, +5 moves away. A block in the hero's own cell is
// deadly, except for the rock being pushed out with speed -1.
INSTANTIATE_TEST_SUITE_P(
    Blocks, HeroSurroundings,
    ::testing::Values(DeadlyCase{"rock resting above", 0, -1, kTypeRock, 0, 0, 0, false},
                      DeadlyCase{"rock fallen 1 pixel", 0, -1, kTypeRock, 0, 1, 0, false},
                      DeadlyCase{"rock fallen 2 pixels", 0, -1, kTypeRock, 0, 2, 0, true},
                      DeadlyCase{"diamond fallen 2 pixels", 0, -1, kTypeDiamond, 0, 2, 0, true},
                      DeadlyCase{"rock sliding in from the right", 1, 0, kTypeRock, -2, 0, -1, true},
                      DeadlyCase{"rock sliding in from the left", -1, 0, kTypeRock, 2, 0, 1, true},
                      DeadlyCase{"rock sliding away", 1, 0, kTypeRock, 5, 0, 1, false},
                      DeadlyCase{"rock below does nothing", 0, 1, kTypeRock, 0, -2, 0, false},
                      DeadlyCase{"lava beside", 1, 0, kTypeLava, 0, 0, 0, false},
                      DeadlyCase{"rock in the hero's cell", 0, 0, kTypeRock, 0, 0, 0, true},
                      DeadlyCase{"pushed rock in the hero's cell", 0, 0, kTypeRock, -3, 0, -1,
                                 false},
                      DeadlyCase{"diamond in the hero's cell", 0, 0, kTypeDiamond, 0, 0, 0, true},
                      DeadlyCase{"lava in the hero's cell", 0, 0, kTypeLava, 0, 0, 0, true}));

TEST_F(HeroLife, TimeRunningOutKillsAnInvincibleHero) {
  start(kRoom);
  ASSERT_TRUE(bestiole->isVorbleyInvincible());
  // One tick is enough to bring the clock to 0, and the invincibility asserted above does not help
  // against it.
  level()._timeLeft = 1;
  step(76);  // the clock ticks at most 76 steps apart
  EXPECT_EQ(bestiole->getLifeCount(), 2);
  EXPECT_EQ(level().getTimeLeft(), 0);
}

TEST_F(HeroLife, ADeathInABonusLevelEndsItAfter101FramesAndTheGlideFollows) {
  data->addLevel(1, 'L', {"##########", "#@       #", "##########"});
  start({"#######", "#     #", "#  @  #", "#######"}, 'S');
  makeHeroMortal();
  bestiole->posX = 5 * 48;
  bestiole->killVorbley();
  EXPECT_EQ(bestiole->getLifeCount(), 2);
  // No glide starts here. The death is counted out by displayVorbley, which returns false 100
  // times and then true on call 101 to end the level.
  for (int frame = 1; frame <= 100; ++frame) {
    EXPECT_FALSE(bestiole->doInput());
    ASSERT_FALSE(bestiole->displayVorbley()) << frame;
  }
  EXPECT_EQ(bestiole->getX(), 5 * 48);  // no glide in the bonus level
  EXPECT_TRUE(bestiole->displayVorbley());

  // The next normal level: the hero glides in from where it died.
  ASSERT_TRUE(level().LoadLevel(1, 'L', true));
  // The new start, x 48, becomes the target while the place of death, x 240, remains the origin,
  // so the first doInput leaves the hero between the two.
  bestiole->ResetPos();
  bestiole->doInput();
  EXPECT_TRUE(bestiole->getTransitionState());
  EXPECT_GT(bestiole->getX(), 48);
  EXPECT_LT(bestiole->getX(), 5 * 48);
  while (bestiole->getTransitionState()) bestiole->doInput();
  EXPECT_EQ(bestiole->getX(), 48);
  EXPECT_EQ(bestiole->getY(), 48);
}

TEST_F(HeroLife, TheLastLifePreparesTheNameEntryWhateverTheScore) {
  start(kRoom);
  // The table is restored so that the limit is known: 3 points do not reach it and 900 do, yet
  // both scores prepare the name entry.
  std::copy(std::begin(kInitialHighscores), std::end(kInitialHighscores), highscores);
  for (const long score : {3L, 900L}) {
    bestiole->reInitVorbleyCounters();
    makeHeroMortal();
    bestiole->_lifeCount = 1;
    bestiole->setScore(score);
    KKeyScript::hold(K_VK_RETURN, true);  // held while dying
    bestiole->killVorbley();
    EXPECT_EQ(bestiole->getLifeCount(), 0);
    EXPECT_EQ(bestiole->_playerscore, score);
    EXPECT_EQ(std::string(bestiole->highName, 3), "aaa");
    EXPECT_EQ(bestiole->highNameCount, 0);
    ASSERT_NE(bestiole->surf_hipanel, nullptr);
    // The panel begins a full width left of the screen, just out of view.
    EXPECT_EQ(bestiole->_hiposX, -bestiole->surf_hipanel->_imageWidth);
    EXPECT_NE(bestiole->text_highscoresFont, nullptr);
    EXPECT_FALSE(KInput::isPressed(K_VK_RETURN));  // waited for its release
    EXPECT_EQ(bestiole->isHighScore(), score > 10);
    // With no life left the hero neither moves nor is drawn.
    EXPECT_FALSE(bestiole->doInput());
    EXPECT_FALSE(bestiole->displayVorbley());
  }
  bestiole->freeHighscorePanel();
  EXPECT_EQ(bestiole->surf_hipanel, nullptr);
  EXPECT_EQ(bestiole->text_highscoresFont, nullptr);
}

// The flight takes 50 frames from (318, 183) to (268, 33), that is 1 pixel left and on average 3
// up per frame. The second life arrives after 10 frames; had the flight not restarted, it would
// end 40 frames later and not 50.
TEST_F(HeroLife, ASecondExtraLifeRestartsTheFlightFromTheHero) {
  start(kRoom);
  bestiole->SetHeroDisplayCoords(318, 108);  // shown at (318, 183)
  bestiole->hadSomeFood(kItemLife);
  for (int i = 0; i < 10; ++i) bestiole->displayFlyingLife();
  EXPECT_FLOAT_EQ(bestiole->_flyingLifeX, 308);
  bestiole->hadSomeFood(kItemLife);
  EXPECT_EQ(bestiole->getLifeCount(), 5);
  for (int i = 0; i < 49; ++i) bestiole->displayFlyingLife();
  EXPECT_TRUE(bestiole->_isFlyingLife);
  bestiole->displayFlyingLife();
  EXPECT_FALSE(bestiole->_isFlyingLife);
  EXPECT_NEAR(bestiole->_flyingLifeX, 268, 0.01);
  EXPECT_NEAR(bestiole->_flyingLifeY, 33, 0.01);
}

}  // namespace

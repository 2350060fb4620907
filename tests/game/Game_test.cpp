// Whole games: how levels end and what follows, leaving a game, the pause,
// the hard-mode chord, game over with its continue, and the order of a frame.
#include "GameFixture.h"

#include "KInput.h"
#include "KSound.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using test::GameFixture;

// Walk right into a door two cells away, or over a diamond into the exit.
const std::vector<std::string> kSecretRoom = {"#####", "#@S #", "#####"};
const std::vector<std::string> kExitRoom = {"#######", "#@  *D#", "#######"};
const std::vector<std::string> kEmptyRoom = {"#####", "#@  #", "#####"};
// Long enough that the intro panel has gone (and set the goal) before the
// diamond is taken.
const std::vector<std::string> kLongExitRoom = {"###########", "#@      *D#", "###########"};

class LevelEnds : public GameFixture {
public:
  struct sEnded {
    ELevelEnd how;
    long nextPosition;
    char nextType;
  };

  // Frames until `levels` level ends have been handled the game's own way.
  void playLevels(int levels, int frameBudget) {
    sGameFrame frame;
    frame.onLevelEnd = [this, levels](ELevelEnd how) {
      const bool loaded = changeLevel(how);
      ended.push_back({how, gLevel, levelPtr->getLevelType()});
      if (!loaded) return EFrameResult::leave;
      if (static_cast<int>(ended.size()) >= levels) return EFrameResult::stop;
      skipPanel();
      return EFrameResult::carryOn;
    };
    run(frame, frameBudget);
  }

  // Walks right long enough to finish a room above, then holds Space,
  // which ends the tally (and the ending) at once.
  static void walkThenSpace() {
    hold({K_VK_RIGHT}, 140);
    hold({K_VK_SPACE}, 20);
  }

  std::vector<sEnded> ended;
};

TEST_F(LevelEnds, ASecretDoorLeadsToTheSecretMapAndItsExitToTheNextPosition) {
  data->addLevel(7, 'L', kSecretRoom);
  data->addLevel(7, 'S', kExitRoom);
  data->addLevel(8, 'L', kEmptyRoom);
  begin(7);
  walkThenSpace();
  walkThenSpace();
  playLevels(2, 600);
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[0].how, ELevelEnd::secretDoor);
  EXPECT_EQ(ended[0].nextPosition, 7);
  EXPECT_EQ(ended[0].nextType, 'S');
  EXPECT_EQ(ended[1].how, ELevelEnd::exitDoor);
  EXPECT_EQ(ended[1].nextPosition, 8);
  EXPECT_EQ(ended[1].nextType, 'L');
  EXPECT_EQ(availLevel, 8);
  EXPECT_EQ(test::readFile(data->path("../availvl.raw")), std::string("\x08\0\0\0", 4));
  EXPECT_EQ(prefs.lastPlayed, 8);
  EXPECT_EQ(gCurrentLevel, 8);
}

TEST_F(LevelEnds, AnEnigmoDoorTakesTheKeyAndLeadsToTheEnigmoMap) {
  data->addLevel(5, 'L', {"#####", "#@E #", "#####"});
  data->addLevel(5, 'E', kEmptyRoom);
  begin(5);
  bestiole->_keyCount = 1;
  walkThenSpace();
  playLevels(1, 300);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].how, ELevelEnd::enigmoDoor);
  EXPECT_EQ(ended[0].nextPosition, 5);
  EXPECT_EQ(ended[0].nextType, 'E');
  EXPECT_EQ(bestiole->getKeyCount(), 0);
}

TEST_F(LevelEnds, ADeathInASecretLevelEndsItLikeAnExit) {
  data->addLevel(3, 'S', kEmptyRoom);
  data->addLevel(4, 'L', kEmptyRoom);
  availLevel = 3;
  begin(3, 'S');
  skipPanel();
  bestiole->_blinking = 20;  // mortal
  hold({K_VK_F1}, 1);        // the self-destruct
  hold({}, 200);
  hold({K_VK_SPACE}, 20);
  playLevels(1, 400);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].how, ELevelEnd::bonusDeath);
  EXPECT_EQ(ended[0].nextPosition, 4);
  EXPECT_EQ(ended[0].nextType, 'L');
  EXPECT_EQ(availLevel, 4);
  EXPECT_EQ(bestiole->getLifeCount(), 2);
}

TEST_F(LevelEnds, AfterPositionOneHundredTheEndingRunsAndPlayGoesOnFromOne) {
  data->addLevel(100, 'L', kExitRoom);
  data->addLevel(1, 'L', kEmptyRoom);
  availLevel = 100;
  begin(100);
  skipPanel();
  walkThenSpace();
  playLevels(1, 300);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].nextPosition, 1);
  EXPECT_EQ(availLevel, 100);
  EXPECT_EQ(prefs.lastPlayed, 101);
  EXPECT_EQ(gCurrentLevel, 101);
}

TEST_F(LevelEnds, AMapThatCannotBeLoadedEndsTheGameAndIsOfferedAgain) {
  data->addLevel(1, 'L', kLongExitRoom);
  hold({K_VK_RIGHT}, 240);
  hold({K_VK_SPACE}, 20);
  KKeyScript::advanceFrame();
  testing::internal::CaptureStderr();
  startGame(1);
  const std::string boxes = testing::internal::GetCapturedStderr();
  EXPECT_NE(boxes.find("normal map of level 2 cannot be loaded"), std::string::npos) << boxes;
  EXPECT_EQ(gCurrentLevel, 2);
  EXPECT_EQ(levelPtr, nullptr);
  EXPECT_EQ(bestiole, nullptr);

  testing::internal::CaptureStderr();
  startGame(9);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("normal map of level 9"),
            std::string::npos);
  EXPECT_EQ(gCurrentLevel, 9);
  EXPECT_EQ(monsters, nullptr);
}

TEST_F(GameFixture, EscapeLeavesTheGameAndTheSelectionOffersItsPosition) {
  data->addLevel(3, 'L', kEmptyRoom);
  gCurrentLevel = 5;
  hold({}, 10);
  hold({K_VK_ESCAPE}, 1);
  KKeyScript::advanceFrame();
  startGame(3);
  EXPECT_EQ(gCurrentLevel, 3);
  EXPECT_EQ(KKeyScript::framesAdvanced(), 11u);
  EXPECT_EQ(levelPtr, nullptr);
  EXPECT_EQ(monsters, nullptr);
  EXPECT_EQ(cmiscObjects, nullptr);
  EXPECT_EQ(bestiole, nullptr);
}

std::vector<EFramePhase> phases;
void notePhase(EFramePhase p) { phases.push_back(p); }

TEST_F(GameFixture, ThePauseHoldsTheGameUntilPressedAgainButNotAfterTheLastLife) {
  data->addLevel(1, 'L', kEmptyRoom);
  begin(1);
  hold({K_VK_P}, 1);
  hold({}, 5);
  hold({K_VK_P}, 1);
  sGameFrame frame;
  frame.observer = notePhase;
  phases.clear();
  run(frame, 1);
  // The first frame waited through the six presentations of the pause.
  EXPECT_EQ(KKeyScript::framesAdvanced(), 7u);
  EXPECT_EQ(std::count(phases.begin(), phases.end(), EFramePhase::world), 1);

  bestiole->_lifeCount = 0;
  KKeyScript::reset();
  hold({K_VK_P}, 1);
  hold({}, 5);
  phases.clear();
  run(frame, 1);
  EXPECT_EQ(KKeyScript::framesAdvanced(), 1u);
  EXPECT_EQ(std::count(phases.begin(), phases.end(), EFramePhase::pause), 0);
}

TEST_F(GameFixture, TheHardModeChordSwitchesHardModeOnOnce) {
  data->addLevel(1, 'L', kEmptyRoom);
  begin(1);
  sGameFrame frame;
  hold({K_VK_H, K_VK_R}, 3);  // two of the three keys do nothing
  run(frame, 3);
  EXPECT_FALSE(isHardMode);
  hold({K_VK_H, K_VK_R, K_VK_D}, 3);
  hold({}, 2);
  hold({K_VK_H, K_VK_R, K_VK_D}, 3);
  run(frame, 8);
  EXPECT_TRUE(isHardMode);
  EXPECT_EQ(snd_eatBonus->getPlayCount(), 1u);
}

TEST_F(GameFixture, GameOverAsksAndContinuingGivesThreeLivesOnTheSameLevel) {
  data->addLevel(2, 'L', kEmptyRoom);
  data->writePicture("interface/gameoverYes.bmp",
                     test::bmp24(8, 8, [](long, long) { return 0x00FF00u; }));
  data->writePicture("interface/gameoverNo.bmp",
                     test::bmp24(8, 8, [](long, long) { return 0xFF0000u; }));
  begin(2);
  sGameFrame frame;
  auto loseLastLife = [&] {
    bestiole->_lifeCount = 1;
    bestiole->_blinking = 20;
    bestiole->setScore(0);  // below the table: no name entry
    bestiole->killVorbley();
  };
  auto answerShown = [&] {
    const long x = static_cast<long>(levelPtr->_GameOvpanelPosX) + 18;
    if (pixel(x, 226) == 0x07E0) return 'y';
    if (pixel(x, 280) == 0xF800) return 'n';
    return '?';
  };

  loseLastLife();
  // Return held as the last life goes does not answer: the panel waits for
  // it to come up (a scripted key held on is a new press).
  hold({K_VK_RETURN}, 1);
  hold({K_VK_DOWN}, 1);
  hold({}, 40);  // the panel comes to rest
  EXPECT_EQ(run(frame, 42), EFrameResult::carryOn);
  EXPECT_TRUE(frame.showGameOver);
  EXPECT_EQ(answerShown(), 'n');
  const unsigned long bips = snd_menuBip->getPlayCount();
  hold({K_VK_UP}, 1);
  hold({}, 1);
  run(frame, 2);
  EXPECT_EQ(answerShown(), 'y');
  EXPECT_EQ(snd_menuBip->getPlayCount(), bips + 1);
  hold({K_VK_RETURN}, 1);
  EXPECT_EQ(run(frame, 1), EFrameResult::carryOn);
  EXPECT_FALSE(frame.showGameOver);
  EXPECT_EQ(bestiole->getLifeCount(), 3);
  EXPECT_EQ(gLevel, 2);
  EXPECT_EQ(levelPtr->surf_gameOver, nullptr);

  // The next game over slides in afresh and offers the last answer.
  hold({}, 2);
  run(frame, 2);
  loseLastLife();
  hold({}, 1);
  run(frame, 1);
  EXPECT_LT(levelPtr->_GameOvpanelPosX, 100);
  hold({}, 40);
  run(frame, 40);
  EXPECT_EQ(answerShown(), 'y');
  hold({K_VK_DOWN}, 1);
  hold({K_VK_SPACE}, 1);
  EXPECT_EQ(run(frame, 2), EFrameResult::leave);
}

TEST_F(GameFixture, AFrameRunsItsStepsInOrder) {
  data->addLevel(1, 'L', kEmptyRoom);
  begin(1);
  sGameFrame frame;
  frame.observer = notePhase;
  using P = EFramePhase;
  phases.clear();
  run(frame, 1);
  EXPECT_EQ(phases, (std::vector<P>{P::hardModeChord, P::escape, P::heroInput, P::world,
                                     P::monsters, P::levelDrawing, P::monsterDrawing,
                                     P::heroDrawing, P::effects, P::introPanel}));

  // After the last life: no hero, then the name entry or the question.
  bestiole->_lifeCount = 0;
  for (const auto &[score, last] : {std::pair{500L, P::nameEntry}, {0L, P::gameOverPanel}}) {
    bestiole->setScore(score);
    highscoreHandled = false;
    phases.clear();
    run(frame, 1);
    EXPECT_EQ(phases, (std::vector<P>{P::hardModeChord, P::escape, P::world, P::monsters,
                                       P::levelDrawing, P::monsterDrawing, P::effects, last}));
  }
}

}  // namespace

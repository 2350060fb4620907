// The solving tool: reading move lists, and driving them through the game
// on small maps - steps, pushes, walks, the intro panel's goal, and the
// messages of moves that cannot be done; and the search's snapshots, which
// must put a game back exactly.
#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Driver.h"
#include "Globals.h"
#include "LevelRun.h"
#include "Replay.h"
#include "Snapshot.h"
#include "Solution.h"

#include "game/MapText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(Solution, ReadsLevelEndAndMoves) {
  Solution s;
  std::string error;
  ASSERT_TRUE(Solution::parse("a.moves",
                              "; note\nlevel: 12 secret\nend: exit 900 450\nmoves:\n"
                              "wait 5 R3 goto 4 7 ; walk\nbomb dig L show U\n",
                              s, error))
      << error;
  EXPECT_EQ(s.position, 12);
  EXPECT_EQ(s.type, 'S');
  ASSERT_TRUE(s.hasEnd);
  EXPECT_EQ(s.end, LevelEnd::exitDoor);
  EXPECT_EQ(s.endFrame, 900);
  EXPECT_EQ(s.endScore, 450);
  std::vector<std::string> names;
  for (const Move &m : s.moves) names.push_back(Solution::moveName(m));
  EXPECT_EQ(names, (std::vector<std::string>{"wait 5", "R3", "goto 4 7", "bomb", "dig L", "show", "U"}));
  EXPECT_EQ(s.moves[2].line, 5);
}

TEST(Solution, NamesTheLineOfEachMistake) {
  struct Case {
    const char *text;
    const char *message;
  };
  const Case cases[] = {
      {"moves:\nR\n", "a.moves:2: no \"level:\" line"},
      {"level: 1 normal\nR\n", "a.moves:2: expected \"level:\", \"end:\" or \"moves:\""},
      {"level: 1 hidden\nmoves:\n", "a.moves:1: unknown level type \"hidden\""},
      {"level: 1 normal\nend: won 10 20\nmoves:\n", "a.moves:2: expected \"end:"},
      {"level: 1 normal\nmoves:\nR X\n", "a.moves:3: unknown move \"X\""},
      {"level: 1 normal\nmoves:\nR0\n", "a.moves:3: bad move \"R0\""},
      {"level: 1 normal\nmoves:\n\nwait\n", "a.moves:4: wait needs a number of frames"},
      {"level: 1 normal\nmoves:\ngoto 3\n", "a.moves:3: goto needs a cell X Y"},
      {"level: 1 normal\nmoves:\ndig Q\n", "a.moves:3: dig needs L, R, U or D"},
      {"level: 1 normal\n", "no \"moves:\" line"},
  };
  for (const Case &c : cases) {
    Solution s;
    std::string error;
    EXPECT_FALSE(Solution::parse("a.moves", c.text, s, error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(Solution, RecordsItsEndBeforeTheMovesOnce) {
  const std::string text = "; x\nlevel: 2 normal\nend: exit 1 2\nmoves:\nR\n";
  const std::string once = Solution::withEnd(text, LevelEnd::secretDoor, 300, 40);
  EXPECT_EQ(once, "; x\nlevel: 2 normal\nend: secret 300 40\nmoves:\nR\n");
  EXPECT_EQ(Solution::withEnd(once, LevelEnd::secretDoor, 300, 40), once);
}

// A map of the jungle world in a data folder of its own, played by a run.
class Drive : public ::testing::Test {
public:
  void SetUp() override { data = std::make_unique<test::DataFolder>(); }
  void TearDown() override {
    run.reset();
    data.reset();
  }

  DriveResult play(const std::vector<std::string> &map, const std::string &moves, char type = 'L') {
    data->addLevel(1, type, map, "300 Test");
    EXPECT_TRUE(LevelRun::openData(std::filesystem::path(data->path("levels.ini")).parent_path().string()));
    run = std::make_unique<LevelRun>();
    EXPECT_TRUE(run->start(1, type));
    Solution s;
    std::string error;
    const char *typeName = type == 'S' ? "secret" : type == 'E' ? "enigmo" : "normal";
    EXPECT_TRUE(Solution::parse("t.moves", std::string("level: 1 ") + typeName + "\nmoves:\n" + moves, s, error))
        << error;
    Driver driver(*run);
    return driver.drive(s.moves, "t.moves");
  }

  std::unique_ptr<test::DataFolder> data;
  std::unique_ptr<LevelRun> run;
};

const std::vector<std::string> kCorridor = {
    "#########",
    "#@  *  D#",
    "#########",
};

TEST_F(Drive, StepsTakeTheHeroCellByCellToTheExit) {
  const DriveResult r = play(kCorridor, "wait 200 R6");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.end, LevelEnd::exitDoor);
  EXPECT_EQ(r.score, 50);
  long frames = 0;
  for (const KeyRun &k : r.runs) frames += k.frames;
  EXPECT_EQ(frames, r.frames);  // the replay holds every frame played
}

TEST_F(Drive, ADiamondTakenWhileTheIntroPanelShowsDoesNotCount) {
  // The panel sets the goal again while it is on screen: the diamond eaten
  // at once is forgotten, and the door stays shut.
  const DriveResult r = play(kCorridor, "R6");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.end, LevelEnd::playing);
  EXPECT_NE(r.error.find("did not end"), std::string::npos) << r.error;
}

TEST_F(Drive, GotoWalksRoundRocksAndDigsThroughEarth) {
  const DriveResult r = play({"#########", "#@ O    #", "#::::  *#", "#::::: D#", "#########"}, "wait 200 goto 7 2 goto 7 3");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.end, LevelEnd::exitDoor);
}

TEST_F(Drive, APushedRockDropsIntoAHoleAndClearsTheWay) {
  const DriveResult r = play({"#########", "#@ O  *D#", "#### ####", "#########"}, "wait 200 R6");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.end, LevelEnd::exitDoor);
}

TEST_F(Drive, MovesThatCannotBeDoneNameTheirLine) {
  struct Case {
    std::vector<std::string> map;
    const char *moves;
    const char *message;
  };
  const Case cases[] = {
      {kCorridor, "wait 200\nU", "t.moves:4: U: the step to (1, 0) did not arrive"},
      {{"#########", "#@ # * D#", "#########"}, "goto 6 1", "t.moves:3: goto 6 1: no open way from (1, 1)"},
      {kCorridor, "bomb", "t.moves:3: bomb: no bomb to drop"},
      // Once the first invincibility is over, the walker's touch kills.
      {{"##########", "#@::::g D#", "##########"}, "wait 300 R4 wait 200", ": the hero died"},
  };
  for (const Case &c : cases) {
    const DriveResult r = play(c.map, c.moves);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    run.reset();
  }
}

// What the game shows of each of the next frames: the grid as a replay
// hashes it, the clock, the hero and every monster.
std::vector<uint64_t> traceFrames(LevelRun &run, long frames) {
  std::vector<uint64_t> trace;
  for (long i = 0; i < frames; ++i) {
    run.frame(KKeySet{});
    trace.push_back(Replay::gridHash(*levelPtr));
    trace.push_back(static_cast<uint64_t>(levelPtr->getTimeLeft()));
    trace.push_back(static_cast<uint64_t>(bestiole->posX) << 32 | static_cast<uint64_t>(bestiole->posY));
    trace.push_back(static_cast<uint64_t>(bestiole->animIndex) << 32 |
                    static_cast<uint64_t>(bestiole->getLifeCount()));
    for (const sMonster &m : monsters->monsters)
      if (m.alive) trace.push_back(static_cast<uint64_t>(m.posX) << 32 | static_cast<uint64_t>(m.posY));
  }
  return trace;
}

// The frames after a snapshot depend on the program-wide counters (a killed
// darker's return, the clock's phase) and on rand() (the diamonds a blast
// makes of rocks): played once, then again from the snapshot put back, they
// must come out the same.
TEST_F(Drive, ASnapshotPutBackPlaysOnExactlyAsTheRunItWasTakenFrom) {
  data->addLevel(1, 'L', {"##########", "#@  O O  #", "##########", "#d########", "##########"}, "300 Test");
  ASSERT_TRUE(LevelRun::openData(std::filesystem::path(data->path("levels.ini")).parent_path().string()));
  run = std::make_unique<LevelRun>();
  ASSERT_TRUE(run->start(1, 'L'));
  sMonster *darker = &monsters->monsters[0];
  ASSERT_EQ(darker->type, kMonsterDarker);
  monsters->killMonster(darker);
  traceFrames(*run, 100);
  Snapshot saved;
  saved.take(*run);

  auto blastAndPlayOn = [&] {
    cmiscObjects->addExplo(48 * 5, 48 * 1);  // over both rocks
    return traceFrames(*run, 400);
  };
  const std::vector<uint64_t> first = blastAndPlayOn();
  ASSERT_TRUE(darker->alive);
  ASSERT_EQ(levelPtr->getBlocType(4, 1), kTypeDiamond);
  saved.put(*run);
  EXPECT_FALSE(darker->alive);
  const std::vector<uint64_t> second = blastAndPlayOn();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "entry " << i;
}

}  // namespace

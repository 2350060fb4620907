// The level checker: a sound map passes, and each way a map can be broken
// is named. Maps are written as level sources, compiled, and measured
// through the game's loader and grid as the checker does with shipped maps.
#include "LevelCheck.h"
#include "LevelCompiler.h"

#include "game/LevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// The smallest size the checker accepts, 14 x 9, with six diamonds, the hero at (1, 1) and the
// exit at (12, 7). Most broken maps below change a few cells of it, so moving anything here shifts
// their coordinates and expected counts.
const Rows kSound = {
    "##############",
    "#@:::::::::::#",
    "#:*::::*:::::#",
    "#::::::::::::#",
    "#:::*:::::*::#",
    "#::::::::::::#",
    "#::*:::::*:::#",
    "#:::::::::::D#",
    "##############",
};

// Works on its own copy, so the shared constants stay intact and calls can be nested. x is the
// column and y the row, both from 0, and neither is checked against the map's size.
Rows with(Rows rows, long x, long y, char symbol) {
  rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = symbol;
  return rows;
}

class LevelCheckTest : public test::LevelFixture {
public:
  // Turns the rows into block ids with the level compiler, adds them to the fixture's data under
  // this position and type, then has the checker measure that same pair. The description carries
  // the time limit and title, and the sheet decides the world in the table: "metal.bmp" counts as
  // metal although the source says jungle.
  MapFacts measured(const Rows &rows, char type = 'L', long position = 1, const std::string &description = "200 T",
                    const std::string &sheet = "jungle.bmp") {
    LevelSource s;
    s.world = "jungle";
    s.type = type;
    s.position = position;
    s.rows = rows;
    std::vector<sBloc> cells;
    for (long id : LevelCompiler::blockIds(s)) cells.push_back(sBloc{false, id, 0});
    data->addLevelIds(position, type, s.width(), s.height(), cells, description, sheet);
    MapFacts facts;
    // An ASSERT macro returns without a value, so it cannot be used in a function that returns the
    // facts.
    EXPECT_TRUE(LevelCheck::measure(position, type, facts));
    return facts;
  }

  std::vector<std::string> problems(const Rows &rows, char type = 'L', const std::string &description = "200 T",
                                    const std::string &sheet = "jungle.bmp") {
    return LevelCheck::check(measured(rows, type, 1, description, sheet));
  }

  // One line for each problem: an empty string means none, and a failed comparison prints them
  // all.
  static std::string joined(const std::vector<std::string> &list) {
    std::string all;
    for (const std::string &p : list) all += p + "\n";
    return all;
  }
};

TEST_F(LevelCheckTest, ASoundLevelPassesWithItsFigures) {
  // The leading number of the description is the time limit and the rest is the title.
  const MapFacts f = measured(kSound, 'L', 1, "180 First steps");
  EXPECT_EQ(joined(LevelCheck::check(f)), "");
  EXPECT_EQ(f.diamonds, 6);
  EXPECT_EQ(LevelCheck::diamondGoal('L', f.diamonds), 4);
  EXPECT_EQ(LevelCheck::timeLimit(f), 180);
  EXPECT_EQ(LevelCheck::title(f), "First steps");
  EXPECT_NE(LevelCheck::tableRow(f, false).find("First steps"), std::string::npos);
}

TEST_F(LevelCheckTest, DiamondGoalsFollowTheLevelType) {
  struct Case {
    char type;
    long diamonds, goal;
  };
  // The goal never falls below 1, even with no diamonds at all, which is why an empty normal map
  // is reported further down.
  for (const Case &c : {Case{'L', 40, 31}, Case{'L', 1, 1}, Case{'L', 0, 1}, Case{'S', 40, 2}, Case{'S', 10, 1},
                        Case{'E', 40, 1}})
    EXPECT_EQ(LevelCheck::diamondGoal(c.type, c.diamonds), c.goal) << c.type << " " << c.diamonds;
}

// The name becomes part of the test's name, so it may hold only letters and digits and must be
// unique. The problem is a fragment of the expected message, not the whole report.
struct Broken {
  const char *name;
  Rows rows;
  char type;
  std::string description;
  std::string problem;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const Broken &b, std::ostream *os) { *os << b.name; }

class LevelCheckFinds : public LevelCheckTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(LevelCheckFinds, TheProblem) {
  const Broken &b = GetParam();
  const std::string found = joined(problems(b.rows, b.type, b.description));
  // A search, not an equality, because one defect can bring several messages: a map of nothing but
  // wall has a bad size and also no hero and no exit.
  EXPECT_NE(found.find(b.problem), std::string::npos) << found;
}

Rows walledOffExit() {
  Rows r = kSound;
  // The indices are row first, then column. The exit at (12, 7) already has the edge to its right
  // and below it, so walls above and to the left close it in.
  r[6][11] = r[6][12] = r[7][11] = '#';
  return r;
}

Rows exitBehind(char barrier, bool withBomb) {
  Rows r = walledOffExit();
  // Replaces the wall to the left of the exit, so this one cell is the only way in and its symbol
  // alone decides whether the exit can be reached.
  r[7][11] = barrier;
  // The cell right beside the hero, so the bomb is certainly within reach.
  if (withBomb) r[1][2] = 'b';
  return r;
}

Rows manyMonsters(int count) {
  Rows r(12, "#" + std::string(18, ':') + "#");
  r.front() = r.back() = std::string(20, '#');
  r[1][1] = '@';
  r[10][18] = 'D';
  r[5][17] = '*';
  // Fills columns 1 to 16 of rows 2 to 9, which keeps clear of the hero, the exit and the diamond
  // in column 17. With 93 monsters the last has i = 92: row 2 + 5 = 7, column 1 + 12 = 13. Beyond
  // 128 the cells repeat and the map would hold fewer monsters than asked for.
  for (int i = 0; i < count; ++i) r[static_cast<size_t>(2 + i / 16 % 8)][static_cast<size_t>(1 + i % 16)] = 's';
  return r;
}

// Sound apart from the missing diamonds, so it serves for both the normal and the secret case.
const Rows kNoDiamonds = {
    "##############", "#@::::::::::D#", "#::::::::::::#", "#::::::::::::#", "#::::::::::::#",
    "#::::::::::::#",  "#::::::::::::#", "#::::::::::::#", "##############",
};

// Two rocks, at (5, 1) and (9, 1), for two plates, at (3, 5) and (4, 5), with free cells above the
// plates. There is nothing to spare: taking away one rock or blocking one plate breaks the level.
const Rows kEnigmo = {
    "##############",
    "#@   O   O   #",
    "#::::::::::::#",
    "#::::::::::::#",
    "#::  ::::  ::#",
    "#::__::::::::#",
    "#::##::::::::#",
    "#:::::::::::D#",
    "##############",
};

// Each case breaks one rule, and limits are tried one step outside: 13 columns, 8 rows, 51
// columns, 49 and 1001 time units, 93 monsters. The door in the edge first removes the old exit,
// so the count of exits stays right. In the map with diamonds past the exit, the door is the only
// gap in the wall of column 6: a door is no passage, so only the diamond at (3, 2) counts, against
// a goal of 3 for four diamonds.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCheckFinds,
    ::testing::Values(
        Broken{"TwoHeroStarts", with(kSound, 5, 5, '@'), 'L', "200", "2 hero starts instead of one"},
        Broken{"NoHeroStart", with(kSound, 1, 1, ':'), 'L', "200", "0 hero starts instead of one"},
        Broken{"NoExit", with(kSound, 12, 7, ':'), 'L', "200", "0 exit doors instead of one"},
        Broken{"TwoExits", with(kSound, 5, 5, 'D'), 'L', "200", "2 exit doors instead of one"},
        Broken{"AHoleInTheEdge", with(kSound, 6, 8, ':'), 'L', "200", "the edge is not all wall: 1 cell(s), the first at (6, 8)"},
        Broken{"ExplosableEdge", with(kSound, 0, 4, 'x'), 'L', "200", "the edge is not all wall"},
        Broken{"DoorInTheEdge", with(with(kSound, 12, 7, ':'), 13, 7, 'D'), 'L', "200", "the edge is not all wall"},
        Broken{"NarrowerThanTheView", Rows(9, "#############"), 'L', "200", "size 13 x 9 is outside"},
        Broken{"LowerThanTheView", Rows(8, "##############"), 'L', "200", "size 14 x 8 is outside"},
        Broken{"WiderThanFifty", Rows(9, std::string(51, '#')), 'L', "200", "size 51 x 9 is outside"},
        Broken{"TimeTooShort", kSound, 'L', "49 T", "the time limit 49 is outside 50 to 1000"},
        Broken{"TimeTooLong", kSound, 'L', "1001", "the time limit 1001 is outside"},
        Broken{"NoTime", kSound, 'L', "Title only", "the time limit 0 is outside"},
        Broken{"NoDiamonds", kNoDiamonds, 'L', "200", "0 diamonds, fewer than the goal of 1"},
        Broken{"SecretLevelWithoutDiamonds", kNoDiamonds, 'S', "200", "0 diamonds, fewer than the goal of 1"},
        Broken{"ExitWalledOff", walledOffExit(), 'L', "200", "the exit door cannot be reached"},
        Broken{"ExitBehindAnExplosableWallWithoutBomb", exitBehind('x', false), 'L', "200",
               "the exit door cannot be reached"},
        Broken{"ExitBehindLava", exitBehind('~', false), 'L', "200", "the exit door cannot be reached"},
        Broken{"DiamondsWalledOff",
               {"##############", "#@::::#:*:*:*#", "#::*::#:::::*#", "#:::::########", "#:::::::::::D#",
                "#::::::::::::#", "#::::::::::::#", "#::::::::::::#", "##############"},
               'L', "200", "only 1 diamonds can be reached, the goal is 3"},
        Broken{"DiamondsOnlyPastTheExit",
               {"##############", "#@::::#:*:*:*#", "#::*::#::::::#", "#:::::D::::::#", "#:::::#::::::#",
                "#:::::#::::::#", "#:::::#::::::#", "#:::::#::::::#", "##############"},
               'L', "200", "only 1 diamonds can be reached, the goal is 3"},
        Broken{"TooManyMonsters", manyMonsters(93), 'L', "200", "93 monsters, more than 92"},
        Broken{"EnigmoDoorWithoutKey", with(kSound, 5, 5, 'E'), 'L', "200", "an enigmo door but no key"},
        Broken{"SecretDoorOutOfReach", with(walledOffExit(), 12, 7, 'S'), 'L', "200",
               "the secret door cannot be reached"},
        Broken{"KeyOutOfReach", with(with(walledOffExit(), 12, 7, 'k'), 5, 5, 'E'), 'L', "200",
               "the key cannot be reached"},
        Broken{"EnigmoLevelWithoutPlates", kSound, 'E', "200", "an enigmo level needs plates to cover"},
        Broken{"EnigmoLevelWithADiamond", with(kEnigmo, 7, 3, '*'), 'E', "200",
               "an enigmo level with diamonds: eating one opens the exit"},
        Broken{"EnigmoPlateUnderAWall", with(kEnigmo, 3, 4, '#'), 'E', "200",
               "the plate at (3, 5) has no room above it for a rock"},
        Broken{"EnigmoPlatesOutnumberTheRocks", with(kEnigmo, 9, 1, ' '), 'E', "200",
               "2 plates but only 1 rocks within reach"}),
    [](const ::testing::TestParamInfo<Broken> &param) { return std::string(param.param.name); });

TEST_F(LevelCheckTest, ExplosableWallsOpenOnceABombIsInReach) {
  // The same map without the bomb is among the broken cases above, so the bomb alone makes the
  // difference.
  EXPECT_EQ(joined(problems(exitBehind('x', true))), "");
}

TEST_F(LevelCheckTest, ASoundEnigmoLevelPassesWithoutDiamonds) {
  // The rule on too few diamonds does not apply to this type, although its goal is 1.
  EXPECT_EQ(joined(problems(kEnigmo, 'E')), "");
}

TEST_F(LevelCheckTest, NinetyTwoMonstersLeaveRoomForTheHardModeFlyers) {
  const MapFacts f = measured(manyMonsters(92));
  // All the monsters drawn are of one kind, so a single entry holds the full count.
  EXPECT_EQ(f.monsters[1], 92);
  EXPECT_EQ(joined(LevelCheck::check(f)), "");
}

TEST_F(LevelCheckTest, DoorsAndBonusMapsOfAPositionMatch) {
  const MapFacts normal = measured(kSound, 'L', 1);
  const MapFacts withSecretDoor = measured(with(kSound, 5, 5, 'S'), 'L', 2);
  const MapFacts secret = measured(kSound, 'S', 2);
  const MapFacts enigmo = measured(kEnigmo, 'E', 3);
  struct Case {
    // Points at the facts measured above, which must outlive the cases. The list itself says which
    // maps belong together: the normal map of position 1 is paired here with the secret map of
    // position 2.
    std::vector<const MapFacts *> maps;
    std::string problem;  // empty: none
  };
  const Case cases[] = {
      {{&normal}, ""},
      {{&withSecretDoor, &secret}, ""},
      {{&withSecretDoor}, "a secret door leads nowhere: the position has no secret map"},
      {{&normal, &secret}, "the secret map cannot be entered: no secret door leads to it"},
      {{&normal, &enigmo}, "the enigmo map cannot be entered"},
      {{&secret}, "bonus maps but no normal map"},
  };
  for (const Case &c : cases) {
    const std::string found = joined(LevelCheck::checkPosition(c.maps));
    // The empty case needs its own branch, since a search for an empty string succeeds in any
    // text.
    if (c.problem.empty()) EXPECT_EQ(found, "");
    else EXPECT_NE(found.find(c.problem), std::string::npos) << found;
  }
}

// Worlds in the table follow the worlds' order, whatever the order of the
// maps; medians of an even count take the mean of the middle two; maps
// without a solution count as maps and for their mechanics but not for the
// clock figures.
TEST_F(LevelCheckTest, TheWorldTableSumsUpEachWorld) {
  MapFacts metalNormal = measured(with(with(kSound, 5, 5, 'r'), 3, 3, 'p'), 'L', 3, "60 C", "metal.bmp");
  // The solution is left unset, yet its compass must still show up among metal's mechanics.
  MapFacts metalUnsolved = measured(with(kSound, 4, 6, 'c'), 'L', 4, "80 D", "metal.bmp");
  MapFacts jungleNormal = measured(kSound, 'L', 1, "100 A");
  MapFacts jungleEnigmo = measured(kEnigmo, 'E', 2, "200 B");
  MapFacts mayaUnsolved = measured(with(kSound, 5, 5, 'b'), 'L', 5, "90 E", "maya.bmp");
  // Solutions are set in frames and shown in units of 76 frames, the unit the time limit is
  // compared in: 48 * 76 frames are 48.0 units, and 60 / 48 = 1.25.
  metalNormal.solutionFrames = 48 * 76;   // ratio 1.25: at the floor, not below it
  jungleNormal.solutionFrames = 50 * 76;  // ratio 2
  jungleEnigmo.solutionFrames = 40 * 76;  // ratio 5
  const std::string table =
      LevelCheck::worldTable({&metalNormal, &metalUnsolved, &jungleNormal, &jungleEnigmo, &mayaUnsolved});
  // For jungle, the solutions 50 and 40 give 45.0, the ratios 2 and 5 give 3.50, and the lowest,
  // 2.00, is at position 1. Maya has no solved map, so its clock figures are dashes.
  EXPECT_EQ(table,
            "world  maps norm secr enig     sol ratio   low at     mechanics\n"
            "jungle    2    1    0    1    45.0  3.50  2.00 1      rocks, plates\n"
            "metal     2    2    0    0    48.0  1.25  1.25 3      rat, pill, compass\n"
            "maya      1    1    0    0       -     -     -        bombs\n");
  EXPECT_EQ(joined(LevelCheck::check(metalNormal)), "");
  EXPECT_NE(LevelCheck::tableRow(jungleEnigmo, true).find("   40.0  5.00"), std::string::npos);
}

TEST_F(LevelCheckTest, ATimeLimitBelowAQuarterOverTheSolutionIsAProblem) {
  MapFacts f = measured(kSound, 'L', 1, "50 A");
  // 41 units against a limit of 50 give 50 / 41 = 1.22. The limit itself is the lowest allowed, so
  // the ratio is the only problem reported.
  f.solutionFrames = 41 * 76;
  EXPECT_EQ(joined(LevelCheck::check(f)),
            "the time limit 50 is only 1.22 times the solution's 41.0 units (at least 1.25)\n");
}

}  // namespace

// Replays: the file format and what it refuses, recording a scripted game
// and playing it back, and the checks the runner makes.
#include "GameFixture.h"

#include "KInput.h"
#include "Replay.h"
#include "ReplayPlayer.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using test::GameFixture;

// Checks replays at three levels: the bytes of the format, recording and playing a game, and the
// runner's verdict on a saved file. The format tests start from one sample replay, encode it and
// either read it back or spoil one detail. The game tests build a small map, record a scripted
// game on it and play the result back, expecting an equal outcome down to the hash of the grid. A
// recording passes through encode and decode before it is played, so these tests also depend on
// the format.
sReplay sampleReplay() {
  sReplay r;
  r.position = 42;
  r.levelType = 'S';
  r.hardMode = true;
  r.seed = 7;
  r.levelChecksum = 0x0123456789abcdefull;
  r.runs = {{KKeyScript::keys({K_VK_RIGHT}), 30},
            {KKeyScript::keys({K_VK_SPACE, K_VK_UP, K_VK_OEM_7}), 2},
            {KKeySet{}, 100}};
  // The runs add up to 30 + 2 + 100 = 132 frames, so an end at frame 131 lies within them, as
  // decode demands.
  r.outcome = {EReplayEnd::secretDoor, 131, 1234, 77, 2, 0xfedcba9876543210ull};
  return r;
}

void expectSame(const sReplay &a, const sReplay &b) {
  EXPECT_EQ(a.position, b.position);
  EXPECT_EQ(a.levelType, b.levelType);
  EXPECT_EQ(a.hardMode, b.hardMode);
  EXPECT_EQ(a.seed, b.seed);
  EXPECT_EQ(a.levelChecksum, b.levelChecksum);
  // The loop below indexes both lists by the size of the first, so unequal sizes must stop here.
  // ASSERT leaves only this function; the calling test goes on.
  ASSERT_EQ(a.runs.size(), b.runs.size());
  for (size_t i = 0; i < a.runs.size(); ++i) {
    EXPECT_EQ(a.runs[i].keys, b.runs[i].keys) << i;
    EXPECT_EQ(a.runs[i].frames, b.runs[i].frames) << i;
  }
  EXPECT_TRUE(a.outcome == b.outcome);
}

TEST(ReplayFormat, WritesAndReadsBackEveryField) {
  const sReplay r = sampleReplay();
  const std::vector<unsigned char> bytes = Replay::encode(r);
  // A 32-byte header, 16 bytes for each of the three runs and a 32-byte outcome: 112 bytes.
  ASSERT_EQ(bytes.size(), 32u + 16 * 3 + 32);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "VRPL");
  sReplay back;
  std::string error;
  ASSERT_TRUE(Replay::decode(bytes.data(), bytes.size(), back, error)) << error;
  expectSame(r, back);

  test::TempDir dir;
  const std::string file = dir.file("a.replay");
  ASSERT_TRUE(Replay::save(file.c_str(), r));
  sReplay loaded;
  ASSERT_TRUE(Replay::load(file.c_str(), loaded, error)) << error;
  expectSame(r, loaded);
}

TEST(ReplayFormat, FramesWithTheSameKeysShareARun) {
  sReplay r;
  const KKeySet right = KKeyScript::keys({K_VK_RIGHT});
  // Only neighbouring frames are joined: the keyless frame splits the six into runs of 2, 1 and 3,
  // though the first and last hold the same key.
  for (const KKeySet &k : {right, right, KKeySet{}, right, right, right}) r.addFrame(k);
  ASSERT_EQ(r.runs.size(), 3u);
  EXPECT_EQ(r.runs[0].frames, 2u);
  EXPECT_EQ(r.runs[1].frames, 1u);
  EXPECT_EQ(r.runs[2].frames, 3u);
  EXPECT_EQ(r.totalFrames(), 6u);
}

TEST(ReplayFormat, RefusesAnythingButAWellFormedReplay) {
  const std::vector<unsigned char> good = Replay::encode(sampleReplay());
  // The outcome is the last 32 bytes, here from offset 80, so its cases count from this point.
  const size_t outcome = good.size() - 32;
  struct Case {
    const char *what;
    std::function<void(std::vector<unsigned char> &)> spoil;
    const char *error;
  };
  // Each case spoils one thing in a good replay. Four runs claimed would need 128 bytes, not 112.
  // Bit 5 of key byte 11 is key 11 * 8 + 5 = 93. Setting the third byte of the first run's frame
  // count to 0x10 adds 1048576 frames. A 1 in the second byte of the end frame turns 131 into 387,
  // beyond the 132 frames recorded.
  const std::vector<Case> cases = {
      {"empty", [](auto &b) { b.clear(); }, "too short"},
      {"magic", [](auto &b) { b[0] = 'X'; }, "not a replay"},
      {"version", [](auto &b) { b[4] = 2; }, "version 2"},
      {"flags", [](auto &b) { b[6] = 4; }, "flags"},
      {"position", [](auto &b) { b[8] = 101; }, "position"},
      {"type", [](auto &b) { b[12] = 'X'; }, "type"},
      {"header padding", [](auto &b) { b[13] = 1; }, "reserved"},
      {"one byte short", [](auto &b) { b.pop_back(); }, "size"},
      {"one byte long", [](auto &b) { b.push_back(0); }, "size"},
      {"run count", [](auto &b) { b[20] = 4; }, "size"},
      {"empty run", [](auto &b) { b[32] = b[33] = 0; }, "no frames"},
      {"key 93", [](auto &b) { b[32 + 4 + 11] = 0x20; }, "key"},
      {"too many frames", [](auto &b) { b[32 + 2] = 0x10; }, "more frames"},
      {"end code", [outcome](auto &b) { b[outcome] = 9; }, "level end"},
      {"outcome padding", [outcome](auto &b) { b[outcome + 20] = 1; }, "reserved"},
      {"outcome past the end", [outcome](auto &b) { b[outcome + 5] = 1; }, "past the last"},
  };
  for (const Case &c : cases) {
    // A fresh copy for each case, so that earlier damage cannot cause the refusal.
    std::vector<unsigned char> bytes = good;
    c.spoil(bytes);
    sReplay r;
    std::string error;
    EXPECT_FALSE(Replay::decode(bytes.data(), bytes.size(), r, error)) << c.what;
    // The reason matters as well as the refusal: a case turned down by some other check would
    // prove nothing about its own.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
}

class Replays : public GameFixture {
public:
  // Plays the script as a person would and returns the replay written.
  // Plays the script as a person would and returns the replay written, as
  // the file keeps it.
  static sReplay recordScripted(long position, char type, const std::vector<sReplayRun> &script) {
    // Clears what an earlier script left, queues the runs, then steps once so that the first keys
    // are already held when recording begins. The recording thus starts with the script's first
    // run and not with an idle frame.
    KKeyScript::reset();
    for (const sReplayRun &run : script) KKeyScript::push(run.keys, run.frames);
    KKeyScript::advanceFrame();
    sReplay recorded;
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failure the caller still gets a replay, but not a meaningful one.
    EXPECT_TRUE(ReplayPlayer::record({position, type, false, 1}, recorded));
    sReplay r;
    std::string error;
    // The recording must also satisfy decode's checks, so one whose end lies past its frames, for
    // example, fails here.
    const std::vector<unsigned char> bytes = Replay::encode(recorded);
    EXPECT_TRUE(Replay::decode(bytes.data(), bytes.size(), r, error)) << error;
    return r;
  }

  static sReplayOutcome playBack(const sReplay &replay) {
    sReplayOutcome o;
    EXPECT_TRUE(ReplayPlayer::play(replay, o));
    return o;
  }

  static std::vector<sReplayRun> walk(EKeyboardLayout key, uint32_t frames) {
    return {{KKeyScript::keys({key}), frames}};
  }
};

TEST_F(Replays, EndALevelThroughEachDoorAndPlayBackTheSame) {
  struct Case {
    std::vector<std::string> map;
    EReplayEnd end;
  };
  for (const Case &c : {
           Case{{"###########", "#@      *D#", "###########"}, EReplayEnd::exitDoor},
           Case{{"#####", "#@ S#", "#####"}, EReplayEnd::secretDoor},
           Case{{"######", "#@k E#", "######"}, EReplayEnd::enigmoDoor},
       }) {
    // Level 6 is written anew for each door, replacing the map of the pass before.
    data->addLevel(6, 'L', c.map);
    // 400 frames are more than the walk needs. Recording stops at the door, so the replay holds
    // only the frames used and its total equals the end frame.
    const sReplay recorded = recordScripted(6, 'L', walk(K_VK_RIGHT, 400));
    EXPECT_EQ(recorded.outcome.end, c.end) << c.map[1];
    EXPECT_LT(recorded.outcome.frame, 400u) << c.map[1];
    EXPECT_EQ(recorded.totalFrames(), recorded.outcome.frame) << c.map[1];
    const sReplayOutcome replayed = playBack(recorded);
    EXPECT_TRUE(replayed == recorded.outcome)
        << c.map[1] << "\n  recorded " << ReplayPlayer::describe(recorded.outcome)
        << "\n  replayed " << ReplayPlayer::describe(replayed);
  }
}

TEST_F(Replays, ARecordedGameReplaysToTheSameGridAndADifferentOneDoesNot) {
  // Digging, pushing, falling rocks, a monster and the clock: enough that a
  // frame played differently shows in the grid.
  data->addLevel(2, 'L', {"############", "#@:::O  ::g#", "#:::::O:   #", "#  *  :  ::#",
                          "############"});
  // Neighbouring runs hold different keys, so none merge and the recording keeps five. They add up
  // to 50 + 30 + 70 + 20 + 1 = 171 frames, the last being the Escape that leaves the level.
  const std::vector<sReplayRun> script = {{KKeyScript::keys({K_VK_RIGHT}), 50},
                                          {KKeyScript::keys({K_VK_DOWN}), 30},
                                          {KKeyScript::keys({K_VK_RIGHT}), 70},
                                          {KKeyScript::keys({K_VK_SPACE, K_VK_DOWN}), 20},
                                          {KKeyScript::keys({K_VK_ESCAPE}), 1}};
  const sReplay recorded = recordScripted(2, 'L', script);
  ASSERT_EQ(recorded.runs.size(), script.size());
  EXPECT_EQ(recorded.outcome.end, EReplayEnd::left);
  EXPECT_EQ(recorded.outcome.frame, 171u);
  // A score above zero shows that the hero really did something, so the equal outcomes below are
  // not those of an idle game.
  EXPECT_GT(recorded.outcome.score, 0);
  EXPECT_TRUE(playBack(recorded) == recorded.outcome);

  sReplay changed = recorded;
  // Same lengths, but Left instead of Down for 30 frames. This shows that the grid hash can tell
  // two games apart; without it, the equality above would mean little.
  changed.runs[1].keys = KKeyScript::keys({K_VK_LEFT});
  const sReplayOutcome other = playBack(changed);
  EXPECT_NE(other.gridHash, recorded.outcome.gridHash);
}

// Each replay starts as a fresh program, whatever the process played before:
// here a game that leaves the level clock one step short of its tick.
TEST_F(Replays, PlayBackIsTheSameAfterAnyOtherGameInTheProcess) {
  data->addLevel(6, 'L', {"###########", "#@      *D#", "###########"});
  const sReplay recorded = recordScripted(6, 'L', walk(K_VK_RIGHT, 400));
  ASSERT_EQ(recorded.outcome.end, EReplayEnd::exitDoor);
  // Only the position and the runs are filled in. The level checksum keeps its default and play
  // still accepts the replay; comparing the map is left to prepare.
  sReplay idle;
  idle.position = 6;
  idle.runs = {{KKeySet{}, 75}};
  EXPECT_EQ(playBack(idle).end, EReplayEnd::unfinished);
  // The recording was made before the idle game and is played after it, so anything the idle game
  // left in the globals would show as a different outcome.
  const sReplayOutcome again = playBack(recorded);
  EXPECT_TRUE(again == recorded.outcome) << "recorded " << ReplayPlayer::describe(recorded.outcome)
                                         << "\n  replayed " << ReplayPlayer::describe(again);
}

TEST_F(Replays, KeysRunningOutLeaveItUnfinishedAndTheLastLifeIsGameOver) {
  data->addLevel(3, 'L', {"#####", "#@  #", "#####"});
  sReplay idle;
  idle.position = 3;
  // With no key to end the level, the game stops when the 10 frames are used up: unfinished, at
  // frame 10, with all three lives.
  idle.runs = {{KKeySet{}, 10}};
  const sReplayOutcome o = playBack(idle);
  EXPECT_EQ(o.end, EReplayEnd::unfinished);
  EXPECT_EQ(o.frame, 10u);
  EXPECT_EQ(o.lives, 3);

  // The self-destruct, again and again: it costs a life once the hero is
  // no longer invincible.
  std::vector<sReplayRun> script;
  // Up to 30 rounds of 100 frames, 3000 in all. The 99 idle frames release the key and let time
  // pass before the next press; the spare rounds allow for presses that cost no life.
  for (int i = 0; i < 30; ++i) {
    script.push_back({KKeyScript::keys({K_VK_F1}), 1});
    script.push_back({KKeySet{}, 99});
  }
  const sReplay recorded = recordScripted(3, 'L', script);
  EXPECT_EQ(recorded.outcome.end, EReplayEnd::gameOver);
  EXPECT_EQ(recorded.outcome.lives, 0);
  EXPECT_TRUE(playBack(recorded) == recorded.outcome);
}

TEST_F(Replays, TheRunnerRefusesAReplayWhoseMapHasChanged) {
  data->addLevel(4, 'L', {"#####", "#@ S#", "#####"});
  const sReplay recorded = recordScripted(4, 'L', walk(K_VK_RIGHT, 200));
  test::TempDir dir;
  const std::string file = dir.file("4.replay");
  ASSERT_TRUE(Replay::save(file.c_str(), recorded));

  ReplayPlayer::sCheck check;
  // The runner's order: prepare loads the file and compares the map, the caller plays the replay
  // and fills in outcome and played, and judge then decides passed.
  ASSERT_TRUE(ReplayPlayer::prepare(file.c_str(), check)) << check.message;
  check.outcome = playBack(check.replay);
  check.played = true;
  ReplayPlayer::judge(check);
  EXPECT_TRUE(check.passed) << check.message;

  // Same size and same cells, with only the S moved one cell to the left, so the refusal has to
  // come from the map's content. It comes from prepare, before anything is played.
  data->addLevel(4, 'L', {"#####", "#@S #", "#####"});
  EXPECT_FALSE(ReplayPlayer::prepare(file.c_str(), check));
  EXPECT_NE(check.message.find("has changed"), std::string::npos) << check.message;
}

}  // namespace

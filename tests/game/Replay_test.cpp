// Replays: the file format and what it refuses, recording a scripted game
// and playing it back, and the checks the runner makes.
#include "GameFixture.h"

#include "KInput.h"
#include "Replay.h"
#include "ReplayPlayer.h"

#include <cstring>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using test::GameFixture;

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
  r.outcome = {EReplayEnd::secretDoor, 131, 1234, 77, 2, 0xfedcba9876543210ull};
  return r;
}

void expectSame(const sReplay &a, const sReplay &b) {
  EXPECT_EQ(a.position, b.position);
  EXPECT_EQ(a.levelType, b.levelType);
  EXPECT_EQ(a.hardMode, b.hardMode);
  EXPECT_EQ(a.seed, b.seed);
  EXPECT_EQ(a.levelChecksum, b.levelChecksum);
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
  for (const KKeySet &k : {right, right, KKeySet{}, right, right, right}) r.addFrame(k);
  ASSERT_EQ(r.runs.size(), 3u);
  EXPECT_EQ(r.runs[0].frames, 2u);
  EXPECT_EQ(r.runs[1].frames, 1u);
  EXPECT_EQ(r.runs[2].frames, 3u);
  EXPECT_EQ(r.totalFrames(), 6u);
}

TEST(ReplayFormat, RefusesAnythingButAWellFormedReplay) {
  const std::vector<unsigned char> good = Replay::encode(sampleReplay());
  const size_t outcome = good.size() - 32;
  struct Case {
    const char *what;
    std::function<void(std::vector<unsigned char> &)> spoil;
    const char *error;
  };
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
    std::vector<unsigned char> bytes = good;
    c.spoil(bytes);
    sReplay r;
    std::string error;
    EXPECT_FALSE(Replay::decode(bytes.data(), bytes.size(), r, error)) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
}

// Runs fn in a process of its own and hands its bytes back: each game then
// starts from the same counters, as every replay in the runner does.
std::vector<unsigned char> isolated(const std::function<std::vector<unsigned char>()> &fn) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    const std::vector<unsigned char> bytes = fn();
    const uint64_t size = bytes.size();
    bool sent = write(fds[1], &size, sizeof size) == sizeof size;
    if (size > 0) sent = sent && write(fds[1], bytes.data(), size) == static_cast<ssize_t>(size);
    _exit(sent ? 0 : 1);
  }
  close(fds[1]);
  uint64_t size = 0;
  std::vector<unsigned char> bytes;
  if (read(fds[0], &size, sizeof size) == sizeof size && size < (1u << 26)) {
    bytes.resize(size);
    size_t got = 0;
    while (got < size) {
      const ssize_t n = read(fds[0], bytes.data() + got, size - got);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    if (got != size) bytes.clear();
  }
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return bytes;
}

class Replays : public GameFixture {
public:
  // Plays the script as a person would and returns the replay written.
  sReplay recordScripted(long position, char type, const std::vector<sReplayRun> &script) {
    const std::vector<unsigned char> bytes = isolated([&] {
      KKeyScript::reset();
      for (const sReplayRun &run : script) KKeyScript::push(run.keys, run.frames);
      KKeyScript::advanceFrame();
      sReplay r;
      if (!ReplayPlayer::record({position, type, false, 1}, r)) return std::vector<unsigned char>();
      return Replay::encode(r);
    });
    sReplay r;
    std::string error;
    EXPECT_TRUE(Replay::decode(bytes.data(), bytes.size(), r, error)) << error;
    return r;
  }

  sReplayOutcome playIsolated(const sReplay &replay) {
    const std::vector<unsigned char> bytes = isolated([&] {
      sReplayOutcome o;
      if (!ReplayPlayer::play(replay, o)) return std::vector<unsigned char>();
      const auto *p = reinterpret_cast<const unsigned char *>(&o);
      return std::vector<unsigned char>(p, p + sizeof o);
    });
    sReplayOutcome o;
    EXPECT_EQ(bytes.size(), sizeof o);
    if (bytes.size() == sizeof o) std::memcpy(&o, bytes.data(), sizeof o);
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
    data->addLevel(6, 'L', c.map);
    const sReplay recorded = recordScripted(6, 'L', walk(K_VK_RIGHT, 400));
    EXPECT_EQ(recorded.outcome.end, c.end) << c.map[1];
    EXPECT_LT(recorded.outcome.frame, 400u) << c.map[1];
    EXPECT_EQ(recorded.totalFrames(), recorded.outcome.frame) << c.map[1];
    const sReplayOutcome replayed = playIsolated(recorded);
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
  const std::vector<sReplayRun> script = {{KKeyScript::keys({K_VK_RIGHT}), 50},
                                          {KKeyScript::keys({K_VK_DOWN}), 30},
                                          {KKeyScript::keys({K_VK_RIGHT}), 70},
                                          {KKeyScript::keys({K_VK_SPACE, K_VK_DOWN}), 20},
                                          {KKeyScript::keys({K_VK_ESCAPE}), 1}};
  const sReplay recorded = recordScripted(2, 'L', script);
  EXPECT_EQ(recorded.outcome.end, EReplayEnd::left);
  EXPECT_EQ(recorded.outcome.frame, 171u);
  EXPECT_GT(recorded.outcome.score, 0);
  EXPECT_TRUE(playIsolated(recorded) == recorded.outcome);

  sReplay changed = recorded;
  changed.runs[1].keys = KKeyScript::keys({K_VK_LEFT});
  const sReplayOutcome other = playIsolated(changed);
  EXPECT_NE(other.gridHash, recorded.outcome.gridHash);
}

TEST_F(Replays, KeysRunningOutLeaveItUnfinishedAndTheLastLifeIsGameOver) {
  data->addLevel(3, 'L', {"#####", "#@  #", "#####"});
  sReplay idle;
  idle.position = 3;
  idle.runs = {{KKeySet{}, 10}};
  const sReplayOutcome o = playIsolated(idle);
  EXPECT_EQ(o.end, EReplayEnd::unfinished);
  EXPECT_EQ(o.frame, 10u);
  EXPECT_EQ(o.lives, 3);

  // The self-destruct, again and again: it costs a life once the hero is
  // no longer invincible.
  std::vector<sReplayRun> script;
  for (int i = 0; i < 30; ++i) {
    script.push_back({KKeyScript::keys({K_VK_F1}), 1});
    script.push_back({KKeySet{}, 99});
  }
  const sReplay recorded = recordScripted(3, 'L', script);
  EXPECT_EQ(recorded.outcome.end, EReplayEnd::gameOver);
  EXPECT_EQ(recorded.outcome.lives, 0);
  EXPECT_TRUE(playIsolated(recorded) == recorded.outcome);
}

TEST_F(Replays, TheRunnerRefusesAReplayWhoseMapHasChanged) {
  data->addLevel(4, 'L', {"#####", "#@ S#", "#####"});
  const sReplay recorded = recordScripted(4, 'L', walk(K_VK_RIGHT, 200));
  test::TempDir dir;
  const std::string file = dir.file("4.replay");
  ASSERT_TRUE(Replay::save(file.c_str(), recorded));

  ReplayPlayer::sCheck check;
  ASSERT_TRUE(ReplayPlayer::prepare(file.c_str(), check)) << check.message;
  check.outcome = playIsolated(check.replay);
  check.played = true;
  ReplayPlayer::judge(check);
  EXPECT_TRUE(check.passed) << check.message;

  data->addLevel(4, 'L', {"#####", "#@S #", "#####"});
  EXPECT_FALSE(ReplayPlayer::prepare(file.c_str(), check));
  EXPECT_NE(check.message.find("has changed"), std::string::npos) << check.message;
}

}  // namespace

// solve: finds, plays and checks the solutions of the shipped levels.
//   solve play   --data <folder> <file.moves>...   play each solution and its replay
//   solve record --data <folder> <file.moves>...   the same, then write the replay
//                beside the move list (.replay) and the end line into it
//   solve check  --data <folder> --levels <folder> every map of the data folder must
//                have a replay there that the game's replay player finishes as
//                recorded; closes with "N passed, N failed"
//   solve search --data <folder> --level <position> <normal|secret|enigmo> [--seconds N]
//                search a solution with the game as its model and print its moves
// Every solution and replay is played from a fresh program's state (the
// level run and the replay player reset it first), all in this process.
#include "Driver.h"
#include "Globals.h"
#include "KFile.h"
#include "KMiscTools.h"
#include "LevelRun.h"
#include "Replay.h"
#include "ReplayPlayer.h"
#include "Search.h"
#include "Solution.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: solve play|record --data <folder> <file.moves>...\n"
               "       solve check --data <folder> --levels <folder>\n"
               "       solve search --data <folder> --level <position> <normal|secret|enigmo> [--seconds N]\n");
  return 2;
}

std::string readText(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const char *typeName(char type) { return type == 'S' ? "secret" : type == 'E' ? "enigmo" : "normal"; }

std::string describe(const DriveResult &r) {
  return std::string(levelEndName(r.end)) + " at frame " + std::to_string(r.frames) + ", score " +
         std::to_string(r.score) + ", time left " + std::to_string(r.timeLeft) + ", " +
         std::to_string(r.runs.size()) + " key runs";
}

// Plays one solution in this process.
DriveResult playSolution(const Solution &s, const std::string &name) {
  LevelRun run;
  if (!run.start(s.position, s.type)) {
    DriveResult r;
    r.error = name + ": the game finds no map for position " + std::to_string(s.position) + " " + typeName(s.type);
    return r;
  }
  Driver driver(run);
  return driver.drive(s.moves, name);
}

bool readSolution(const fs::path &file, Solution &s) {
  std::string error;
  if (Solution::parse(file.filename().string(), readText(file), s, error)) return true;
  std::fprintf(stderr, "%s\n", error.c_str());
  return false;
}

std::string replayPathOf(const std::string &movesFile) {
  return fs::path(movesFile).replace_extension(ReplayPlayer::kReplayExtension).string();
}

// The replay of a solution's drive: its frames of keys on its level.
sReplay replayOf(const Solution &s, const DriveResult &r) {
  sReplay replay;
  replay.position = s.position;
  replay.levelType = s.type;
  for (const KeyRun &run : r.runs) replay.runs.push_back({run.keys, static_cast<uint32_t>(run.frames)});
  return replay;
}

// Plays one solution, then its frames of keys as a replay through the
// game's replay player; with record, writes the replay beside the move list
// and the end line into it. False, with a line saying why, when it fails.
bool playOrRecordOne(bool record, const std::string &file) {
  Solution s;
  if (!readSolution(file, s)) return false;
  const std::string name = fs::path(file).filename().string();
  const DriveResult r = playSolution(s, name);
  if (!r.ok) {
    std::printf("%s: %s\n", name.c_str(), r.error.c_str());
    return false;
  }
  sReplay replay = replayOf(s, r);
  if (!Replay::levelChecksum(s.position, s.type, replay.levelChecksum)) return false;
  std::printf("%s: %s\n", name.c_str(), describe(r).c_str());
  if (record) {
    const std::string text = Solution::withEnd(readText(file), r.end, r.frames, r.score);
    if (!KFile::replaceFile(file.c_str(), text.data(), text.size())) return false;
  }
  // The replay's outcome is what the replay player makes of its keys.
  if (!ReplayPlayer::play(replay, replay.outcome)) {
    std::printf("%s: the replay does not play\n", name.c_str());
    return false;
  }
  std::printf("%s: replay %s\n", name.c_str(), ReplayPlayer::describe(replay.outcome).c_str());
  if (replay.outcome.end == EReplayEnd::unfinished) return false;
  return !record || Replay::save(replayPathOf(file).c_str(), replay);
}

int playOrRecord(bool record, const std::vector<std::string> &files) {
  int failures = 0;
  for (const std::string &file : files)
    if (!playOrRecordOne(record, file)) ++failures;
  return failures == 0 ? 0 : 1;
}

// The maps the game can reach through its index files.
std::vector<std::pair<long, char>> shippedMaps() {
  std::vector<std::pair<long, char>> maps;
  for (long position = 1; position <= 100; ++position)
    for (char type : {'L', 'S', 'E'}) {
      uint64_t checksum = 0;
      if (Replay::levelChecksum(position, type, checksum)) maps.push_back({position, type});
    }
  return maps;
}

// Every shipped map's replay, played by the game's replay player and judged
// against the outcome it was recorded with.
int checkAll(const fs::path &levels) {
  std::map<std::pair<long, char>, std::string> replays;
  for (const std::string &file : ReplayPlayer::replayFiles({levels.string()})) {
    sReplay replay;
    std::string error;
    if (Replay::load(file.c_str(), replay, error)) replays[{replay.position, replay.levelType}] = file;
  }
  int passed = 0, failed = 0;
  for (const auto &[position, type] : shippedMaps()) {
    const auto it = replays.find({position, type});
    if (it == replays.end()) {
      std::printf("FAIL %s: no replay\n", ReplayPlayer::describeLevel(position, type).c_str());
      ++failed;
      continue;
    }
    const std::string name = fs::path(it->second).filename().string();
    ReplayPlayer::sCheck check;
    if (ReplayPlayer::prepare(it->second.c_str(), check)) {
      check.played = ReplayPlayer::play(check.replay, check.outcome);
      ReplayPlayer::judge(check);
    }
    std::printf("%s %s: %s\n", check.passed ? "PASS" : "FAIL", name.c_str(), check.message.c_str());
    (check.passed ? passed : failed) += 1;
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 && passed > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  std::string data, levels, levelType;
  long position = 0, seconds = 60;
  std::vector<std::string> files;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--data" && i + 1 < argc) data = argv[++i];
    else if (a == "--levels" && i + 1 < argc) levels = argv[++i];
    else if (a == "--seconds" && i + 1 < argc) seconds = std::strtol(argv[++i], nullptr, 10);
    else if (a == "--level" && i + 2 < argc) {
      position = std::strtol(argv[++i], nullptr, 10);
      levelType = argv[++i];
    } else if (a.rfind("--", 0) == 0) return usage();
    else files.push_back(a);
  }
  if (data.empty()) return usage();
  std::string dataError;
  if (!ReplayPlayer::useDataFolder(data, dataError) || !LevelRun::openData(data)) {
    std::fprintf(stderr, "solve: cannot read the index files of %s\n", data.c_str());
    return 1;
  }
  if (command == "play" || command == "record") return files.empty() ? usage() : playOrRecord(command == "record", files);
  if (command == "check") return levels.empty() ? usage() : checkAll(levels);
  if (command == "search") {
    const char type = levelType == "secret" ? 'S' : levelType == "enigmo" ? 'E' : levelType == "normal" ? 'L' : 0;
    if (position < 1 || !type) return usage();
    return Search::run(position, type, seconds);
  }
  return usage();
}

// solve: finds, plays and checks the solutions of the shipped levels.
//   solve play   --data <folder> <file.moves>...   play each solution, tell how it ends
//   solve record --data <folder> <file.moves>...   play each and write its end line
//   solve check  --data <folder> --levels <folder> every map of the data folder must
//                have a solution that ends as recorded; closes with "N passed, N failed"
//   solve search --data <folder> --level <position> <normal|secret|enigmo> [--seconds N]
//                search a solution with the game as its model and print its moves
// Every solution is played in a process of its own, so that the game's module
// counters start as in a fresh game.
#include "Driver.h"
#include "Globals.h"
#include "KFile.h"
#include "KMiscTools.h"
#include "LevelRun.h"
#include "Search.h"
#include "Solution.h"

#include <sys/wait.h>
#include <unistd.h>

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

// The verdict on one solution, from a child process: 0 when it ends as
// recorded. The child prints its own line.
int checkInChild(const Solution &s, const std::string &name) {
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    const DriveResult r = playSolution(s, name);
    bool pass = r.ok && s.hasEnd && r.end == s.end && r.frames == s.endFrame && r.score == s.endScore;
    std::string why;
    if (!r.ok) why = r.error;
    else if (!s.hasEnd) why = "no end recorded (solve record)";
    else if (!pass)
      why = std::string("expected ") + levelEndName(s.end) + " at frame " + std::to_string(s.endFrame) + ", score " +
            std::to_string(s.endScore) + ", got " + describe(r);
    std::printf("%s %s: %s\n", pass ? "PASS" : "FAIL", name.c_str(), pass ? describe(r).c_str() : why.c_str());
    std::fflush(stdout);
    _exit(pass ? 0 : 1);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) < 0) return 1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

bool readSolution(const fs::path &file, Solution &s) {
  std::string error;
  if (Solution::parse(file.filename().string(), readText(file), s, error)) return true;
  std::fprintf(stderr, "%s\n", error.c_str());
  return false;
}

int playOrRecord(bool record, const std::vector<std::string> &files) {
  int failures = 0;
  for (const std::string &file : files) {
    Solution s;
    if (!readSolution(file, s)) {
      ++failures;
      continue;
    }
    const std::string name = fs::path(file).filename().string();
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
      const DriveResult r = playSolution(s, name);
      if (!r.ok) {
        std::printf("%s: %s\n", name.c_str(), r.error.c_str());
        std::fflush(stdout);
        _exit(1);
      }
      std::printf("%s: %s\n", name.c_str(), describe(r).c_str());
      std::fflush(stdout);
      if (record) {
        const std::string text = Solution::withEnd(readText(file), r.end, r.frames, r.score);
        if (!KFile::replaceFile(file.c_str(), text.data(), text.size())) _exit(1);
      }
      _exit(0);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
  }
  return failures == 0 ? 0 : 1;
}

// The maps the game can reach through its index files.
std::vector<std::pair<long, char>> shippedMaps() {
  std::vector<std::pair<long, char>> maps;
  for (long position = 1; position <= 100; ++position) {
    char key[16];
    std::snprintf(key, sizeof key, "L%ld", position);
    const long number = iniIndexTable.getValue("INDEX", key);
    if (number == 0) continue;
    for (char type : {'L', 'S', 'E'}) {
      char path[260];
      std::snprintf(key, sizeof key, "%c%ld", type, number);
      if (!iniReader.getString("LEVELS", key, path, sizeof path)) continue;
      if (fs::is_regular_file(KMiscTools::makeFilePath(path))) maps.push_back({position, type});
    }
  }
  return maps;
}

int checkAll(const fs::path &levels) {
  std::map<std::pair<long, char>, std::pair<Solution, std::string>> solutions;
  int passed = 0, failed = 0;
  for (const auto &entry : fs::directory_iterator(levels)) {
    if (entry.path().extension() != ".moves") continue;
    Solution s;
    if (!readSolution(entry.path(), s)) {
      ++failed;
      continue;
    }
    solutions[{s.position, s.type}] = {s, entry.path().filename().string()};
  }
  for (const auto &[position, type] : shippedMaps()) {
    const auto it = solutions.find({position, type});
    if (it == solutions.end()) {
      std::printf("FAIL position %ld %s: no solution\n", position, typeName(type));
      ++failed;
      continue;
    }
    if (checkInChild(it->second.first, it->second.second) == 0) ++passed;
    else ++failed;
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
  if (!LevelRun::openData(data)) {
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

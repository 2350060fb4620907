// levelcheck: checks every map of a data folder the way the game finds and
// builds them, prints each map's figures as a table, the figures of each
// world and every problem, and fails when there is one.
//   levelcheck --data <data folder> [--levels <folder>]
// With --levels, every map's solution replay is looked up there (by the
// level its header names): the table shows its time and the ratio of the
// time limit to it, and a map without one, or with one recorded on another
// version of the map, is a problem.
#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Globals.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "LevelCheck.h"
#include "Replay.h"
#include "ReplayPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long kPositions = 100;
constexpr char kTypes[] = {'L', 'S', 'E'};

int usage() {
  std::fprintf(stderr, "usage: levelcheck --data <data folder> [--levels <folder>]\n");
  return 2;
}

// Each level's solution replay, by position and type.
std::map<std::pair<long, char>, sReplay> solutionReplays(const std::string &folder) {
  std::map<std::pair<long, char>, sReplay> replays;
  for (const std::string &file : ReplayPlayer::replayFiles({folder})) {
    sReplay replay;
    std::string error;
    if (Replay::load(file.c_str(), replay, error)) replays[{replay.position, replay.levelType}] = replay;
    else std::fprintf(stderr, "levelcheck: %s: %s\n", file.c_str(), error.c_str());
  }
  return replays;
}

bool loadIndexes(const std::filesystem::path &data) {
  KMiscTools::setProgramFolder(std::filesystem::absolute(data).parent_path().string().c_str());
  const bool order = iniIndexTable.setIni(KMiscTools::makeFilePath("data\\levelsorder.ini"));
  const bool levels = iniReader.setIni(KMiscTools::makeFilePath("data\\levels.ini"));
  if (!order || !levels) std::fprintf(stderr, "levelcheck: cannot read the index files of %s\n", data.string().c_str());
  return order && levels;
}

std::string mapName(const MapFacts &f) {
  const char *type = f.type == 'S' ? "secret" : f.type == 'E' ? "enigmo" : "normal";
  return "position " + std::to_string(f.position) + " " + type;
}

}  // namespace

int main(int argc, char **argv) {
  std::string data, levels;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) data = argv[++i];
    else if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc) levels = argv[++i];
    else return usage();
  }
  if (data.empty()) return usage();
  if (!loadIndexes(data)) return 1;
  const bool withSolutions = !levels.empty();
  if (withSolutions && !std::filesystem::is_directory(levels)) {
    std::fprintf(stderr, "levelcheck: no levels folder at %s\n", levels.c_str());
    return 1;
  }
  const auto solutions = withSolutions ? solutionReplays(levels) : std::map<std::pair<long, char>, sReplay>{};

  KGraphic::setScreenSize(640, 480, 16);
  // The objects the level builds its grid with.
  monsters = new CMonster;
  bestiole = new CVorbley;
  cmiscObjects = new CMiscObjects;
  levelPtr = new CLevel;

  std::vector<std::unique_ptr<MapFacts>> maps;
  std::vector<const MapFacts *> stale;  // their solution was recorded on another version of the map
  std::map<long, std::vector<const MapFacts *>> byPosition;
  for (long position = 1; position <= kPositions; ++position)
    for (char type : kTypes) {
      auto facts = std::make_unique<MapFacts>();
      if (!LevelCheck::measure(position, type, *facts)) continue;
      uint64_t checksum = 0;
      const auto it = solutions.find({position, type});
      if (it != solutions.end() && Replay::levelChecksum(position, type, checksum) && checksum == it->second.levelChecksum)
        facts->solutionFrames = it->second.outcome.frame;
      else if (it != solutions.end())
        stale.push_back(facts.get());
      byPosition[position].push_back(facts.get());
      maps.push_back(std::move(facts));
    }

  std::vector<std::string> problems;
  std::vector<const MapFacts *> all;
  std::printf("%s\n", LevelCheck::tableHeader(withSolutions).c_str());
  for (const auto &m : maps) {
    std::printf("%s\n", LevelCheck::tableRow(*m, withSolutions).c_str());
    for (const std::string &p : LevelCheck::check(*m)) problems.push_back(mapName(*m) + ": " + p);
    if (std::find(stale.begin(), stale.end(), m.get()) != stale.end())
      problems.push_back(mapName(*m) + ": its solution was recorded on another version of the map");
    else if (withSolutions && m->solutionFrames == 0)
      problems.push_back(mapName(*m) + ": no solution in the levels folder");
    all.push_back(m.get());
  }
  std::printf("\n%s\n", LevelCheck::worldTable(all).c_str());
  long lastNormal = 0, normals = 0;
  for (const auto &[position, list] : byPosition) {
    for (const std::string &p : LevelCheck::checkPosition(list))
      problems.push_back("position " + std::to_string(position) + ": " + p);
    for (const MapFacts *m : list)
      if (m->type == 'L') {
        lastNormal = position;
        ++normals;
      }
  }
  for (long position = 1; position < lastNormal; ++position) {
    bool hasNormal = false;
    for (const MapFacts *m : byPosition[position]) hasNormal = hasNormal || m->type == 'L';
    if (!hasNormal)
      problems.push_back("position " + std::to_string(position) + ": no normal map, but later positions have one");
  }

  for (const std::string &p : problems) std::printf("PROBLEM %s\n", p.c_str());
  std::printf("%zu maps, %ld of the %ld positions have a normal map", maps.size(), normals, kPositions);
  if (lastNormal < kPositions) std::printf(" (positions %ld to %ld have none yet)", lastNormal + 1, kPositions);
  std::printf(", %zu problems\n", problems.size());

  deleteGameObjects();
  return problems.empty() && !maps.empty() ? 0 : 1;
}

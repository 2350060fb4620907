// levelcheck: checks every map of a data folder the way the game finds and
// builds them, prints each map's figures as a table and every problem, and
// fails when there is one.
//   levelcheck --data <data folder>
#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Globals.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "LevelCheck.h"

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
  std::fprintf(stderr, "usage: levelcheck --data <data folder>\n");
  return 2;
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
  if (argc != 3 || std::strcmp(argv[1], "--data") != 0) return usage();
  if (!loadIndexes(argv[2])) return 1;

  KGraphic::setScreenSize(640, 480, 16);
  // The objects the level builds its grid with.
  monsters = new CMonster;
  bestiole = new CVorbley;
  cmiscObjects = new CMiscObjects;
  levelPtr = new CLevel;

  std::vector<std::unique_ptr<MapFacts>> maps;
  std::map<long, std::vector<const MapFacts *>> byPosition;
  for (long position = 1; position <= kPositions; ++position)
    for (char type : kTypes) {
      auto facts = std::make_unique<MapFacts>();
      if (!LevelCheck::measure(position, type, *facts)) continue;
      byPosition[position].push_back(facts.get());
      maps.push_back(std::move(facts));
    }

  std::vector<std::string> problems;
  std::printf("%s\n", LevelCheck::tableHeader().c_str());
  for (const auto &m : maps) {
    std::printf("%s\n", LevelCheck::tableRow(*m).c_str());
    for (const std::string &p : LevelCheck::check(*m)) problems.push_back(mapName(*m) + ": " + p);
  }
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

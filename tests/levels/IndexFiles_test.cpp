// The level index files and the background maps: every lookup the game can
// make finds the intended line, in a made-up set chosen to trip the reader's
// text search and in the files the build generated from levels/.
#include "BackgroundMap.h"
#include "IndexFiles.h"
#include "LevelCompiler.h"
#include "LevelSource.h"

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Globals.h"
#include "KGraphic.h"
#include "KIniReader.h"
#include "KMiscTools.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char kTypes[] = {'L', 'S', 'E'};

std::string key(char type, long number) { return std::string(1, type) + std::to_string(number); }

// Looks every position and type up the way the level loader does and
// compares with the maps that exist.
void expectEveryLookup(const KIniReader &order, const KIniReader &levels, const std::set<std::pair<long, char>> &maps) {
  for (long position = 1; position <= 100; ++position) {
    const bool hasNormal = maps.count({position, 'L'}) > 0;
    const long number = order.getValue("INDEX", key('L', position).c_str());
    EXPECT_EQ(number, hasNormal ? position : 0) << "position " << position;
    for (char type : kTypes) {
      char path[260];
      const bool exists = maps.count({position, type}) > 0;
      // A position without a normal map reads as number 0: its keys are L0, S0, E0.
      const bool found = levels.getString("LEVELS", key(type, number).c_str(), path, sizeof path);
      EXPECT_EQ(found, exists && hasNormal) << key(type, position);
      if (found) {
        EXPECT_EQ(std::string(path), IndexFiles::mapPath(position, type)) << key(type, position);
      }
      // The map key of the position itself, whatever the order file says.
      const bool direct = levels.getString("LEVELS", key(type, position).c_str(), path, sizeof path);
      EXPECT_EQ(direct, exists) << key(type, position);
      if (direct) {
        EXPECT_EQ(std::string(path), IndexFiles::mapPath(position, type));
      }
    }
  }
}

void expectCrLfLines(const std::string &text) {
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
    EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at byte " << i;
}

TEST(IndexFiles, KeysThatShareDigitsNeverFindEachOther) {
  // 1, 10, 100 and 11 share their leading digits; S and E maps sit beside
  // normal ones; position 2 has only a normal map, 3 none at all.
  const std::set<std::pair<long, char>> maps = {{1, 'L'},  {1, 'S'},  {1, 'E'},   {2, 'L'},   {10, 'L'},
                                                {10, 'E'}, {11, 'L'}, {11, 'S'},  {100, 'L'}, {100, 'S'},
                                                {99, 'L'}, {9, 'L'},  {19, 'E'},  {19, 'L'}};
  std::vector<IndexEntry> entries;
  for (const auto &[position, type] : maps) entries.push_back({position, type});
  const std::string orderText = IndexFiles::orderFile(entries);
  const std::string levelsText = IndexFiles::levelsFile(entries);
  KIniReader order, levels;
  ASSERT_TRUE(order.setIniFromMemory(orderText.data(), static_cast<long>(orderText.size())));
  ASSERT_TRUE(levels.setIniFromMemory(levelsText.data(), static_cast<long>(levelsText.size())));
  expectEveryLookup(order, levels, maps);
  expectCrLfLines(orderText);
  expectCrLfLines(levelsText);
  EXPECT_EQ(IndexFiles::mapPath(3, 'S'), "data\\maps\\level03s.mapd");
}

// The level sources of the tree, by position and type.
std::map<std::pair<long, char>, LevelSource> shippedSources() {
  std::map<std::pair<long, char>, LevelSource> sources;
  for (const auto &entry : fs::directory_iterator(fs::path(VORBLEY_SOURCE_DIR) / "levels")) {
    if (entry.path().extension() != ".txt") continue;
    LevelSource s;
    std::vector<std::string> errors;
    EXPECT_TRUE(LevelSource::parse(entry.path().filename().string(), test::readFile(entry.path().string()), s, errors))
        << entry.path();
    sources[{s.position, s.type}] = s;
  }
  return sources;
}

TEST(ShippedIndexFiles, EveryPositionAndMapKeyLooksUpTheIntendedValue) {
  std::set<std::pair<long, char>> maps;
  for (const auto &[k, source] : shippedSources()) maps.insert(k);
  ASSERT_FALSE(maps.empty());
  const std::string dataDir = VORBLEY_DATA_DIR;
  KIniReader order, levels;
  ASSERT_TRUE(order.setIni((dataDir + "/levelsorder.ini").c_str()));
  ASSERT_TRUE(levels.setIni((dataDir + "/levels.ini").c_str()));
  expectEveryLookup(order, levels, maps);
  expectCrLfLines(test::readFile(dataDir + "/levelsorder.ini"));
  expectCrLfLines(test::readFile(dataDir + "/levels.ini"));
}

// The game's own loader, on the generated data folder.
class ShippedMaps : public ::testing::Test {
public:
  void SetUp() override {
    KGraphic::setScreenSize(640, 480, 16);
    KMiscTools::setProgramFolder(fs::path(VORBLEY_DATA_DIR).parent_path().string().c_str());
    ASSERT_TRUE(iniIndexTable.setIni(KMiscTools::makeFilePath("data\\levelsorder.ini")));
    ASSERT_TRUE(iniReader.setIni(KMiscTools::makeFilePath("data\\levels.ini")));
    monsters = new CMonster;
    bestiole = new CVorbley;
    levelPtr = new CLevel;
  }
  void TearDown() override {
    deleteGameObjects();
  }
};

TEST_F(ShippedMaps, EachPositionLoadsItsSourceAndNothingElse) {
  const auto sources = shippedSources();
  for (long position = 1; position <= 100; ++position)
    for (char type : kTypes) {
      SCOPED_TRACE(key(type, position));
      const auto it = sources.find({position, type});
      const bool loaded = levelPtr->LoadLevel(position, type, false);
      const bool reachable = it != sources.end() && sources.count({position, 'L'});
      ASSERT_EQ(loaded, reachable);
      if (!loaded) {
        EXPECT_EQ(levelPtr->_blocTotal, 0);  // a player would meet an empty level
        continue;
      }
      const LevelSource &s = it->second;
      const std::vector<long> ids = LevelCompiler::blockIds(s);
      ASSERT_EQ(levelPtr->_blocXCount, s.width());
      ASSERT_EQ(levelPtr->_blocYCount, s.height());
      for (long i = 0; i < levelPtr->_blocTotal; ++i) ASSERT_EQ(levelPtr->layerStorage.blocs[i].id, ids[i]) << i;
      EXPECT_EQ(std::string(levelPtr->layerStorage.description), std::to_string(s.time) + " " + s.title);
      EXPECT_EQ(std::string(levelPtr->layerStorage.sourcePictureName), s.world + ".bmp");
      levelPtr->FreeLevel();
    }
}

// The view's background tile origin along one axis (columns: view 640 wide,
// 21 tiles drawn; rows: view 405 high, 16 drawn) for a hero at pixel h.
long backgroundOrigin(long levelCells, long view, long hero) {
  const long scroll = std::min(std::max(hero - (view == 640 ? 288 : 192), 0L), levelCells * 48 - view);
  return 2 * (scroll + 48) / 3 / 32;
}

TEST(BackgroundMap, IsJustLargeEnoughThatTheViewNeverPinsIt) {
  for (long cells = 14; cells <= 50; ++cells) {
    long furthest = 0;
    for (long hero = 0; hero <= cells * 48 - 48; ++hero) furthest = std::max(furthest, backgroundOrigin(cells, 640, hero));
    EXPECT_EQ(BackgroundMap::widthFor(cells), furthest + 21) << cells << " columns";
  }
  for (long cells = 9; cells <= 50; ++cells) {
    long furthest = 0;
    for (long hero = 0; hero <= cells * 48 - 48; ++hero) furthest = std::max(furthest, backgroundOrigin(cells, 405, hero));
    EXPECT_EQ(BackgroundMap::heightFor(cells), furthest + 16) << cells << " rows";
  }
}

TEST(ShippedBackgroundMaps, CoverEveryWorldsBiggestLevelWithOneSeamlessScene) {
  const auto sources = shippedSources();
  for (const std::string &world : LevelSource::worlds()) {
    SCOPED_TRACE(world);
    long columns = 0, rows = 0;
    for (const auto &[k, s] : sources)
      if (s.world == world) {
        columns = std::max(columns, s.width());
        rows = std::max(rows, s.height());
      }
    sLayer layer;
    std::unique_ptr<sBloc[]> cells;
    const std::string path = std::string(VORBLEY_DATA_DIR) + "/maps/" + BackgroundMap::fileName(world);
    ASSERT_EQ(MapFile::readFile(path.c_str(), layer, cells), MapFile::Status::ok);
    EXPECT_GE(layer.blocXCount, BackgroundMap::widthFor(columns ? columns : 50));
    EXPECT_GE(layer.blocYCount, BackgroundMap::heightFor(rows ? rows : 50));
    for (long y = 0; y < layer.blocYCount; ++y)
      for (long x = 0; x < layer.blocXCount; ++x)
        ASSERT_EQ(cells[static_cast<size_t>(y * layer.blocXCount + x)].id, (y % 16) * 20 + x % 20);
  }
}

}  // namespace

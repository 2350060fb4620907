// Level maps written as a few lines of text, and a throw-away data folder for
// the level to load them from. Shared by the game tests and the benchmarks;
// it needs nothing but the game library and the standard library.
//
// One character per cell, in the legend of levels/ (see mapIdOf); every
// line has the same length. The maps are written with the game's own map
// writer and found through the two index files, exactly as the game finds
// its levels.
#pragma once

#include "Globals.h"
#include "KMiscTools.h"
#include "Legend.h"
#include "MapFile.h"
#include "TestSupport.h"

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace test {

// Map text is written in the legend of the level sources (formats/Legend,
// levels/README.md): each character stands for its kind's plain block id,
// ' ' for the empty cell (-1) as the map file has it. A character outside
// the legend is a mistake in the test.
inline long mapIdOf(char c) {
  const auto kind = Legend::kindOf(c);
  if (!kind) throw std::invalid_argument(std::string("no map id for '") + c + "'");
  return BlockCatalogue::plainId(*kind);
}

// The cells of a text map, row by row.
inline std::vector<sBloc> cellsOf(const std::vector<std::string> &lines) {
  std::vector<sBloc> cells;
  for (const std::string &line : lines) {
    if (line.size() != lines.front().size()) throw std::invalid_argument("ragged map text");
    for (char c : line) cells.push_back(sBloc{false, mapIdOf(c), 0});
  }
  return cells;
}

// Writes a map of the given ids; width x height must match ids.size().
inline void writeMapIds(const std::string &path, long width, long height,
                        std::vector<sBloc> ids, const std::string &description,
                        const std::string &sheet) {
  if (static_cast<size_t>(width * height) != ids.size())
    throw std::invalid_argument("map size and cell count differ");
  sLayer layer = MapFile::makeLayer(width, height, description.c_str(), sheet.c_str());
  layer.blocs = ids.data();
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (!MapFile::writeFile(path.c_str(), layer)) throw std::runtime_error("cannot write " + path);
}

// A 24-bit BMP whose pixel (x, y) has the colour 0xRRGGBB given by colour.
inline std::string bmp24(long width, long height,
                         const std::function<uint32_t(long, long)> &colour) {
  const long stride = (width * 3 + 3) / 4 * 4;
  const long pixels = stride * height;
  std::string b(static_cast<size_t>(54 + pixels), '\0');
  auto put32 = [&b](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<uint32_t>(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  b[26] = 1;
  b[28] = 24;
  for (long y = 0; y < height; ++y) {
    const size_t row = static_cast<size_t>(54 + (height - 1 - y) * stride);  // bottom-up
    for (long x = 0; x < width; ++x) {
      const uint32_t c = colour(x, y);
      b[row + 3 * x] = static_cast<char>(c);
      b[row + 3 * x + 1] = static_cast<char>(c >> 8);
      b[row + 3 * x + 2] = static_cast<char>(c >> 16);
    }
  }
  return b;
}

inline std::string plainBmp(long width, long height) {
  return bmp24(width, height, [](long, long) { return 0x808080u; });
}

// A program folder with a data folder the level can load from: every
// picture the level, the hero, the monsters and the effects open (small
// plain ones), the jungle world, and the two index files. It becomes the
// program folder while it exists.
class DataFolder {
public:
  DataFolder() {
    KMiscTools::setProgramFolder(dir_.path().string().c_str());
    for (const char *name :
         {"niveaux/panelnum.bmp", "perso/grignote.bmp", "perso/lavemask.bmp", "perso/bombe.bmp",
          "perso/slymon.bmp", "perso/guarder.bmp", "perso/flyber.bmp", "perso/bat.bmp",
          "perso/rat.bmp", "perso/vorbleynoir.bmp", "perso/belette.bmp", "perso/explosion.bmp",
          "interface/menu.bmp", "interface/smallfont.bmp", "interface/bigfont.bmp",
          "interface/gameoverHi.bmp", "interface/alphab.bmp",
          "niveaux/hidden.bmp", "niveaux/puzzle.bmp"})
      writePicture(name, plainBmp(8, 8));
    writeWorld("jungle");
    writeIndexes();
  }

  // The data-relative path of a file, as the game names it ("maps/x.mapd").
  std::string path(const std::string &dataRelative) const {
    return dir_.file("data/" + dataRelative);
  }

  void writePicture(const std::string &dataRelative, const std::string &bmp) {
    writeFile(path(dataRelative), bmp);
  }

  // A world's block sheet (10 tiles of 48 per row, two rows), background
  // tiles (2 of 32 per row), panel and background map (4 x 3 tiles).
  void writeWorld(const std::string &world) {
    writePicture("niveaux/" + world + ".bmp", plainBmp(480, 96));
    writePicture("niveaux/" + world + "back.bmp", plainBmp(64, 64));
    writePicture("niveaux/" + world + "panel.bmp", plainBmp(100, 50));
    std::vector<sBloc> tiles;
    for (long i = 0; i < 12; ++i) tiles.push_back(sBloc{false, i, 0});
    writeMapIds(path("maps/bk" + world + ".mapd"), 4, 3, tiles, "", "");
  }

  // Position -> level number in the order file.
  void setOrder(long position, long levelNumber) {
    order_[position] = levelNumber;
    writeIndexes();
  }

  // Writes the map text as level number n of the given type and registers it;
  // position n plays level number n unless setOrder says otherwise.
  void addLevel(long n, char type, const std::vector<std::string> &lines,
                const std::string &description = "400",
                const std::string &sheet = "jungle.bmp") {
    addLevelIds(n, type, static_cast<long>(lines.empty() ? 0 : lines.front().size()),
                static_cast<long>(lines.size()), cellsOf(lines), description, sheet);
  }

  // The same with the map's ids given one by one.
  void addLevelIds(long n, char type, long width, long height, const std::vector<sBloc> &ids,
                   const std::string &description = "400",
                   const std::string &sheet = "jungle.bmp") {
    const std::string key = std::string(1, type) + std::to_string(n);
    writeMapIds(path("maps/" + key + ".mapd"), width, height, ids, description, sheet);
    if (!order_.count(n)) order_[n] = n;
    maps_[key] = "data\\maps\\" + key + ".mapd";
    writeIndexes();
  }

private:
  void writeIndexes() {
    std::string order = "[INDEX]\r\n";
    for (const auto &[position, number] : order_)
      order += "L" + std::to_string(position) + "=" + std::to_string(number) + "\r\n";
    std::string levels = "[LEVELS]\r\n";
    for (const auto &[key, name] : maps_) levels += key + "=" + name + "\r\n";
    writeFile(path("levelsorder.ini"), order);
    writeFile(path("levels.ini"), levels);
    iniIndexTable.setIni(KMiscTools::makeFilePath("data\\levelsorder.ini"));
    iniReader.setIni(KMiscTools::makeFilePath("data\\levels.ini"));
  }

  TempDir dir_;
  std::map<long, long> order_;
  std::map<std::string, std::string> maps_;
};

}  // namespace test

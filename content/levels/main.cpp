// make-levels: compiles the level sources of levels/ into the game's maps,
// its two level index files and the six background maps, and writes the
// help page's level list with previews and a review page with overviews.
//   make-levels --data <folder> --review <folder> [--levels <folder>]
// It reads the preview and block sheets that make-pictures wrote into the
// data folder. Any mistake in a source stops it with "file:line: message".
#include "BackgroundMap.h"
#include "BmpWriter.h"
#include "HelpList.h"
#include "Html.h"
#include "IndexFiles.h"
#include "KFile.h"
#include "LevelCompiler.h"
#include "LevelPictures.h"
#include "LevelSource.h"
#include "MapFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Returns the exit code for wrong arguments, so main can return the call itself; 1 is kept for
// runs that failed.
int usage() {
  std::fprintf(stderr, "usage: make-levels --data <folder> --review <folder> [--levels <folder>]\n");
  return 2;
}

void report(const std::string &message) { std::fprintf(stderr, "make-levels: %s\n", message.c_str()); }

// A file that cannot be opened gives an empty text, which the parser then refuses for its missing
// header and grid.
std::string readText(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A failure to create the folder is not reported by itself; the result of the write decides.
bool writeText(const fs::path &path, const std::string &text) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  if (KFile::replaceFile(path.string().c_str(), text.data(), text.size())) return true;
  report("cannot write " + path.string());
  return false;
}

// Every source of the folder, parsed, named right and one per map.
bool readSources(const fs::path &folder, std::vector<LevelSource> &sources) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto &entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  // If the folder cannot be opened, the iterator starts at its end and the loop above runs zero
  // times, so the error can be tested here.
  if (error) {
    report("cannot read the level folder " + folder.string());
    return false;
  }
  // Folders are listed in no fixed order; sorting keeps the messages, and which of two clashing
  // files counts as the first, the same on every run.
  std::sort(files.begin(), files.end());
  std::vector<std::string> errors;
  std::map<std::pair<long, char>, std::string> seen;
  for (const fs::path &file : files) {
    const std::string name = "levels/" + file.filename().string();
    LevelSource source;
    // A bad source is skipped but the loop goes on, so one run reports the mistakes of all files.
    if (!LevelSource::parse(name, readText(file), source, errors)) continue;
    const std::string naming = source.fileNameProblem(file.filename().string());
    if (!naming.empty()) errors.push_back(name + ":1: " + naming);
    const auto key = std::make_pair(source.position, source.type);
    // Position and type together name the map file, so a normal and a secret level may share
    // position 3, but two normal ones would write the same map. emplace keeps the first entry, so
    // seen[key] names the earlier file.
    if (!seen.emplace(key, name).second)
      errors.push_back(name + ":1: position " + std::to_string(source.position) + " already has a " +
                       LevelSource::typeName(source.type) + " level: " + seen[key]);
    // Sources with a wrong name or a taken position get here too; the false result below keeps
    // them from being used.
    sources.push_back(std::move(source));
  }
  for (const std::string &e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  if (files.empty()) report("no level sources in " + folder.string());
  return errors.empty() && !files.empty();
}

// Writes one map per source and then removes level maps that no source accounts for. A failed
// write does not stop the others; it only turns the result to false.
bool writeMaps(const fs::path &data, const std::vector<LevelSource> &sources) {
  const fs::path maps = data / "maps";
  std::error_code ignored;
  fs::create_directories(maps, ignored);
  std::set<std::string> written;
  bool ok = true;
  for (const LevelSource &s : sources) {
    // The layer points into these cells, so they must live until the map is written.
    std::vector<sBloc> cells;
    const sLayer layer = LevelCompiler::layer(s, cells);
    const std::string name = IndexFiles::mapFileName(s.position, s.type);
    if (!MapFile::writeFile((maps / name).string().c_str(), layer)) {
      report("cannot write " + (maps / name).string());
      ok = false;
    }
    // Noted even when the write failed, so that an older map of this name is not removed below.
    written.insert(name);
  }
  // Maps of sources that are gone would only confuse a reader of the folder.
  for (const auto &entry : fs::directory_iterator(maps, ignored)) {
    const std::string name = entry.path().filename().string();
    // rfind at position 0 tests for a prefix. Only "level*.mapd" files are candidates, so files
    // with other names in the folder stay.
    if (name.rfind("level", 0) == 0 && entry.path().extension() == ".mapd" && !written.count(name))
      fs::remove(entry.path(), ignored);
  }
  return ok;
}

bool writeIndexes(const fs::path &data, const std::vector<LevelSource> &sources) {
  std::vector<IndexEntry> entries;
  for (const LevelSource &s : sources) entries.push_back({s.position, s.type});
  // Both results are taken before they are joined, so the second file is written even if the first
  // fails.
  const bool order = writeText(data / "levelsorder.ini", IndexFiles::orderFile(entries));
  const bool levels = writeText(data / "levels.ini", IndexFiles::levelsFile(entries));
  return order && levels;
}

// Each world's background reaches past the biggest of its levels; a world
// without levels yet gets the size of the largest level a world may have.
bool writeBackgrounds(const fs::path &data, const std::vector<LevelSource> &sources) {
  constexpr long kLargestLevel = 50;
  bool ok = true;
  for (const std::string &world : LevelSource::worlds()) {
    long columns = 0, rows = 0;
    for (const LevelSource &s : sources)
      if (s.world == world) {
        // The two maxima may come from different levels: 40 x 10 and 20 x 30 together give 40 x
        // 30.
        columns = std::max(columns, s.width());
        rows = std::max(rows, s.height());
      }
    // A parsed source is at least one cell wide, so 0 columns means that this world has no level.
    if (columns == 0) columns = rows = kLargestLevel;
    std::vector<sBloc> cells;
    const sLayer layer = BackgroundMap::layer(BackgroundMap::widthFor(columns), BackgroundMap::heightFor(rows),
                                              world, cells);
    const fs::path path = data / "maps" / BackgroundMap::fileName(world);
    if (!MapFile::writeFile(path.string().c_str(), layer)) {
      report("cannot write " + path.string());
      ok = false;
    }
  }
  return ok;
}

bool writePicture(const fs::path &path, const LevelPicture &picture) {
  if (BmpWriter::write(path.string(), picture.width, picture.height, picture.rgb)) return true;
  report("cannot write " + path.string());
  return false;
}

// Play order: by position, the normal map before its secret and enigmo maps.
std::vector<const LevelSource *> inPlayOrder(const std::vector<LevelSource> &sources) {
  // The pointers lead into sources, which must not change or go away while the order is in use.
  std::vector<const LevelSource *> order;
  for (const LevelSource &s : sources) order.push_back(&s);
  // The letters alone would sort as E, L, S, hence a rank of their own.
  auto rank = [](char type) { return type == 'L' ? 0 : type == 'S' ? 1 : 2; };
  std::sort(order.begin(), order.end(), [&](const LevelSource *a, const LevelSource *b) {
    return a->position != b->position ? a->position < b->position : rank(a->type) < rank(b->type);
  });
  return order;
}

// The map's file name without its extension, so a picture carries the same name as its map.
std::string stemOf(const LevelSource &s) {
  return fs::path(IndexFiles::mapFileName(s.position, s.type)).stem().string();
}

// Loads the sheet of every world, even of worlds no level uses, and stops at the first that cannot
// be read. The prefix goes before the world's name: "mini" and "jungle" give "minijungle.bmp".
bool loadSheets(const fs::path &data, const std::string &prefix,
                std::map<std::string, KImageDecoder::Picture> &sheets) {
  for (const std::string &world : LevelSource::worlds()) {
    const fs::path path = data / "niveaux" / (prefix + world + ".bmp");
    if (!LevelPictures::loadSheet(path.string(), sheets[world])) {
      report("cannot read the sheet " + path.string() + " (make-pictures writes it)");
      return false;
    }
  }
  return true;
}

// Without the preview sheets nothing is written. Otherwise each level gets a picture and an entry,
// and the script that lists the entries comes last.
bool writeHelp(const fs::path &data, const std::vector<LevelSource> &sources) {
  std::map<std::string, KImageDecoder::Picture> minis;
  if (!loadSheets(data, "mini", minis)) return false;
  bool ok = true;
  std::vector<HelpEntry> entries;
  for (const LevelSource *s : inPlayOrder(sources)) {
    // Relative to the help folder, so the same text serves to place the file and as the entry's
    // picture.
    const std::string preview = "levels/" + stemOf(*s) + ".bmp";
    const std::vector<long> ids = LevelCompiler::blockIds(*s);
    // The call stands before "&& ok", so a picture is still written after an earlier one has
    // failed.
    ok = writePicture(data / "help" / preview, LevelPictures::preview(ids, s->width(), s->height(), minis[s->world])) && ok;
    entries.push_back({s, preview});
  }
  return writeText(data / "help" / "levels.js", HelpList::script(entries)) && ok;
}

// Builds the page as one string while the pictures are written, then saves it beside their
// "levels" folder, so that the relative image paths fit.
bool writeReview(const fs::path &data, const fs::path &review, const std::vector<LevelSource> &sources) {
  std::map<std::string, KImageDecoder::Picture> sheets;
  if (!loadSheets(data, "", sheets)) return false;
  bool ok = true;
  std::string page =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Levels</title>\n"
      "<style>body{background:#222;color:#ddd;font-family:sans-serif}"
      "section{margin:1em 0}img{image-rendering:pixelated}</style></head><body>\n"
      "<h1>Levels</h1>\n";
  for (const LevelSource *s : inPlayOrder(sources)) {
    const std::string picture = "levels/" + stemOf(*s) + ".bmp";
    const std::vector<long> ids = LevelCompiler::blockIds(*s);
    ok = writePicture(review / picture, LevelPictures::overview(ids, s->width(), s->height(), sheets[s->world])) && ok;
    // Title and notes are the designer's free text and are escaped; the world can only be one of
    // the fixed names the parser accepts.
    page += "<section><h2>" + std::to_string(s->position) + " " + LevelSource::typeName(s->type) + " - " +
            Html::escape(s->title) + "</h2>\n<p>" + s->world + ", " + std::to_string(s->width()) + " x " +
            std::to_string(s->height()) + " cells, time " + std::to_string(s->time) + "</p>\n";
    for (const std::string &note : s->notes) page += "<p>" + Html::escape(note) + "</p>\n";
    page += "<img src=\"" + picture + "\"></section>\n";
  }
  page += "</body></html>\n";
  return writeText(review / "levels.html", page) && ok;
}

}  // namespace

int main(int argc, char **argv) {
  // Without --levels, the sources come from the folder in VORBLEY_LEVELS_DIR; the other two
  // folders have no default.
  fs::path data, review, levels = VORBLEY_LEVELS_DIR;
  // Arguments come in pairs of option and value, so a last option without its value ends in the
  // usage text. If an option is repeated, the later value holds.
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 >= argc) return usage();
    if (std::strcmp(argv[i], "--data") == 0) data = argv[i + 1];
    else if (std::strcmp(argv[i], "--review") == 0) review = argv[i + 1];
    else if (std::strcmp(argv[i], "--levels") == 0) levels = argv[i + 1];
    else return usage();
  }
  if (data.empty() || review.empty()) return usage();

  std::vector<LevelSource> sources;
  // Stops before anything is written, so one bad source leaves the existing maps and indexes as
  // they were.
  if (!readSources(levels, sources)) return 1;
  bool ok = writeMaps(data, sources);
  // Each step runs even if one before it failed, and a single failure makes the exit code 1.
  // writeMaps goes first because it creates the maps folder that writeBackgrounds also writes
  // into.
  ok = writeIndexes(data, sources) && ok;
  ok = writeBackgrounds(data, sources) && ok;
  ok = writeHelp(data, sources) && ok;
  ok = writeReview(data, review, sources) && ok;
  return ok ? 0 : 1;
}

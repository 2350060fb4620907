// MapFile: the ".mapd" map format shared by level maps and background maps,
// read by the level and written by the tests and the level compiler.
//
// A file is a 4-byte identifier, an 812-byte layer record and then
// blocXCount x blocYCount cells of 12 bytes, row by row. Every number is
// little-endian. The in-memory records are not that layout (longs are wider,
// pointers differ), so every field is read and written one by one at its
// offset; the pointer slots and the padding of a file are ignored and written
// as zeros.
//
// Rules that hold for every map handed out by the reader:
// - the identifier was right, both counts are 0 or more and their product is
//   at most kMaxCells, and the file held every announced cell;
// - description, sourcePictureName and sourcePicturePath are NUL-terminated
//   even when the file filled their whole field without a NUL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// One map cell.
struct sBloc {
  bool selected;  // editor state, ignored
  long id;        // block id; -1 is an empty cell
  long refCon;    // ignored
};

// The layer record: the map's header. blocs points at its cells in memory.
struct sLayer {
  bool visibility;                // ignored
  char description[256];          // 255 bytes in the file; a level's time limit as text
  long id;                        // ignored
  long blocXCount;                // width in cells
  long blocYCount;                // height in cells
  long blocWidth;                 // ignored: cell sizes are fixed by the game
  long blocHeight;                // ignored
  uint8_t opacity;                // ignored
  sBloc *blocs;                   // the cells, owned by whoever read the map
  void *selection;                // unused
  bool marked;                    // ignored
  bool visible;                   // ignored
  char sourcePictureName[261];    // 260 bytes in the file; the world's block sheet name
  char sourcePicturePath[261];    // 260 bytes in the file; ignored
};

class MapFile {
public:
  static constexpr uint32_t kIdentifier = 0x6D617064;  // the bytes "dpam" in file order
  static constexpr size_t kLayerRecordSize = 812;
  static constexpr size_t kHeaderSize = 4 + kLayerRecordSize;  // where the cells start
  static constexpr size_t kCellSize = 12;
  static constexpr size_t kDescriptionSize = 255;    // bytes of the field in the file
  static constexpr size_t kPictureNameSize = 260;
  static constexpr long kMaxCells = 1000000;         // larger maps are refused

  enum class Status {
    ok,          // layer and cells filled
    unreadable,  // no such regular file, or an empty one
    refused,     // not a map: wrong identifier, bad counts, or cut short
  };

  // A layer with every field zero and the given size and texts (cut to fit).
  static sLayer makeLayer(long blocXCount, long blocYCount, const char *description,
                          const char *sourcePictureName);

  // Reads a whole map. On ok, layer holds the record (blocs and selection
  // null) and cells the blocXCount x blocYCount cells; otherwise both are
  // cleared.
  static Status readFile(const char *path, sLayer &layer, std::unique_ptr<sBloc[]> &cells);
  static Status decode(const unsigned char *bytes, size_t size, sLayer &layer,
                       std::unique_ptr<sBloc[]> &cells);

  // The file image of layer and its cells (layer.blocs, blocXCount x
  // blocYCount of them). Empty when the counts are not valid for a map or
  // the layer has cells to write but no blocs.
  static std::vector<unsigned char> encode(const sLayer &layer);
  // Replaces the file atomically with encode(layer); false when nothing
  // valid could be encoded or the file could not be written.
  static bool writeFile(const char *path, const sLayer &layer);

  // Whether a map of this size may be read or written.
  static bool isValidSize(long blocXCount, long blocYCount);

private:
  static void decodeLayer(const unsigned char *record, sLayer &layer);
  static void decodeCells(const unsigned char *bytes, size_t count, sBloc *cells);
};

/*
 * Pins the binary map format by encoding a small known layer, checking its bytes, and decoding it
 * again from memory and from disk. An image is an 816-byte header followed by 12 bytes per cell,
 * with numbers in little-endian order. Decoding answers ok, refused for content that breaks the
 * rules, or unreadable when there are no bytes to judge. Several tests start from the same sample
 * image, while the refused cases build their header by hand.
 */
#include "MapFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Each byte is widened to uint32_t before its shift, because a plain byte of 128 or more shifted
// by 24 would overflow int. There is no bounds check: at + 3 must lie inside b.
uint32_t le32At(const std::vector<unsigned char> &b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

void put32(std::vector<unsigned char> &b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// A 3 x 2 map with texts and a few telling cell values.
std::vector<unsigned char> sampleImage() {
  // The fields are selected, id, refCon. The negative values and the 2000000000 show that all 32
  // bits survive with their sign.
  std::vector<sBloc> cells = {{false, -1, 0}, {true, 32, 7},       {false, 161, 0},
                              {false, 0, 0},  {false, 2000000000, -5}, {false, 48, 0}};
  sLayer layer = MapFile::makeLayer(3, 2, "120 seconds", "Jungle.BMP");
  layer.id = 42;
  // blocs only borrows the local vector, so encode has to finish before this function returns.
  layer.blocs = cells.data();
  return MapFile::encode(layer);
}

TEST(MapFile, WritesEveryFieldAtItsOffsetLittleEndian) {
  const std::vector<unsigned char> b = sampleImage();
  // 816 + 72 = 888 bytes. The check is fatal because the reads below index the buffer without any
  // bounds check.
  ASSERT_EQ(b.size(), 816u + 6 * 12);
  EXPECT_EQ(std::vector<unsigned char>(b.begin(), b.begin() + 4),
            (std::vector<unsigned char>{0x64, 0x70, 0x61, 0x6D}));
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(&b[5])), "120 seconds");
  EXPECT_EQ(le32At(b, 260), 42u);
  EXPECT_EQ(le32At(b, 264), 3u);
  EXPECT_EQ(le32At(b, 268), 2u);
  EXPECT_EQ(le32At(b, 272), 48u);
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(&b[294])), "Jungle.BMP");
  EXPECT_EQ(b[554], 0);  // no source path
  // Cells from 816, 12 bytes each: selected, padding, id, refCon.
  EXPECT_EQ(le32At(b, 816 + 4), 0xFFFFFFFFu);
  EXPECT_EQ(b[816 + 12], 1);
  EXPECT_EQ(le32At(b, 816 + 12 + 4), 32u);
  EXPECT_EQ(le32At(b, 816 + 12 + 8), 7u);
  EXPECT_EQ(le32At(b, 816 + 4 * 12 + 8), 0xFFFFFFFBu);
}

TEST(MapFile, ReadsBackWhatItWrote) {
  const std::vector<unsigned char> b = sampleImage();
  sLayer layer;
  std::unique_ptr<sBloc[]> cells;
  ASSERT_EQ(MapFile::decode(b.data(), b.size(), layer, cells), MapFile::Status::ok);
  EXPECT_EQ(layer.blocXCount, 3);
  EXPECT_EQ(layer.blocYCount, 2);
  EXPECT_EQ(layer.id, 42);
  EXPECT_STREQ(layer.description, "120 seconds");
  EXPECT_STREQ(layer.sourcePictureName, "Jungle.BMP");
  // Ownership of the decoded cells goes to the unique_ptr; the layer's own pointer stays null
  // until a caller sets it.
  EXPECT_EQ(layer.blocs, nullptr);
  const long ids[] = {-1, 32, 161, 0, 2000000000, 48};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cells[i].id, ids[i]) << "cell " << i;
  EXPECT_TRUE(cells[1].selected);
  EXPECT_EQ(cells[4].refCon, -5);

  test::TempDir dir;
  const std::string path = dir.file("m.mapd");
  sLayer written = layer;
  written.blocs = cells.get();
  ASSERT_TRUE(MapFile::writeFile(path.c_str(), written));
  sLayer again;
  std::unique_ptr<sBloc[]> againCells;
  ASSERT_EQ(MapFile::readFile(path.c_str(), again, againCells), MapFile::Status::ok);
  // Decoding and writing again gives the same file byte for byte, padding and unused text space
  // included.
  EXPECT_EQ(test::readFile(path), std::string(b.begin(), b.end()));
  EXPECT_EQ(againCells[4].id, 2000000000);
}

TEST(MapFile, TextsWithoutTerminatorStayBounded) {
  std::vector<unsigned char> b = sampleImage();
  // Fills each text field to its last byte: 5 + 255 = 260, where the id begins, and 294 + 260 =
  // 554, where the next text begins. The decoded strings need room for a terminator that the file
  // does not hold.
  std::memset(&b[5], '9', 255);
  std::memset(&b[294], 'a', 260);
  std::memset(&b[554], 'b', 260);
  sLayer layer;
  std::unique_ptr<sBloc[]> cells;
  ASSERT_EQ(MapFile::decode(b.data(), b.size(), layer, cells), MapFile::Status::ok);
  EXPECT_EQ(std::string(layer.description), std::string(255, '9'));
  EXPECT_EQ(std::string(layer.sourcePictureName), std::string(260, 'a'));
  EXPECT_EQ(std::string(layer.sourcePicturePath), std::string(260, 'b'));
}

struct BadMap {
  const char *what;
  long xCount, yCount;
  size_t cellsGiven;   // cells actually present after the header
  uint32_t identifier;
};

void PrintTo(const BadMap &c, std::ostream *os) { *os << c.what; }

class RefusedMap : public ::testing::TestWithParam<BadMap> {};

TEST_P(RefusedMap, IsRefusedFromMemoryAndFromFile) {
  const BadMap &c = GetParam();
  std::vector<unsigned char> b(816 + c.cellsGiven * 12, 0);
  put32(b, 0, c.identifier);
  // Going through int32_t keeps the two's complement pattern: -1 is written as 0xFFFFFFFF.
  put32(b, 264, static_cast<uint32_t>(static_cast<int32_t>(c.xCount)));
  put32(b, 268, static_cast<uint32_t>(static_cast<int32_t>(c.yCount)));
  sLayer layer;
  std::unique_ptr<sBloc[]> cells;
  EXPECT_EQ(MapFile::decode(b.data(), b.size(), layer, cells), MapFile::Status::refused);
  EXPECT_EQ(cells, nullptr);
  EXPECT_EQ(layer.blocXCount, 0);

  test::TempDir dir;
  test::writeFile(dir.file("m.mapd"), b);
  EXPECT_EQ(MapFile::readFile(dir.file("m.mapd").c_str(), layer, cells), MapFile::Status::refused);
  EXPECT_EQ(cells, nullptr);
}

// 65536 x 65536 is 2^32, which wraps to 0 in 32 bits and would then match the zero cells given.
// The wrong identifier differs from the right one only in its lowest byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedMap,
    ::testing::Values(BadMap{"wrong identifier", 2, 2, 4, 0x6D617065},
                      BadMap{"negative width", -1, 2, 4, MapFile::kIdentifier},
                      BadMap{"negative height", 2, -3, 4, MapFile::kIdentifier},
                      BadMap{"product overflows 32 bits", 65536, 65536, 0, MapFile::kIdentifier},
                      BadMap{"more than a million cells", 1001, 1000, 0, MapFile::kIdentifier},
                      BadMap{"one cell short", 3, 3, 8, MapFile::kIdentifier},
                      BadMap{"no cells at all", 3, 3, 0, MapFile::kIdentifier}),
    [](const auto &param) {
      // googletest accepts only letters, digits and underscores in a case name, so "one cell
      // short" becomes one_cell_short.
      std::string name = param.param.what;
      for (char &ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(MapFile, SizeLimitsAndShortFiles) {
  EXPECT_TRUE(MapFile::isValidSize(1000, 1000));
  EXPECT_TRUE(MapFile::isValidSize(0, 1000000));
  EXPECT_TRUE(MapFile::isValidSize(0, 0));
  EXPECT_FALSE(MapFile::isValidSize(1000, 1001));
  // Each side is limited as well as the product, since 0 x 1000001 has no cells and is still
  // refused.
  EXPECT_FALSE(MapFile::isValidSize(0, 1000001));

  const std::vector<unsigned char> full = sampleImage();
  sLayer layer;
  std::unique_ptr<sBloc[]> cells;
  // Cut anywhere inside the header: refused, never read past the end.
  for (size_t size : {size_t{1}, size_t{3}, size_t{4}, size_t{100}, size_t{815}})
    EXPECT_EQ(MapFile::decode(full.data(), size, layer, cells), MapFile::Status::refused) << size;
  // No bytes at all counts as unreadable, not refused, which matches the answer for an empty file
  // on disk.
  EXPECT_EQ(MapFile::decode(full.data(), 0, layer, cells), MapFile::Status::unreadable);
  // Bytes after the announced cells are not part of the map.
  std::vector<unsigned char> longer = full;
  longer.resize(full.size() + 7, 0xAB);
  EXPECT_EQ(MapFile::decode(longer.data(), longer.size(), layer, cells), MapFile::Status::ok);
}

TEST(MapFile, UnreadableFilesAreNotMaps) {
  test::TempDir dir;
  sLayer layer;
  std::unique_ptr<sBloc[]> cells;
  test::writeFile(dir.file("empty.mapd"), std::string());
  EXPECT_EQ(MapFile::readFile(dir.file("empty.mapd").c_str(), layer, cells),
            MapFile::Status::unreadable);
  EXPECT_EQ(MapFile::readFile(dir.file("missing.mapd").c_str(), layer, cells),
            MapFile::Status::unreadable);
  EXPECT_EQ(MapFile::readFile(dir.path().string().c_str(), layer, cells),
            MapFile::Status::unreadable);
}

TEST(MapFile, WriterRefusesWhatTheReaderWouldRefuse) {
  test::TempDir dir;
  sLayer negative = MapFile::makeLayer(-2, 3, "", "");
  EXPECT_TRUE(MapFile::encode(negative).empty());
  sLayer withoutCells = MapFile::makeLayer(2, 2, "", "");
  EXPECT_FALSE(MapFile::writeFile(dir.file("m.mapd").c_str(), withoutCells));
  // A refused write must not leave an empty or partial file behind.
  EXPECT_FALSE(std::filesystem::exists(dir.file("m.mapd")));
}

}  // namespace

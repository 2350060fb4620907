/*
 * Checks how KGraphic turns bitmap files into pictures and what it reports when it can't. Bitmaps
 * are described as Bmp values, turned into bytes, written to a temporary folder and loaded back,
 * after which the memory copy, the 16-bit surface and the logged messages are compared exactly.
 * One table drives the good files and another the bad ones, while the PictureFile tests cover
 * sequences such as free and reload, loading from memory and the raw reader. The screen size is
 * state shared by the whole class, so each fixture sets it before an image is constructed;
 * otherwise the constructor would log a warning and upset the message comparisons.
 */
#include "GraphicsTestSupport.h"
#include "KGraphic.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

using test::Bmp;
using test::MessageLog;

// --- decoding every depth and row order -----------------------------------

struct DecodeCase {
  // Also becomes the suffix of the generated test name, so it must be unique in the table and hold
  // only letters, digits and underscores.
  const char *name;
  Bmp bmp;
  std::vector<uint32_t> expected;  // 0x00RRGGBB, top row first
};

// The indexes are listed top row first even when topDown is false; the flag changes the order of
// rows in the file, not the order in this list. That is why the 24-bit bottom-up and top-down
// cases below share the same values and the same expected pixels.
Bmp paletted(int bpp, int width, int height, std::vector<uint32_t> palette,
             std::vector<uint32_t> indexes, bool topDown = false) {
  Bmp bmp;
  bmp.bpp = bpp;
  bmp.width = width;
  bmp.height = height;
  bmp.palette = std::move(palette);
  bmp.pixels = std::move(indexes);
  bmp.topDown = topDown;
  return bmp;
}

Bmp direct(int bpp, int width, int height, std::vector<uint32_t> values, bool topDown = false) {
  Bmp bmp;
  bmp.bpp = bpp;
  bmp.width = width;
  bmp.height = height;
  bmp.pixels = std::move(values);
  bmp.topDown = topDown;
  return bmp;
}

// Takes and returns the bitmap by value so that calls nest inside the case table. With the masks
// 0x0000FF, 0x00FF00 and 0xFF0000, the pixel 0x00332211 gives red 0x11, green 0x22 and blue 0x33,
// hence the expected 0x112233.
Bmp withMasks(Bmp bmp, uint32_t r, uint32_t g, uint32_t b) {
  bmp.bitFields = true;
  bmp.masks[0] = r;
  bmp.masks[1] = g;
  bmp.masks[2] = b;
  return bmp;
}

// The core header is the older, shorter BMP header with three-byte palette entries instead of
// four, so the palette position and stride differ from the other paletted cases.
Bmp core(Bmp bmp) {
  bmp.coreHeader = true;
  return bmp;
}

// Five colours are fewer than 4 or 8 bits can index, so the palette length has to come from the
// header. 0xFF8040 and 0x123456 have three different channels, which makes a swapped channel
// visible.
const std::vector<uint32_t> kPal = {0x000000, 0xFF8040, 0x0000FF, 0x123456, 0xFFFFFF};

// Rows in a BMP are padded to four bytes: nine 1-bit pixels take 2 bytes and are padded to 4,
// three 24-bit pixels take 9 and are padded to 12. In the 565 case 0x0841 holds red 1, green 2 and
// blue 1; each widens to 8, since 1 << 3 and 2 << 2 are both 8, giving 0x080808.
std::vector<DecodeCase> decodeCases() {
  return {
      // Odd widths so that every row carries padding.
      {"OneBitBottomUp", paletted(1, 9, 2, {0x000000, 0xFF8040}, {1, 0, 0, 1, 1, 0, 1, 0, 1,  //
                                                                   0, 1, 1, 0, 0, 1, 0, 1, 0}),
       {0xFF8040, 0, 0, 0xFF8040, 0xFF8040, 0, 0xFF8040, 0, 0xFF8040,  //
        0, 0xFF8040, 0xFF8040, 0, 0, 0xFF8040, 0, 0xFF8040, 0}},
      {"FourBitTopDown", paletted(4, 3, 2, kPal, {4, 3, 2, 1, 0, 4}, true),
       {0xFFFFFF, 0x123456, 0x0000FF, 0xFF8040, 0x000000, 0xFFFFFF}},
      {"EightBitBottomUp", paletted(8, 5, 2, kPal, {0, 1, 2, 3, 4, 4, 3, 2, 1, 0}),
       {0, 0xFF8040, 0x0000FF, 0x123456, 0xFFFFFF, 0xFFFFFF, 0x123456, 0x0000FF, 0xFF8040, 0}},
      {"OneBitCoreHeader", core(paletted(1, 3, 1, {0x0A0B0C, 0xC0B0A0}, {1, 0, 1})),
       {0xC0B0A0, 0x0A0B0C, 0xC0B0A0}},
      // Five-bit channels widen by repeating their bits: 16 -> 0x84.
      {"SixteenBitDefault555", direct(16, 3, 1, {0x7C00, 0x001F, 0x4210}),
       {0xFF0000, 0x0000FF, 0x848484}},
      {"SixteenBit565Fields", withMasks(direct(16, 3, 1, {0xF800, 0x07E0, 0x0841}), 0xF800, 0x07E0, 0x001F),
       {0xFF0000, 0x00FF00, 0x080808}},
      {"TwentyFourBitBottomUp", direct(24, 3, 2, {1, 2, 3, 0x00FF00, 0xABCDEF, 0x0000FF}),
       {1, 2, 3, 0x00FF00, 0xABCDEF, 0x0000FF}},
      {"TwentyFourBitTopDown", direct(24, 3, 2, {1, 2, 3, 0x00FF00, 0xABCDEF, 0x0000FF}, true),
       {1, 2, 3, 0x00FF00, 0xABCDEF, 0x0000FF}},
      // The fourth byte of a plain 32-bit pixel is not colour.
      {"ThirtyTwoBitIgnoresFourthByte", direct(32, 2, 2, {0xAB102030, 0xFF0000FF, 0, 0x00FFFFFF}),
       {0x102030, 0x0000FF, 0, 0xFFFFFF}},
      {"ThirtyTwoBitFieldsSwapped",
       withMasks(direct(32, 2, 1, {0x00332211, 0x000000FF}, true), 0x0000FF, 0x00FF00, 0xFF0000),
       {0x112233, 0xFF0000}},
  };
}

// GoogleTest picks this up by argument lookup and prints the case name in a failure, where it
// would otherwise dump the raw bytes of the struct.
void PrintTo(const DecodeCase &c, std::ostream *os) { *os << c.name; }

class DecodesBmp : public ::testing::TestWithParam<DecodeCase> {
protected:
  void SetUp() override { KGraphic::setScreenSize(640, 480, 16); }
};

TEST_P(DecodesBmp, MemoryCopyAndSurfaceHoldExactPixels) {
  const DecodeCase &c = GetParam();
  test::TempDir dir;
  const std::string path = dir.file("p.bmp");
  test::writeFile(path, c.bmp.bytes());
  KGraphic image;
  MessageLog log;
  ASSERT_TRUE(image.loadPicture(path.c_str(), true, false, 31, 31));
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(image._imageWidth, c.bmp.width);
  EXPECT_EQ(image._imageHeight, c.bmp.height);
  EXPECT_EQ(image.fimageWidth, static_cast<float>(c.bmp.width));
  EXPECT_EQ(image.fimageHeight, static_cast<float>(c.bmp.height));
  // The depth is 16 whatever the file holds, from the 1-bit cases to the 32-bit ones.
  EXPECT_EQ(image._imageDepth, 16);
  EXPECT_STREQ(image._filename, path.c_str());
  EXPECT_EQ(image.getBitmapBits(), c.expected);
  // The surface keeps the high bits of each channel.
  ASSERT_TRUE(image.hasSurface());
  // Using one index for both arrays relies on the surface being exactly as wide as the picture,
  // with no gap between rows.
  for (size_t i = 0; i < c.expected.size(); ++i) {
    const uint32_t rgb = c.expected[i];
    // Keeps the top 5, 6 and 5 bits of the channels. For 0xFF8040 that is 31, 32 and 8, packed as
    // 0xF800 | 0x0400 | 0x0008 = 0xFC08.
    const uint16_t expected565 = static_cast<uint16_t>((rgb >> 19 & 31) << 11 | (rgb >> 10 & 63) << 5 | (rgb >> 3 & 31));
    EXPECT_EQ(image.getSurfacePixels()[i], expected565) << "pixel " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, DecodesBmp, ::testing::ValuesIn(decodeCases()),
                         [](const auto &p) { return std::string(p.param.name); });

// --- failures and their messages --------------------------------------------

std::vector<unsigned char> validBmp() { return paletted(8, 4, 2, kPal, {0, 1, 2, 3, 4, 3, 2, 1}).bytes(); }

// Changes one field of a file that otherwise loads, so that a refusal can be traced to that field
// alone.
std::vector<unsigned char> patched(size_t at, uint32_t value) {
  std::vector<unsigned char> b = validBmp();
  Bmp::patch32(b, at, value);
  return b;
}

// The drop must not exceed the file size, or the unsigned subtraction wraps round and resize
// throws.
std::vector<unsigned char> truncated(size_t drop) {
  std::vector<unsigned char> b = validBmp();
  b.resize(b.size() - drop);
  return b;
}

struct FailureCase {
  const char *name;
  std::vector<unsigned char> bytes;
  const char *caption;
};

std::vector<FailureCase> failureCases() {
  std::vector<unsigned char> wrongMagic = validBmp();
  wrongMagic[1] = 'X';
  // Index 9 of a five-colour palette.
  std::vector<unsigned char> outOfPalette = validBmp();
  // The rows are four 8-bit pixels wide and need no padding, so the last byte of the file is a
  // real pixel and not a filler byte that a decoder may ignore. For the same reason cutting a
  // single byte in ShortPixelData loses picture data.
  outOfPalette.back() = 9;
  std::vector<unsigned char> fileHeaderOnly = validBmp();
  // 14 bytes is the BMP file header alone; the header that follows it is gone entirely.
  fileHeaderOnly.resize(14);
  // An empty file has its own caption; the others share one. The huge sizes aim at arithmetic:
  // 0x7FFFFFFF overflows 32 bits once multiplied into a byte count, and 0x80000000 read as a
  // signed height has no positive counterpart. A width of 4000 is plausible in itself but needs
  // 8000 bytes for two rows. 300 colours exceed the 256 that 8 bits can index, and offset 62 falls
  // after two of the five palette entries.
  return {
      {"ZeroBytes", {}, "file is corrupt"},
      {"WrongMagic", wrongMagic, "File is corrupted"},
      {"OnlyTheFileHeader", fileHeaderOnly, "File is corrupted"},
      {"ShortPixelData", truncated(1), "File is corrupted"},
      {"HugeWidth", patched(Bmp::kWidthField, 0x7FFFFFFF), "File is corrupted"},
      {"HugeTopDownHeight", patched(Bmp::kHeightField, 0x80000000), "File is corrupted"},
      {"WidthWithoutData", patched(Bmp::kWidthField, 4000), "File is corrupted"},
      {"ZeroWidth", patched(Bmp::kWidthField, 0), "File is corrupted"},
      {"PaletteLargerThanDepthAllows", patched(Bmp::kColorsUsedField, 300), "File is corrupted"},
      {"PixelsStartInsidePalette", patched(Bmp::kOffsetField, 14 + 40 + 8), "File is corrupted"},
      {"PixelsStartPastEnd", patched(Bmp::kOffsetField, 0x7FFFFFF0), "File is corrupted"},
      {"IndexBeyondPalette", outOfPalette, "File is corrupted"},
      {"UnknownDepth", patched(Bmp::kBppField, 7), "File is corrupted"},
      {"RunLengthCompression", patched(Bmp::kCompressionField, 1), "File is corrupted"},
      {"UnknownHeaderSize", patched(14, 20), "File is corrupted"},
  };
}

void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

class RefusesBadFile : public ::testing::TestWithParam<FailureCase> {
protected:
  void SetUp() override { KGraphic::setScreenSize(640, 480, 16); }
};

TEST_P(RefusesBadFile, WithItsMessageAndNoPicture) {
  const FailureCase &c = GetParam();
  test::TempDir dir;
  const std::string path = dir.file("bad.bmp");
  test::writeFile(path, c.bytes);
  KGraphic image;
  MessageLog log;
  EXPECT_FALSE(image.loadPicture(path.c_str(), true, false, 31, 31));
  // Comparing the whole list also proves that the failure is reported once, not again by an outer
  // caller.
  EXPECT_EQ(log.lines(), std::vector<std::string>{std::string(c.caption) + " / " + path});
  EXPECT_FALSE(image.hasSurface());
  EXPECT_EQ(image.fimageWidth, 0.0f);
  EXPECT_EQ(image.fimageHeight, 0.0f);
  EXPECT_TRUE(image.getBitmapBits().empty());
}

INSTANTIATE_TEST_SUITE_P(Hostile, RefusesBadFile, ::testing::ValuesIn(failureCases()),
                         [](const auto &p) { return std::string(p.param.name); });

// The log is a member, so it collects messages from every image in a test. Lines pile up until a
// test clears them, and the expected lists must follow the order of the calls.
class PictureFile : public ::testing::Test {
protected:
  void SetUp() override { KGraphic::setScreenSize(640, 480, 16); }
  // Returns the full path, ready to pass to a load call.
  std::string write(const std::string &name, const std::vector<unsigned char> &bytes) {
    test::writeFile(dir.file(name), bytes);
    return dir.file(name);
  }
  test::TempDir dir;
  MessageLog log;
};

TEST_F(PictureFile, MissingFileAndFolderAreNotFound) {
  for (const std::string &path : {dir.file("absent.bmp"), dir.path().string()}) {
    KGraphic image;
    // Without this the second round would also see the line from the first.
    log.lines().clear();
    EXPECT_FALSE(image.loadPicture(path.c_str(), true, false, 31, 31));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"file not found / " + path});
  }
}

// Freeing drops both the surface and the memory copy, yet leaves the object usable for another
// load.
TEST_F(PictureFile, FreedImageIsEmptyAndLoadsAgain) {
  const std::string path = write("p.bmp", validBmp());
  KGraphic image;
  ASSERT_TRUE(image.loadPicture(path.c_str(), true, false, 31, 31));
  image.freeTexture();
  EXPECT_FALSE(image.hasSurface());
  EXPECT_TRUE(image.getBitmapBits().empty());
  ASSERT_TRUE(image.loadPicture(path.c_str(), true, false, 31, 31));
  EXPECT_EQ(image.getSurfaceWidth(), 4);
  EXPECT_EQ(image.getSurfacePixels()[1], 0xFC08);  // 0xFF8040
}

TEST_F(PictureFile, SecondLoadWithoutFreeKeepsOldSurfaceSize) {
  const std::string big = write("big.bmp", test::solidBmp(4, 4, 0xFF0000).bytes());
  const std::string small = write("small.bmp", test::solidBmp(2, 2, 0x0000FF).bytes());
  KGraphic image;
  ASSERT_TRUE(image.loadPicture(big.c_str(), true, false, 0, 0));
  ASSERT_TRUE(image.loadPicture(small.c_str(), true, false, 0, 0));
  // The surface from the first load stays 4 pixels wide and the 2 by 2 picture lands in its
  // top-left corner. Pixels 0 and 1 of the first row turn blue while pixel 2 and the start of the
  // fourth row, index 4 * 3, are still red.
  ASSERT_EQ(image.getSurfaceWidth(), 4);
  const uint16_t *p = image.getSurfacePixels();
  EXPECT_EQ(p[0], 0x001F);
  EXPECT_EQ(p[1], 0x001F);
  EXPECT_EQ(p[2], 0xF800);
  EXPECT_EQ(p[4 * 3], 0xF800);

  // The other way round only the top-left of the new picture lands, and the
  // picture's larger size never lets a draw read past the surface.
  KGraphic other;
  ASSERT_TRUE(other.loadPicture(small.c_str(), true, false, 0, 0));
  ASSERT_TRUE(other.loadPicture(big.c_str(), true, false, 0, 0));
  EXPECT_EQ(other.getSurfaceWidth(), 2);
  EXPECT_EQ(other.getSurfacePixels()[3], 0xF800);
  KGraphic target;
  ASSERT_TRUE(target.createDxSurface(8, 8, 16));
  // The request covers 4 by 4 pixels but the surface has only 2 by 2. The first target pixel stays
  // 0 and not red, so even the part that exists is not copied there.
  other.blitRectToSurface(&target, 0, 0, 4, 4, 0, 0);
  EXPECT_EQ(target.getSurfacePixels()[0], 0);
}

TEST_F(PictureFile, MemoryLoadNamesItsPictureInMessages) {
  const std::vector<unsigned char> bytes = validBmp();
  KGraphic image;
  EXPECT_TRUE(image.loadPictureFromMemory(bytes.data(), bytes.size(), "sheet", 31, 31));
  // A length of zero is reported like an empty file, even though the pointer is valid.
  EXPECT_FALSE(image.loadPictureFromMemory(bytes.data(), 0, "empty", 31, 31));
  // 30 bytes end inside the header that follows the 14-byte file header.
  EXPECT_FALSE(image.loadPictureFromMemory(bytes.data(), 30, "cut", 31, 31));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"file is corrupt / empty", "File is corrupted / cut"}));
}

TEST_F(PictureFile, ConstructingBeforeScreenSizeWarnsOncePerImage) {
  // Undoes what SetUp did, to reach the state before a screen size is known.
  KGraphic::setScreenSize(0, 0, 0);
  {
    KGraphic first, second;
    EXPECT_FALSE(first.hasSurface());
  }
  KGraphic::setScreenSize(640, 480, 16);
  KGraphic third;
  const std::string line = "Screen Dimensions not specified, you will not see anything / "
                           "KGraphic::SetScreenSize Not Called!";
  // Two lines for the two early images and none for the third, which was constructed after the
  // size was set.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{line, line}));
}

// --- the raw reader and the routing to it ------------------------------------

TEST_F(PictureFile, NamesHoldingLowerCaseTgaGoToTheRawReader) {
  const std::vector<unsigned char> bmp = validBmp();
  struct Route {
    const char *name;
    bool decoded;
  };
  // The match is case-sensitive and looks anywhere in the name, so "a.tga.bmp" takes the raw route
  // despite its ending, while "pic.TGA" and "pic.Tga" are decoded as bitmaps. The raw route makes
  // loadPicture return false without a surface or a message, even for a valid bitmap.
  for (const Route &r : {Route{"pic.TGA", true}, Route{"a.tga.bmp", false}, Route{"pic.tga", false},
                         Route{"pic.Tga", true}}) {
    const std::string path = write(r.name, bmp);
    KGraphic image;
    EXPECT_EQ(image.loadPicture(path.c_str(), true, false, 31, 31), r.decoded) << r.name;
    EXPECT_EQ(image.hasSurface(), r.decoded) << r.name;
  }
  EXPECT_TRUE(log.lines().empty());
  // The raw reader's own message shows which way a missing name went.
  KGraphic image;
  const std::string missing = dir.file("missing.tga");
  EXPECT_FALSE(image.loadPicture(missing.c_str(), true, false, 31, 31));
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Could not open file / " + missing});
}

TEST_F(PictureFile, RawReaderDropsMarkerAndReportsFailures) {
  struct RawCase {
    std::string content;
    std::string expected;
  };
  KGraphic image;
  // Only the exact four bytes "pihs" at the start are dropped. Upper case and the shorter "pih"
  // come back whole, and a file holding just the marker gives a non-null buffer of size 0.
  for (const RawCase &c : {RawCase{"pihsDATA", "DATA"}, RawCase{"PIHSdata", "PIHSdata"},
                           RawCase{"pih", "pih"}, RawCase{"pihs", ""}}) {
    const std::string path = dir.file("raw.tga");
    test::writeFile(path, c.content);
    long size = -1;
    unsigned char *bytes = image.LoadTGA(path.c_str(), &size);
    ASSERT_NE(bytes, nullptr) << c.content;
    EXPECT_EQ(std::string(reinterpret_cast<char *>(bytes), static_cast<size_t>(size)), c.expected);
    // The caller owns the returned buffer and must release it with free, not delete.
    std::free(bytes);
  }
  EXPECT_TRUE(log.lines().empty());

  const std::string empty = write("empty.tga", {});
  EXPECT_EQ(image.LoadTGA(empty.c_str()), nullptr);
  EXPECT_EQ(image.LoadTGA(dir.path().string().c_str()), nullptr);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"file is 0 byte / " + empty,
                                                   "Could not open file / " + dir.path().string()}));
}

}  // namespace

// Shared by the picture, drawing and text tests: a recorder of message
// boxes, and a fixture with a 640 x 480 back buffer whose pixels can be read.
#pragma once

#include "BmpWriter.h"
#include "KGraphic.h"
#include "KMiscTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace test {

// Records every message box as "caption / text" while it lives.
class MessageLog {
public:
  MessageLog() {
    lines().clear();
    KMiscTools::setMessageBoxHook(&record);
  }
  ~MessageLog() { KMiscTools::setMessageBoxHook(nullptr); }
  MessageLog(const MessageLog &) = delete;
  MessageLog &operator=(const MessageLog &) = delete;

  static std::vector<std::string> &lines() {
    static std::vector<std::string> recorded;
    return recorded;
  }

private:
  static void record(const char *caption, const char *text) {
    lines().push_back(std::string(caption) + " / " + text);
  }
};

class ScreenTest : public ::testing::Test {
protected:
  static constexpr long kW = 640;
  static constexpr long kH = 480;
  // A value no picture of the tests produces, to see what a draw touched.
  static constexpr uint16_t kMarker = 0x1234;

  void SetUp() override {
    KGraphic::setScreenSize(kW, kH, 16);
    back = std::make_unique<KGraphic>();
    ASSERT_TRUE(back->createPrimarySurface(kW, kH, 16, false));
    KGraphic::setBackBuffer(back.get());
  }
  void TearDown() override {
    back.reset();
    KGraphic::setBackBuffer(nullptr);
  }

  uint16_t pixel(long x, long y) const { return back->getSurfacePixels()[y * kW + x]; }
  void fill(uint16_t value) {
    std::fill_n(back->getSurfacePixels(), static_cast<size_t>(kW * kH), value);
  }
  long countNot(uint16_t value) const {
    const uint16_t *p = back->getSurfacePixels();
    return static_cast<long>(std::count_if(p, p + kW * kH, [&](uint16_t v) { return v != value; }));
  }

  static std::unique_ptr<KGraphic> picture(const Bmp &bmp, long key = 31) {
    auto image = std::make_unique<KGraphic>();
    const std::vector<unsigned char> bytes = bmp.bytes();
    EXPECT_TRUE(image->loadPictureFromMemory(bytes.data(), bytes.size(), "fixture", key, key));
    return image;
  }

  std::unique_ptr<KGraphic> back;
};

// The 24-bit colour that reduces to the RGB565 value v.
inline uint32_t rgbOf565(uint16_t v) {
  const uint32_t r = (v >> 11) << 3, g = ((v >> 5) & 63) << 2, b = (v & 31) << 3;
  return r << 16 | g << 8 | b;
}

// Source position (x < 256, y < 128) as a pixel value that is neither the
// blue key, nor black, nor the marker.
inline uint16_t positionCode(long x, long y) { return static_cast<uint16_t>(0x8000 | y << 8 | x); }

// A 24-bit picture whose every pixel holds its own position code.
inline Bmp positionCoded(int width, int height) {
  Bmp bmp;
  bmp.width = width;
  bmp.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bmp.pixels.push_back(rgbOf565(positionCode(x, y)));
  return bmp;
}

}  // namespace test

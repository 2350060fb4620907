// One frame's worth of blits against a plain copy of the whole back buffer.
//
// The frame is what the level view draws: a background of 21 x 16 opaque
// 32-pixel tiles and 15 x 11 colour-keyed 48-pixel blocks over it, both
// scrolled so that the screen edges clip. FrameVsMemcpy times the frame and a
// memcpy of the 640 x 480 RGB565 back buffer in the same loop and reports
// their ratio; the goal is a frame within 4 memcpys.
#include "BmpWriter.h"
#include "KGraphic.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr long kW = 640, kH = 480;

// A 256 x 256 sheet of 32-pixel tiles in varied opaque colours.
test::Bmp tileSheet() {
  test::Bmp bmp;
  bmp.width = bmp.height = 256;
  uint32_t seed = 12345;
  for (int i = 0; i < 256 * 256; ++i) {
    seed = seed * 1103515245u + 12345u;
    bmp.pixels.push_back((seed >> 8) & 0xF0F0F0);  // never the blue key
  }
  return bmp;
}

// A 480 x 48 sheet of ten 48-pixel round blocks on the blue key, like the
// block and monster sheets: about a fifth of each frame is transparent.
test::Bmp blockSheet() {
  test::Bmp bmp;
  bmp.width = 480;
  bmp.height = 48;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 480; ++x) {
      const int cx = x % 48 - 24, cy = y - 24;
      const bool inside = cx * cx + cy * cy < 24 * 24;
      bmp.pixels.push_back(inside ? static_cast<uint32_t>(0x804020 + (x * 3 + y * 5) % 64) : 0x0000FF);
    }
  return bmp;
}

struct Scene {
  Scene() {
    KGraphic::setScreenSize(kW, kH, 16);
    back = std::make_unique<KGraphic>();
    back->createPrimarySurface(kW, kH, 16, false);
    KGraphic::setBackBuffer(back.get());
    tiles = load(tileSheet());
    blocks = load(blockSheet());
    copy.resize(static_cast<size_t>(kW * kH));
  }
  ~Scene() {
    tiles.reset();
    blocks.reset();
    back.reset();
    KGraphic::setBackBuffer(nullptr);
  }

  static std::unique_ptr<KGraphic> load(const test::Bmp &bmp) {
    auto image = std::make_unique<KGraphic>();
    const std::vector<unsigned char> bytes = bmp.bytes();
    image->loadPictureFromMemory(bytes.data(), bytes.size(), "bench", 31, 31);
    return image;
  }

  void drawFrame() {
    drawTiles();
    drawBlocks();
  }
  // Scrolled by half a tile so that every edge of the screen clips.
  void drawTiles() {
    for (long j = 0; j < 16; ++j)
      for (long i = 0; i < 21; ++i) {
        const long sx = ((i + j) % 8) * 32, sy = (j % 8) * 32;
        tiles->blitRect(sx, sy, sx + 32, sy + 32, i * 32 - 16, j * 32 - 16);
      }
  }
  void drawBlocks() {
    for (long j = 0; j < 11; ++j)
      for (long i = 0; i < 15; ++i) {
        const long sx = ((i * 3 + j) % 10) * 48;
        blocks->blitAlphaRect(sx, 0, sx + 48, 48, i * 48 - 24, 75 + j * 48 - 24);
      }
  }

  void copyBackBuffer() {
    std::memcpy(copy.data(), back->getSurfacePixels(), copy.size() * sizeof(uint16_t));
    benchmark::ClobberMemory();
  }

  std::unique_ptr<KGraphic> back, tiles, blocks;
  std::vector<uint16_t> copy;
};

void BM_FrameBlits(benchmark::State &state) {
  Scene scene;
  for (auto _ : state) {
    scene.drawFrame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameBlits);

void BM_OpaqueTiles(benchmark::State &state) {
  Scene scene;
  for (auto _ : state) {
    scene.drawTiles();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OpaqueTiles);

void BM_KeyedBlocks(benchmark::State &state) {
  Scene scene;
  for (auto _ : state) {
    scene.drawBlocks();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KeyedBlocks);

void BM_BackBufferMemcpy(benchmark::State &state) {
  Scene scene;
  for (auto _ : state) scene.copyBackBuffer();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kW * kH * 2);
}
BENCHMARK(BM_BackBufferMemcpy);

void BM_FrameVsMemcpy(benchmark::State &state) {
  using Clock = std::chrono::steady_clock;
  Scene scene;
  Clock::duration blits{}, copies{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    scene.drawFrame();
    benchmark::ClobberMemory();
    const auto t1 = Clock::now();
    scene.copyBackBuffer();
    const auto t2 = Clock::now();
    blits += t1 - t0;
    copies += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  const double blitUs = std::chrono::duration<double, std::micro>(blits).count() / n;
  const double copyUs = std::chrono::duration<double, std::micro>(copies).count() / n;
  state.counters["frame_us"] = blitUs;
  state.counters["memcpy_us"] = copyUs;
  state.counters["ratio"] = copyUs > 0 ? blitUs / copyUs : 0;
}
BENCHMARK(BM_FrameVsMemcpy);

}  // namespace

BENCHMARK_MAIN();

// Presenting one frame of the real window: the whole flipBackBuffer (upload,
// scaled copy, present) at 1x and 2x, the two ways of feeding an RGB565
// picture to the display device, and the pacing of 600 frames at 60 Hz.
// Vsync is off throughout. The display is whatever SDL opens: an X server
// (Xvfb) when DISPLAY is set, else its offscreen driver, or its dummy one
// with SDL_VIDEODRIVER=dummy; the context lines name the video driver and
// the renderer.
#include "KGraphic.h"
#include "KWindow.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 640, kHeight = 480;

SDL_Window *window() { return static_cast<SDL_Window *>(KWindow::getWindowHandle()); }
SDL_Renderer *renderer() { return SDL_GetRenderer(window()); }

void fillPicture(uint16_t *pixels, unsigned seed) {
  for (int i = 0; i < kWidth * kHeight; ++i) pixels[i] = static_cast<uint16_t>(i * 2654435761u + seed);
}

void useScale(int scale) {
  SDL_SetWindowSize(window(), kWidth * scale, kHeight * scale);
  for (int i = 0; i < 20; ++i) KWindow::processEvents();
}

void BM_FlipBackBuffer(benchmark::State &state) {
  useScale(static_cast<int>(state.range(0)));
  KWindow::setFrameRate(0);
  unsigned seed = 0;
  for (auto _ : state) {
    fillPicture(KGraphic::getBackBuffer()->getSurfacePixels(), ++seed);
    KWindow::flipBackBuffer(true);
  }
  KWindow::setFrameRate(60);
}
BENCHMARK(BM_FlipBackBuffer)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The two uploads, each followed by the same scaled copy and present.
void presentScaled(SDL_Texture *texture, int scale) {
  const SDL_Rect target = {0, 0, kWidth * scale, kHeight * scale};
  SDL_RenderClear(renderer());
  SDL_RenderCopy(renderer(), texture, nullptr, &target);
  SDL_RenderPresent(renderer());
}

void BM_UploadRgb565BySdl(benchmark::State &state) {
  const int scale = static_cast<int>(state.range(0));
  useScale(scale);
  SDL_Texture *texture = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGB565,
                                           SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
  std::vector<uint16_t> picture(kWidth * kHeight);
  unsigned seed = 0;
  for (auto _ : state) {
    fillPicture(picture.data(), ++seed);
    SDL_UpdateTexture(texture, nullptr, picture.data(), kWidth * 2);
    presentScaled(texture, scale);
  }
  SDL_DestroyTexture(texture);
}
BENCHMARK(BM_UploadRgb565BySdl)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_UploadXrgbByTable(benchmark::State &state) {
  const int scale = static_cast<int>(state.range(0));
  useScale(scale);
  SDL_Texture *texture = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGB888,
                                           SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
  std::vector<uint32_t> table(65536);
  for (uint32_t c = 0; c < 65536; ++c) {
    const uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    table[c] = ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
  }
  std::vector<uint16_t> picture(kWidth * kHeight);
  unsigned seed = 0;
  for (auto _ : state) {
    fillPicture(picture.data(), ++seed);
    void *pixels = nullptr;
    int pitch = 0;
    SDL_LockTexture(texture, nullptr, &pixels, &pitch);
    for (int y = 0; y < kHeight; ++y) {
      auto *out = reinterpret_cast<uint32_t *>(static_cast<unsigned char *>(pixels) + y * pitch);
      const uint16_t *in = picture.data() + y * kWidth;
      for (int x = 0; x < kWidth; ++x) out[x] = table[in[x]];
    }
    SDL_UnlockTexture(texture);
    presentScaled(texture, scale);
  }
  SDL_DestroyTexture(texture);
}
BENCHMARK(BM_UploadXrgbByTable)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// 600 paced frames: the mean interval should be 1/60 s and the spread small.
void BM_Pacing600Frames(benchmark::State &state) {
  useScale(1);
  KWindow::setFrameRate(60);
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  for (auto _ : state) {
    KWindow::flipBackBuffer(true);  // the run starts here
    std::vector<double> intervals;
    intervals.reserve(600);
    uint64_t last = SDL_GetPerformanceCounter();
    for (int i = 0; i < 600; ++i) {
      KWindow::flipBackBuffer(true);
      const uint64_t now = SDL_GetPerformanceCounter();
      intervals.push_back(static_cast<double>(now - last) * 1000.0 / frequency);
      last = now;
    }
    double sum = 0, squares = 0, low = 1e9, high = 0;
    for (double ms : intervals) {
      sum += ms;
      low = std::min(low, ms);
      high = std::max(high, ms);
    }
    const double mean = sum / static_cast<double>(intervals.size());
    for (double ms : intervals) squares += (ms - mean) * (ms - mean);
    state.counters["mean_ms"] = mean;
    state.counters["stddev_ms"] = std::sqrt(squares / static_cast<double>(intervals.size()));
    state.counters["min_ms"] = low;
    state.counters["max_ms"] = high;
    state.counters["total_s"] = sum / 1000.0;
  }
}
BENCHMARK(BM_Pacing600Frames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  auto *gameWindow = new KWindow;
  if (!gameWindow->createGameWindow(kWidth, kHeight, 16, true, "Vorbley present benchmark")) {
    delete gameWindow;
    return 1;
  }
  SDL_RendererInfo info = {};
  SDL_GetRendererInfo(renderer(), &info);
  benchmark::AddCustomContext("video driver", SDL_GetCurrentVideoDriver());
  benchmark::AddCustomContext("renderer", info.name ? info.name : "?");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete gameWindow;
  return 0;
}

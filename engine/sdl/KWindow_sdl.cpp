// The real game window on SDL: a window the picture is scaled into by whole
// factors, a streaming texture fed from the RGB565 back buffer, presentation
// paced at 60 frames per second, and the freeze while the window is away.
// KWindow's core (engine/KWindow.cpp) keeps the state and the sequences.
#include "KWindowPlatform.h"

#include "KFramePacer.h"
#include "KGraphic.h"
#include "KInput_sdl.h"
#include "KMiscTools.h"
#include "KViewport.h"
#include "KWindow_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char *kIconName = "data\\interface\\icon.bmp";
constexpr uint16_t kIconKey = 0x001F;  // pure blue: transparent, as in every picture

SDL_Window *_hwnd = nullptr;         // the game window
SDL_Renderer *renderer = nullptr;    // the display device
SDL_Texture *texture = nullptr;      // the back buffer on the display device
SDL_Rect desktop = {0, 0, 0, 0};     // the desktop's usable area when the window opened
bool focusLost = false;              // a focus-lost event came and no focus-gained since
std::unique_ptr<KFramePacer> pacer;

// RGB565 to XRGB8888, each channel widened by repeating its top bits, so
// that white stays 0xFFFFFF and black 0.
const uint32_t *rgb565ToXrgb() {
  static std::vector<uint32_t> table;
  if (table.empty()) {
    table.resize(65536);
    for (uint32_t c = 0; c < 65536; ++c) {
      const uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
      table[c] = ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
    }
  }
  return table.data();
}

bool makeTexture() {
  if (texture) SDL_DestroyTexture(texture);
  // XRGB8888 filled through our own table, never RGB565: the GL renderers
  // do not take RGB565 and the software one converts it on every scaled copy
  // (ten times slower at 2x) and turns white into 0xFFFEFF on the way.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                              windowState().width, windowState().height);
  if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  return texture != nullptr;
}

SDL_Renderer *makeRenderer() {
  // Vsync where the driver offers it; the frame limiter holds 60 either way.
  const Uint32 attempts[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC,
                             SDL_RENDERER_PRESENTVSYNC, 0, SDL_RENDERER_SOFTWARE};
  for (Uint32 flags : attempts)
    if (SDL_Renderer *r = SDL_CreateRenderer(_hwnd, -1, flags)) return r;
  return nullptr;
}

void uploadBackBuffer() {
  const KWindowState &s = windowState();
  const KGraphic *backBuffer = s.backBuffer;
  if (!texture || !backBuffer || !backBuffer->getSurfacePixels()) return;
  const uint16_t *src = backBuffer->getSurfacePixels();
  const long srcWidth = backBuffer->getSurfaceWidth();
  const int w = std::min<int>(static_cast<int>(srcWidth), s.width);
  const int h = std::min<int>(static_cast<int>(backBuffer->getSurfaceHeight()), s.height);
  if (w <= 0 || h <= 0) return;
  void *pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
  const uint32_t *table = rgb565ToXrgb();
  for (int y = 0; y < h; ++y) {
    const uint16_t *in = src + y * srcWidth;
    uint32_t *out = reinterpret_cast<uint32_t *>(static_cast<unsigned char *>(pixels) + y * pitch);
    for (int x = 0; x < w; ++x) out[x] = table[in[x]];
  }
  SDL_UnlockTexture(texture);
}

void drawScaled() {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0) return;
  const KViewport v = KViewport::letterbox(windowState().width, windowState().height, ow, oh);
  const SDL_Rect target = {static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.width),
                           static_cast<int>(v.height)};
  SDL_RenderCopy(renderer, texture, nullptr, &target);
}

// Sleeps to just short of the deadline (the system's sleep overshoots by a
// little), then spins the last fraction of a millisecond.
void waitUntil(uint64_t due) {
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  const uint64_t spinTicks = frequency / 2000;  // half a millisecond
  for (;;) {
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now >= due) return;
    const uint64_t left = due - now;
    if (left > spinTicks) {
      const auto sleepNs = static_cast<long long>((left - spinTicks) * 1000000000ULL / frequency);
      std::this_thread::sleep_for(std::chrono::nanoseconds(sleepNs));
    } else {
      std::this_thread::yield();
    }
  }
}

void pace() {
  if (!pacer) return;
  waitUntil(pacer->schedule(SDL_GetPerformanceCounter()));
}

void noteDestruction() {
  if (KWindowSdl::wasDestroyed()) windowState().quit = true;
}

void handleEvent(const SDL_Event &event) {
  KInputSdl::onEvent(event);
  switch (event.type) {
  case SDL_QUIT: windowState().quit = true; break;
  case SDL_WINDOWEVENT:
    if (!_hwnd || event.window.windowID != SDL_GetWindowID(_hwnd)) break;
    if (event.window.event == SDL_WINDOWEVENT_CLOSE) windowState().quit = true;  // the window stays
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusLost = true;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusLost = false;
    break;
  case SDL_RENDER_DEVICE_RESET:
    if (renderer) makeTexture();
    break;
  default: break;
  }
  noteDestruction();
}

// Alt+Enter switches between the window and desktop full screen, at any
// time (KInput spots the chord and hides its keys from the game).
void toggleOnChord() {
  KInputSdl::watchChord();
  if (!KInputSdl::takeScreenToggle() || !_hwnd) return;
  const bool toFullscreen = !windowState().fullscreen;
  if (SDL_SetWindowFullscreen(_hwnd, toFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    windowState().fullscreen = toFullscreen;
}

// While another window has the focus the game stands still: nothing is
// presented and nothing acted on until the focus comes back or the window
// is closed or destroyed. The wait sleeps on the event queue; it wakes a few
// times a second only to notice a destruction, which queues no event.
void freezeWhileAway() {
  if (!focusLost) return;
  constexpr int kDestructionCheckMs = 100;
  while (focusLost && !windowState().quit && SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kDestructionCheckMs)) handleEvent(event);
    noteDestruction();
  }
  KInputSdl::ignoreHeldKeys();
  if (pacer) pacer->restart();
}

void setIcon() {
  const std::string path = KMiscTools::makeFilePath(kIconName);
  if (std::FILE *f = std::fopen(path.c_str(), "rb")) {
    std::fclose(f);
  } else {
    return;  // no icon is no error
  }
  KGraphic picture;
  if (!picture.loadPicture(path.c_str(), true, false, 31, 31)) return;
  const std::vector<uint32_t> &bits = picture.getBitmapBits();
  const int w = static_cast<int>(picture._imageWidth), h = static_cast<int>(picture._imageHeight);
  if (w <= 0 || h <= 0 || bits.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) return;
  SDL_Surface *icon = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  for (int y = 0; y < h; ++y) {
    auto *row = reinterpret_cast<uint32_t *>(static_cast<unsigned char *>(icon->pixels) + y * icon->pitch);
    for (int x = 0; x < w; ++x) {
      const uint32_t rgb = bits[static_cast<size_t>(y) * w + x] & 0xFFFFFF;
      row[x] = KGraphic::toRGB565(rgb) == kIconKey ? 0 : (0xFF000000u | rgb);
    }
  }
  SDL_SetWindowIcon(_hwnd, icon);
  SDL_FreeSurface(icon);
}

SDL_Rect usableArea() {
  SDL_Rect area = {0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0)
    if (SDL_GetDisplayBounds(0, &area) != 0) area = {0, 0, 640, 480};
  return area;
}

// The window opens at the largest whole multiple of the picture that fits
// the desktop's usable area with its frame, centred by its outer size.
void placeWindow() {
  const short width = windowState().width, height = windowState().height;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(_hwnd, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  const long scale =
      KViewport::fitScale(width, height, desktop.w - left - right, desktop.h - top - bottom);
  const int w = static_cast<int>(width * scale), h = static_cast<int>(height * scale);
  SDL_SetWindowSize(_hwnd, w, h);
  const int outerW = w + left + right, outerH = h + top + bottom;
  SDL_SetWindowPosition(_hwnd, desktop.x + (desktop.w - outerW) / 2 + left,
                        desktop.y + (desktop.h - outerH) / 2 + top);
}

// The window manager's frame is known only once it has framed the shown
// window (a bare display never frames it): fit and centre again with it.
void refitToFrame() {
  constexpr int kWaitMs = 200, kStepMs = 10;
  for (int waited = 0; waited < kWaitMs; waited += kStepMs) {
    SDL_PumpEvents();
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(_hwnd, &top, &left, &bottom, &right) == 0 &&
        top + left + bottom + right > 0) {
      placeWindow();
      return;
    }
    SDL_Delay(kStepMs);
  }
}

void releaseDisplay() {
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  texture = nullptr;
  renderer = nullptr;
}

}  // namespace

bool KWindowPlatform::open() {
  KWindowSdl::prepareDisplay();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return false;
  }
  desktop = usableArea();
  focusLost = false;  // a new window: whatever the last one was told is over
  const KWindowState &s = windowState();
  _hwnd = SDL_CreateWindow(s.title.c_str(), desktop.x, desktop.y, s.width, s.height,
                           SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_hwnd) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(_hwnd, s.width, s.height);
  placeWindow();
  setIcon();
  return true;
}

bool KWindowPlatform::openDisplay() {
  releaseDisplay();
  renderer = makeRenderer();
  if (!renderer) {
    KMiscTools::messageBox("Impossible to initialise directx", "Please install directx");
    return false;
  }
  const bool fullscreen = windowState().fullscreen;
  const bool modeSet =
      SDL_SetWindowFullscreen(_hwnd, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
  if (!modeSet || !makeTexture()) {
    KMiscTools::messageBox("Impossible to set Cooperative Mode ( directx ) ",
                           "Please try to reinstall your video drivers");
    return false;
  }
  const unsigned frameRate = windowState().frameRate;
  pacer = std::make_unique<KFramePacer>(SDL_GetPerformanceFrequency(), frameRate ? frameRate : 60);
  return true;
}

void KWindowPlatform::show() {
  // Only now: making the renderer may replace the platform's window.
  KWindowSdl::watchForDestruction(_hwnd);
  SDL_ShowWindow(_hwnd);
  if (windowState().windowed) refitToFrame();
  SDL_RaiseWindow(_hwnd);
}

void KWindowPlatform::present() {
  noteDestruction();
  if (!renderer || KWindowSdl::wasDestroyed()) return;
  toggleOnChord();
  uploadBackBuffer();
  drawScaled();
  if (windowState().frameRate) pace();
  SDL_RenderPresent(renderer);
}

void KWindowPlatform::endFrame() {
  processEvents();
  freezeWhileAway();
}

void KWindowPlatform::processEvents() {
  SDL_Event event;
  if (SDL_WasInit(SDL_INIT_EVENTS) && SDL_PollEvent(&event)) handleEvent(event);
  noteDestruction();
}

void KWindowPlatform::requestEnd() {
  SDL_Event quit = {};
  quit.type = SDL_QUIT;
  if (SDL_WasInit(SDL_INIT_EVENTS)) SDL_PushEvent(&quit);
}

void KWindowPlatform::poll() { noteDestruction(); }

void KWindowPlatform::setTitle(const char *title) {
  if (_hwnd) SDL_SetWindowTitle(_hwnd, title);
}

void KWindowPlatform::setFrameRate(unsigned framesPerSecond) {
  if (pacer && framesPerSecond)
    pacer = std::make_unique<KFramePacer>(SDL_GetPerformanceFrequency(), framesPerSecond);
}

void *KWindowPlatform::handle() { return _hwnd; }

void KWindowPlatform::close() {
  releaseDisplay();
  if (_hwnd) {
    KInputSdl::forgetWindow();
    SDL_DestroyWindow(_hwnd);
    _hwnd = nullptr;
    KWindowSdl::stopWatching();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  pacer.reset();
}

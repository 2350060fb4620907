// The dialog's window on SDL: a fixed-size window, centred, holding the
// dialog's picture enlarged by the largest whole factor that keeps it within
// half the desktop, and the events that work it. The close box is ignored:
// while the dialog is open, closing its window does not ask the program to
// end; only a signal (SDL's SDL_QUIT) ends the wait without a button.
#include "KDialog.h"

#include "KViewport.h"
#include "KWindow_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Kept behind KDialog's untyped _window pointer from the first waitForCommand until close. The
// pointers can stay null when open stops halfway, so destroy tests each one.
struct DialogWindow {
  SDL_Window *window = nullptr;
  SDL_Renderer *renderer = nullptr;
  SDL_Texture *texture = nullptr;
  unsigned long shownChanges = 0;  // the look last presented
  // Set once this window holds its own SDL video reference; SDL counts these, so destroy gives
  // back exactly the one taken here.
  bool videoUp = false;
};

// Longest sleep without an event, in milliseconds; the loop then compares the change counts again.
constexpr int kEventWaitMs = 100;

// Prefers the area left free by panels and docks, then the full display, and settles for 1 when
// neither can be read. On a 1920 by 1080 area the limit is 960 by 540, so a 300 by 200 picture
// gets 2: a factor of 3 would need 600 rows.
long dialogScale(long width, long height) {
  SDL_Rect area = {0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0)
    if (SDL_GetDisplayBounds(0, &area) != 0) return 1;
  return KViewport::fitScale(width, height, area.w / 2, area.h / 2);
}

// Releases in reverse order of creation, since the texture belongs to the renderer and the
// renderer to the window. Accepts a half-built window, which is how open cleans up after a
// failure.
void destroy(DialogWindow *w) {
  if (!w) return;
  if (w->texture) SDL_DestroyTexture(w->texture);
  if (w->renderer) SDL_DestroyRenderer(w->renderer);
  if (w->window) SDL_DestroyWindow(w->window);
  if (w->videoUp) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE);
  }
  delete w;
}

// Returns a shown window that the caller owns, or null after printing the reason and releasing
// whatever was acquired.
DialogWindow *open(const char *title, long width, long height) {
  auto *w = new DialogWindow;
  KWindowSdl::prepareDisplay();
  // The close box must not turn into a request to end the program.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    SDL_ResetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE);
    delete w;
    return nullptr;
  }
  w->videoUp = true;
  // Drivers that draw nowhere: nobody could ever answer the dialog.
  const char *driver = SDL_GetCurrentVideoDriver();
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    std::fprintf(stderr, "no display to show the dialog on (video driver %s)\n", driver);
    destroy(w);
    return nullptr;
  }
  const long scale = dialogScale(width, height);
  w->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(width * scale), static_cast<int>(height * scale),
                               SDL_WINDOW_HIDDEN);
  if (w->window) {
    w->renderer = SDL_CreateRenderer(w->window, -1, 0);
    if (!w->renderer) w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (w->renderer) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The texture has the dialog's own size, and the renderer does the enlarging. This format
    // takes 32 bits per pixel, matching the uint32_t values that present writes.
    w->texture = SDL_CreateTexture(w->renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                   static_cast<int>(width), static_cast<int>(height));
  }
  // One test covers three failures: without a window there is no renderer, and without a renderer
  // no texture.
  if (!w->texture) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    destroy(w);
    return nullptr;
  }
  SDL_SetTextureScaleMode(w->texture, SDL_ScaleModeNearest);
  SDL_ShowWindow(w->window);
  SDL_RaiseWindow(w->window);
  return w;
}

// Each channel widened by repeating its top bits: white stays white.
uint32_t toXrgb(uint16_t c) {
  // The input holds 5 bits of red, 6 of green and 5 of blue. Red 31 becomes 248 | 7 = 255, and red
  // 16 becomes 128 | 4 = 132.
  const uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
  return ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

// Shared by present and toDialog, so that clicks are mapped through the same rectangle the picture
// was drawn in. Sizes are renderer pixels, which can differ from window units on high-density
// displays.
KViewport viewportOf(const DialogWindow &w, long width, long height, int *outW, int *outH) {
  if (SDL_GetRendererOutputSize(w.renderer, outW, outH) != 0) *outW = *outH = 0;
  return KViewport::letterbox(width, height, *outW, *outH);
}

void present(DialogWindow &w, KDialog &dialog) {
  const std::vector<uint16_t> &pixels = dialog.render();
  const long width = dialog.getWidth(), height = dialog.getHeight();
  void *out = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(w.texture, nullptr, &out, &pitch) == 0) {
    for (long y = 0; y < height; ++y) {
      // The pitch is in bytes and may exceed width * 4, so each row's start is computed on a byte
      // pointer.
      auto *row = reinterpret_cast<uint32_t *>(static_cast<unsigned char *>(out) + y * pitch);
      for (long x = 0; x < width; ++x) row[x] = toXrgb(pixels[static_cast<size_t>(y * width + x)]);
    }
    SDL_UnlockTexture(w.texture);
  }
  int ow = 0, oh = 0;
  const KViewport v = viewportOf(w, width, height, &ow, &oh);
  const SDL_Rect target = {static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.width),
                           static_cast<int>(v.height)};
  SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
  SDL_RenderClear(w.renderer);
  SDL_RenderCopy(w.renderer, w.texture, nullptr, &target);
  SDL_RenderPresent(w.renderer);
  // Read after render, so this records the count as it stands once the picture is drawn;
  // waitForCommand redraws when the two differ.
  w.shownChanges = dialog.getChangeCount();
}

void toDialog(const DialogWindow &w, const KDialog &dialog, int windowX, int windowY, long *x,
              long *y) {
  int ow = 0, oh = 0, ww = 0, wh = 0;
  const KViewport v = viewportOf(w, dialog.getWidth(), dialog.getHeight(), &ow, &oh);
  SDL_GetWindowSize(w.window, &ww, &wh);
  v.windowToPicture(windowX, windowY, ww, wh, ow, oh, x, y);
}

// False means the event is to be dropped, even though a repeated Space or Return has already
// filled *out. Tab, the arrows and Escape also pass when repeated.
bool keyOf(const SDL_KeyboardEvent &key, KDialog::Key *out) {
  const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
  switch (key.keysym.sym) {
  case SDLK_TAB: *out = shift ? KDialog::Key::backTab : KDialog::Key::tab; return true;
  case SDLK_LEFT: *out = KDialog::Key::left; return true;
  case SDLK_RIGHT: *out = KDialog::Key::right; return true;
  case SDLK_UP: *out = KDialog::Key::up; return true;
  case SDLK_DOWN: *out = KDialog::Key::down; return true;
  // A held Space or Return acts once, not once per repeat.
  case SDLK_SPACE: *out = KDialog::Key::space; return key.repeat == 0;
  case SDLK_RETURN:
  case SDLK_KP_ENTER: *out = KDialog::Key::enter; return key.repeat == 0;
  case SDLK_ESCAPE: *out = KDialog::Key::escape; return true;
  default: return false;
  }
}

}  // namespace

// A second call does nothing, because the pointer is cleared; a later waitForCommand opens a new
// window.
void KDialog::close() {
  destroy(static_cast<DialogWindow *>(_window));
  _window = nullptr;
}

// Opens the window on first use and runs the dialog until a key press or a left-button release
// yields a command. The window stays open on return, so the caller can wait again or call close.
// kNoCommand means that no window could be opened or that SDL_QUIT arrived.
long KDialog::waitForCommand() {
  if (!_window) _window = open(_title.c_str(), _width, _height);
  auto *w = static_cast<DialogWindow *>(_window);
  if (!w) return kNoCommand;
  const Uint32 id = SDL_GetWindowID(w->window);
  for (;;) {
    if (w->shownChanges != _changes) present(*w, *this);
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, kEventWaitMs)) continue;
    long command = kNoCommand;
    long x = 0, y = 0;
    switch (e.type) {
    case SDL_QUIT: return kNoCommand;
    case SDL_KEYDOWN: {
      Key key;
      if (e.key.windowID == id && keyOf(e.key, &key)) command = onKey(key);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.windowID != id || e.button.button != SDL_BUTTON_LEFT) break;
      toDialog(*w, *this, e.button.x, e.button.y, &x, &y);
      onMouseDown(x, y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.windowID != id) break;
      toDialog(*w, *this, e.motion.x, e.motion.y, &x, &y);
      onMouseMove(x, y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.windowID != id || e.button.button != SDL_BUTTON_LEFT) break;
      toDialog(*w, *this, e.button.x, e.button.y, &x, &y);
      command = onMouseUp(x, y);
      break;
    case SDL_WINDOWEVENT:
      // Neither event alters the dialog's own count, so the recorded one is set to a value that
      // differs from it, which makes the next turn of the loop redraw.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        w->shownChanges = _changes - 1;  // draw again
      break;
    default: break;
    }
    if (command != kNoCommand) {
      // The loop's own redraw is not reached again after a command, so the final look is drawn
      // here, while the window is still up.
      present(*w, *this);
      return command;
    }
  }
}

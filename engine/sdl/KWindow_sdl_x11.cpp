// The destruction watch on X11: the window's DestroyNotify, seen through
// SDL's system events, and an error handler that outlives the window. The
// pointer query rides on the same display connection.
#include "KWindow_sdl.h"

#if defined(VORBLEY_HAVE_X11)
#include <SDL_syswm.h>
#endif

#if defined(VORBLEY_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)

namespace {

Display *display = nullptr;
Window xwindow = 0;                     // the window watched, kept after the watch
bool destroyed = false;
XErrorHandler previousHandler = nullptr;
bool handlerInstalled = false;
bool watching = false;

int onXError(Display *d, XErrorEvent *error) {
  // An error about our window means it is gone (the notice may still be on
  // its way); every later error is about that too.
  if (destroyed || (xwindow != 0 && error->resourceid == xwindow)) {
    destroyed = true;
    return 0;
  }
  return previousHandler ? previousHandler(d, error) : 0;
}

// System events exist only for this watch and never reach the queue.
int filterSystemEvents(void *, SDL_Event *event) {
  if (event->type != SDL_SYSWMEVENT) return 1;
  const SDL_SysWMmsg *msg = event->syswm.msg;
  if (msg && msg->subsystem == SDL_SYSWM_X11 && msg->msg.x11.event.type == DestroyNotify &&
      msg->msg.x11.event.xdestroywindow.window == xwindow)
    destroyed = true;
  return 0;
}

}  // namespace

void KWindowSdl::prepareDisplay() {
  // Before SDL opens the display, so that SDL takes this handler for the
  // original one and puts it back when it closes its connections: a
  // destroyed window is still reported then (SDL wakes its event wait with
  // messages sent to the window, and their errors come back at the close).
  if (handlerInstalled) return;
  previousHandler = XSetErrorHandler(onXError);
  handlerInstalled = true;
}

void KWindowSdl::watchForDestruction(SDL_Window *window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  prepareDisplay();
  display = info.info.x11.display;
  xwindow = info.info.x11.window;
  destroyed = false;
  SDL_SetEventFilter(filterSystemEvents, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  watching = true;
}

bool KWindowSdl::wasDestroyed() { return destroyed; }

void KWindowSdl::stopWatching() {
  if (!watching) return;
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  SDL_SetEventFilter(nullptr, nullptr);
  XSync(display, False);  // the last requests' errors are settled now
  watching = false;
  display = nullptr;
}

bool KWindowSdl::queryPointer(int *x, int *y, bool *leftButton) {
  if (!watching || destroyed) return false;
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, winX = 0, winY = 0;
  unsigned int mask = 0;
  if (!XQueryPointer(display, xwindow, &root, &child, &rootX, &rootY, &winX, &winY, &mask))
    return false;  // pointer on another screen
  *x = winX;
  *y = winY;
  *leftButton = (mask & Button1Mask) != 0;
  return true;
}

#else

void KWindowSdl::prepareDisplay() {}
bool KWindowSdl::queryPointer(int *, int *, bool *) { return false; }
void KWindowSdl::watchForDestruction(SDL_Window *) {}
bool KWindowSdl::wasDestroyed() { return false; }
void KWindowSdl::stopWatching() {}

#endif

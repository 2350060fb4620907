// Headless KDialog: no window; the events come from KDialogScript.
#include "KDialog.h"
#include "KDialogScript.h"

#include <deque>

namespace {

struct Event {
  enum class Type { key, clickControl, clickPoint } type;
  KDialog::Key key;
  long a, b;  // control id, or the point
};

std::deque<Event> script;
std::string title;
int shownWindows = 0;
int dummyWindow = 0;  // the null window's handle is only a marker

}  // namespace

namespace KDialogScript {

void reset() {
  script.clear();
  title.clear();
}

void key(KDialog::Key k) { script.push_back({Event::Type::key, k, 0, 0}); }

void click(long controlId) {
  // The key is only a filler here: waitForCommand reads it for key events alone.
  script.push_back({Event::Type::clickControl, KDialog::Key::escape, controlId, 0});
}

void clickAt(long x, long y) { script.push_back({Event::Type::clickPoint, KDialog::Key::escape, x, y}); }

bool finished() { return script.empty(); }

std::string lastTitle() { return title; }

bool isShown() { return shownWindows > 0; }

}  // namespace KDialogScript

void KDialog::close() {
  // Counts down only if this dialog was shown, so closing twice does not disturb the count.
  if (_window) --shownWindows;
  _window = nullptr;
}

long KDialog::waitForCommand() {
  // The first wait shows the window and records its title; later waits reuse it until close.
  if (!_window) {
    _window = &dummyWindow;
    ++shownWindows;
    title = _title;
  }
  while (!script.empty()) {
    const Event e = script.front();
    // Taken off before it is handled, so once a command returns, the remaining events wait for the
    // next call.
    script.pop_front();
    long command = kNoCommand;
    if (e.type == Event::Type::key) {
      command = onKey(e.key);
    } else {
      long x = e.a, y = e.b;
      if (e.type == Event::Type::clickControl) {
        long w = 0, h = 0;
        // Without bounds the click is dropped and nothing is rendered. Otherwise it lands
        // mid-control: left edge 10 and width 75 give x = 47.
        if (!getControlBounds(e.a, &x, &y, &w, &h)) continue;
        x += w / 2;
        y += h / 2;
      }
      onMouseDown(x, y);
      command = onMouseUp(x, y);
    }
    render();
    if (command != kNoCommand) return command;
  }
  // A used-up script ends the wait instead of blocking.
  return kNoCommand;
}

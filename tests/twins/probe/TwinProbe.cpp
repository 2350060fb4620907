// The twin probe's script: frozen key sets as a replay holds them, waits for
// release, the pointer, the title, the frames and the quit flag across a
// window closed and opened again, and a fresh program. Every answer goes to
// standard output; the last line is "end".
#include "TwinProbe.h"

#include "KEngine.h"
#include "KInput.h"
#include "KWindow.h"

#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

std::string setText(const KKeySet &keys) {
  std::string text = "{";
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!keys.test(i)) continue;
    if (text.size() > 1) text += ' ';
    text += std::to_string(i);
  }
  return text + "}";
}

KKeySet setOf(std::initializer_list<int> keys) {
  KKeySet set;
  for (int k : keys) set.set(static_cast<size_t>(k));
  return set;
}

// Every identifier isPressed answers true for, and two values past the key
// table that must answer false.
std::string pressedText() {
  KKeySet pressed;
  for (int i = 0; i < kKeyCount; ++i)
    if (KInput::isPressed(static_cast<EKeyboardLayout>(i))) pressed.set(static_cast<size_t>(i));
  std::string text = setText(pressed);
  for (int beyond : {kKeyCount, 127})
    if (KInput::isPressed(static_cast<EKeyboardLayout>(beyond))) text += " and " + std::to_string(beyond);
  return text;
}

void keys(const char *step) {
  KKeySet frozen;
  const bool isFrozen = KInput::getFrozenKeys(&frozen);
  std::printf("%s: pressed %s held %s frozen %s\n", step, pressedText().c_str(),
              setText(KInput::heldKeys()).c_str(), isFrozen ? setText(frozen).c_str() : "no");
}

void window(const char *step) {
  std::printf("%s: quit %d frames %lu title '%s' fullscreen %d\n", step, KWindow::isQuit(),
              KWindow::getFrameCount(), KWindow::getTitle(), KWindow::isFullscreen());
}

void shown(const char *step) { std::printf("%s: pointer shown %d\n", step, KInput::isPointerShown()); }

// Where the platform's pointer starts is its own affair; once placed, both
// twins must tell the same place.
void placed(int x, int y) {
  Drive::placePointer(x, y);
  std::printf("pointer placed at %d %d: %d %d button %d\n", x, y, KInput::getMouseX(),
              KInput::getMouseY(), KInput::getLeftButtonState());
}

KWindow *open(const char *title) {
  auto *w = new KWindow;
  window("new window");
  const bool made = w->createGameWindow(640, 480, 16, true, title);
  std::printf("opened: %d\n", made);
  window("opened");
  KWindow::setFrameRate(0);  // nothing here needs real frame times
  return w;
}

void frozenSets() {
  KInput::freezeKeys(KKeySet());
  keys("frozen {}");
  for (int i = 0; i < kKeyCount; ++i) {
    KInput::freezeKeys(setOf({i}));
    keys(("frozen " + setText(setOf({i}))).c_str());
  }
  // Sets a player makes: both keys of a pair, a pair with moves, two pairs.
  for (const KKeySet &set :
       {setOf({K_VK_L_CONTROL, K_VK_R_CONTROL}), setOf({K_VK_R_CONTROL, K_VK_SPACE, K_VK_LEFT}),
        setOf({K_VK_R_SHIFT, K_VK_R_CONTROL}), setOf({K_VK_L_SHIFT, K_VK_A, K_VK_Z}),
        setOf({K_VK_MENU, K_VK_RETURN}), KKeySet().set()}) {
    KInput::freezeKeys(set);
    keys(("frozen " + setText(set)).c_str());
  }
}

void waitsForRelease() {
  KInput::freezeKeys(setOf({K_VK_R_CONTROL, K_VK_R_SHIFT, K_VK_SPACE, K_VK_P}));
  keys("before the waits");
  for (const auto &[key, name] :
       {std::pair{K_VK_L_CONTROL, "L_CONTROL"}, {K_VK_SPACE, "SPACE"}, {K_VK_B, "B, not held"},
        {K_VK_L_SHIFT, "L_SHIFT"}, {static_cast<EKeyboardLayout>(kKeyCount), "no key"}}) {
    KInput::waitForKeyRelease(key);
    keys((std::string("waited for ") + name).c_str());
  }
  // A frame keeps the frozen set as the waits left it, until it is replaced.
  KWindow::flipBackBuffer(true);
  keys("next frame");
  KInput::freezeKeys(setOf({K_VK_R_CONTROL}));
  keys("frozen again");
  KInput::unfreezeKeys();
  keys("unfrozen, nothing held");
  KWindow::flipBackBuffer(true);
  keys("unfrozen, next frame");
}

void pointerAndTitle() {
  shown("at first");
  KInput::hidePointer();
  KInput::hidePointer();
  shown("hidden twice");
  KInput::showPointer();
  shown("shown once");
  placed(100, 50);
  placed(0, 0);
  placed(400, 300);
  placed(-30, -20);  // off the picture: the position still counts
  KWindow::setTitle("Other");
  window("title set");
  KWindow::setTitle(nullptr);
  window("no title");
}

}  // namespace

int main() {
  Drive::prepare();
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  KEngine::resetProgramState();
  window("fresh program");
  keys("fresh program");

  KWindow *w = open("Vorbley twins");
  frozenSets();
  waitsForRelease();
  pointerAndTitle();
  for (int i = 0; i < 5; ++i) KWindow::flipBackBuffer(true);
  window("five frames");

  // Closed, then opened again: the quit flag starts clear in the new window.
  w->terminate();
  window("terminated");
  KWindow::flipBackBuffer(true);
  window("frame after terminate");
  delete w;
  window("deleted");
  w = open("Vorbley again");
  KWindow::flipBackBuffer(true);
  KWindow::processEvents();
  window("frame in the new window");
  KInput::freezeKeys(setOf({K_VK_R_SHIFT}));
  KInput::hidePointer();
  delete w;
  window("deleted again");

  // A fresh program in the same process.
  KEngine::resetProgramState();
  window("reset");
  keys("reset");
  shown("reset");
  std::printf("end\n");
  return 0;
}

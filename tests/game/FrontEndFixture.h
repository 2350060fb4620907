// The screens around play on the headless engine: a program folder with a
// level data folder (MapText.h) plus every picture the front end opens, each
// one plain in a colour of its own so that a test can tell from one screen
// pixel what was drawn there; the game window with its back buffer; the
// sound set; and the front end's globals at their program-start values.
// Message boxes are recorded: a picture that the front end opens and the
// fixture forgot shows up as one.
#pragma once

#include "CLevel.h"
#include "Controls.h"
#include "FontTables.h"
#include "Globals.h"
#include "HighScores.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KKeyScript.h"
#include "KMiscTools.h"
#include "KSound.h"
#include "KWindow.h"
#include "LevelSelect.h"
#include "MainMenu.h"
#include "MapText.h"
#include "Options.h"
#include "Preferences.h"
#include "Sounds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

// Colours that keep every bit through RGB565 and stay clear of the key.
namespace colour {
constexpr uint32_t leftPanel = 0x800000, rightPanel = 0x008000;
constexpr uint32_t item[3] = {0xf80000, 0xf8f800, 0x00f800};
constexpr uint32_t scores = 0x400040, options = 0x404000;
constexpr uint32_t label = 0xc00000, knob = 0x202020, knobLit = 0xe0e0e0;
constexpr uint32_t high = 0x00c000, highLit = 0x00c080, highControls = 0x00c0c0;
constexpr uint32_t low = 0xc0c000, lowLit = 0xc0c080, lowControls = 0xc0c0c0;
constexpr uint32_t controls = 0x004040, controlBack = 0x60a000;
constexpr uint32_t selection = 0x202060, selectionLit = 0xa0a0e0;
constexpr uint32_t congratulation = 0xf08000;
// Strips whose frame or glyph n is colour base + n * step (blue channel).
inline uint32_t animFrame(long n) { return 0x300000 | static_cast<uint32_t>(n * 8); }
inline uint32_t letter(long n) { return 0x006000 | static_cast<uint32_t>(n * 8); }
inline uint32_t digit(long n) { return 0x600000 | static_cast<uint32_t>(8 + n * 8); }
inline uint32_t bigDigit(long n) { return 0x606000 | static_cast<uint32_t>(8 + n * 8); }
}  // namespace colour

inline std::string plain(long w, long h, uint32_t c) {
  return bmp24(w, h, [c](long, long) { return c; });
}

class FrontEndFixture : public ::testing::Test {
public:
  void SetUp() override {
    KGraphic::setScreenSize(640, 480, 16);
    messages().clear();
    KMiscTools::setMessageBoxHook(&recordMessage);
    data = std::make_unique<DataFolder>();
    writeFrontEndPictures();
    KKeyScript::reset();
    window = std::make_unique<KWindow>();
    gameWindow = window.get();
    ASSERT_TRUE(window->createGameWindow(640, 480, 16, true, "Vorbley"));
    prefs = defaultPreferences();
    LoadSounds();
    resetGameState();
  }

  void TearDown() override {
    freeMenu();
    freeMenuOptions();
    freeControls();
    freeGraphics();
    delete levelPtr;
    levelPtr = nullptr;
    FreeSounds();
    gameWindow = nullptr;
    window.reset();
    KKeyScript::reset();
    KMiscTools::setMessageBoxHook(nullptr);
    data.reset();
    resetGameState();
    EXPECT_TRUE(messages().empty()) << "first message: " << messages().front();
  }

  // --- keys ----------------------------------------------------------------
  static KKeySet keys(std::initializer_list<EKeyboardLayout> list) { return KKeyScript::keys(list); }
  static KKeySet none() { return KKeySet(); }
  // Held for one frame, then one frame of nothing: a press.
  static void pressInScript(const KKeySet &k) {
    KKeyScript::push(k, 1);
    KKeyScript::push(none(), 1);
  }

  // --- the screen ------------------------------------------------------------
  static uint16_t screen(long x, long y) {
    return KGraphic::getBackBuffer()->getSurfacePixels()[y * 640 + x];
  }
  static bool shows(long x, long y, uint32_t rgb) { return screen(x, y) == KGraphic::toRGB565(rgb); }
  static void fillScreen(uint32_t rgb) {
    uint16_t *p = KGraphic::getBackBuffer()->getSurfacePixels();
    std::fill(p, p + 640 * 480, KGraphic::toRGB565(rgb));
  }

  static unsigned long plays(const KSound *sound) { return sound ? sound->getPlayCount() : 0; }

  static std::vector<std::string> &messages() {
    static std::vector<std::string> list;
    return list;
  }

  // A small level at a position: the hero's start beside some earth.
  void addLevel(long position) { data->addLevel(position, 'L', {"######", "#@::*#", "######"}); }

  std::unique_ptr<DataFolder> data;
  std::unique_ptr<KWindow> window;

private:
  static void recordMessage(const char *caption, const char *text) {
    messages().push_back(std::string(caption) + " / " + text);
  }

  void picture(const std::string &name, long w, long h, uint32_t c) { data->writePicture(name, plain(w, h, c)); }
  void strip(const std::string &name, long w, long h, long pitch, const std::function<uint32_t(long)> &c) {
    data->writePicture(name, bmp24(w, h, [&](long x, long) { return c(x / pitch); }));
  }

  void writeFrontEndPictures() {
    const char *items[3] = {"intro/IntroPlay.bmp", "intro/IntroOption.bmp", "intro/IntroQuit.bmp"};
    for (int i = 0; i < 3; ++i) picture(items[i], 232, 58, colour::item[i]);
    picture("intro/IntroGauche.bmp", 330, 480, colour::leftPanel);
    picture("intro/IntroDroite.bmp", 330, 480, colour::rightPanel);
    strip("intro/introanim.bmp", 202 * 19, 190, 202, colour::animFrame);
    picture("interface/hiscore.bmp", 641, 290, colour::scores);
    strip("interface/alphab.bmp", 780, 32, 30, colour::letter);
    // Digit n of the score font spans its table entry's columns.
    data->writePicture("interface/hiscorenum.bmp", bmp24(201, 31, [](long x, long) {
                         for (long n = 9; n >= 0; --n)
                           if (x >= highNumTable[n]._x1) return colour::digit(n);
                         return colour::digit(0);
                       }));
    data->writePicture("intro/levelselectnum.bmp", bmp24(321, 32, [](long x, long) {
                         for (long n = 9; n >= 0; --n)
                           if (x >= kftable[n]._x1) return colour::bigDigit(n);
                         return colour::bigDigit(0);
                       }));
    picture("intro/intromenuoptions.bmp", 640, 290, colour::options);
    for (const char *name : {"intro/intromusic.bmp", "intro/introsound.bmp", "intro/introdetail.bmp",
                             "intro/introcontrol.bmp", "intro/introback.bmp"})
      picture(name, 110, 30, colour::label);
    picture("intro/introvolume1.bmp", 24, 24, colour::knob);
    picture("intro/introvolume2.bmp", 24, 24, colour::knobLit);
    picture("intro/introhigh1.bmp", 96, 26, colour::high);
    picture("intro/introhigh2.bmp", 96, 26, colour::highLit);
    picture("intro/introhigh3.bmp", 96, 26, colour::highControls);
    picture("intro/introlow1.bmp", 96, 26, colour::low);
    picture("intro/introlow2.bmp", 96, 26, colour::lowLit);
    picture("intro/introlow3.bmp", 96, 26, colour::lowControls);
    picture("controls/control.bmp", 640, 300, colour::controls);
    picture("controls/controlback.bmp", 641, 40, colour::controlBack);
    picture("intro/levelselect.bmp", 640, 480, colour::selection);
    picture("intro/levelselectfocus.bmp", 640, 480, colour::selectionLit);
    picture("intro/congratulation.bmp", 440, 280, colour::congratulation);
    picture("niveaux/minijungle.bmp", 96, 66, 0x808080);
    for (const char *name : {"interface/dialog.bmp", "interface/welcome.bmp", "interface/dialogweb.bmp",
                             "interface/dialogcheck.bmp", "interface/dialogok.bmp",
                             "interface/dialogquit.bmp", "interface/dialoghelp.bmp"})
      picture(name, 8, 8, 0x808080);
  }
};

}  // namespace test

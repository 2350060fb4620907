// A data folder, the sound set and a back buffer for whole games: the game
// makes its own objects (beginGame / startGame), the script drives the keys,
// and frames run exactly as the game loop runs them (playGameFrame, then the
// presentation, which makes the script's next frame current).
#pragma once

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Game.h"
#include "Globals.h"
#include "HighScores.h"
#include "KGraphic.h"
#include "KKeyScript.h"
#include "KWindow.h"
#include "MapText.h"
#include "Preferences.h"
#include "Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace test {

class GameFixture : public ::testing::Test {
public:
  void SetUp() override {
    KGraphic::setScreenSize(640, 480, 16);
    data = std::make_unique<DataFolder>();
    // The pictures of the tally, the game over and the ending.
    for (const char *name :
         {"niveaux/fontejaune.bmp", "niveaux/scdroite.bmp", "niveaux/scgauche.bmp",
          "niveaux/scgauchesec.bmp", "niveaux/clever.bmp", "niveaux/oops.bmp",
          "interface/gameover.bmp", "interface/gameoverYes.bmp", "interface/gameoverNo.bmp",
          "intro/congratulation.bmp"})
      data->writePicture(name, plainBmp(8, 8));
    prefs = defaultPreferences();
    std::copy(std::begin(kInitialHighscores), std::end(kInitialHighscores), highscores);
    resetGameState();
    LoadSounds();
    KKeyScript::reset();
    // A window of its own: the loops end when the quit flag is set, and a
    // new window starts with it clear whatever the last test did.
    window = std::make_unique<KWindow>();
    screen = std::make_unique<KGraphic>();
    ASSERT_TRUE(screen->createPrimarySurface(640, 480, 16, false));
    KGraphic::setBackBuffer(screen.get());
  }

  void TearDown() override {
    if (bestiole || levelPtr) endGame();
    KKeyScript::reset();
    FreeSounds();
    window.reset();
    screen.reset();
    KGraphic::setBackBuffer(nullptr);
    resetGameState();
    data.reset();
  }

  // Appends keys held for a number of frames to the script.
  static void hold(std::initializer_list<EKeyboardLayout> keys, unsigned long frames) {
    KKeyScript::push(KKeyScript::keys(keys), frames);
  }

  void begin(long position, char type = 'L') { ASSERT_TRUE(beginGame(position, type)); }

  // Frames as the game loop runs them, each after the presentation that
  // makes its keys current, until a frame answers something else than
  // carryOn or `frames` have run; the last answer.
  static EFrameResult run(sGameFrame &frame, int frames) {
    for (int i = 0; i < frames; ++i) {
      KWindow::flipBackBuffer(true);
      const EFrameResult result = playGameFrame(frame);
      if (result != EFrameResult::carryOn) return result;
    }
    return EFrameResult::carryOn;
  }

  // The intro panel gone, having set the level's diamond goal.
  static void skipPanel() {
    levelPtr->_diamondLeftToWin = CLevel::diamondGoal(
        levelPtr->getLevelType(), levelPtr->_diamondCount, levelPtr->_diamondQuota);
    levelPtr->_panelPosX = 640;
  }

  uint16_t pixel(long x, long y) const { return screen->getSurfacePixels()[y * 640 + x]; }
  void fillScreen(uint16_t colour) {
    uint16_t *p = screen->getSurfacePixels();
    std::fill(p, p + 640 * 480, colour);
  }

  std::unique_ptr<DataFolder> data;
  std::unique_ptr<KWindow> window;
  std::unique_ptr<KGraphic> screen;
};

}  // namespace test

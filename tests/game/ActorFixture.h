// A level with the hero, the monsters and the effects, played frame by frame
// in the game loop's order and driven by the scripted key source.
//
// play(keys, n) holds the keys for n frames: each frame begins as the null
// window presents the one before, which makes the script's next frame
// current, exactly as the game's loop and the replay tools run. The level
// drawing is not part of the frame; the hero's screen position stays where
// a test puts it. useScreen() gives the frame a back buffer to draw into.
#pragma once

#include "KInput.h"
#include "KKeyScript.h"
#include "KWindow.h"
#include "LevelFixture.h"

#include <memory>
#include <vector>

namespace test {

class ActorFixture : public LevelFixture {
public:
  void SetUp() override {
    LevelFixture::SetUp();
    KKeyScript::reset();
  }

  void TearDown() override {
    KKeyScript::reset();
    if (screen) {
      screen.reset();
      KGraphic::setBackBuffer(nullptr);
    }
    LevelFixture::TearDown();
  }

  // Loads the map and gives the effects the level's block sheet, as a
  // level start in the game does.
  void start(const std::vector<std::string> &lines, char type = 'L') {
    load(lines, type);
    cmiscObjects->setBitmaps(levelPtr->surf_blocs);
    bestiole->ResetPos();
  }

  // One frame of play: the hero's input, the world, the monsters, the
  // hero's drawing and the effects. Returns what doInput answered.
  bool gameFrame() {
    const bool alive = bestiole->getLifeCount() > 0;
    const bool acted = alive && bestiole->doInput();
    levelPtr->AnimateLevel();
    monsters->animate();
    monsters->display();
    if (alive && bestiole->displayVorbley() && levelEndFrame < 0) levelEndFrame = framesPlayed;
    cmiscObjects->display();
    ++framesPlayed;
    return acted;
  }

  // The frames' doInput answers, in order.
  std::vector<bool> play(const KKeySet &keys, int frames) {
    KKeyScript::push(keys, static_cast<unsigned long>(frames));
    std::vector<bool> acted;
    for (int i = 0; i < frames; ++i) {
      KWindow::flipBackBuffer(true);
      acted.push_back(gameFrame());
    }
    return acted;
  }
  std::vector<bool> idle(int frames) { return play(KKeySet{}, frames); }
  static KKeySet keys(std::initializer_list<EKeyboardLayout> list) {
    return KKeyScript::keys(list);
  }

  // A 640 x 480 back buffer for the frame's drawing.
  void useScreen() {
    screen = std::make_unique<KGraphic>();
    ASSERT_TRUE(screen->createPrimarySurface(640, 480, 16, false));
    KGraphic::setBackBuffer(screen.get());
  }
  uint16_t pixel(long x, long y) const { return screen->getSurfacePixels()[y * 640 + x]; }
  void clearScreen() { screen->clearSurface(); }

  // A hero sheet in which every frame has a colour of its own: red 8 x row,
  // green 8 x column, blue 64. The left half of the animation rows 0..15 is
  // transparent, so that what was drawn behind the hero shows there, and so
  // is the lower half of the shield's row 17, so that the hero shows there.
  void useHeroSheet() {
    data->writePicture("perso/belette.bmp", bmp24(17 * 48, 18 * 48, [](long x, long y) {
                         const long row = y / 48, column = x / 48;
                         if (row < 16 && x % 48 < 24) return 0x0000FFu;
                         if (row == 17 && y % 48 >= 24) return 0x0000FFu;
                         return static_cast<uint32_t>((8 * row) << 16 | (8 * column) << 8 | 64);
                       }));
    bestiole->loadSurfaces();
  }
  // The sheet row and column whose colour a screen pixel shows; -1 for none.
  static long sheetRowOf(uint16_t p) { return (p & 0x1F) == 8 ? p >> 11 : -1; }
  static long sheetColumnOf(uint16_t p) { return (p & 0x1F) == 8 ? ((p >> 5) & 63) / 2 : -1; }

  long framesPlayed = 0;
  long levelEndFrame = -1;  // the frame in which displayVorbley first ended the level
  std::unique_ptr<KGraphic> screen;
};

}  // namespace test

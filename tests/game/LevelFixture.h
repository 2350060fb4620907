// A game's worth of objects around a level built from map text: the level,
// the monster set, the hero and the effects as the game loop makes them,
// the sound set (the headless sounds count their plays), and a data folder.
//
// frame() is one world step as the game runs it: the hero marks its cell
// first (as its input does every frame), then the world moves.
#pragma once

#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Globals.h"
#include "KGraphic.h"
#include "KSound.h"
#include "MapText.h"
#include "Preferences.h"
#include "Sounds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test {

class LevelFixture : public ::testing::Test {
public:
  void SetUp() override {
    KGraphic::setScreenSize(640, 480, 16);
    data = std::make_unique<DataFolder>();
    prefs = defaultPreferences();
    resetGameState();
    LoadSounds();
    monsters = new CMonster;
    bestiole = new CVorbley;
    cmiscObjects = new CMiscObjects;
    levelPtr = new CLevel;
  }

  void TearDown() override {
    deleteGameObjects();
    FreeSounds();
    resetGameState();
    data.reset();
  }

  // Loads the text as position 1 of the given type, with graphics.
  void load(const std::vector<std::string> &lines, char type = 'L',
            const std::string &description = "400", const std::string &sheet = "jungle.bmp") {
    data->addLevel(1, type, lines, description, sheet);
    ASSERT_TRUE(levelPtr->LoadLevel(1, type, true));
  }

  // Loads a single row of map ids as position 1.
  void loadIds(const std::vector<long> &ids, char type = 'L') {
    std::vector<sBloc> cells;
    for (long id : ids) cells.push_back(sBloc{false, id, 0});
    data->addLevelIds(1, type, static_cast<long>(ids.size()), 1, cells);
    ASSERT_TRUE(levelPtr->LoadLevel(1, type, true));
  }

  CLevel &level() { return *levelPtr; }
  sSuperBloc &cell(long x, long y) {
    return levelPtr->superBlocsPtr[y * levelPtr->_blocXCount + x];
  }

  // Puts the hero on cell (x, y) the way a level start does.
  void placeHero(long x, long y) {
    bestiole->SetStartPos(48 * x, 48 * y);
    bestiole->ResetPos();
  }
  // Lets deaths cost lives (a new hero starts invincible).
  void makeHeroMortal() { bestiole->_blinking = 20; }

  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      levelPtr->setVorbleyPos(bestiole->getX() / 48, bestiole->getY() / 48);
      levelPtr->AnimateLevel();
    }
  }
  // World steps without the hero marking a cell.
  void step(int count = 1) {
    for (int i = 0; i < count; ++i) levelPtr->AnimateLevel();
  }

  static unsigned long plays(const KSound *sound) { return sound ? sound->getPlayCount() : 0; }

  std::unique_ptr<DataFolder> data;
};

}  // namespace test

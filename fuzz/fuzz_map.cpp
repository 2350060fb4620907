// Map loading from untrusted bytes: the bytes become both the level's map
// and its world's background map, the level is loaded with its graphics,
// previewed, and its world is stepped a little. Nothing may read or write
// outside what the file announced and the level allocated. Message boxes
// (most inputs are refused maps) go to a hook that drops them.
#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Globals.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "Sounds.h"
#include "game/MapText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

void dropMessage(const char *, const char *) {}

struct Session {
  Session() {
    KMiscTools::setMessageBoxHook(dropMessage);
    KGraphic::setScreenSize(640, 480, 16);
    screen.createPrimarySurface(640, 480, 16, false);
    KGraphic::setBackBuffer(&screen);
    data = std::make_unique<test::DataFolder>();
    data->addLevel(1, 'L', {"#"});
    data->addLevel(1, 'S', {"#"});
    data->addLevel(1, 'E', {"#"});
    // Small sheets keep the runs fast; their sizes still give many tiles.
    data->writePicture("niveaux/jungle.bmp", test::plainBmp(96, 96));
    data->writePicture("niveaux/jungleback.bmp", test::plainBmp(64, 32));
    data->writePicture("niveaux/junglepanel.bmp", test::plainBmp(8, 8));
    data->writePicture("niveaux/minijungle.bmp", test::plainBmp(60, 30));
    LoadSounds();
    monsters = new CMonster;
    bestiole = new CVorbley;
    cmiscObjects = new CMiscObjects;
    levelPtr = new CLevel;
  }
  KGraphic screen;
  std::unique_ptr<test::DataFolder> data;
};

Session &session() {
  static Session s;
  return s;
}

void pokeTheGrid(CLevel &level, const uint8_t *bytes, size_t size) {
  const long cells = level._blocTotal;
  if (cells <= 0) return;
  auto pick = [&](size_t i) { return static_cast<long>(bytes[i % size]) * 7919 % cells; };
  for (size_t i = 0; i < 4; ++i) {
    const long at = pick(i);
    const long x = at % level._blocXCount;
    const long y = at / level._blocXCount;
    level.setVorbleyPos(x, y);
    level.eatBloc(x, y, 1, 0, true);
    level.budEatBloc(x, y, 0, 1, true);
    level.isBlocNotBusyDarker(x, y, -1, 0);
    level.setBlocType(x, y, kTypeBomb);
    level.isPushableRock(x, y, 1, true);
    level.isOverlappingBloc(x, y + 1, 48 * x, 48 * y);
  }
  // Enough steps for falls, rolls, bombs and a lava spreading, but bounded
  // by the size of the grid.
  const long steps = std::min<long>(200, 400000 / cells + 1);
  for (long s = 0; s < steps; ++s) level.AnimateLevel();
  level.OpenDoor();
  level.resetLava();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  Session &s = session();
  const std::string image(reinterpret_cast<const char *>(bytes), size);
  test::writeFile(s.data->path("maps/bkjungle.mapd"), image);
  const char type = size > 0 ? "LSE"[bytes[size - 1] % 3] : 'L';
  test::writeFile(s.data->path(std::string("maps/") + type + "1.mapd"), image);

  CLevel &level = *levelPtr;
  if (level.LoadLevel(1, type, true)) {
    pokeTheGrid(level, bytes, size);
    level.LoadMiniLevel();
    level.displayMiniLevel();
    level.freeMiniLevel();
  }
  level.FreeLevel();
  // The preview path: no graphics, the name as stored.
  if (level.LoadLevel(1, type, false)) {
    level.LoadMiniLevel();
    level.displayMiniLevel();
    level.freeMiniLevel();
  }
  level.FreeLevel();
  return 0;
}

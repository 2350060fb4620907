// Reading the level map, dressing it with its world, the background map, and
// releasing them again.
#include "CLevel.h"

#include "Globals.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "Resources.h"
#include "Sounds.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// One row of the world table. The row index is _backgroundID - 1, so reordering rows also changes
// which number each world gets.
struct sWorld {
  // Compared with the map's picture name by strcmp, so it is a bare file name, while the other
  // fields are whole paths.
  const char *sheet;       // sourcePictureName, lower case
  const char *background;  // surf_fond
  // Level types 'S' and 'E' put their own panel in its place; 'E' replaces the tune as well.
  const char *panel;       // surf_panel of a normal level
  const char *tune;
  const char *backMap;
};

// By _backgroundID - 1.
constexpr sWorld kWorlds[6] = {
    {"jungle.bmp", "data\\niveaux\\jungleback.bmp", "data\\niveaux\\junglepanel.bmp",
     "data\\musiques\\jungle.wav", "data\\maps\\bkjungle.mapd"},
    {"metal.bmp", "data\\niveaux\\metalback.bmp", "data\\niveaux\\metalpanel.bmp",
     "data\\musiques\\spacemain.wav", "data\\maps\\bkmetal.mapd"},
    {"maya.bmp", "data\\niveaux\\mayaback.bmp", "data\\niveaux\\mayapanel.bmp",
     "data\\musiques\\incamain.wav", "data\\maps\\bkmaya.mapd"},
    {"circus.bmp", "data\\niveaux\\circusback.bmp", "data\\niveaux\\circuspanel.bmp",
     "data\\musiques\\circusmain.wav", "data\\maps\\bkcircus.mapd"},
    {"space.bmp", "data\\niveaux\\spaceback.bmp", "data\\niveaux\\spacepanel.bmp",
     "data\\musiques\\spacemain.wav", "data\\maps\\bkspace.mapd"},
    {"ice.bmp", "data\\niveaux\\iceback.bmp", "data\\niveaux\\icepanel.bmp",
     "data\\musiques\\icemain.wav", "data\\maps\\bkice.mapd"},
};

constexpr const char *kSecretPanel = "data\\niveaux\\hidden.bmp";
constexpr const char *kEnigmoPanel = "data\\niveaux\\puzzle.bmp";
constexpr const char *kEnigmoTune = "data\\musiques\\decompte.wav";

// Counted in ticks of tickClock, one per 76 world steps, not in seconds.
constexpr long kDefaultTime = 400;

void lowerCaseLetters(char *text) {
  for (char *p = text; *p; ++p)
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
}

// The time limit at the start of the description; out-of-range limits
// (and none at all) give the default.
long timeLimitOf(const char *description) {
  // strtol skips leading blanks and stops at the first character that is no digit: "120 rocks"
  // gives 120, while "rocks" gives 0 and so the default 400.
  const long time = std::strtol(description, nullptr, 10);
  return (time < 50 || time > 1000) ? kDefaultTime : time;
}

// The trailing parentheses value-initialise the cells. Failed allocation gives null instead of an
// exception, so callers must test the result.
sSuperBloc *newGrid(long cells) {
  return new (std::nothrow) sSuperBloc[static_cast<size_t>(cells)]();
}

}  // namespace

// Pointers and counts are cleared together because some loops, such as the one in openEnigmoDoor,
// test only the counts before indexing the grid. Calling it twice does no harm.
void CLevel::releaseMap() {
  delete[] layerStorage.blocs;
  layerStorage.blocs = nullptr;
  delete[] superBlocsPtr;
  superBlocsPtr = nullptr;
  _blocXCount = _blocYCount = 0;
  _blocTotal = 0;
}

// The cells are deleted before the layer is overwritten, since that assignment drops the only
// pointer to them. A null message refuses the map silently.
void CLevel::refuseMap(const char *message) {
  releaseMap();
  layerStorage = sLayer{};
  if (message) KMiscTools::messageBox(nullptr, message);
}

// The file name takes two lookups. For index 3 and type 'S', key L3 in INDEX might give 12, and
// key S12 in LEVELS then names the map.
bool CLevel::LoadLevel(long levelIndex, char levelType, bool loadGraphics) {
  _levelType = levelType;
  _gotSolved = false;

  char positionKey[32];
  std::snprintf(positionKey, sizeof positionKey, "%c%ld", 'L', levelIndex);
  const long levelNumber = iniIndexTable.getValue("INDEX", positionKey);
  char mapKey[32];
  std::snprintf(mapKey, sizeof mapKey, "%c%ld", levelType, levelNumber);
  char name[260];
  iniReader.getString("LEVELS", mapKey, name, sizeof name);

  // Whatever happens below, the old map is gone: a failed load leaves an
  // empty level rather than a grid that disagrees with its counts.
  releaseMap();
  // The map is read into locals and adopted only once the grid is allocated too, so an early
  // return frees the cells by itself.
  sLayer layer;
  std::unique_ptr<sBloc[]> cells;
  switch (MapFile::readFile(KMiscTools::makeFilePath(name), layer, cells)) {
  case MapFile::Status::unreadable: refuseMap(nullptr); return false;
  case MapFile::Status::refused: refuseMap("this is not a maped file"); return false;
  case MapFile::Status::ok: break;
  }
  const long total = layer.blocXCount * layer.blocYCount;
  sSuperBloc *grid = newGrid(total);
  if (!grid) {
    refuseMap("this is not a maped file");
    return false;
  }
  layerStorage = layer;
  // Ownership passes from the unique_ptr to the layer here; releaseMap deletes the array later.
  layerStorage.blocs = cells.release();
  _blocXCount = layer.blocXCount;
  _blocYCount = layer.blocYCount;
  _blocWidth = _blocHeight = 48;
  _blocTotal = total;
  superBlocsPtr = grid;

  if (loadGraphics) {
    LoadGraphics();
    PrecalculateLevel();
  }
  return true;
}

// A name that matches no row leaves _backgroundID as it was. After FreeLevel that is 0, which
// sends LoadGraphics to its fallback.
void CLevel::chooseWorld() {
  for (long i = 0; i < 6; ++i)
    if (std::strcmp(layerStorage.sourcePictureName, kWorlds[i].sheet) == 0) _backgroundID = i + 1;
}

bool CLevel::LoadGraphics() {
  // Must come before chooseWorld, whose comparison is case-sensitive.
  lowerCaseLetters(layerStorage.sourcePictureName);
  chooseWorld();

  deleteAndNull(surf_panel);
  // Built from the map's own picture name, so the fallback world changes the background, panel and
  // tune but not the block sheet.
  char sheetPath[260] = "data\\niveaux\\";
  appendText(sheetPath, sizeof sheetPath, layerStorage.sourcePictureName);

  const sWorld *world = nullptr;
  if (_backgroundID >= 1 && _backgroundID <= 6) {
    world = &kWorlds[_backgroundID - 1];
  } else {
    KMiscTools::messageBox("unhandled bitmap case", "no skin for this world, missing graphics !");
    world = &kWorlds[0];  // the jungle's picture and tune fit its panel and map
  }
  const char *panel = world->panel;
  if (_levelType == 'E') {
    playTune(kEnigmoTune);
    panel = kEnigmoPanel;
  } else {
    if (_levelType == 'S') panel = kSecretPanel;
    playTune(world->tune);
  }

  surf_panel = newPicture(panel);
  // Starts just off the left edge; animatePanel slides it in from there, slowing from the speed
  // set below.
  _panelPosX = -surf_panel->fimageWidth;
  _panelSpeedX = 8.0f;
  _sentAway = false;

  _normalTime = timeLimitOf(layerStorage.description);
  resetTime();
  // Keeps the time within three digits; timeLimitOf lets 1000 through.
  if (_timeLeft > 999) _timeLeft = 999;

  deleteAndNull(surf_fond);
  deleteAndNull(surf_blocs);
  surf_fond = newPicture(world->background);
  surf_blocs = newPicture(sheetPath);

  freeBackScroll();
  loadBackScroll(KMiscTools::makeFilePath(world->backMap));
  return true;
}

// The old background goes first, so any failure leaves the level without one, but LoadLevel still
// succeeds.
void CLevel::loadBackScroll(const char *filename) {
  freeBackScroll();  // harmless when the caller already did
  sLayer layer;
  std::unique_ptr<sBloc[]> cells;
  switch (MapFile::readFile(filename, layer, cells)) {
  case MapFile::Status::unreadable: return;
  case MapFile::Status::refused:
    KMiscTools::messageBox(nullptr, "background map is not a maped file");
    return;
  case MapFile::Status::ok: break;
  }
  const long total = layer.blocXCount * layer.blocYCount;
  backLevelPtr = newGrid(total);
  if (!backLevelPtr) {
    KMiscTools::messageBox(nullptr, "background map is not a maped file");
    return;
  }
  layerBackScroll = layer;
  layerBackScroll.blocs = cells.release();
  _backblocXCount = layer.blocXCount;
  _backblocYCount = layer.blocYCount;
  // Background cells are 32 pixels wide, against 48 for the play area, so the two grids don't line
  // up cell for cell.
  _backblocWidth = _backblocHeight = 32;
  _backblocTotal = total;
  PrecalculateBackGroundLevel();
}

void CLevel::freeBackScroll() {
  delete[] layerBackScroll.blocs;
  layerBackScroll.blocs = nullptr;
  delete[] backLevelPtr;
  backLevelPtr = nullptr;
  // No tiles without cells: the drawing walks the counts.
  _backblocXCount = _backblocYCount = 0;
  _backblocTotal = 0;
}

// The zeroed _backgroundID keeps the next map from inheriting this world if its picture name is
// unknown. The intro panel stays until LoadGraphics replaces it.
void CLevel::FreeLevel() {
  _backgroundID = 0;
  freeBackScroll();
  releaseMap();
  deleteAndNull(surf_blocs);
  deleteAndNull(surf_fond);
}

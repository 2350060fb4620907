// One whole game frame (playGameFrame: the hero's input, the world step, the
// monsters, the level drawing with its background layer, the monsters' and
// the hero's drawing, the effects with the score bar and the icons, the
// intro panel) on a 50 x 50 level with 30 monsters, beside a plain memcpy of
// the back buffer in the same run; and the speed of a headless replay as the
// runner plays it (no back buffer), in frames per second.
#include "CLevel.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "Game.h"
#include "Globals.h"
#include "KGraphic.h"
#include "KKeyScript.h"
#include "KWindow.h"
#include "Preferences.h"
#include "Replay.h"
#include "ReplayPlayer.h"
#include "Sounds.h"
#include "game/MapText.h"

#include <benchmark/benchmark.h>

#include "BenchLevels.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long kSize = 50;
constexpr long kMonsters = 30;
constexpr long kFramesPerRound = 600;

// Walls around; inside earth, walls, rocks and diamonds over open ground,
// and 30 monsters of the six kinds; the hero in the middle.
std::vector<std::string> busyLevel() {
  auto lines = bench::scatteredLevel(kSize, {777, 35, 42, 48, 52});
  bench::placeMonsters(lines, kMonsters, 3, 4, 7, +1, false);
  for (long x = kSize / 2 - 8; x <= kSize / 2 + 8; ++x) lines[kSize / 2][x] = x == kSize / 2 ? '@' : ':';
  return lines;
}

// Pictures of the game's sizes with keyed borders, so that the copies have
// the work of real ones.
std::string sheet(long width, long height, long tile = 48) {
  return test::bmp24(width, height, [tile](long x, long y) {
    const long fx = x % tile, fy = y % tile;
    if (fx < tile / 8 || fy < tile / 8) return 0x0000FFu;
    return static_cast<uint32_t>(0x203040 + 0x010101 * ((x / tile + y / tile) % 64));
  });
}

// A game on the busy level, with a data folder of full-size pictures. The
// hero walks left and right along a row of earth; every few hundred frames
// the level is built again so that the measured frames keep their crowd.
class BusyGame {
public:
  BusyGame() {
    KGraphic::setScreenSize(640, 480, 16);
    for (const char *name : {"perso/slymon.bmp", "perso/guarder.bmp", "perso/flyber.bmp",
                             "perso/bat.bmp", "perso/rat.bmp", "perso/vorbleynoir.bmp"})
      data_.writePicture(name, sheet(16 * 48, 4 * 48));
    data_.writePicture("perso/belette.bmp", sheet(17 * 48, 18 * 48));
    data_.writePicture("perso/explosion.bmp", sheet(23 * 144, 144, 144));
    data_.writePicture("perso/bombe.bmp", sheet(40 * 48, 48));
    data_.writePicture("perso/grignote.bmp", sheet(768, 192));
    data_.writePicture("perso/lavemask.bmp", sheet(768, 192));
    data_.writePicture("interface/menu.bmp", sheet(640, 75, 75));
    data_.writePicture("interface/smallfont.bmp", sheet(99, 16, 16));
    data_.writePicture("interface/bigfont.bmp", sheet(203, 30, 30));
    data_.writePicture("niveaux/panelnum.bmp", sheet(196, 27, 27));
    data_.writePicture("niveaux/jungle.bmp", sheet(768, 528));
    data_.writePicture("niveaux/jungleback.bmp", sheet(640, 512, 32));
    data_.writePicture("niveaux/junglepanel.bmp", sheet(300, 230, 230));
    std::vector<sBloc> tiles;
    for (long i = 0; i < 60 * 60; ++i) tiles.push_back(sBloc{false, i % 320, 0});
    test::writeMapIds(data_.path("maps/bkjungle.mapd"), 60, 60, tiles, "", "");
    data_.addLevel(1, 'L', busyLevel());
    prefs = defaultPreferences();
    LoadSounds();
  }
  ~BusyGame() {
    endGame();
    FreeSounds();
    KGraphic::setBackBuffer(nullptr);
  }

  void begin() {
    endGame();
    KKeyScript::reset();
    beginGame(1, 'L');
  }

  // Right and left along the hero's row, 48 frames each way.
  static KKeySet walkKeys(long frame) {
    return KKeyScript::keys({(frame / 48) % 2 ? K_VK_LEFT : K_VK_RIGHT});
  }

  test::DataFolder data_;
};

void BM_GameFrame(benchmark::State &state) {
  BusyGame game;
  KGraphic screen;
  screen.createPrimarySurface(640, 480, 16, false);
  KGraphic::setBackBuffer(&screen);
  game.begin();
  sGameFrame frame;
  frame.allowPause = false;
  long n = 0;
  for (auto _ : state) {
    if (++n % kFramesPerRound == 0) {
      state.PauseTiming();
      game.begin();
      state.ResumeTiming();
    }
    KKeyScript::setHeld(BusyGame::walkKeys(n));
    playGameFrame(frame);
    benchmark::DoNotOptimize(screen.getSurfacePixels());
  }
  state.counters["monsters"] = static_cast<double>(kMonsters);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

// The floor for anything that touches every pixel of the frame once.
void BM_BackBufferMemcpy(benchmark::State &state) {
  std::vector<uint16_t> from(640 * 480, 0x1234), to(640 * 480);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(uint16_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BackBufferMemcpy)->Unit(benchmark::kMicrosecond);

// A 3000-frame replay of the walk, played as the runner plays it: a game
// begun, every frame with its keys, no back buffer to draw into.
void BM_HeadlessReplay(benchmark::State &state) {
  BusyGame game;
  KGraphic::setBackBuffer(nullptr);
  sReplay replay;
  replay.position = 1;
  for (long f = 1; f <= 3000; ++f) replay.addFrame(BusyGame::walkKeys(f));
  int64_t frames = 0;
  for (auto _ : state) {
    sReplayOutcome outcome;
    ReplayPlayer::play(replay, outcome);
    frames += outcome.frame;
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessReplay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

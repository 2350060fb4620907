// The actors' share of a frame on a 50 x 50 level with 100 monsters of all
// six kinds: the simulation (the world step followed by CMonster::animate,
// and animate alone), and the drawing of the monsters, the hero and the
// effects (seven explosions and twenty pop-ups kept burning, the score bar
// and the corner icons) into the back buffer. The level and the monsters are
// put back to their first state every few hundred frames so that the
// measured frames keep their crowd instead of settling down.
#include "CLevel.h"
#include "CMiscObjects.h"
#include "CMonster.h"
#include "CVorbley.h"
#include "FontTables.h"
#include "Globals.h"
#include "KGraphic.h"
#include "Sounds.h"
#include "game/MapText.h"

#include <benchmark/benchmark.h>

#include "BenchLevels.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long kSize = 50;
constexpr long kMonsters = 100;
constexpr long kFramesPerRound = 400;

// Walls around; inside, earth, walls, rocks and diamonds scattered over open
// ground, and 100 monsters cycling through the six kinds on open cells.
std::vector<std::string> crowdedLevel() {
  auto lines = bench::scatteredLevel(kSize, {4242, 20, 28, 33, 37});
  bench::placeMonsters(lines, kMonsters, 2, 2, 5, -1, true);
  lines[kSize / 2][kSize / 2] = '@';
  return lines;
}

// Sprite sheets of the game's geometry with a few colours, so that the
// copies have the work of real pictures.
std::string sheet(long width, long height) {
  return test::bmp24(width, height, [](long x, long y) {
    const long fx = x % 48, fy = y % 48;
    if (fx < 6 || fy < 6 || fx > 41 || fy > 41) return 0x0000FFu;  // keyed border
    return static_cast<uint32_t>(0x203040 + 0x010101 * ((x / 48 + y / 48) % 64));
  });
}

class Crowd {
public:
  Crowd() {
    KGraphic::setScreenSize(640, 480, 16);
    screen_ = std::make_unique<KGraphic>();
    screen_->createPrimarySurface(640, 480, 16, false);
    KGraphic::setBackBuffer(screen_.get());
    for (const char *name : {"perso/slymon.bmp", "perso/guarder.bmp", "perso/flyber.bmp",
                             "perso/bat.bmp", "perso/rat.bmp", "perso/vorbleynoir.bmp"})
      data_.writePicture(name, sheet(16 * 48, 4 * 48));
    data_.writePicture("perso/belette.bmp", sheet(17 * 48, 18 * 48));
    data_.writePicture("perso/explosion.bmp", sheet(23 * 144, 144));
    data_.writePicture("perso/bombe.bmp", sheet(40 * 48, 48));
    data_.writePicture("interface/menu.bmp", sheet(640, 75));
    data_.writePicture("interface/smallfont.bmp", sheet(99, 16));
    data_.writePicture("interface/bigfont.bmp", sheet(203, 30));
    data_.writePicture("niveaux/jungle.bmp", sheet(768, 528));
    LoadSounds();
    monsters = new CMonster;
    bestiole = new CVorbley;
    bestiole->loadSurfaces();
    cmiscObjects = new CMiscObjects;
    levelPtr = new CLevel;
    data_.addLevel(1, 'L', crowdedLevel());
    levelPtr->LoadLevel(1, 'L', true);
    cmiscObjects->setBitmaps(levelPtr->surf_blocs);
    bestiole->ResetPos();
    grid_.assign(levelPtr->superBlocsPtr, levelPtr->superBlocsPtr + levelPtr->_blocTotal);
    std::copy(std::begin(monsters->monsters), std::end(monsters->monsters), crowd_);
  }
  ~Crowd() {
    deleteGameObjects();
    FreeSounds();
    screen_.reset();
    KGraphic::setBackBuffer(nullptr);
  }

  void restart() {
    std::memcpy(levelPtr->superBlocsPtr, grid_.data(), grid_.size() * sizeof(sSuperBloc));
    std::copy(std::begin(crowd_), std::end(crowd_), monsters->monsters);
    bestiole->reInitVorbleyCounters();
    bestiole->ResetPos();
    cmiscObjects->resetFifty();
  }

  static long alive() {
    long n = 0;
    for (const sMonster &m : monsters->monsters) n += m.alive;
    return n;
  }

  // Every monster inside the 640 x 405 view around the hero, the worst case
  // of drawing; the scroll as the level drawing would set it.
  void gatherInView() {
    restart();
    const long sx = bestiole->getX() - 288, sy = bestiole->getY() - 192;
    levelPtr->_curScrollX = sx;
    levelPtr->_curScrollY = sy;
    bestiole->SetHeroDisplayCoords(288, 192);
    for (long i = 0; i < kMonsters; ++i) {
      sMonster &m = monsters->monsters[i];
      m.posX = static_cast<float>(sx + (i % 12) * 50);
      m.posY = static_cast<float>(sy + (i / 12) * 44);
    }
    bestiole->_blinking = 1;  // invincible and shown: the shield is drawn too
    bestiole->_blinkingSpeed = 1000000;
    keepEffectsBurning();
  }

  // The blasts kill monsters in their area: the crowd comes back at once.
  void keepEffectsBurning() {
    for (sMonster &m : monsters->monsters) m.alive = m.type != 0;
    for (long i = 0; i < CMiscObjects::kExplosions; ++i)
      if (!cmiscObjects->explo[i].alive)
        cmiscObjects->addExplo(static_cast<float>(bestiole->getX() + 48 * (i - 3)),
                               static_cast<float>(bestiole->getY() + 96));
    for (long i = 0; i < CMiscObjects::kFifties; ++i)
      if (!cmiscObjects->fifties[i].alive)
        cmiscObjects->addFifty(static_cast<float>(bestiole->getX() + 20 * i),
                               static_cast<float>(bestiole->getY()));
  }

private:
  test::DataFolder data_;
  std::unique_ptr<KGraphic> screen_;
  std::vector<sSuperBloc> grid_;
  sMonster crowd_[CMonster::kMaxMonsters];
};

Crowd &crowd() {
  static Crowd instance;
  return instance;
}

template <typename Frame> void simulate(benchmark::State &state, Frame frame) {
  Crowd &c = crowd();
  c.restart();
  long frames = 0;
  long aliveSum = 0, rounds = 0;
  for (auto _ : state) {
    if (++frames % kFramesPerRound == 0) {
      state.PauseTiming();
      aliveSum += Crowd::alive();
      ++rounds;
      c.restart();
      state.ResumeTiming();
    }
    frame();
  }
  state.counters["monsters_at_start"] = static_cast<double>(kMonsters);
  if (rounds > 0)
    state.counters["alive_at_round_end"] = static_cast<double>(aliveSum) / static_cast<double>(rounds);
}

void BM_WorldStepAndMonsters(benchmark::State &state) {
  simulate(state, [] {
    levelPtr->AnimateLevel();
    monsters->animate();
  });
}
BENCHMARK(BM_WorldStepAndMonsters);

void BM_MonstersAnimate(benchmark::State &state) {
  simulate(state, [] { monsters->animate(); });
}
BENCHMARK(BM_MonstersAnimate);

void BM_DrawActorsAndEffects(benchmark::State &state) {
  Crowd &c = crowd();
  c.gatherInView();
  for (auto _ : state) {
    monsters->display();
    bestiole->displayVorbley();
    cmiscObjects->display();
    state.PauseTiming();
    c.keepEffectsBurning();
    state.ResumeTiming();
  }
  state.counters["monsters_drawn"] = static_cast<double>(Crowd::alive());
}
BENCHMARK(BM_DrawActorsAndEffects);

}  // namespace

BENCHMARK_MAIN();

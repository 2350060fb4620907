// The screens around play, one frame each, on the generated pictures: the
// main menu (panels in, animation, lit item), the options, the high-score
// table, and the level selection with its preview (600 frames a round, the
// number stepping every 3 frames so that the preview keeps reloading maps).
// Frames on the headless engine: drawing only, nothing presented.
#include "CLevel.h"
#include "Globals.h"
#include "HighScores.h"
#include "KGraphic.h"
#include "KKeyScript.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "LevelSelect.h"
#include "MainMenu.h"
#include "Options.h"
#include "Preferences.h"
#include "Sounds.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr long kSelectionFrames = 600;

// The generated data folder lies beside the bench folder of the build.
struct FrontEnd {
  FrontEnd() {
    static const std::string build = [] {
      KMiscTools::initMiscTools();
      return std::filesystem::path(KMiscTools::getProgramFolder()).parent_path().string();
    }();
    KMiscTools::setProgramFolder(build.c_str());
    iniReader.setIni(KMiscTools::makeFilePath("data\\levels.ini"));
    iniIndexTable.setIni(KMiscTools::makeFilePath("data\\levelsorder.ini"));
    window = std::make_unique<KWindow>();
    gameWindow = window.get();
    window->createGameWindow(640, 480, 16, true, "Vorbley");
    prefs = defaultPreferences();
    LoadSounds();
    startMenu();
    for (int i = 0; i < 60; ++i) menuFrame();  // the panels in
  }
  ~FrontEnd() {
    endMenu();
    delete levelPtr;
    levelPtr = nullptr;
    FreeSounds();
    gameWindow = nullptr;
  }
  std::unique_ptr<KWindow> window;
};

void section(benchmark::State &state, long which) {
  FrontEnd frontEnd;
  currentSection = which;
  for (auto _ : state) {
    doNothingTimer = 0;
    menuFrame();
    benchmark::DoNotOptimize(KGraphic::getBackBuffer()->getSurfacePixels()[640 * 240]);
  }
}

void BM_MainMenuFrame(benchmark::State &state) { section(state, 0); }
void BM_OptionsFrame(benchmark::State &state) { section(state, 1); }
void BM_HighScoresFrame(benchmark::State &state) { section(state, 3); }

void BM_LevelSelectionFrame(benchmark::State &state) {
  FrontEnd frontEnd;
  for (auto _ : state) {
    availLevel = 100;
    gCurrentLevel = 1;
    KKeyScript::reset();
    KKeyScript::push(KKeyScript::keys({K_VK_RIGHT}), kSelectionFrames);
    KKeyScript::push(KKeyScript::keys({K_VK_DOWN}), 1);
    KKeyScript::push(KKeyScript::keys({K_VK_RETURN}), 1);
    ShowLevelSelection();
  }
  // Frames per second; one frame costs the inverse.
  state.SetItemsProcessed(state.iterations() * (kSelectionFrames + 2));
}

}  // namespace

BENCHMARK(BM_MainMenuFrame);
BENCHMARK(BM_OptionsFrame);
BENCHMARK(BM_HighScoresFrame);
BENCHMARK(BM_LevelSelectionFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

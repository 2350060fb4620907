// play: opens the game window on one level and lets a person play it with
// the keyboard; when the level ends (through a door, by a death in a bonus
// level, by the last life, by Escape or by closing the window) the keys of
// every frame and the outcome are written as a replay.
//
//   play [--data <data folder>] [--hard] [--seed <n>] <position> [L|S|E]
//        <replay file to write>
//
// The level starts as every replay starts (see ReplayPlayer.h): a fresh
// hero, the default preferences, rand() seeded with the seed (1 unless
// given). P pauses as in the game; the pause is not part of the replay.
//
//   play [--data <data folder>] --game <position>
//
// plays a whole game from that position instead, as the level selection
// starts one (tally, following levels, game over, name entry), and records
// nothing; like the game it writes "availvl.raw" beside the data folder.
#include "Game.h"
#include "Globals.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "Program.h"
#include "ReplayPlayer.h"
#include "Sounds.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int usage() {
  std::fprintf(stderr, "usage: play [--data <data folder>] [--hard] [--seed <n>] <position> "
                       "[L|S|E] <replay file to write>\n"
                       "       play [--data <data folder>] --game <position>\n");
  return 2;
}

}  // namespace

int main(int argc, char **argv) {
  std::string data, output;
  ReplayPlayer::sLevelStart start;
  int positional = 0;
  bool wholeGame = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--game") {
      wholeGame = true;
    } else if (arg == "--data" && i + 1 < argc) {
      data = argv[++i];
    } else if (arg == "--hard") {
      start.hardMode = true;
    } else if (arg == "--seed" && i + 1 < argc) {
      start.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg.rfind("--", 0) == 0) {
      return usage();
    } else if (positional == 0) {
      char *end = nullptr;
      start.position = std::strtol(arg.c_str(), &end, 10);
      if (*end != '\0' || start.position < 1 || start.position > 100) return usage();
      ++positional;
    } else if (positional == 1 && (arg == "L" || arg == "S" || arg == "E")) {
      start.levelType = arg[0];
      ++positional;
    } else if (output.empty()) {
      output = arg;
      positional = 2;
    } else {
      return usage();
    }
  }
  if (wholeGame ? positional != 1 || !output.empty() : output.empty()) return usage();

  KMiscTools::initMiscTools();
  if (data.empty()) data = std::string(KMiscTools::getProgramFolder()) + "/../data";
  std::string error;
  if (!ReplayPlayer::useDataFolder(data, error)) {
    std::fprintf(stderr, "play: %s\n", error.c_str());
    return 2;
  }
  if (!openGameWindow(true, "Vorbley")) {
    std::fprintf(stderr, "play: no window\n");
    return 2;
  }
  LoadSounds();
  KInput::hidePointer();

  if (wholeGame) {
    startGame(start.position);
    KInput::showPointer();
    FreeSounds();
    closeGameWindow();
    return 0;
  }
  sReplay replay;
  const bool played = ReplayPlayer::record(start, replay);
  KInput::showPointer();
  FreeSounds();
  closeGameWindow();
  if (!played) {
    std::fprintf(stderr, "play: the map of %s cannot be loaded\n",
                 ReplayPlayer::describeLevel(start.position, start.levelType).c_str());
    return 1;
  }
  if (!Replay::save(output.c_str(), replay)) {
    std::fprintf(stderr, "play: cannot write %s\n", output.c_str());
    return 1;
  }
  std::printf("%s: %s, %s\n", output.c_str(),
              ReplayPlayer::describeLevel(start.position, start.levelType).c_str(),
              ReplayPlayer::describe(replay.outcome).c_str());
  return 0;
}

// replay-view: plays replay files in a real window, at normal speed and with
// sound, through the same code the headless runner uses, and prints the
// same line for each.
//
//   replay-view [--data <data folder>] [--fps <frames per second>]
//               <replay file or folder>...
//
// The replays play one after the other in this one process, so a replay
// after the first may start with the counters the one before left (the
// headless runner gives each its own process). The last picture of each
// stays for a second. Closing the window stops.
#include "Globals.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "Program.h"
#include "Preferences.h"
#include "ReplayPlayer.h"
#include "Sounds.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int usage() {
  std::fprintf(stderr, "usage: replay-view [--data <data folder>] [--fps <frames per second>] "
                       "<replay file or folder>...\n");
  return 2;
}

}  // namespace

int main(int argc, char **argv) {
  std::string data;
  long fps = 60;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data" && i + 1 < argc) data = argv[++i];
    else if (arg == "--fps" && i + 1 < argc) fps = std::strtol(argv[++i], nullptr, 10);
    else if (arg.rfind("--", 0) == 0) return usage();
    else names.push_back(arg);
  }
  if (names.empty() || fps < 1 || fps > 1000) return usage();

  KMiscTools::initMiscTools();
  if (data.empty()) data = std::string(KMiscTools::getProgramFolder()) + "/../data";
  std::string error;
  if (!ReplayPlayer::useDataFolder(data, error)) {
    std::fprintf(stderr, "replay-view: %s\n", error.c_str());
    return 2;
  }
  if (!openGameWindow(true, "Vorbley replay")) {
    std::fprintf(stderr, "replay-view: no window\n");
    return 2;
  }
  KWindow::setFrameRate(static_cast<unsigned>(fps));
  LoadSounds();

  int passed = 0, failed = 0;
  for (const std::string &file : ReplayPlayer::replayFiles(names)) {
    if (KWindow::isQuit()) break;
    ReplayPlayer::sCheck check;
    if (ReplayPlayer::prepare(file.c_str(), check)) {
      check.played = ReplayPlayer::play(check.replay, check.outcome);
      ReplayPlayer::judge(check);
    }
    std::printf("%s %s: %s\n", check.passed ? "PASS" : "FAIL", file.c_str(), check.message.c_str());
    std::fflush(stdout);
    (check.passed ? passed : failed) += 1;
    for (long i = 0; i < fps && !KWindow::isQuit(); ++i) KWindow::flipBackBuffer(true);
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  FreeSounds();
  closeGameWindow();
  return failed == 0 ? 0 : 1;
}

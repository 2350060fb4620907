// replay: plays replay files headless, at full speed, through the game's own
// frame, and checks each against the outcome it was recorded with.
//
//   replay [--data <data folder>] [--view] [--print] [--screenshot <file.bmp>]
//          [--update] <replay file or folder>...
//
// Prints one line per replay and a closing "N passed, N failed"; the exit
// status is 0 when every replay passed, 1 otherwise, 2 for a bad command.
// Every replay starts like a freshly started game, whatever the ones before
// it did (the replay player resets the program's state first).
//   --data        the data folder (default: ../data beside this program)
//   --view        plays them in a real window at normal speed instead
//                 (runs the replay-view program beside this one; --fps <n>
//                 after it changes the speed)
//   --print       lists each replay's level, keys and outcome, plays nothing
//   --screenshot  draws every frame and writes the last one as a BMP
//                 (one replay only)
//   --update      carries games over to maps whose time limit changed: plays
//                 each replay on the map as it is now and, when it still ends
//                 through the door it ended through, in the same frame, with
//                 the same score, lives and grid, writes the map's checksum
//                 and the new time left into the file; any other outcome
//                 (a layout change, a death the shorter clock brings) leaves
//                 the file alone and fails
#include "CLevel.h"
#include "Globals.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KWindow.h"
#include "Program.h"
#include "Replay.h"
#include "ReplayPlayer.h"
#include "Sounds.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct sOptions {
  std::string data;
  bool view = false;
  bool print = false;
  bool update = false;
  std::string screenshot;
  std::vector<std::string> names;
};

int usage() {
  std::fprintf(stderr, "usage: replay [--data <data folder>] [--view [--fps <n>]] [--print] "
                       "[--screenshot <file.bmp>] [--update] <replay file or folder>...\n");
  return 2;
}

bool parse(int argc, char **argv, sOptions &o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data" && i + 1 < argc) o.data = argv[++i];
    else if (arg == "--screenshot" && i + 1 < argc) o.screenshot = argv[++i];
    else if (arg == "--view") o.view = true;
    else if (arg == "--fps" && i + 1 < argc && o.view) ++i;  // for replay-view
    else if (arg == "--print") o.print = true;
    else if (arg == "--update") o.update = true;
    else if (arg.rfind("--", 0) == 0) return false;
    else o.names.push_back(arg);
  }
  return !o.names.empty();
}

void printReplay(const std::string &file, const sReplay &r) {
  std::printf("%s: %s%s, seed %u, map checksum %016llx\n", file.c_str(),
              ReplayPlayer::describeLevel(r.position, r.levelType).c_str(),
              r.hardMode ? ", hard mode" : "", r.seed,
              static_cast<unsigned long long>(r.levelChecksum));
  uint64_t frame = 1;
  for (const sReplayRun &run : r.runs) {
    std::printf("  frame %6llu: %6u x %s\n", static_cast<unsigned long long>(frame), run.frames,
                Replay::keysText(run.keys).c_str());
    frame += run.frames;
  }
  std::printf("  expected: %s\n", ReplayPlayer::describe(r.outcome).c_str());
}

// The back buffer as a 24-bit BMP, bottom row first.
bool writeScreen(const std::string &path) {
  const KGraphic *screen = KGraphic::getBackBuffer();
  if (!screen || !screen->getSurfacePixels()) return false;
  const long w = screen->getSurfaceWidth(), h = screen->getSurfaceHeight();
  const long stride = (w * 3 + 3) / 4 * 4;
  std::vector<unsigned char> b(static_cast<size_t>(54 + stride * h), 0);
  auto put32 = [&b](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<uint32_t>(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  b[26] = 1;
  b[28] = 24;
  const uint16_t *pixels = screen->getSurfacePixels();
  for (long y = 0; y < h; ++y) {
    unsigned char *row = b.data() + 54 + (h - 1 - y) * stride;
    for (long x = 0; x < w; ++x) {
      const uint16_t p = pixels[y * w + x];
      row[3 * x] = static_cast<unsigned char>((p & 0x1F) << 3);
      row[3 * x + 1] = static_cast<unsigned char>(((p >> 5) & 0x3F) << 2);
      row[3 * x + 2] = static_cast<unsigned char>((p >> 11) << 3);
    }
  }
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char *>(b.data()), static_cast<std::streamsize>(b.size()));
  return static_cast<bool>(out);
}

bool isDoor(EReplayEnd end) {
  return end == EReplayEnd::exitDoor || end == EReplayEnd::secretDoor || end == EReplayEnd::enigmoDoor;
}

// Plays the file on the map as it is now and rewrites its checksum and
// outcome when the game ends as recorded but for the time left.
bool update(const std::string &file, std::string &message) {
  sReplay replay;
  std::string error;
  if (!Replay::load(file.c_str(), replay, error)) {
    message = error;
    return false;
  }
  uint64_t checksum = 0;
  if (!Replay::levelChecksum(replay.position, replay.levelType, checksum)) {
    message = "no map for " + ReplayPlayer::describeLevel(replay.position, replay.levelType);
    return false;
  }
  sReplayOutcome now{};
  if (!ReplayPlayer::play(replay, now)) {
    message = "the map of " + ReplayPlayer::describeLevel(replay.position, replay.levelType) + " does not load";
    return false;
  }
  sReplayOutcome expected = replay.outcome;
  expected.timeLeft = now.timeLeft;
  if (!isDoor(replay.outcome.end) || !(now == expected)) {
    message = "not carried over: recorded " + ReplayPlayer::describe(replay.outcome) + "; now " +
              ReplayPlayer::describe(now);
    return false;
  }
  message = ReplayPlayer::describeLevel(replay.position, replay.levelType) + ": " +
            Replay::endName(now.end) + " at frame " + std::to_string(now.frame) +
            ", time left " + std::to_string(replay.outcome.timeLeft) + " -> " +
            std::to_string(now.timeLeft);
  if (checksum == replay.levelChecksum && replay.outcome == now) {
    message += " (unchanged)";
    return true;
  }
  replay.levelChecksum = checksum;
  replay.outcome = now;
  if (!Replay::save(file.c_str(), replay)) {
    message = "cannot write " + file;
    return false;
  }
  return true;
}

int runView(const std::string &exeFolder, int argc, char **argv) {
  const std::string viewer = exeFolder + "/replay-view";
  std::vector<char *> args;
  args.push_back(const_cast<char *>(viewer.c_str()));
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--view") != 0) args.push_back(argv[i]);
  args.push_back(nullptr);
  execv(viewer.c_str(), args.data());
  std::fprintf(stderr, "replay: cannot run %s\n", viewer.c_str());
  return 2;
}

}  // namespace

int main(int argc, char **argv) {
  sOptions options;
  if (!parse(argc, argv, options)) return usage();
  KMiscTools::initMiscTools();
  const std::string exeFolder = KMiscTools::getProgramFolder();
  if (options.view) return runView(exeFolder, argc, argv);
  if (options.data.empty()) options.data = exeFolder + "/../data";

  std::string error;
  if (!ReplayPlayer::useDataFolder(options.data, error)) {
    std::fprintf(stderr, "replay: %s\n", error.c_str());
    return 2;
  }
  const std::vector<std::string> files = ReplayPlayer::replayFiles(options.names);
  if (!options.screenshot.empty() && files.size() != 1) return usage();
  KGraphic::setScreenSize(640, 480, 16);
  LoadSounds();
  if (!options.screenshot.empty()) openGameWindow(true, "Vorbley");

  int passed = 0, failed = 0;
  if (options.update) {
    for (const std::string &file : files) {
      std::string message;
      const bool done = update(file, message);
      std::printf("%s %s: %s\n", done ? "UPDATED" : "KEPT", file.c_str(), message.c_str());
      (done ? passed : failed) += 1;
    }
    std::printf("%d updated, %d kept as they were\n", passed, failed);
    FreeSounds();
    return failed == 0 && !files.empty() ? 0 : 1;
  }
  uint64_t frames = 0;
  const auto started = std::chrono::steady_clock::now();
  for (const std::string &file : files) {
    ReplayPlayer::sCheck check;
    const bool ready = ReplayPlayer::prepare(file.c_str(), check);
    if (options.print) {
      if (ready || check.replay.runs.size() > 0) printReplay(file, check.replay);
      else std::printf("%s: %s\n", file.c_str(), check.message.c_str());
      continue;
    }
    if (ready) {
      check.played = ReplayPlayer::play(check.replay, check.outcome);
      if (!options.screenshot.empty() && !writeScreen(options.screenshot))
        std::fprintf(stderr, "replay: cannot write %s\n", options.screenshot.c_str());
      ReplayPlayer::judge(check);
      frames += check.outcome.frame;
    }
    std::printf("%s %s: %s\n", check.passed ? "PASS" : "FAIL", file.c_str(), check.message.c_str());
    (check.passed ? passed : failed) += 1;
  }
  if (options.print) return 0;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (frames > 0 && seconds > 0)
    std::printf("%llu frames in %.2f s: %.0f frames per second\n",
                static_cast<unsigned long long>(frames), seconds,
                static_cast<double>(frames) / seconds);
  std::printf("%d passed, %d failed\n", passed, failed);
  closeGameWindow();
  FreeSounds();
  if (files.empty()) std::fprintf(stderr, "replay: no replay files found\n");
  return failed == 0 ? 0 : 1;
}

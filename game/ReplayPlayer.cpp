/*
 * Plays one level frame by frame through playGameFrame and captures how it ended. The loop is in
 * playLevel; play and record differ in the hook they hand it, which freezes the keys of the coming
 * frame, taken from stored runs or from the live keyboard. To check a file, prepare loads it, the
 * caller plays check.replay and fills in played and outcome, and judge then compares. The hero and
 * level are shared globals, so one level runs at a time.
 */
#include "ReplayPlayer.h"

#include "CLevel.h"
#include "CVorbley.h"
#include "Game.h"
#include "Globals.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KWindow.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace ReplayPlayer {

namespace {

// There is no default label, so a compiler that checks enum switches can point out a new ELevelEnd
// value; such a value would come back as unfinished.
EReplayEnd endOf(ELevelEnd how) {
  switch (how) {
  case ELevelEnd::exitDoor: return EReplayEnd::exitDoor;
  case ELevelEnd::secretDoor: return EReplayEnd::secretDoor;
  case ELevelEnd::enigmoDoor: return EReplayEnd::enigmoDoor;
  case ELevelEnd::bonusDeath: return EReplayEnd::bonusDeath;
  }
  return EReplayEnd::unfinished;
}

// Reads the live hero and level through bestiole and levelPtr, so it has to run before endGame.
sReplayOutcome capture(EReplayEnd end, uint32_t frame) {
  sReplayOutcome o;
  o.end = end;
  o.frame = frame;
  o.score = static_cast<int32_t>(bestiole->getScore());
  o.timeLeft = static_cast<int32_t>(levelPtr->getTimeLeft());
  o.lives = static_cast<int32_t>(bestiole->getLifeCount());
  o.gridHash = Replay::gridHash(*levelPtr);
  return o;
}

}  // namespace

bool playLevel(const sLevelStart &start, bool allowPause, const FrameHook &beforeFrame,
               sReplayOutcome &outcome, const AfterFrameHook &afterFrame) {
  resetGameState();
  isHardMode = start.hardMode;
  // Seeded right before beginGame, so that loading the map and the play after it draw the same
  // rand() sequence each time.
  std::srand(start.seed);
  if (!beginGame(start.position, start.levelType)) {
    endGame();
    return false;
  }
  sGameFrame frame;
  frame.allowPause = allowPause;
  bool ended = false;
  // Declared outside the loop because onLevelEnd captures it by reference and reports the frame
  // then being played.
  uint32_t n = 0;
  frame.onLevelEnd = [&](ELevelEnd how) {
    outcome = capture(endOf(how), n);
    ended = true;
    return EFrameResult::stop;
  };
  for (n = 1;; ++n) {
    if (!beforeFrame(n)) {
      // Frame n was not played, hence n - 1: a replay of 50 frames is refused at n = 51 and
      // reports 50, and one without frames reports 0.
      outcome = capture(EReplayEnd::unfinished, n - 1);
      break;
    }
    const EFrameResult result = playGameFrame(frame);
    // Tested first, since onLevelEnd has already filled in the outcome and a second capture would
    // overwrite it. The frame that ends the level reaches neither afterFrame nor the flip.
    if (ended) break;
    if (result == EFrameResult::leave) {
      outcome = capture(EReplayEnd::left, n);
      break;
    }
    if (bestiole->getLifeCount() <= 0) {
      outcome = capture(EReplayEnd::gameOver, n);
      break;
    }
    if (afterFrame) afterFrame(n);
    KWindow::flipBackBuffer(true);
    if (KWindow::isQuit()) {
      // Frame n has been played here, so it counts. Replaying such a recording runs out of keys
      // after the same n frames and gives the same number.
      outcome = capture(EReplayEnd::unfinished, n);
      break;
    }
  }
  endGame();
  return true;
}

bool play(const sReplay &replay, sReplayOutcome &outcome, const AfterFrameHook &afterFrame) {
  // Each frame's set is frozen for the whole frame, as it was recorded; it
  // works the same on both engines, whatever the live keyboard does.
  size_t run = 0;
  uint32_t usedOfRun = 0;
  const sLevelStart start{replay.position, replay.levelType, replay.hardMode, replay.seed};
  const bool played = playLevel(
      start, false,
      [&](uint32_t) {
        // Runs of 3 and 2 frames serve frames 1 to 3 and 4 to 5; the sixth call steps past the
        // last run and ends play. The loop also steps over a run of 0 frames.
        while (run < replay.runs.size() && usedOfRun >= replay.runs[run].frames) {
          ++run;
          usedOfRun = 0;
        }
        if (run >= replay.runs.size()) return false;
        ++usedOfRun;
        KInput::freezeKeys(replay.runs[run].keys);
        return true;
      },
      outcome, afterFrame);
  // The last frame's set is still frozen when playLevel returns.
  KInput::unfreezeKeys();
  return played;
}

bool record(const sLevelStart &start, sReplay &replay) {
  replay = sReplay{};
  replay.position = start.position;
  replay.levelType = start.levelType;
  replay.hardMode = start.hardMode;
  replay.seed = start.seed;
  // Checked before playing: without a map file nothing is played and the replay holds just its
  // header.
  if (!Replay::levelChecksum(start.position, start.levelType, replay.levelChecksum)) return false;
  const bool played = playLevel(
      start, true,
      [&replay](uint32_t) {
        // Released first, so that heldKeys gives the live keys and not the set frozen for the
        // previous frame. The set is added before the frame runs, so the frame that ends the level
        // is recorded too.
        KInput::unfreezeKeys();
        const KKeySet keys = KInput::heldKeys();
        KInput::freezeKeys(keys);
        replay.addFrame(keys);
        return true;
      },
      replay.outcome);
  KInput::unfreezeKeys();
  return played;
}

std::string describe(const sReplayOutcome &o) {
  char text[200];
  std::snprintf(text, sizeof text,
                "%s at frame %" PRIu32 ", score %" PRId32 ", time %" PRId32 ", lives %" PRId32
                ", grid %016" PRIx64,
                Replay::endName(o.end), o.frame, o.score, o.timeLeft, o.lives, o.gridHash);
  return text;
}

std::string describeLevel(long position, char levelType) {
  return "position " + std::to_string(position) + " " + Replay::typeName(levelType);
}

bool prepare(const char *path, sCheck &check) {
  check = sCheck{};
  std::string error;
  if (!Replay::load(path, check.replay, error)) {
    check.message = error;
    return false;
  }
  const sReplay &r = check.replay;
  uint64_t checksum = 0;
  if (!Replay::levelChecksum(r.position, r.levelType, checksum)) {
    check.message = "no map for " + describeLevel(r.position, r.levelType);
    return false;
  }
  if (checksum != r.levelChecksum) {
    check.message = "the map of " + describeLevel(r.position, r.levelType) +
                    " has changed since the recording";
    return false;
  }
  return true;
}

void judge(sCheck &check) {
  const sReplay &r = check.replay;
  if (!check.played) {
    check.passed = false;
    // A reason left by prepare is kept; an empty message means that the map file was found but the
    // level could not begin.
    if (check.message.empty())
      check.message = "the map of " + describeLevel(r.position, r.levelType) + " does not load";
    return;
  }
  // Equality covers every field of the outcome, so a single differing grid hash fails a replay
  // whose score and time agree.
  check.passed = check.outcome == r.outcome;
  check.message = describeLevel(r.position, r.levelType) + ": ";
  if (check.passed)
    check.message += describe(check.outcome);
  else
    check.message += "expected " + describe(r.outcome) + "; got " + describe(check.outcome);
}

bool useDataFolder(const std::string &dataFolder, std::string &error) {
  std::error_code failed;
  // Made absolute because a plain relative "data" has an empty parent path, and the parent becomes
  // the program folder.
  const std::filesystem::path data = std::filesystem::absolute(dataFolder, failed);
  if (failed || !std::filesystem::is_directory(data, failed)) {
    error = "no data folder at " + dataFolder;
    return false;
  }
  // Must come before the makeFilePath calls below, which build on the program folder.
  KMiscTools::setProgramFolder(data.parent_path().string().c_str());
  const bool order = iniIndexTable.setIni(KMiscTools::makeFilePath("data\\levelsorder.ini"));
  const bool levels = iniReader.setIni(KMiscTools::makeFilePath("data\\levels.ini"));
  if (!order || !levels) {
    error = "cannot read the level index files of " + dataFolder;
    return false;
  }
  return true;
}

std::vector<std::string> replayFiles(const std::vector<std::string> &names) {
  std::vector<std::string> files;
  for (const std::string &name : names) {
    std::error_code failed;
    if (!std::filesystem::is_directory(name, failed)) {
      // Kept as given even when no such file exists, so loading it later reports the error.
      files.push_back(name);
      continue;
    }
    std::vector<std::string> found;
    for (auto it = std::filesystem::recursive_directory_iterator(name, failed);
         !failed && it != std::filesystem::recursive_directory_iterator(); it.increment(failed))
      if (it->is_regular_file(failed) && it->path().extension() == kReplayExtension)
        found.push_back(it->path().string());
    // Directory iteration has no fixed order. Sorting is per folder; the order of the names
    // themselves is kept.
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
  }
  return files;
}

}  // namespace ReplayPlayer

// ReplayPlayer: one level played from its start through the game's own frame
// (playGameFrame), with the keys of a replay or with live keys that are
// written down as a replay.
//
// How a replayed level is set up: the program's state as a freshly started
// program has it (resetGameState: the default preferences, and the counters
// that run on across levels - the level clock's sub-timer, the enigmo flag,
// the darker's timer and the like - at their start values), so that a
// level plays the same whatever was played before it in the process; hard
// mode as the replay says; rand() seeded with the replay's seed just before
// the map is loaded; then a game begins as startGame begins one (a fresh
// hero with 3 lives, no score and no items, gLevel = the position), on the
// map of the replay's position and type, from the data folder under the
// program folder. Recording sets up the same way. Nothing is presented
// here; a caller with a window presents through KWindow as usual.
//
// The run ends, and the outcome is taken, in the frame in which the level
// ends (through a door, or by a death in a bonus level: before the level is
// released), the last life goes, Escape is pressed, the window closes, or
// when the replay's keys run out. Replays never pause.
#pragma once

#include "Replay.h"

#include <functional>
#include <string>
#include <vector>

namespace ReplayPlayer {

struct sLevelStart {
  long position = 1;
  char levelType = 'L';
  bool hardMode = false;
  uint32_t seed = 1;
};

// Called before frame n (from 1); false ends the run there, unfinished.
using FrameHook = std::function<bool(uint32_t n)>;
// Called after frame n has run, before it is presented (drawing tools).
using AfterFrameHook = std::function<void(uint32_t n)>;

// Plays the level; false (and no outcome) when its map cannot be loaded.
bool playLevel(const sLevelStart &start, bool allowPause, const FrameHook &beforeFrame,
               sReplayOutcome &outcome, const AfterFrameHook &afterFrame = {});

// Plays a replay, each frame with its recorded keys frozen (KInput::freezeKeys).
bool play(const sReplay &replay, sReplayOutcome &outcome, const AfterFrameHook &afterFrame = {});

// Plays with the live keys, freezing each frame's set for the whole frame
// and appending it to the replay; fills in the header and the outcome. A
// closed window ends the replay as unfinished.
bool record(const sLevelStart &start, sReplay &replay);

// "exit door at frame 1234, score 567, time 80, lives 3, grid 0123456789abcdef"
std::string describe(const sReplayOutcome &outcome);
// "position 4 secret"
std::string describeLevel(long position, char levelType);

// What checking one replay file found.
struct sCheck {
  bool passed = false;
  bool played = false;        // it got as far as playing
  sReplay replay;             // as read from the file
  sReplayOutcome outcome;     // what the game gave
  std::string message;        // why it failed, or what it showed
};
// Reads the file and checks its level's map is the one it was recorded on;
// false with check.message otherwise.
bool prepare(const char *path, sCheck &check);
// Compares what the game gave with what the replay expects.
void judge(sCheck &check);

// --- for the tools ------------------------------------------------------------
// Makes a data folder the game's (its parent becomes the program folder)
// and reads its two index files; false with a message otherwise.
bool useDataFolder(const std::string &dataFolder, std::string &error);
// The files named, with the folders among them replaced by the ".replay"
// files they hold (at any depth), sorted.
std::vector<std::string> replayFiles(const std::vector<std::string> &names);
constexpr const char *kReplayExtension = ".replay";

}  // namespace ReplayPlayer

// The game: one call of startGame plays level positions in order from the
// one chosen, frame by frame, with the level-end tally between levels, the
// pause, game over with its continue, and the hidden hard-mode chord. It
// also keeps "availvl.raw", the highest level position reached.
//
// Rules that hold for it:
// - one frame of play is playGameFrame, in a fixed order: chord, Escape,
//   pause, the hero's input, the world, the monsters, the level drawing, the
//   monsters' drawing, the hero's drawing (which may end the level), the
//   effects, then the intro panel or, after the last life, the name entry
//   and the game-over question. The game loop, the replay tools, the tests
//   and the benchmarks all run this one function; only its caller presents
//   the frame;
// - the objects of a game (levelPtr, monsters, cmiscObjects, bestiole) live
//   from beginGame to endGame; startGame is the two around the loop;
// - a level whose map cannot be loaded ends the game as Escape does, after a
//   message box naming the position and type; the level selection then
//   offers that position again;
// - "availvl.raw" is 4 bytes, the position as signed 32-bit little-endian,
//   and is only ever replaced whole (KFile::replaceFile).
//
// Split by concern: Game.cpp (the game and its level changes), Game_frame.cpp
// (one frame, the chord, the pause), Game_tally.cpp (the level-end tally),
// Game_progress.cpp (the highest level reached).
#pragma once

#include "KInput.h"

#include <functional>

// The hard-mode chord: these three letter keys held together.
constexpr EKeyboardLayout kHardModeKeys[3] = {K_VK_H, K_VK_R, K_VK_D};

// How a level ended, as the level-end step sees it.
enum class ELevelEnd { exitDoor, secretDoor, enigmoDoor, bonusDeath };

// --- the game (Game.cpp) -------------------------------------------------------
// Plays a game from position startingLevel; returns when it is over.
void startGame(long startingLevel);
// The objects of a game, with the map of position `position` and type
// levelType loaded and the hero on its start cell. False (after the message
// box) when the map cannot be loaded; the objects exist either way.
bool beginGame(long position, char levelType = 'L');
// Deletes the objects of the game, each global set to null.
void endGame();
// Moves on from the level that just ended the way it ended: releases it,
// runs the tally, loads the next map. False when that map cannot be loaded
// (the game must end).
bool changeLevel(ELevelEnd end);

// --- one frame (Game_frame.cpp) -------------------------------------------------
// The steps of a frame, in their order; a frame observer sees each as it
// runs (tests).
enum class EFramePhase {
  hardModeChord,
  escape,
  pause,
  heroInput,
  world,
  monsters,
  levelDrawing,
  monsterDrawing,
  heroDrawing,
  levelEnd,
  effects,
  introPanel,
  nameEntry,
  gameOverPanel,
};

// What a frame tells its loop.
enum class EFrameResult {
  carryOn,  // present the frame and go on
  leave,    // the game is over: Escape, no continue, or a level that failed
  stop,     // the level-end handler asked to stop here (replays, recording)
};

struct sGameFrame {
  bool showGameOver = false;  // the last life is gone (kept from frame to frame)
  bool allowPause = true;     // replays never hold the game
  // Called when the level ends, before anything of it is released; answers
  // carryOn to go on with the frame (after a level change), or leave / stop.
  std::function<EFrameResult(ELevelEnd)> onLevelEnd;
  void (*observer)(EFramePhase) = nullptr;
};

// One frame of play without its presentation.
EFrameResult playGameFrame(sGameFrame &frame);
// The level end the hero's cell stands for; takes the key of an enigmo door
// away, as entering it does.
ELevelEnd levelEndHere();
// All three keys of the chord are held.
bool isHardModeChordHeld();
// Switches hard mode on, with its sound, when the chord is held; used in
// play, the level selection and the ending.
void checkHardModeChord();
// Holds the game until the pause key is pressed again, showing the last
// frame, or until the window closes.
void doThePause();

// --- the level-end tally (Game_tally.cpp) ---------------------------------------
// The three bonuses, counted 10 points a frame: time first, then diamonds,
// then monsters.
struct sTally {
  long timeTarget = 0, diamondTarget = 0, monsterTarget = 0;
  long time = 0, diamonds = 0, monsters = 0;

  // From what the finished level left: time left, diamonds still to collect
  // (negative once more were taken) and monsters killed.
  static sTally forLevel(long timeLeft, long diamondsLeft, long kills);
  void advance();
  void complete();
  bool isFinished() const;
  long total() const { return time + diamonds + monsters; }
};

// Runs the tally over the frozen last frame; the argument is not used.
void ShowDecomptePanel(long);

// --- the highest level reached (Game_progress.cpp) ------------------------------
// Raises availLevel to level and writes the file; nothing if not higher.
void saveMaxLevel(long level);
// Reads the file into availLevel (1 to 100) and sets gCurrentLevel from
// prefs.lastPlayed; nothing changes without the file.
void loadMaxLevel();

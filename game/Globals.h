// The game-wide globals, with the module that owns each one. They are plain
// globals on purpose: one program, one game, one thread.
#pragma once

#include "KIniReader.h"

class KWindow;
class CLevel;
class CMonster;
class CMiscObjects;
class CVorbley;

// Game loop: position played and offered, highest position reached, hard
// mode, the game over's name entry.
extern long gLevel;             // 1 to 100, shown in the score bar
extern long gCurrentLevel;      // position the level selection offers
extern long availLevel;         // highest position reached, 1 to 100
extern bool isHardMode;         // never switched off during a run
extern bool highscoreHandled;   // the name entry of the current game over is done

// The objects of one game, made by startGame and deleted when it returns;
// the level selection may keep a level of its own in levelPtr for previews.
extern CLevel *levelPtr;
extern CMonster *monsters;
extern CMiscObjects *cmiscObjects;
extern CVorbley *bestiole;
// Deletes those four objects and clears their pointers; null ones are skipped.
// No destructor among them reaches the others, so the order is free.
void deleteGameObjects();

// Start-up: the window, the window-or-full-screen choice, the level indexes.
extern KWindow *gameWindow;
extern bool isWindowed;
extern KIniReader iniReader;      // "data\levels.ini"
extern KIniReader iniIndexTable;  // "data\levelsorder.ini"

// Main menu: cheat mode, the section shown, frames without a menu key.
extern bool isCheatMode;
extern long currentSection;
extern long doNothingTimer;

// Puts the program's state back as a freshly started program has it, before
// any file is read: the globals above, the preferences at their defaults,
// the initial high-score table, and every module's own counters - those
// that run on across level loads and games (the level clock's phase, the
// enigmo flag, the darker's return, the hero's latches and timers, the
// score bar's warning tick) and those of the menus. Left as they are: the
// objects of a game (delete them first), the level indexes (they hold only
// what was read from the data folder), pictures, sounds and the window.
// The game itself never calls it, since a level load must not touch those
// counters; whatever plays as a fresh program would (replays, the solver,
// tests) calls it first.
void resetGameState();

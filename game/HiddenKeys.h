// HiddenKeys: the main menu's keys that the game's help never mentions.
// They are settings of this program, named for testers in the README.
//
// - the cheat key: F8 held switches cheat mode on;
// - the open-all chord: 7, 3 and V held together opens every level position.
// Letters follow the keyboard layout, as every letter key of the game does.
// (The hard-mode chord belongs to the game: Game.h.)
#pragma once

bool isCheatKeyHeld();
bool isOpenAllChordHeld();

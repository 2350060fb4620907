// The glyph tables of the game's bitmap fonts. Each picture is drawn by the
// content generator to exactly these rectangles, and the game draws its
// numbers and letters through them; both sides read this one header.
#pragma once

#include "KText.h"

// Level-end tally digits, "data\niveaux\fontejaune.bmp".
extern KFont tableJaune[11];
// Level selection's big digits, "data\intro\levelselectnum.bmp".
extern KFont kftable[13];
// High-score digits, "data\interface\hiscorenum.bmp".
extern KFont highNumTable[11];
// Score bar digits: small "data\interface\smallfont.bmp", big "bigfont.bmp".
extern KFont ksmlnb[11];
extern KFont kbignb[11];
// Intro panel digits, "data\niveaux\panelnum.bmp".
extern KFont kNumbers[11];

// Letters of "data\interface\alphab.bmp": 26 glyphs 30 pixels apart, 29 wide
// and 32 high; 'A'..'Z' in entries 0..25 and 'a'..'z' in 26..51 (both cases
// print alike), entry 52 ends the table. The table holds 100 entries.
constexpr int kLetterTableSize = 100;
void buildLetterTable(KFont *table);

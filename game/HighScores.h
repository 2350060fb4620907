// The high-score table: five entries of a three-letter name and a score,
// best first, kept in memory for the whole run, read from "highs.raw" at
// start-up and written back when the program ends.
//
// Rules that hold for it:
// - "highs.raw" is the 40-byte image of the table: per entry the three name
//   bytes, one padding byte, the score as signed 32-bit little-endian;
// - a missing or short file leaves the bytes it does not hold as they are;
// - a padding byte moves with its entry and is never written otherwise;
// - on equal scores the newer entry ranks higher; the table stays sorted
//   best first; nothing reaches the disk before saveHighscores.
#pragma once

#include <cstddef>
#include <cstdint>

struct sHighscore {
  char name[3];   // three letters, not terminated
  char padding;   // 0 in the initial table
  int32_t score;
};
static_assert(sizeof(sHighscore) == 8, "an entry is 8 bytes of highs.raw");

constexpr int kHighscoreCount = 5;
constexpr size_t kHighscoreFileSize = kHighscoreCount * sizeof(sHighscore);

extern sHighscore highscores[kHighscoreCount];
// The table used when there is no file: can 50, ger 40, usa 30, ita 20, fra 10.
extern const sHighscore kInitialHighscores[kHighscoreCount];

// Inserts the entry at the first place whose score it reaches; a score
// below all five changes nothing.
void addHighScore(char c1, char c2, char c3, long score);
// Reads up to 40 bytes of "highs.raw" over the table.
void loadHighscores();
// Replaces "highs.raw" with the 40 bytes of the table, atomically; a
// failure loses the run's scores silently.
void saveHighscores();

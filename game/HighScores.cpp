/*
 * Keeps the ranking in memory and converts it to and from a fixed byte image for the disk. encode
 * and decode mirror each other, and loading and saving both go through them, so the two must
 * change together. A new score changes only the array until saveHighscores runs.
 */
#include "HighScores.h"

#include "KFile.h"
#include "KMiscTools.h"

#include <cstring>

const sHighscore kInitialHighscores[kHighscoreCount] = {
    {{'c', 'a', 'n'}, 0, 50}, {{'g', 'e', 'r'}, 0, 40}, {{'u', 's', 'a'}, 0, 30},
    {{'i', 't', 'a'}, 0, 20}, {{'f', 'r', 'a'}, 0, 10},
};

sHighscore highscores[kHighscoreCount] = {
    {{'c', 'a', 'n'}, 0, 50}, {{'g', 'e', 'r'}, 0, 40}, {{'u', 's', 'a'}, 0, 30},
    {{'i', 't', 'a'}, 0, 20}, {{'f', 'r', 'a'}, 0, 10},
};

namespace {

constexpr const char *kFileName = "highs.raw";

// The file's byte order is fixed whatever the machine's is.
void encode(const sHighscore (&table)[kHighscoreCount], unsigned char *bytes) {
  for (int k = 0; k < kHighscoreCount; ++k) {
    unsigned char *entry = bytes + 8 * k;
    std::memcpy(entry, table[k].name, 3);
    entry[3] = static_cast<unsigned char>(table[k].padding);
    // Unsigned bits make the shifts well defined; a score of 300 is stored as 44, 1, 0, 0.
    const auto score = static_cast<uint32_t>(table[k].score);
    for (int i = 0; i < 4; ++i) entry[4 + i] = static_cast<unsigned char>(score >> (8 * i));
  }
}

void decode(const unsigned char *bytes, sHighscore (&table)[kHighscoreCount]) {
  for (int k = 0; k < kHighscoreCount; ++k) {
    const unsigned char *entry = bytes + 8 * k;
    std::memcpy(table[k].name, entry, 3);
    table[k].padding = static_cast<char>(entry[3]);
    uint32_t score = 0;
    for (int i = 0; i < 4; ++i) score |= static_cast<uint32_t>(entry[4 + i]) << (8 * i);
    table[k].score = static_cast<int32_t>(score);
  }
}

}  // namespace

void addHighScore(char c1, char c2, char c3, long score) {
  // With the initial table a score of 30 stops at place 2, ahead of the old 30; entries 2 and 3
  // move down and the 10 drops out.
  int place = 0;
  while (place < kHighscoreCount && highscores[place].score > score) ++place;
  if (place == kHighscoreCount) return;
  // Copying from the bottom up moves an entry before its place is overwritten.
  for (int k = kHighscoreCount - 1; k > place; --k) highscores[k] = highscores[k - 1];
  highscores[place].name[0] = c1;
  highscores[place].name[1] = c2;
  highscores[place].name[2] = c3;
  highscores[place].score = static_cast<int32_t>(score);
}

void loadHighscores() {
  unsigned char bytes[kHighscoreFileSize];
  // The current table fills in for what a short file lacks: 10 bytes replace the first entry and
  // two letters of the second.
  encode(highscores, bytes);
  // A short file overwrites only the bytes it holds.
  if (KFile::readPrefix(KMiscTools::makeFilePath(kFileName), bytes, sizeof bytes) <= 0) return;
  decode(bytes, highscores);
}

void saveHighscores() {
  unsigned char bytes[kHighscoreFileSize];
  encode(highscores, bytes);
  KFile::replaceFile(KMiscTools::makeFilePath(kFileName), bytes, sizeof bytes);
}

// The player's preferences: volumes, detail and the position last played,
// read from "preferences.raw" at start-up and written back at the end. One
// record for the whole program: whatever plays a sound or draws the level
// reads prefs where it needs it, so a change on the options screen counts
// from the next frame on, without being handed round.
#pragma once

#include <cstdint>

struct sPreferences {
  int16_t volumeZik;   // music volume 0-80 (on the 0-100 sound scale); 50
  int16_t volumeSFX;   // effects volume 0-80; 50
  bool detail;         // true: the level view draws its background layer
  uint8_t padding[3];  // kept as read, written back unchanged
  int32_t lastlevel;   // stored and written back; nothing reads it; 5
  int32_t lastPlayed;  // position last played; 1
};
static_assert(sizeof(sPreferences) == 16, "preferences.raw is the 16-byte record image");

extern sPreferences prefs;

// The initial record, used when there is no file.
sPreferences defaultPreferences();

// Reads up to 16 bytes of "preferences.raw" over prefs; a missing file
// leaves prefs as it is.
void loadPrefs();
// lastPlayed = gCurrentLevel, then the 16 bytes replace the file atomically.
void savePrefs();

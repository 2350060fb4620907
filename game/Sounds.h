// The shared sound set: fourteen effects loaded at start-up, and the music
// that is playing. An effect is played with playSample() and, at once,
// setVolume(v) so that the new playback gets its volume.
#pragma once

class KSound;

extern KSound *snd_menuBip;     // "data\bruits\select.wav"
extern KSound *snd_pushRock;    // "data\bruits\pushroc.wav"
extern KSound *snd_eatDiamond;  // "data\bruits\diamant.wav"
extern KSound *snd_eatBonus;    // "data\bruits\prisebombe.wav"
extern KSound *snd_explode;     // "data\bruits\mort.wav"
extern KSound *snd_meche;       // "data\bruits\posebombe.wav"
extern KSound *snd_eat;         // "data\bruits\mangebloc.wav"
extern KSound *snd_porte;       // "data\bruits\porte.wav"
extern KSound *snd_timing;      // "data\bruits\timing.wav"
extern KSound *snd_lava;        // "data\bruits\lave.wav"
extern KSound *snd_medit;       // "data\bruits\meditation.wav"
extern KSound *snd_FallRock;    // "data\bruits\pierre.wav"
extern KSound *snd_decompte;    // "data\bruits\decompte.wav"
extern KSound *snd_fruit;       // "data\bruits\fruit.wav"
extern KSound *snd_Music;       // the music playing, replaced by playTune

// One effect: a new KSound with the file loaded as a non-looping sample.
KSound *loadSoundReal(const char *filename);
// Creates the fourteen effects in the order above.
void LoadSounds();
// Deletes every effect and the music, each set to null.
void FreeSounds();

// Replaces the music: the named file (relative to the program folder),
// looping, at the music volume prefs.volumeZik.
void playTune(const char *filename);

// playSample() then setVolume(volume) when the sound exists: the calling
// pattern of every effect in the game.
void playEffect(KSound *sound, int volume);
// The menu beep (snd_menuBip) at half the effects volume, as the main menu
// and the options screen play it.
void playMenuSound();

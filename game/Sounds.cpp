/*
 * Holds the game's shared sounds as global pointers that are null until loaded. LoadSounds fills
 * the effects, playTune swaps the music, and FreeSounds releases both. Paths go through
 * KMiscTools::makeFilePath, so the program folder must be set before anything is loaded.
 */
#include "Sounds.h"

#include "KMiscTools.h"
#include "KSound.h"
#include "Preferences.h"
#include "Resources.h"

KSound *snd_menuBip = nullptr;
KSound *snd_pushRock = nullptr;
KSound *snd_eatDiamond = nullptr;
KSound *snd_eatBonus = nullptr;
KSound *snd_explode = nullptr;
KSound *snd_meche = nullptr;
KSound *snd_eat = nullptr;
KSound *snd_porte = nullptr;
KSound *snd_timing = nullptr;
KSound *snd_lava = nullptr;
KSound *snd_medit = nullptr;
KSound *snd_FallRock = nullptr;
KSound *snd_decompte = nullptr;
KSound *snd_fruit = nullptr;
KSound *snd_Music = nullptr;

KSound *loadSoundReal(const char *filename) {
  auto *sound = new KSound;
  sound->loadSample(KMiscTools::makeFilePath(filename), 200, false);
  return sound;
}

// Overwrites the pointers without deleting what they held, so a second call needs FreeSounds
// first. The music is left alone.
void LoadSounds() {
  snd_menuBip = loadSoundReal("data\\bruits\\select.wav");
  snd_pushRock = loadSoundReal("data\\bruits\\pushroc.wav");
  snd_eatDiamond = loadSoundReal("data\\bruits\\diamant.wav");
  snd_eatBonus = loadSoundReal("data\\bruits\\prisebombe.wav");
  snd_explode = loadSoundReal("data\\bruits\\mort.wav");
  snd_meche = loadSoundReal("data\\bruits\\posebombe.wav");
  snd_eat = loadSoundReal("data\\bruits\\mangebloc.wav");
  snd_porte = loadSoundReal("data\\bruits\\porte.wav");
  snd_timing = loadSoundReal("data\\bruits\\timing.wav");
  snd_lava = loadSoundReal("data\\bruits\\lave.wav");
  snd_medit = loadSoundReal("data\\bruits\\meditation.wav");
  snd_FallRock = loadSoundReal("data\\bruits\\pierre.wav");
  snd_decompte = loadSoundReal("data\\bruits\\decompte.wav");
  snd_fruit = loadSoundReal("data\\bruits\\fruit.wav");
}

void FreeSounds() {
  deleteAndNull(snd_menuBip);
  deleteAndNull(snd_pushRock);
  deleteAndNull(snd_eatDiamond);
  deleteAndNull(snd_explode);
  deleteAndNull(snd_meche);
  deleteAndNull(snd_eat);
  deleteAndNull(snd_eatBonus);
  deleteAndNull(snd_Music);
  deleteAndNull(snd_porte);
  deleteAndNull(snd_timing);
  deleteAndNull(snd_lava);
  deleteAndNull(snd_medit);
  deleteAndNull(snd_FallRock);
  deleteAndNull(snd_decompte);
  deleteAndNull(snd_fruit);
}

void playTune(const char *filename) {
  // The old tune is deleted before the new one is made, so one music stream exists at a time; with
  // no music yet this does nothing.
  deleteAndNull(snd_Music);
  snd_Music = new KSound;
  snd_Music->loadStream(KMiscTools::makeFilePath(filename), true);
  snd_Music->playStream(true);
  // The preference is read once here; a later change to it must be applied to snd_Music
  // separately.
  snd_Music->setVolume(prefs.volumeZik);
}

void playEffect(KSound *sound, int volume) {
  // Makes a call harmless before LoadSounds and after FreeSounds, when the pointers are null.
  if (!sound) return;
  sound->playSample();
  sound->setVolume(volume);
}

void playMenuSound() { playEffect(snd_menuBip, prefs.volumeSFX / 2); }

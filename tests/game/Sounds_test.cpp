// The sound set's life cycle on the headless engine, which counts sound
// objects and playbacks.
#include "Sounds.h"

#include "KSound.h"
#include "Preferences.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Holds the addresses of the sound globals, not their values, so a loop over the array after
// FreeSounds() reads what the pointers are now.
std::array<KSound **, 15> everySound() {
  return {&snd_menuBip, &snd_pushRock, &snd_eatDiamond, &snd_eatBonus, &snd_explode,
          &snd_meche,   &snd_eat,      &snd_porte,      &snd_timing,   &snd_lava,
          &snd_medit,   &snd_FallRock, &snd_decompte,   &snd_fruit,    &snd_Music};
}

class SoundSet : public ::testing::Test {
protected:
  // The sounds are globals shared by the tests: freeing them here lets the next test count objects
  // from zero.
  void TearDown() override { FreeSounds(); }
};

TEST_F(SoundSet, LoadsFourteenEffectsAndFreesThemWithTheMusic) {
  LoadSounds();
  EXPECT_EQ(KSound::getInstanceCount(), 14);
  playTune("data\\musiques\\intro.wav");
  EXPECT_EQ(KSound::getInstanceCount(), 15);

  FreeSounds();
  EXPECT_EQ(KSound::getInstanceCount(), 0);
  for (KSound **sound : everySound()) EXPECT_EQ(*sound, nullptr);
  FreeSounds();  // a second shutdown finds nothing to free
}

TEST_F(SoundSet, PlayTuneReplacesTheMusicAndStartsIt) {
  playTune("data\\musiques\\intro.wav");
  playTune("data\\musiques\\jungle.wav");
  EXPECT_EQ(KSound::getInstanceCount(), 1) << "the old music object is deleted";
  ASSERT_NE(snd_Music, nullptr);
  // The count belongs to the object, so 1 proves a replacement: one object restarted for the
  // second tune would have counted 2.
  EXPECT_EQ(snd_Music->getPlayCount(), 1u) << "a fresh object, started once";
}

TEST_F(SoundSet, PlayEffectStartsAPlaybackAndIgnoresAMissingSound) {
  LoadSounds();
  playEffect(snd_eat, prefs.volumeSFX);
  // Another volume still counts as a playback of the same sound.
  playEffect(snd_eat, prefs.volumeSFX / 2);
  EXPECT_EQ(snd_eat->getPlayCount(), 2u);
  EXPECT_EQ(snd_fruit->getPlayCount(), 0u);
  // Passes if the call returns.
  playEffect(nullptr, 50);
}

}  // namespace

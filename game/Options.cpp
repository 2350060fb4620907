/*
 * Shows the options screen and applies its keys to prefs, one frame per call of DisplayOptions.
 * Each frame reads the row keys, brings the volumes into range, draws the sliders, and then lets
 * the highlighted row draw itself lit and act. A non-null surf_options is the sign that the
 * pictures are loaded: leaving frees them all, which makes the next visit load them again. The
 * screen is left by writing currentSection.
 */
#include "Options.h"

#include "Controls.h"
#include "Globals.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KSound.h"
#include "Preferences.h"
#include "Resources.h"
#include "Sounds.h"

#include <algorithm>

long optionsPos = 0;

KGraphic *surf_options = nullptr;
KGraphic *surf_music = nullptr;
KGraphic *surf_sound = nullptr;
KGraphic *surf_detail = nullptr;
KGraphic *surf_control = nullptr;
KGraphic *surf_back = nullptr;
KGraphic *surf_volbtn = nullptr;
KGraphic *surf_volbtnon = nullptr;
// Three looks of each indicator: the plain name is drawn on the music, sound and back rows, 1 on
// the detail row and 2 on the controls row.
KGraphic *surf_high = nullptr, *surf_high1 = nullptr, *surf_high2 = nullptr;
KGraphic *surf_low = nullptr, *surf_low1 = nullptr, *surf_low2 = nullptr;

namespace {

constexpr long kMusicKnobY = 182;
constexpr long kSoundKnobY = 242;
constexpr long kMaxVolume = 80;

// Holds the address of the global pointer, so that one table serves both loading and freeing.
struct OptionPicture {
  KGraphic **global;
  const char *file;
};

// A picture has to be listed here to be loaded and freed with the others.
const OptionPicture kPictures[] = {
    {&surf_options, "data\\intro\\intromenuoptions.bmp"},
    {&surf_music, "data\\intro\\intromusic.bmp"},
    {&surf_sound, "data\\intro\\introsound.bmp"},
    {&surf_detail, "data\\intro\\introdetail.bmp"},
    {&surf_control, "data\\intro\\introcontrol.bmp"},
    {&surf_back, "data\\intro\\introback.bmp"},
    {&surf_volbtn, "data\\intro\\introvolume1.bmp"},
    {&surf_volbtnon, "data\\intro\\introvolume2.bmp"},
    {&surf_high, "data\\intro\\introhigh1.bmp"},
    {&surf_high1, "data\\intro\\introhigh2.bmp"},
    {&surf_high2, "data\\intro\\introhigh3.bmp"},
    {&surf_low, "data\\intro\\introlow1.bmp"},
    {&surf_low1, "data\\intro\\introlow2.bmp"},
    {&surf_low2, "data\\intro\\introlow3.bmp"},
};

// Colour-keyed, whole.
void drawKeyed(KGraphic *picture, long x, long y) {
  if (picture) picture->blitAlphaRect(0, 0, picture->_imageWidth, picture->_imageHeight, x, y);
}

// Takes the value one step past either end as well: 81 gives 80, and -1 gives 0.
int16_t clampVolume(int16_t volume) {
  return static_cast<int16_t>(std::clamp<int>(volume, 0, kMaxVolume));
}

// The row keys' latches, kept from one visit of the screen to the next: an
// arrow held when the screen opens acts only if it was up at the last frame
// the screen showed.
struct sRowLatches {
  bool keyUp = true;
  bool keyDown = true;
};
sRowLatches latches;

// A row moves once per press; an arrow at the end keeps the row, silently.
void readRowKeys() {
  bool &keyUp = latches.keyUp;
  bool &keyDown = latches.keyDown;
  if (KInput::isPressed(K_VK_UP)) {
    if (keyUp) {
      if (optionsPos - 1 < 0) optionsPos = 0;
      else {
        --optionsPos;
        playMenuSound();
      }
    }
    // Cleared at the end of the list too, so a held arrow does nothing more until it has been up
    // for a frame.
    keyUp = false;
  } else {
    keyUp = true;
  }
  if (KInput::isPressed(K_VK_DOWN)) {
    if (keyDown) {
      if (optionsPos + 1 > 4) optionsPos = 4;
      else {
        ++optionsPos;
        playMenuSound();
      }
    }
    keyDown = false;
  } else {
    keyDown = true;
  }
}

void leaveToMenu() {
  // surf_options is null from here on, so the caller must return without drawing.
  freeMenuOptions();
  currentSection = 0;
}

// The main menu acts on Return and Space on every frame they are held, and its highlight still
// stands on Options. Without this wait, leaving through Back would open the options again at once.
void waitForEnterRelease() {
  KInput::waitForKeyRelease(K_VK_RETURN);
  KInput::waitForKeyRelease(K_VK_SPACE);
}

}  // namespace

// Multiplies before dividing, since volume / 80 alone would be 0 for all but the top value. Volume
// 50 gives 13500 / 80 = 168, so x is 238.
long volumeKnobX(long volume) { return 70 + volume * 270 / kMaxVolume; }

void resetOptionsState() {
  optionsPos = 0;
  latches = sRowLatches{};
}

bool loadOptionMenu() {
  freeMenuOptions();
  for (const OptionPicture &p : kPictures) *p.global = newPicture(p.file);
  return true;
}

void freeMenuOptions() {
  for (const OptionPicture &p : kPictures) deleteAndNull(*p.global);
}

void DisplayOptions() {
  if (!surf_options) loadOptionMenu();
  const bool enter = KInput::isPressed(K_VK_RETURN) || KInput::isPressed(K_VK_SPACE);
  // Handled before anything is drawn, because leaving frees the pictures used below.
  if (KInput::isPressed(K_VK_ESCAPE)) {
    leaveToMenu();
    KInput::waitForKeyRelease(K_VK_ESCAPE);
    return;
  }
  surf_options->blitRect(0, 0, surf_options->_imageWidth, surf_options->_imageHeight, 0, 128);

  const bool left = KInput::isPressed(K_VK_LEFT);
  const bool right = KInput::isPressed(K_VK_RIGHT);
  // Sounds again only after the last beep has ended, so a held arrow gives a row of beeps and not
  // a restart on each frame.
  if ((left || right) && snd_menuBip && !snd_menuBip->isPlaying()) playMenuSound();
  readRowKeys();

  // The file's values are taken over unchecked by loadPrefs, so they are brought into range before
  // the sound and the knobs use them.
  prefs.volumeZik = clampVolume(prefs.volumeZik);
  prefs.volumeSFX = clampVolume(prefs.volumeSFX);
  if (snd_Music) snd_Music->setVolume(prefs.volumeZik);

  const long musicX = volumeKnobX(prefs.volumeZik);
  const long soundX = volumeKnobX(prefs.volumeSFX);
  // The highlighted slider gets no plain knob here; the switch below draws its lit one.
  if (optionsPos != 0) drawKeyed(surf_volbtn, musicX, kMusicKnobY);
  if (optionsPos != 1) drawKeyed(surf_volbtn, soundX, kSoundKnobY);

  // Left and Right together cancel out. A held arrow moves the volume by 1 per frame, so the full
  // way takes 80 frames.
  const int step = (right ? 1 : 0) - (left ? 1 : 0);
  switch (optionsPos) {
  case 0:
    drawKeyed(surf_music, 0, 152);
    drawKeyed(surf_volbtnon, musicX, kMusicKnobY);
    // Kept in range at once too, so that leaving now never stores 81 or -1.
    prefs.volumeZik = clampVolume(static_cast<int16_t>(prefs.volumeZik + step));
    break;
  case 1:
    drawKeyed(surf_sound, 0, 212);
    drawKeyed(surf_volbtnon, soundX, kSoundKnobY);
    prefs.volumeSFX = clampVolume(static_cast<int16_t>(prefs.volumeSFX + step));
    break;
  case 2:
    drawKeyed(surf_detail, 0, 274);
    if (left) prefs.detail = true;
    // Tested last, so with both arrows held low detail wins.
    if (right) prefs.detail = false;
    if (prefs.detail) drawKeyed(surf_high1, 175, 280);
    else drawKeyed(surf_low1, 281, 280);
    // The lit indicator is already drawn; going on would put the plain one over it.
    return;
  case 3:
    drawKeyed(surf_control, 0, 318);
    if (enter) {
      loadControls();
      currentSection = 2;
      waitForEnterRelease();
      return;
    }
    break;
  case 4:
    drawKeyed(surf_back, 0, 364);
    if (enter) {
      leaveToMenu();
      waitForEnterRelease();
      return;
    }
    break;
  default: break;
  }
  // The indicator as it stands; the controls row has its own pair.
  if (optionsPos == 3) {
    if (prefs.detail) drawKeyed(surf_high2, 175, 280);
    else drawKeyed(surf_low2, 281, 280);
  } else if (prefs.detail) drawKeyed(surf_high, 175, 280);
  else drawKeyed(surf_low, 281, 280);
}

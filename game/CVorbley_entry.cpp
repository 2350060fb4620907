// The high-score name entry panel, prepared at the hero's last death: it
// slides in from the left, takes three letters while it rests in the middle,
// records the entry in the table on Return and slides out to the right.
#include "CVorbley.h"
#include "FontTables.h"
#include "HighScores.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KText.h"
#include "Resources.h"

namespace {

constexpr long kPanelTop = 120;
constexpr long kScreenWidth = 640;
constexpr long kLetterShown = 30;   // frames the cursor letter shows...
constexpr long kBlinkPeriod = 60;   // ...of each blink
constexpr long kLettersX = 72;      // first letter, from the panel's left edge
constexpr long kLetterPitch = 30;
constexpr long kLettersY = 266;

}  // namespace

void CVorbley::loadHighscorePanel() {
  highName[0] = highName[1] = highName[2] = 'a';
  highNameCount = 0;
  _higoAway = 0;
  _playerscore = score;
  freeHighscorePanel();
  surf_hipanel = newPicture("data\\interface\\gameoverHi.bmp");
  _hiposX = -surf_hipanel->_imageWidth;  // just off the left edge
  _hispeedX = 16;
  _higoAway = 0;
  buildLetterTable(highFontsTable);
  text_highscoresFont =
      new KText(KMiscTools::makeFilePath("data\\interface\\alphab.bmp"), highFontsTable);
  // Keys held while dying must not act on the panel.
  KInput::waitForKeyRelease(K_VK_SPACE);
  KInput::waitForKeyRelease(K_VK_RETURN);
}

void CVorbley::freeHighscorePanel() {
  deleteAndNull(surf_hipanel);
  deleteAndNull(text_highscoresFont);
}

bool CVorbley::handleHighscorePanel() {
  const long width = surf_hipanel ? surf_hipanel->_imageWidth : 0;
  const long middle = (kScreenWidth - width) / 2;
  _hiposX += _hispeedX;
  if (_higoAway == 0) {
    // Letters only while the panel rests; Return even while it slides in.
    if (_hiposX >= middle) {
      _hiposX = middle;
      handleHighScoreInput();
    }
    if (KInput::isPressed(K_VK_RETURN)) {
      addHighScore(highName[0], highName[1], highName[2], _playerscore);
      _higoAway = 1;
    }
  }
  if (_hiposX > kScreenWidth) return true;

  if (surf_hipanel)
    surf_hipanel->blitAlphaRect(0, 0, width, surf_hipanel->_imageHeight, _hiposX, kPanelTop);
  if (++counters.lettertimer <= kLetterShown) drawNameLetter(highNameCount);
  if (counters.lettertimer > kBlinkPeriod) counters.lettertimer = 0;
  for (int i = 0; i < 3; ++i)
    if (i != highNameCount) drawNameLetter(i);
  return false;
}

void CVorbley::drawNameLetter(int index) {
  if (!text_highscoresFont || index < 0 || index > 2) return;
  const char letter[2] = {highName[index], 0};
  text_highscoresFont->drawStringFromLeft(letter, _hiposX + kLettersX + kLetterPitch * index,
                                          kLettersY, 0);
}

void CVorbley::handleHighScoreInput() {
  int found = -1;
  for (int i = 0; i < 26; ++i)
    if (KInput::isPressed(static_cast<EKeyboardLayout>(K_VK_A + i))) found = i;
  if (found < 0) return;
  for (int i = 0; i < 26; ++i) KInput::waitForKeyRelease(static_cast<EKeyboardLayout>(K_VK_A + i));
  // There is no key to erase: a fourth letter overwrites the first.
  highName[static_cast<int>(highNameCount)] = static_cast<char>('A' + found);
  highNameCount = static_cast<char>((highNameCount + 1) % 3);
}

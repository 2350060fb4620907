// The high-score name entry panel, prepared at the hero's last death.
#include "CVorbley.h"
#include "FontTables.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KText.h"

void CVorbley::loadHighscorePanel() {
  highName[0] = highName[1] = highName[2] = 'a';
  highNameCount = 0;
  _higoAway = 0;
  _playerscore = score;
  freeHighscorePanel();
  surf_hipanel = new KGraphic;
  surf_hipanel->loadPicture(KMiscTools::makeFilePath("data\\interface\\gameoverHi.bmp"), true,
                            false, 31, 31);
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
  delete surf_hipanel;
  surf_hipanel = nullptr;
  delete text_highscoresFont;
  text_highscoresFont = nullptr;
}

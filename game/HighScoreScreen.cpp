#include "HighScoreScreen.h"

#include "Globals.h"
#include "HighScores.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KText.h"
#include "MainMenu.h"

#include <cstdio>

void displayHighScores() {
  if (surf_highscores)
    surf_highscores->blitRect(1, 0, surf_highscores->_imageWidth, surf_highscores->_imageHeight, 0, 126);
  for (long k = 0; k < 5; ++k) {
    const long y = 159 + 55 * k;
    const sHighscore &entry = highscores[k];
    char name[8];
    std::snprintf(name, sizeof name, "%c%c%c", entry.name[0], entry.name[1], entry.name[2]);
    char score[24];
    std::snprintf(score, sizeof score, "%ld", static_cast<long>(entry.score));
    if (text_highscoresFont) text_highscoresFont->drawStringFromLeft(name, 280, y, 0);
    if (text_highscoresNum) text_highscoresNum->drawStringFromRight(score, 245, y, 0);
  }
  if (KInput::isPressed(K_VK_UP) || KInput::isPressed(K_VK_DOWN) || KInput::isPressed(K_VK_SPACE)) {
    doNothingTimer = 0;
    currentSection = 0;
    // The menu acts on a held Space at once: had it stayed down, leaving
    // the table would also choose the highlighted item (even Quit).
    KInput::waitForKeyRelease(K_VK_SPACE);
  }
}

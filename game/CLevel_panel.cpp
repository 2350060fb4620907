// The level's intro panel, which slides in at the start of a level, shows
// the goal and the time and sets the diamond goal while it is on screen,
// and the game-over panel that asks whether to continue.
#include "CLevel.h"

#include "KGraphic.h"
#include "KInput.h"
#include "KText.h"
#include "Preferences.h"
#include "Resources.h"
#include "Sounds.h"

#include <cstdio>

namespace {

constexpr long kPanelTop = 120;
constexpr float kIntroDeceleration = 0.025f;
constexpr float kIntroAcceleration = 0.1f;
constexpr float kGameOverStartSpeed = 10.0f;
constexpr float kGameOverDeceleration = 0.025f;
constexpr float kMinimumSpeed = 1.0f;
constexpr long kSecretQuota = 5;

constexpr long kAnswerContinue = 5;
constexpr long kAnswerLeave = 6;

bool hasPicture(const KGraphic *picture) { return picture && picture->hasSurface(); }

void drawWhole(KGraphic *picture, long x, long y, bool keyed) {
  if (keyed)
    picture->blitAlphaRect(0, 0, picture->_imageWidth, picture->_imageHeight, x, y);
  else
    picture->blitRect(0, 0, picture->_imageWidth, picture->_imageHeight, x, y);
}

}  // namespace

long CLevel::diamondGoal(char levelType, long diamondCount, long quota) {
  long goal = 1;
  if (levelType == 'S') goal = diamondCount * kSecretQuota / 100;
  else if (levelType != 'E') goal = diamondCount * quota / 100;
  return goal <= 0 ? 1 : goal;
}

void CLevel::animatePanel(bool sentAway) {
  if (!hasPicture(surf_panel)) return;
  const float middle = (static_cast<float>(_screenWidth) - surf_panel->fimageWidth) / 2;
  // The first action once the panel is half way in sends it away for good.
  if (sentAway && _panelPosX >= middle / 2) _sentAway = true;
  if (!_sentAway) {
    if (_panelPosX >= middle) {
      _panelPosX = middle;
      return;
    }
    _panelSpeedX -= kIntroDeceleration;
    if (_panelSpeedX < kMinimumSpeed) _panelSpeedX = kMinimumSpeed;
    _panelPosX += _panelSpeedX;
    return;
  }
  if (_panelPosX >= static_cast<float>(_screenWidth)) return;
  _panelSpeedX += kIntroAcceleration;
  _panelPosX += _panelSpeedX;
}

void CLevel::displayPanel() {
  // After a continue the next game over starts its slide afresh.
  deleteAndNull(surf_gameOver);
  deleteAndNull(surf_yes);
  deleteAndNull(surf_no);
  if (_panelPosX >= static_cast<float>(_screenWidth)) return;
  if (!hasPicture(surf_panel)) {
    // The panel never shows without its picture; the level still gets its
    // goal, once, as if it had shown for a frame.
    _diamondLeftToWin = diamondGoal(_levelType, _diamondCount, _diamondQuota);
    _panelPosX = static_cast<float>(_screenWidth);
    return;
  }

  const auto x = static_cast<long>(_panelPosX);
  drawWhole(surf_panel, x, kPanelTop, true);
  // Set in every frame the panel shows: the goal starts from the last one.
  _diamondLeftToWin = diamondGoal(_levelType, _diamondCount, _diamondQuota);

  if (_levelType != 'L' || !numbersText) return;
  char text[24];
  std::snprintf(text, sizeof text, "%ld", _diamondLeftToWin);
  numbersText->drawStringFromRight(text, static_cast<long>(_panelPosX + 118), 242, 2);
  std::snprintf(text, sizeof text, "%ld", _timeLeft);
  numbersText->drawStringCentered(text, static_cast<long>(_panelPosX + 100),
                                  static_cast<long>(_panelPosX + 164), 282, 2);
}

long CLevel::showGameOver() {
  if (!surf_gameOver) {
    surf_gameOver = newPicture("data\\interface\\gameover.bmp");
    _GameOvpanelPosX = -surf_gameOver->fimageWidth;
    _gameOverspeedX = kGameOverStartSpeed;
    // The keys held when the last life went must not answer at once.
    KInput::waitForKeyRelease(K_VK_SPACE);
    KInput::waitForKeyRelease(K_VK_RETURN);
  }
  if (!surf_yes) {
    surf_yes = newPicture("data\\interface\\gameoverYes.bmp");
    deleteAndNull(surf_no);
    surf_no = newPicture("data\\interface\\gameoverNo.bmp");
  }
  if (!hasPicture(surf_gameOver)) return 0;

  const auto x = static_cast<long>(_GameOvpanelPosX);
  drawWhole(surf_gameOver, x, kPanelTop, true);
  KGraphic *choice = counters.yesSelected ? surf_yes : surf_no;
  if (hasPicture(choice))
    drawWhole(choice, static_cast<long>(_GameOvpanelPosX + 18), counters.yesSelected ? 226 : 280,
              false);

  const bool wasYes = counters.yesSelected;
  if (KInput::isPressed(K_VK_UP)) counters.yesSelected = true;
  if (KInput::isPressed(K_VK_DOWN)) counters.yesSelected = false;
  if (counters.yesSelected != wasYes) playEffect(snd_menuBip, prefs.volumeSFX);

  if (KInput::isPressed(K_VK_RETURN) || KInput::isPressed(K_VK_SPACE)) {
    deleteAndNull(surf_gameOver);
    deleteAndNull(surf_yes);
    deleteAndNull(surf_no);
    if (counters.yesSelected) return kAnswerContinue;
    KInput::waitForKeyRelease(K_VK_RETURN);
    KInput::waitForKeyRelease(K_VK_SPACE);
    return kAnswerLeave;
  }
  return animateGameOverPanel();
}

long CLevel::animateGameOverPanel() {
  if (!surf_gameOver) return 0;
  const auto middle = static_cast<float>((_screenWidth - surf_gameOver->_imageWidth) / 2);
  if (_GameOvpanelPosX >= middle) {
    _GameOvpanelPosX = middle;
    return 0;
  }
  _gameOverspeedX -= kGameOverDeceleration;
  if (_gameOverspeedX < kMinimumSpeed) _gameOverspeedX = kMinimumSpeed;
  _GameOvpanelPosX += _gameOverspeedX;
  return 0;
}

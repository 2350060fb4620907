/*
 * Plays the closing scene: the back buffer is captured once, then the loop redraws that picture
 * with the panel on top, moving it right until it is centred. Return and Space are both waited out
 * beforehand, since a key still held would end the loop on its first pass.
 */
#include "Ending.h"

#include "Game.h"
#include "KGraphic.h"
#include "KInput.h"
#include "KWindow.h"
#include "Resources.h"
#include "Sounds.h"

#include <memory>

namespace {

constexpr long kPanelStartX = -300;
constexpr long kPanelTop = 100;
constexpr long kPanelStep = 10;

}  // namespace

void showTheEnd() {
  KInput::waitForKeyRelease(K_VK_RETURN);
  const std::unique_ptr<KGraphic> panel(newPicture("data\\intro\\congratulation.bmp"));
  KGraphic frozen;
  frozen.grabBackBuffer();
  const long rest = (640 - panel->_imageWidth) / 2;
  playTune("data\\musiques\\intro.wav");
  KInput::waitForKeyRelease(K_VK_SPACE);

  long x = kPanelStartX;
  for (;;) {
    checkHardModeChord();
    KGraphic::setDefaultWorldView();
    if (KInput::isPressed(K_VK_SPACE) || KInput::isPressed(K_VK_RETURN)) break;
    frozen.blitRect(0, 0, 640, 480, 0, 0);
    x += kPanelStep;
    // For a 400-pixel panel rest is 120, and x stays there however long the loop runs.
    if (x > rest) x = rest;
    panel->blitAlphaRect(0, 0, panel->_imageWidth, panel->_imageHeight, x, kPanelTop);
    KWindow::flipBackBuffer(true);
    if (KWindow::isQuit()) break;
  }
}

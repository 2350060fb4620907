#include "Controls.h"

#include "Globals.h"
#include "KGraphic.h"
#include "KInput.h"
#include "Resources.h"

KGraphic *surf_controls = nullptr;
KGraphic *surf_controlback = nullptr;

namespace {

long timer = 0;  // frames of the blink, kept from one visit to the next

}  // namespace

void resetControlsState() { timer = 0; }

bool loadControls() {
  freeControls();
  surf_controls = newPicture("data\\controls\\control.bmp");
  surf_controlback = newPicture("data\\controls\\controlback.bmp");
  return true;
}

void freeControls() {
  deleteAndNull(surf_controls);
  deleteAndNull(surf_controlback);
}

void displayControls() {
  ++timer;
  if (surf_controls) surf_controls->blitRect(0, 0, surf_controls->_imageWidth, surf_controls->_imageHeight, 0, 125);
  if (timer < 30 && surf_controlback)
    surf_controlback->blitRect(1, 0, surf_controlback->_imageWidth, surf_controlback->_imageHeight, 0, 378);
  if (timer > 60) timer = 0;
  if (KInput::isPressed(K_VK_RETURN) || KInput::isPressed(K_VK_ESCAPE) || KInput::isPressed(K_VK_SPACE)) {
    currentSection = 1;
    freeControls();
    KInput::waitForKeyRelease(K_VK_RETURN);
    KInput::waitForKeyRelease(K_VK_SPACE);
    // Escape too: the options screen would read a held Escape as its own
    // and go on to the main menu.
    KInput::waitForKeyRelease(K_VK_ESCAPE);
  }
}

/*
 * Resets by delegating to the window, input and platform modules in turn.
 */
#include "KEngine.h"

#include "KInput.h"
#include "KPlatform.h"
#include "KWindow.h"

void KEngine::resetProgramState() {
  KWindow::resetState();
  KInput::resetState();
  KPlatform::resetState();
}

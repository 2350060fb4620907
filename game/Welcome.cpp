/*
 * Runs the start-up dialog around one shared flag, isWindowed. runWelcomeDialog loads the flag
 * from its file, runDialog shows it as a check box and loops over commands until one closes the
 * dialog, and the flag is then saved. DialogProc turns each command into a result, where kStayOpen
 * keeps the loop going.
 */
#include "Welcome.h"

#include "Globals.h"
#include "KDialog.h"
#include "KFile.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "KPlatform.h"
#include "Resources.h"

#include <cstdio>
#include <memory>

namespace {

constexpr const char *kStateFile = "fullscreen.stt";

constexpr long kStayOpen = -1;
constexpr long kClosedOk = 1;
constexpr long kClosedQuit = 0;

std::unique_ptr<KGraphic> loadInterfacePicture(const char *name) {
  return std::unique_ptr<KGraphic>(newPicture(name));
}

// The dialog's pictures, alive while it is shown.
struct DialogPictures {
  std::unique_ptr<KGraphic> background = loadInterfacePicture("data\\interface\\dialog.bmp");
  std::unique_ptr<KGraphic> welcome = loadInterfacePicture("data\\interface\\welcome.bmp");
  std::unique_ptr<KGraphic> web = loadInterfacePicture("data\\interface\\dialogweb.bmp");
  std::unique_ptr<KGraphic> box = loadInterfacePicture("data\\interface\\dialogcheck.bmp");
  std::unique_ptr<KGraphic> ok = loadInterfacePicture("data\\interface\\dialogok.bmp");
  std::unique_ptr<KGraphic> quit = loadInterfacePicture("data\\interface\\dialogquit.bmp");
  std::unique_ptr<KGraphic> help = loadInterfacePicture("data\\interface\\dialoghelp.bmp");
};

void layOut(KDialog &dialog, const DialogPictures &p) {
  using namespace WelcomeLayout;
  dialog.setBackground(p.background.get());
  dialog.addPicture(p.welcome.get(), kPictureX, kPictureY);
  dialog.addPicture(p.web.get(), kWebX, kWebY);
  // Added in the order the focus travels: the box, then the buttons from
  // left to right.
  dialog.addCheckBox(kFullScreenBoxId, p.box.get(), kBoxX, kBoxY, kBoxWidth, kBoxHeight);
  dialog.addButton(kHelpId, p.help.get(), kHelpX, kButtonY, kButtonWidth, kButtonHeight, false);
  dialog.addButton(kQuitId, p.quit.get(), kQuitX, kButtonY, kButtonWidth, kButtonHeight, false);
  dialog.addButton(kOkId, p.ok.get(), kOkX, kButtonY, kButtonWidth, kButtonHeight, true);
}

// What a command does: closes the dialog with 1 ("Ok") or 0 ("Quit"), or
// keeps it open.
long DialogProc(KDialog &dialog, long command) {
  switch (command) {
  case WelcomeLayout::kOkId:
    // The box means full screen, the opposite of the flag. This is the one place the dialog
    // changes it, so after "Quit" the loaded value is saved again and a changed tick is dropped.
    isWindowed = !dialog.isChecked(WelcomeLayout::kFullScreenBoxId);
    return kClosedOk;
  case WelcomeLayout::kQuitId: return kClosedQuit;
  case WelcomeLayout::kHelpId: ShowHelp(); return kStayOpen;
  case KDialog::kNoCommand: return kClosedQuit;
  default: return kStayOpen;
  }
}

EWelcome runDialog() {
  // Declared before the dialog so that it is destroyed after it.
  const DialogPictures pictures;
  KDialog dialog(WelcomeLayout::kTitle, WelcomeLayout::kWidth, WelcomeLayout::kHeight);
  layOut(dialog, pictures);
  // A stored byte of 1 sets isWindowed and leaves the box clear; "Ok" with the box still clear
  // stores 1 again.
  dialog.setChecked(WelcomeLayout::kFullScreenBoxId, !isWindowed);
  dialog.setFocus(WelcomeLayout::kOkId);
  long result = kStayOpen;
  while (result == kStayOpen) {
    const long command = dialog.waitForCommand();
    // kNoCommand has two meanings, told apart by isOpen: a dialog that is not open could not be
    // shown, while an open one was asked to end and goes on to DialogProc, which answers as for
    // "Quit".
    if (command == KDialog::kNoCommand && !dialog.isOpen()) return EWelcome::noDisplay;
    result = DialogProc(dialog, command);
  }
  dialog.close();
  return result == kClosedOk ? EWelcome::ok : EWelcome::quit;
}

}  // namespace

void loadFullScreenState() {
  unsigned char byte = 0;
  // An empty file yields no byte and keeps the current value, as a missing one does.
  if (KFile::readPrefix(kStateFile, &byte, 1) == 1) isWindowed = byte != 0;
}

void saveFullScreenState() {
  const unsigned char byte = isWindowed ? 1 : 0;
  KFile::replaceFile(kStateFile, &byte, 1);
}

void ShowHelp() {
  const char *page = KMiscTools::makeFilePath("data\\help\\index.html");
  if (!KPlatform::openFile(page)) std::fprintf(stderr, "the help page could not be opened: %s\n", page);
}

EWelcome runWelcomeDialog() {
  loadFullScreenState();
  const EWelcome result = runDialog();
  saveFullScreenState();
  return result;
}

bool ShowWelcomeDialog() { return runWelcomeDialog() == EWelcome::ok; }

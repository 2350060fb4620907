// DialogPictures: the start-up dialog's pictures, drawn to the layout the
// game reads from Welcome.h - the background with its greeting, the web
// address, the "Play Full Screen" box (unticked, ticked, each also focused)
// and the three buttons (normal, focused, pressed). Every control is cut
// from a render of the whole dialog with it in that state, so its edges
// blend into the background exactly where the game draws it.
#pragma once

#include "PictureSet.h"

class DialogPictures {
public:
  static void paint(PictureSet &set);
};

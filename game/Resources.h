// Resources: the one way the game makes and drops what it owns through raw
// pointers - pictures, fonts, sounds and the objects of a game.
//
// Rules that hold for it:
// - a picture is a KGraphic made with new and read from a data path
//   (backslashes, relative to the program folder) with pure blue as its
//   transparent colour; one that cannot be read is made all the same and
//   draws nothing, and the picture loader has said so in a message box;
// - an owner lets go through deleteAndNull, so its pointer is null whenever
//   it owns nothing and a second release does nothing.
#pragma once

class KGraphic;

// A new picture read from a data path such as "data\\perso\\bombe.bmp".
KGraphic *newPicture(const char *dataPath);

template <typename T> void deleteAndNull(T *&object) {
  delete object;
  object = nullptr;
}

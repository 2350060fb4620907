// ReviewSheets: the contact sheets a person looks at to judge the art - one
// PNG per group of pictures: every sheet with its grid and id numbers, every
// screen composed at its place over a 640 x 480 frame as the game draws it,
// with sample figures written through the real glyph tables.
#pragma once

#include <string>

#include "PictureSet.h"

class ReviewSheets {
public:
  // False when a sheet cannot be written.
  static bool write(const PictureSet &set, const std::string &reviewDir);
};

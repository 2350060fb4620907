/*
 * Builds a picture from a data path; the caller owns it.
 */
#include "Resources.h"

#include "KGraphic.h"
#include "KMiscTools.h"

KGraphic *newPicture(const char *dataPath) {
  auto *picture = new KGraphic;
  picture->loadPicture(KMiscTools::makeFilePath(dataPath), true, false, 31, 31);
  return picture;
}

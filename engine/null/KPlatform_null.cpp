/*
 * Prints message boxes to stderr, reports every file opening as failed, and resets key and dialog
 * scripts together.
 */
#include "KPlatform.h"

#include "KDialogScript.h"
#include "KKeyScript.h"

#include <cstdio>

void KPlatform::showMessageBox(const char *caption, const char *text) {
  std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
}

bool KPlatform::openFile(const char *) { return false; }

void KPlatform::resetState() {
  KKeyScript::reset();
  KDialogScript::reset();
}

/*
 * Needs no platform setup, and places the pointer through KKeyScript.
 */
#include "TwinProbe.h"

#include "KKeyScript.h"

void Drive::prepare() {}

void Drive::placePointer(int x, int y) { KKeyScript::pointAt(x, y, false); }

// KeyNames: one printable name for each key identifier of the engine
// (KInput.h): the identifier without its K_VK_ prefix - "LEFT", "L_CONTROL",
// "A", "NUM0", "OEM_7". The replay tools and the window check print keys
// with them, so the same key reads the same everywhere.
#pragma once

#include "KInput.h"

#include <string>

// The name of one identifier; "?" for a value outside the table.
const char *keyName(EKeyboardLayout key);
// The names of the keys in the set, in identifier order, joined by the
// separator; `none` for an empty set.
std::string keyNames(const KKeySet &keys, const char *separator, const char *none);

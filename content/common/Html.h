// Html: what the generators' review pages share. Text from level sources and
// sound tables goes into both element text and attribute values, so the
// escape covers the quote as well as the markup characters.
#pragma once

#include <string>

namespace Html {
std::string escape(const std::string &text);
}

/*
 * Replaces characters in a single pass, so the & of an added entity is not escaped again. Single
 * quotes stay as they are, so attribute values must stand in double quotes.
 */
#include "Html.h"

std::string Html::escape(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

#include "KPlatform.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace {

// file:// address with every byte outside the unreserved set percent-encoded,
// so that no character of the path can change what the address means.
std::string fileUrl(const char *absolutePath) {
  static const char hex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(absolutePath); *p; ++p) {
    const unsigned char c = *p;
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

}  // namespace

void KPlatform::showMessageBox(const char *caption, const char *text) {
  std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
  // Without a display this fails at once and the line above is all there is.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption ? caption : "", text ? text : "",
                           nullptr);
}

bool KPlatform::openFile(const char *absolutePath) {
  if (!absolutePath || absolutePath[0] != '/') return false;
  return SDL_OpenURL(fileUrl(absolutePath).c_str()) == 0;
}

void KPlatform::resetState() {}

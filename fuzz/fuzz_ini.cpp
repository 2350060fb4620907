// KIniReader over arbitrary text, then lookups. The names looked up come
// from the same input, so that the fuzzer can steer them onto the text:
//   byte 0: length of the section name, byte 1: length of the key,
//   then the section name, the key, and the rest is the file's text.
#include "KIniReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string take(const uint8_t *&data, size_t &size, size_t count) {
  if (count > size) count = size;
  std::string s(reinterpret_cast<const char *>(data), count);
  data += count;
  size -= count;
  // Names are C strings: an embedded NUL simply ends them.
  return s.substr(0, s.find('\0'));
}

void lookUp(const KIniReader &ini, const std::string &section, const std::string &key) {
  for (long length : {1L, 2L, 4L, 256L}) {
    // An exact-size heap buffer, so that any write past its end is caught.
    std::vector<char> buffer(static_cast<size_t>(length));
    ini.getString(section.c_str(), key.c_str(), buffer.data(), length);
  }
  ini.getValue(section.c_str(), key.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  // Up to 300 characters, past the 255 that a search pattern holds.
  const size_t sectionLength = data[0] * size_t{300} / 255;
  const size_t keyLength = data[1] * size_t{300} / 255;
  data += 2;
  size -= 2;
  const std::string section = take(data, size, sectionLength);
  const std::string key = take(data, size, keyLength);

  KIniReader ini;
  ini.setIniFromMemory(reinterpret_cast<const char *>(data), static_cast<long>(size));
  lookUp(ini, section, key);
  lookUp(ini, "INDEX", "L1");
  lookUp(ini, "", "");
  return 0;
}

// BmpWriter: pictures to 24-bit uncompressed BMP files, the one format the
// game reads. Pixels come in as 0x00RRGGBB, top row first; rows are stored
// bottom-up and padded to four bytes, as the format wants. The same pixels
// always give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class BmpWriter {
public:
  // The whole file for a width x height picture.
  static std::vector<uint8_t> encode(long width, long height, const std::vector<uint32_t> &rgb);
  // Writes the file, making its folders; false when it cannot be written.
  static bool write(const std::string &path, long width, long height,
                    const std::vector<uint32_t> &rgb);
};

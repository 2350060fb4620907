/*
 * Builds a whole picture file in memory, then puts it on disk through a temporary file and a
 * rename. The checks on the picture sit in encode, which answers bad input with an empty vector;
 * write takes that as failure before it touches the disk.
 */
#include "BmpWriter.h"

#include <filesystem>
#include <fstream>

namespace {

// Low byte first, as BMP stores its numbers: 0x1234 goes out as 34 12. put32 builds on this, low
// half first.
void put16(std::vector<uint8_t> &out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<uint8_t> &out, uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> BmpWriter::encode(long width, long height, const std::vector<uint32_t> &rgb) {
  std::vector<uint8_t> out;
  // The pixel count must match exactly, since the loop below indexes rgb without further checks.
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width * height)) return out;
  // Rounds the row up to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4
  // gives 16.
  const auto stride = static_cast<uint32_t>((width * 3 + 3) / 4 * 4);
  const uint32_t pixelBytes = stride * static_cast<uint32_t>(height);
  constexpr uint32_t kHeaders = 14 + 40;
  out.reserve(kHeaders + pixelBytes);

  out.push_back('B');
  out.push_back('M');
  put32(out, kHeaders + pixelBytes);
  put32(out, 0);
  // Offset of the first pixel byte, right after the 14-byte file header and the 40-byte picture
  // header.
  put32(out, kHeaders);

  put32(out, 40);
  put32(out, static_cast<uint32_t>(width));
  // A positive height tells readers that the bottom row comes first, so it must agree with the
  // loop below, which starts at the last row.
  put32(out, static_cast<uint32_t>(height));
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);  // no compression
  put32(out, pixelBytes);
  put32(out, 2835);  // 72 dots per inch
  put32(out, 2835);
  put32(out, 0);
  put32(out, 0);

  for (long y = height - 1; y >= 0; --y) {
    const size_t rowStart = out.size();
    for (long x = 0; x < width; ++x) {
      const uint32_t p = rgb[static_cast<size_t>(y * width + x)];
      // Blue, green, red is the byte order of a 24-bit BMP, so the low byte of 0x00RRGGBB goes
      // first.
      out.push_back(static_cast<uint8_t>(p & 0xff));
      out.push_back(static_cast<uint8_t>((p >> 8) & 0xff));
      out.push_back(static_cast<uint8_t>((p >> 16) & 0xff));
    }
    while (out.size() - rowStart < stride) out.push_back(0);
  }
  return out;
}

bool BmpWriter::write(const std::string &path, long width, long height,
                      const std::vector<uint32_t> &rgb) {
  const std::vector<uint8_t> bytes = encode(width, height, rgb);
  if (bytes.empty()) return false;
  // The result is not needed: if the folder is still lacking, opening the file below fails and is
  // reported.
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  const std::string temporary = path + ".part";
  {
    // The inner block closes the stream before the rename, as Windows may refuse to rename an open
    // file.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

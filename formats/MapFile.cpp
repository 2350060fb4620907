/*
 * Converts maps between their byte image and the in-memory records. Both readers clear the
 * caller's results, check the identifier and counts, compare the cell count with the bytes present
 * before allocating, and hand over the results only once everything has succeeded. encode performs
 * the reverse conversion into a zero-filled buffer, and writeFile passes that image on to be
 * stored. The helpers do no range checks of their own, so the checks must come before the calls to
 * cellCount and the decoding functions.
 */
#include "MapFile.h"

#include "KFile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

namespace {

// Offsets of the header fields, from the start of the file.
constexpr size_t kOffVisibility = 4;
// The text fields are packed without alignment: 255 bytes from offset 5 end exactly where the id
// starts, at 260.
constexpr size_t kOffDescription = 5;
constexpr size_t kOffId = 260;
constexpr size_t kOffXCount = 264;
constexpr size_t kOffYCount = 268;
constexpr size_t kOffBlocWidth = 272;
constexpr size_t kOffBlocHeight = 276;
constexpr size_t kOffOpacity = 280;
constexpr size_t kOffMarked = 292;
constexpr size_t kOffVisible = 293;
constexpr size_t kOffPictureName = 294;
// The name's 260 bytes run from 294 up to here; this field then ends at 814, leaving two padding
// bytes before the cells at 816.
constexpr size_t kOffPicturePath = 554;
// Offsets within a cell.
constexpr size_t kCellOffSelected = 0;
constexpr size_t kCellOffId = 4;
constexpr size_t kCellOffRefCon = 8;

uint32_t readU32(const unsigned char *p) {
  // Each byte is widened before the shift, since a promoted int could overflow when a byte of 128
  // or more moves up by 24. The bytes 64 70 61 6D (hexadecimal) give 0x6D617064.
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Going through int32_t keeps the sign where long has 64 bits: four FF bytes become -1, the empty
// cell, and not 4294967295.
long readI32(const unsigned char *p) { return static_cast<int32_t>(readU32(p)); }

void writeU32(unsigned char *p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}

void writeI32(unsigned char *p, long v) {
  // Only the low 32 bits are stored, so a long outside the int32_t range does not survive a round
  // trip.
  writeU32(p, static_cast<uint32_t>(static_cast<int32_t>(v)));
}

// A fixed text field: at most fieldSize bytes, cut at the first NUL, and
// always terminated in memory (the destination holds fieldSize + 1).
void readText(const unsigned char *field, size_t fieldSize, char *dest) {
  size_t n = 0;
  while (n < fieldSize && field[n] != 0) {
    dest[n] = static_cast<char>(field[n]);
    ++n;
  }
  // Clears the whole tail, which is at least one byte: a full description stops at n = 255 and
  // still gets its NUL in dest[255].
  std::memset(dest + n, 0, fieldSize + 1 - n);
}

void writeText(unsigned char *field, size_t fieldSize, const char *text) {
  // A text that fills the field is stored without a NUL, which readText accepts. Shorter texts
  // rely on the caller having zeroed the field.
  const size_t n = strnlen(text, fieldSize);
  std::memcpy(field, text, n);  // the rest of the field stays zero
}

void copyText(char *dest, size_t destSize, const char *text) {
  // Null counts as an empty text, and snprintf cuts a long one to destSize - 1 characters plus the
  // NUL.
  std::snprintf(dest, destSize, "%s", text ? text : "");
}

void clearResult(sLayer &layer, std::unique_ptr<sBloc[]> &cells) {
  layer = sLayer{};
  cells.reset();
}

// Allocates count cells, or null when memory is short.
std::unique_ptr<sBloc[]> allocateCells(size_t count) {
  // A map without cells still gets one element, so that null means only a failed allocation. The
  // trailing parentheses zero every cell.
  return std::unique_ptr<sBloc[]>(new (std::nothrow) sBloc[count == 0 ? 1 : count]());
}

// Call this only after isValidSize has accepted the counts; a negative count would turn into a
// huge size_t.
size_t cellCount(const sLayer &layer) {
  return static_cast<size_t>(layer.blocXCount) * static_cast<size_t>(layer.blocYCount);
}

// The size of a regular file, 0 for anything else (missing, a folder, ...).
uintmax_t regularFileSize(const char *path) {
  std::error_code error;
  const std::filesystem::path p(path);
  if (!std::filesystem::is_regular_file(p, error)) return 0;
  const uintmax_t size = std::filesystem::file_size(p, error);
  // On failure file_size returns the largest uintmax_t, which would pass for an enormous file, so
  // it is replaced by 0.
  return error ? 0 : size;
}

}  // namespace

// Zero counts are valid and describe a map without cells. 1000 x 1000 is just accepted, 1001 x
// 1000 is refused.
bool MapFile::isValidSize(long blocXCount, long blocYCount) {
  if (blocXCount < 0 || blocYCount < 0) return false;
  if (blocXCount > kMaxCells || blocYCount > kMaxCells) return false;
  return blocXCount * blocYCount <= kMaxCells;  // both at most 10^6: no overflow
}

sLayer MapFile::makeLayer(long blocXCount, long blocYCount, const char *description,
                          const char *sourcePictureName) {
  // Zeroing leaves blocs null, so the caller must attach cells before encode will accept a layer
  // with a non-zero area.
  sLayer layer{};
  layer.blocXCount = blocXCount;
  layer.blocYCount = blocYCount;
  layer.blocWidth = 48;
  layer.blocHeight = 48;
  copyText(layer.description, kDescriptionSize + 1, description);
  copyText(layer.sourcePictureName, kPictureNameSize + 1, sourcePictureName);
  return layer;
}

// h must point at the start of the file, identifier included, because the offsets count from
// there, and kHeaderSize bytes must be readable.
void MapFile::decodeLayer(const unsigned char *h, sLayer &layer) {
  layer = sLayer{};
  layer.visibility = h[kOffVisibility] != 0;
  readText(h + kOffDescription, kDescriptionSize, layer.description);
  layer.id = readI32(h + kOffId);
  layer.blocXCount = readI32(h + kOffXCount);
  layer.blocYCount = readI32(h + kOffYCount);
  layer.blocWidth = readI32(h + kOffBlocWidth);
  layer.blocHeight = readI32(h + kOffBlocHeight);
  layer.opacity = h[kOffOpacity];
  layer.marked = h[kOffMarked] != 0;
  layer.visible = h[kOffVisible] != 0;
  readText(h + kOffPictureName, kPictureNameSize, layer.sourcePictureName);
  readText(h + kOffPicturePath, kPictureNameSize, layer.sourcePicturePath);
}

void MapFile::decodeCells(const unsigned char *bytes, size_t count, sBloc *cells) {
  for (size_t i = 0; i < count; ++i) {
    const unsigned char *c = bytes + i * kCellSize;
    cells[i].selected = c[kCellOffSelected] != 0;
    cells[i].id = readI32(c + kCellOffId);
    cells[i].refCon = readI32(c + kCellOffRefCon);
  }
}

MapFile::Status MapFile::decode(const unsigned char *bytes, size_t size, sLayer &layer,
                                std::unique_ptr<sBloc[]> &cells) {
  clearResult(layer, cells);
  if (!bytes || size == 0) return Status::unreadable;
  // The size test comes first so that readU32 and decodeLayer never read past a short buffer.
  if (size < kHeaderSize || readU32(bytes) != kIdentifier) return Status::refused;
  // The header goes into a local record, so a refusal further down leaves the caller's layer
  // cleared.
  sLayer read;
  decodeLayer(bytes, read);
  if (!isValidSize(read.blocXCount, read.blocYCount)) return Status::refused;
  const size_t count = cellCount(read);
  // The subtraction cannot wrap because the header size was checked above. With 846 bytes, 30
  // remain and 30 / 12 gives 2 whole cells; bytes beyond the announced cells are ignored.
  if ((size - kHeaderSize) / kCellSize < count) return Status::refused;
  auto decoded = allocateCells(count);
  if (!decoded) return Status::refused;
  decodeCells(bytes + kHeaderSize, count, decoded.get());
  // The layer's blocs stays null: the cells are returned separately and the caller has to connect
  // the two.
  layer = read;
  cells = std::move(decoded);
  return Status::ok;
}

MapFile::Status MapFile::readFile(const char *path, sLayer &layer,
                                  std::unique_ptr<sBloc[]> &cells) {
  clearResult(layer, cells);
  const uintmax_t fileSize = path ? regularFileSize(path) : 0;
  if (fileSize == 0) return Status::unreadable;
  FILE *f = std::fopen(path, "rb");
  if (!f) return Status::unreadable;
  unsigned char header[kHeaderSize] = {};
  const size_t got = std::fread(header, 1, kHeaderSize, f);
  if (got == 0) {
    std::fclose(f);
    return Status::unreadable;
  }
  // The first test keeps a one- to three-byte file from being judged by an identifier it does not
  // fully contain.
  if (got < 4 || readU32(header) != kIdentifier || got < kHeaderSize) {
    std::fclose(f);
    return Status::refused;
  }
  sLayer read;
  decodeLayer(header, read);
  if (!isValidSize(read.blocXCount, read.blocYCount)) {
    std::fclose(f);
    return Status::refused;
  }
  const size_t count = cellCount(read);
  // A file too short for its cells is refused before anything is allocated.
  if ((fileSize - kHeaderSize) / kCellSize < count) {
    std::fclose(f);
    return Status::refused;
  }
  std::vector<unsigned char> bytes;
  auto decoded = allocateCells(count);
  try {
    bytes.resize(count * kCellSize);
  } catch (const std::bad_alloc &) {
    // The vector reports a lack of memory by throwing and allocateCells by returning null.
    // Dropping the cells here merges both cases into the single test below, so the file is closed
    // on one path.
    decoded.reset();
  }
  // The size was measured before the file was opened, so the number of bytes actually read has the
  // final say. For zero cells both sides are 0 and the map is complete.
  const bool complete = decoded && std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
  std::fclose(f);
  if (!complete) return Status::refused;
  decodeCells(bytes.data(), count, decoded.get());
  layer = read;
  cells = std::move(decoded);
  return Status::ok;
}

std::vector<unsigned char> MapFile::encode(const sLayer &layer) {
  // An empty vector can signal failure because a valid image has at least 816 bytes, even without
  // cells.
  if (!isValidSize(layer.blocXCount, layer.blocYCount)) return {};
  const size_t count = cellCount(layer);
  if (count > 0 && !layer.blocs) return {};
  // The zero fill supplies the padding, the pointer slots and the tails of the text fields, none
  // of which are written below.
  std::vector<unsigned char> out(kHeaderSize + count * kCellSize, 0);
  unsigned char *h = out.data();
  writeU32(h, kIdentifier);
  h[kOffVisibility] = layer.visibility ? 1 : 0;
  writeText(h + kOffDescription, kDescriptionSize, layer.description);
  writeI32(h + kOffId, layer.id);
  writeI32(h + kOffXCount, layer.blocXCount);
  writeI32(h + kOffYCount, layer.blocYCount);
  writeI32(h + kOffBlocWidth, layer.blocWidth);
  writeI32(h + kOffBlocHeight, layer.blocHeight);
  h[kOffOpacity] = layer.opacity;
  h[kOffMarked] = layer.marked ? 1 : 0;
  h[kOffVisible] = layer.visible ? 1 : 0;
  writeText(h + kOffPictureName, kPictureNameSize, layer.sourcePictureName);
  writeText(h + kOffPicturePath, kPictureNameSize, layer.sourcePicturePath);
  for (size_t i = 0; i < count; ++i) {
    unsigned char *c = h + kHeaderSize + i * kCellSize;
    // Flags are normalised: a file byte of 7 is read as true and written back as 1, so re-encoding
    // need not reproduce the original bytes.
    c[kCellOffSelected] = layer.blocs[i].selected ? 1 : 0;
    writeI32(c + kCellOffId, layer.blocs[i].id);
    writeI32(c + kCellOffRefCon, layer.blocs[i].refCon);
  }
  return out;
}

bool MapFile::writeFile(const char *path, const sLayer &layer) {
  // Encoding finishes before the path is used, so an invalid layer leaves an existing file
  // untouched.
  const std::vector<unsigned char> bytes = encode(layer);
  if (bytes.empty() || !path) return false;
  return KFile::replaceFile(path, bytes.data(), bytes.size());
}

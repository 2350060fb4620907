// KFile: small whole-file helpers for the game's state files.
//
// replaceFile writes the new bytes to a temporary file beside the target,
// flushes it to disk and renames it over the target, so that a crash or a
// full disk leaves either the old file or the new one, never a broken one.
#pragma once

#include <cstddef>

namespace KFile {

// True when the whole content reached the disk under its final name.
bool replaceFile(const char *path, const void *bytes, size_t size);

// Reads at most maxSize bytes from the start of a file; returns the number
// read, or -1 when the file cannot be opened.
long readPrefix(const char *path, void *bytes, size_t maxSize);

}  // namespace KFile

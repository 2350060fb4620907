// KFile: small whole-file helpers for the game's files.
//
// replaceFile writes the new bytes to a temporary file beside the target,
// flushes it to disk and renames it over the target, so that a crash or a
// full disk leaves either the old file or the new one, never a broken one.
// openForReading opens regular files only: a folder opens fine under POSIX
// and then reports a bogus size, which readers must never trust.
#pragma once

#include <cstddef>
#include <cstdio>

namespace KFile {

// True when the whole content reached the disk under its final name.
bool replaceFile(const char *path, const void *bytes, size_t size);

// Reads at most maxSize bytes from the start of a file; returns the number
// read, or -1 when the file cannot be opened.
long readPrefix(const char *path, void *bytes, size_t maxSize);

// An existing regular file opened "rb", or null (missing, a folder, a
// device, no permission).
FILE *openForReading(const char *path);

// Size in bytes of an open file, or -1 when it cannot be told.
long fileSize(FILE *file);

}  // namespace KFile

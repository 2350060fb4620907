/*
 * Wraps the POSIX file calls so that callers get a plain success or failure. Writing goes through
 * a temporary file that replaces the target only after the earlier steps have succeeded; reading
 * starts with an open that accepts nothing but regular files and hands back a stream the caller
 * must close.
 */
#include "KFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// write may take fewer bytes than asked or be interrupted by a signal; the loop goes on from the
// first byte not yet written.
bool writeAll(int fd, const unsigned char *p, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool KFile::replaceFile(const char *path, const void *bytes, size_t size) {
  if (!path || !*path || (!bytes && size > 0)) return false;
  // A name beside the target avoids a rename across file systems, which would fail; the process id
  // keeps two processes off each other's temporary file.
  const std::string temp = std::string(path) + ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = writeAll(fd, static_cast<const unsigned char *>(bytes), size) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temp.c_str(), path) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

long KFile::readPrefix(const char *path, void *bytes, size_t maxSize) {
  FILE *f = openForReading(path);
  if (!f) return -1;
  const size_t got = std::fread(bytes, 1, maxSize, f);
  std::fclose(f);
  return static_cast<long>(got);
}

FILE *KFile::openForReading(const char *path) {
  if (!path) return nullptr;
  // Non-blocking so that a named pipe cannot stall the open; regular files
  // ignore the flag, and it is cleared before any read.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  const int flags = regular ? ::fcntl(fd, F_GETFL) : -1;
  // Anything but a regular file has flags -1 here and takes the same exit as a failed fcntl.
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return nullptr;
  }
  FILE *f = ::fdopen(fd, "rb");
  if (!f) ::close(fd);
  return f;
}

long KFile::fileSize(FILE *file) {
  struct stat info {};
  if (!file || ::fstat(::fileno(file), &info) != 0 || info.st_size < 0 || info.st_size > LONG_MAX)
    return -1;
  return static_cast<long>(info.st_size);
}

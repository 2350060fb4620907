#include "KFile.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

bool writeAll(int fd, const unsigned char *p, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool KFile::replaceFile(const char *path, const void *bytes, size_t size) {
  if (!path || !*path) return false;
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
  FILE *f = path ? std::fopen(path, "rb") : nullptr;
  if (!f) return -1;
  const size_t got = std::fread(bytes, 1, maxSize, f);
  std::fclose(f);
  return static_cast<long>(got);
}

/*
 * Keeps finished pictures in a path-ordered map behind one mutex, so several threads can add and
 * look up.
 */
#include "PictureSet.h"

#include <cstdio>

#include "BmpWriter.h"

void PictureSet::add(const std::string &path, Image image) {
  std::lock_guard<std::mutex> hold(_lock);
  // A later picture under the same path replaces the earlier one.
  _pictures[path] = std::move(image);
}

const Image &PictureSet::get(const std::string &path) const {
  // Failed lookups share this one image, so the returned reference stays valid after the call.
  static const Image none;
  std::lock_guard<std::mutex> hold(_lock);
  const auto found = _pictures.find(path);
  return found == _pictures.end() ? none : found->second;
}

bool PictureSet::has(const std::string &path) const {
  std::lock_guard<std::mutex> hold(_lock);
  return _pictures.count(path) != 0;
}

bool PictureSet::writeAll(const std::string &dataDir) const {
  std::lock_guard<std::mutex> hold(_lock);
  bool ok = true;
  for (const auto &[path, image] : _pictures) {
    const std::string file = dataDir + "/" + path;
    // A failed file clears the result, but the loop still tries the rest.
    if (!BmpWriter::write(file, image.width(), image.height(), image.pixels())) {
      std::fprintf(stderr, "make-pictures: cannot write %s\n", file.c_str());
      ok = false;
    }
  }
  return ok;
}

// PictureSet: every finished picture of a run, by its path under the data
// folder ("niveaux/jungle.bmp"). Painters add from several threads; the set
// writes them all as BMP files and hands them to the review sheets, which so
// compose exactly the pixels the game will read.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "Image.h"

class PictureSet {
public:
  void add(const std::string &path, Image image);
  // The picture at path; an empty image when it was never added.
  const Image &get(const std::string &path) const;
  bool has(const std::string &path) const;
  const std::map<std::string, Image> &all() const { return _pictures; }
  // Writes every picture under dataDir; false (with a message on standard
  // error) when a file cannot be written.
  bool writeAll(const std::string &dataDir) const;

private:
  mutable std::mutex _lock;
  std::map<std::string, Image> _pictures;
};

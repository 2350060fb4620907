// ReviewPage: data-review/audio.html, one row per sound with a player, when
// the game plays it and the figures a reviewer checks (length, peak, level,
// whether it loops, and for the tunes their tempo and bars).
#pragma once

#include <string>
#include <vector>

struct ReviewEntry {
  std::string group;     // "Effects" or "Music"
  std::string file;      // path relative to the data folder, with '/'
  std::string about;     // when it plays, or the tune's mood and form
  bool loops = false;
  double seconds = 0;
  double peak = 0;       // 0..1 of full scale
  double rms = 0;        // 0..1 of full scale
};

class ReviewPage {
public:
  // `dataFromReview` is the data folder as seen from the review folder.
  static bool write(const std::string &path, const std::string &dataFromReview,
                    const std::vector<ReviewEntry> &entries);
};

// make-audio: writes every sound effect and tune of the game into the data
// folder, and a listening page into the review folder.
//   make-audio --data <folder> --review <folder>
#include "ReviewPage.h"
#include "SoundEffects.h"
#include "Tunes.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>

namespace {

// Exit code 2 marks a bad command line, apart from the 1 that main returns when a file could not
// be written.
int usage() {
  std::fprintf(stderr, "usage: make-audio --data <folder> --review <folder>\n");
  return 2;
}

// A failure is reported with its path and handed back instead of ending the run, so the remaining
// files are still attempted.
bool writeSound(const Signal &signal, const std::filesystem::path &path) {
  if (signal.writeWav(path.string())) return true;
  std::fprintf(stderr, "make-audio: cannot write %s\n", path.string().c_str());
  return false;
}

// The cast drops the fraction of the tempo: 92.5 would be listed as 92 bpm.
std::string tuneAbout(const Tune &tune) {
  return std::to_string(tune.bars()) + " bars of " + std::to_string(tune.beatsPerBar()) + " beats at " +
         std::to_string(static_cast<int>(tune.bpm())) + " bpm";
}

}  // namespace

int main(int argc, char **argv) {
  std::filesystem::path data, review;
  // Options are read in pairs, and i + 1 < argc keeps argv[i + 1] in range. A lone last argument
  // is skipped here and caught by the argc test below.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--data") == 0) data = argv[i + 1];
    else if (std::strcmp(argv[i], "--review") == 0) review = argv[i + 1];
    else return usage();
  }
  // Five arguments are the program name and two pairs. Giving --data twice also makes five, but
  // leaves review empty and so ends in the usage message.
  if (data.empty() || review.empty() || argc != 5) return usage();

  std::vector<ReviewEntry> entries;
  bool written = true;
  for (const EffectSound &effect : SoundEffects::all()) {
    const std::string file = "bruits/" + effect.file;
    // The call stands left of && so that it still runs after an earlier failure; the other way
    // round, one failed write would skip all later ones.
    written = writeSound(effect.signal, data / file) && written;
    entries.push_back({"Effects", file, effect.event, effect.loops, effect.signal.seconds(), effect.signal.peak(),
                       effect.signal.rms()});
  }
  // The tunes are independent: render them side by side (the result does not
  // depend on the order).
  const std::vector<Tune> tunes = Tunes::all();
  std::vector<std::future<Signal>> rendering;
  // Each task holds a reference to an element of tunes, so that vector must neither change nor go
  // away while they run. Declared before rendering, it is destroyed after the futures, whose
  // destructors wait for their tasks.
  for (const Tune &tune : tunes)
    rendering.push_back(std::async(std::launch::async, [&tune] { return tune.render(Tunes::kRate); }));
  for (size_t i = 0; i < tunes.size(); ++i) {
    const Tune &tune = tunes[i];
    // Waiting by index keeps the page in the order of tunes, whichever task ends first.
    const Signal music = rendering[i].get();
    const std::string file = "musiques/" + tune.name() + ".wav";
    written = writeSound(music, data / file) && written;
    entries.push_back({"Music", file, tuneAbout(tune), true, music.seconds(), music.peak(), music.rms()});
  }
  // Both paths are made absolute first, because lexically_relative gives an empty path when only
  // one of them is. With /w/data and /w/review the page gets ../data.
  const auto dataFromReview = std::filesystem::absolute(data).lexically_relative(std::filesystem::absolute(review));
  if (!ReviewPage::write((review / "audio.html").string(), dataFromReview.generic_string(), entries)) {
    std::fprintf(stderr, "make-audio: cannot write the review page\n");
    written = false;
  }
  return written ? 0 : 1;
}

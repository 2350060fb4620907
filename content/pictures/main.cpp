// make-pictures: paints every picture of the game into the data folder, and
// the contact sheets for review. Usage: make-pictures --data DIR --review DIR
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "BackgroundSheet.h"
#include "BlockSheet.h"
#include "DialogPictures.h"
#include "EffectSheets.h"
#include "FontSheets.h"
#include "FontTables.h"
#include "HelpPage.h"
#include "HeroSheet.h"
#include "MenuScreens.h"
#include "MonsterSheets.h"
#include "PictureSet.h"
#include "PlayScreens.h"
#include "ReviewSheets.h"
#include "World.h"

namespace {

using Job = std::function<void(PictureSet &)>;

// Builds 26 independent jobs without painting anything yet. They run after this function has
// returned, so the lambdas may refer to the worlds, which World::all() hands out by reference, but
// must copy a loop variable such as the monster kind.
std::vector<Job> jobs() {
  std::vector<Job> list;
  for (const World &w : World::all()) {
    list.push_back([&w](PictureSet &set) {
      // The preview and the intro panel are both made from the finished sheet, so the three share
      // a job. The sheet is moved into the set last, since it can't be read after that.
      Image sheet = BlockSheet::paint(w);
      set.add("niveaux/mini" + w.name + ".bmp", BlockSheet::preview(w, sheet));
      PlayScreens::worldPanel(set, w, sheet);
      set.add("niveaux/" + w.name + ".bmp", std::move(sheet));
    });
    list.push_back([&w](PictureSet &set) { set.add("niveaux/" + w.name + "back.bmp", BackgroundSheet::paint(w)); });
  }
  list.push_back([](PictureSet &set) { set.add("perso/belette.bmp", HeroSheet::paint()); });
  for (auto kind : {MonsterSheets::Kind::sly, MonsterSheets::Kind::walker, MonsterSheets::Kind::bird,
                    MonsterSheets::Kind::bat, MonsterSheets::Kind::darker, MonsterSheets::Kind::rat})
    list.push_back([kind](PictureSet &set) { set.add(MonsterSheets::fileName(kind), MonsterSheets::paint(kind)); });
  list.push_back([](PictureSet &set) { set.add("perso/bombe.bmp", EffectSheets::bomb()); });
  list.push_back([](PictureSet &set) { set.add("perso/explosion.bmp", EffectSheets::explosion()); });
  list.push_back([](PictureSet &set) {
    set.add("perso/grignote.bmp", EffectSheets::nibbleMasks());
    set.add("perso/lavemask.bmp", EffectSheets::lavaMasks());
  });
  list.push_back([](PictureSet &set) {
    const FontSheets::Style gold{0xfffac0, 0xffa020, 0x3a1800, 1.6, false};
    const FontSheets::Style white{0xffffff, 0xd8e0ff, 0x080820, 1.4, false};
    const FontSheets::Style big{0xffffff, 0x80d8ff, 0x05103a, 2.2, false};
    set.add("niveaux/fontejaune.bmp", FontSheets::digits(tableJaune, gold));
    set.add("intro/levelselectnum.bmp", FontSheets::digits(kftable, big));
    set.add("interface/hiscorenum.bmp", FontSheets::digits(highNumTable, gold));
    const FontSheets::Style small{0xffffff, 0xd8e0ff, 0x080820, 1.0, false};
    set.add("interface/smallfont.bmp", FontSheets::digits(ksmlnb, small));
    set.add("interface/bigfont.bmp", FontSheets::digits(kbignb, gold));
    set.add("niveaux/panelnum.bmp", FontSheets::digits(kNumbers, white));
    set.add("interface/alphab.bmp", FontSheets::letters(gold));
  });
  list.push_back([](PictureSet &set) { MenuScreens::paint(set); });
  list.push_back([](PictureSet &set) { PlayScreens::paint(set); });
  list.push_back([](PictureSet &set) { DialogPictures::paint(set); });
  return list;
}

// Jobs run on up to eight threads in no fixed order, so a job can't rely on another's picture
// being in the set, and PictureSet::add has to cope with simultaneous calls. An exception leaving
// a job would end the program.
void runAll(const std::vector<Job> &list, PictureSet &set) {
  std::atomic<size_t> next{0};
  // The lower bound matters because hardware_concurrency may return 0, which would start no thread
  // and paint nothing.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < threads; ++i)
    pool.emplace_back([&] {
      // The atomic increment gives each index to exactly one thread, so a thread with quick jobs
      // simply takes more of them.
      for (size_t j = next++; j < list.size(); j = next++) list[j](set);
    });
  // The threads use the counter, the list and the set by reference, so all must finish before this
  // returns.
  for (std::thread &t : pool) t.join();
}

}  // namespace

int main(int argc, char **argv) {
  std::string data, review;
  // Reads options in pairs: an unknown name is skipped along with its value, a last option without
  // a value is ignored, and a repeated one takes the later value.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--data") == 0) data = argv[i + 1];
    else if (std::strcmp(argv[i], "--review") == 0) review = argv[i + 1];
  }
  if (data.empty()) {
    std::fprintf(stderr, "usage: make-pictures --data DIR [--review DIR]\n");
    return 2;
  }
  bool ok = true;
  {
    // The inner block destroys the set, and the pictures it holds, before cairo's static data is
    // reset below.
    PictureSet set;
    runAll(jobs(), set);
    ok = set.writeAll(data);
    // The call stands left of && so that the help page is attempted even when a picture failed to
    // write. The review sheets, in contrast, wait for full success.
    ok = HelpPage::write(set, data) && ok;
    if (ok && !review.empty()) ok = ReviewSheets::write(set, review);
  }
  // Hand back the font caches, so that a leak check sees a clean exit.
  cairo_debug_reset_static_data();
  FcFini();
  return ok ? 0 : 1;
}

/*
 * Builds the help folder: cuts small PNG pictures out of the finished picture set and writes the
 * HTML page that shows them. The link between the two halves is the plain picture name. cuts()
 * gives a name to a rectangle of a source picture, writePng() saves it under that name, and img()
 * puts the same name into the page, so a name changed on one side has to change on the other. The
 * page text is joined in reading order from literals and from the tables made by table() and
 * keys(). A failed picture is reported and the run goes on.
 */
#include "HelpPage.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "BlockCatalogue.h"
#include "Image.h"
#include "World.h"

namespace {

// A piece of a picture of the set, saved as help/<name>.png.
struct Cut {
  // Becomes both the file name and the src in the page, so it has to be unique in the list: a
  // second cut of the same name would overwrite the first PNG.
  std::string name;
  std::string source;  // path in the set
  long x, y, w, h;
};

// Tile n of a 48 x 48 block sheet, 16 tiles a row.
Cut tile(const std::string &name, const std::string &sheet, long id) {
  // The remainder gives the column and the quotient the row: id 35 is column 3, row 2, so its cut
  // starts at x 144, y 96.
  return {name, sheet, (id % 16) * 48, (id / 16) * 48, 48, 48};
}

Cut frame(const std::string &name, const std::string &sheet, long column, long row) {
  return {name, sheet, column * 48, row * 48, 48, 48};
}

// An entry the page does not use only leaves a spare PNG, while a page entry without a cut here
// shows as a broken picture.
std::vector<Cut> cuts() {
  const std::string blocks = "niveaux/jungle.bmp";
  std::vector<Cut> list = {
      frame("hero", "perso/belette.bmp", 0, 6),
      tile("earth", blocks, kBlockEarth),
      tile("diamond", blocks, kBlockDiamond),
      tile("rock", blocks, kBlockRock),
      tile("bomb", blocks, kBlockBomb),
      frame("litbomb", "perso/bombe.bmp", 12, 0),
      tile("life", blocks, kBlockExtraLife),
      tile("compass", blocks, kBlockCompass),
      tile("pill", blocks, kBlockPill),
      tile("key", blocks, kBlockKey),
      tile("door", blocks, kBlockExitDoor),
      tile("dooropen", blocks, kBlockExitDoorLast),
      tile("secretdoor", blocks, kBlockSecretDoor),
      tile("enigmodoor", blocks, kBlockEnigmoDoor),
      tile("plate", blocks, kBlockPlate),
      tile("wall", blocks, kBlockExplosableWall),
      tile("lava", blocks, kBlockLava),
      frame("sly", "perso/slymon.bmp", 0, 0),
      frame("walker", "perso/guarder.bmp", 0, 0),
      frame("bird", "perso/flyber.bmp", 0, 0),
      frame("bat", "perso/bat.bmp", 0, 0),
      frame("darker", "perso/vorbleynoir.bmp", 0, 2),
      frame("rat", "perso/rat.bmp", 0, 0),
  };
  for (const World &w : World::all()) {
    const std::string panel = "niveaux/" + w.name + "panel.bmp";
    list.push_back({"world-" + w.name, panel, 0, 0, 300, 230});
  }
  return list;
}

// Saves one cut as a PNG with hard-edged transparency: a pixel is either clear or opaque. The
// result is false when nothing of the cut lies inside the picture or when cairo cannot write the
// file; the caller reports it.
bool writePng(const Image &picture, const Cut &cut, const std::string &path) {
  // Image::at() checks no bounds, so the size is cut down to what the picture holds. With cut.x 0
  // and w 300, a picture 280 wide gives 280; an empty picture gives 0 and stops at the test below.
  const long w = std::min(cut.w, picture.width() - cut.x);
  const long h = std::min(cut.h, picture.height() - cut.y);
  if (w <= 0 || h <= 0) return false;
  cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
  unsigned char *data = cairo_image_surface_get_data(s);
  // The stride is in bytes and may be larger than 4 * w, so a row's start is computed on the byte
  // pointer before it is cast to pixels.
  const int stride = cairo_image_surface_get_stride(s);
  for (long y = 0; y < h; ++y) {
    auto *row = reinterpret_cast<uint32_t *>(data + y * stride);
    for (long x = 0; x < w; ++x) {
      const uint32_t p = picture.at(cut.x + x, cut.y + y);
      // ARGB32 holds premultiplied colour, so a clear pixel must be 0 in all four channels and an
      // opaque one keeps its colour unchanged: 0x3aa030 becomes 0xff3aa030. The whole key range is
      // cleared, not pure blue alone, as in the game's own drawing.
      row[x] = Image::inKeyRange(p) ? 0u : (0xff000000u | p);
    }
  }
  // cairo has to be told that the pixels were changed behind its back before it reads the surface
  // again.
  cairo_surface_mark_dirty(s);
  const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

// The source is relative, which works because the PNGs lie beside index.html. Both strings go into
// the markup unescaped, so neither may hold a double quote.
std::string img(const std::string &name, const std::string &alt) {
  return "<img src=\"" + name + ".png\" alt=\"" + alt + "\">";
}

struct Entry {
  const char *picture;
  const char *name;
  const char *text;
};

// Texts are pasted in as HTML, which lets an entry use kbd tags; a literal ampersand or less-than
// sign has to be written as an entity.
std::string table(const std::vector<Entry> &entries) {
  std::string out = "<table class=\"things\">\n";
  for (const Entry &e : entries)
    out += std::string("<tr><td class=\"pic\">") + img(e.picture, e.name) + "</td><th>" + e.name +
           "</th><td>" + e.text + "</td></tr>\n";
  return out + "</table>\n";
}

// Makes two tables from two local lists of ready-made HTML. They are text only, so a key changed
// in the game has to be changed here by hand, and in controlsBand() of MenuScreens.cpp too.
std::string keys() {
  struct Key {
    const char *keys;
    const char *what;
  };
  const Key play[] = {
      {"<kbd>&larr;</kbd> <kbd>&rarr;</kbd> <kbd>&uarr;</kbd> <kbd>&darr;</kbd>",
       "walk; walking into earth digs it, walking against a rock pushes it sideways when the cell behind it is free"},
      {"<kbd>Space</kbd> + an arrow", "eat the earth or the item next to you without moving"},
      {"<kbd>Left Ctrl</kbd> or <kbd>B</kbd>", "drop a bomb (when you carry one)"},
      {"<kbd>F1</kbd>", "self-destruct when you are stuck: it costs a life; <kbd>&larr;</kbd> stops the countdown"},
      {"<kbd>P</kbd>", "pause, and <kbd>P</kbd> again to go on"},
      {"<kbd>Esc</kbd>", "leave the game and go back to the menu"},
      {"<kbd>Alt</kbd> + <kbd>Enter</kbd>", "switch between the window and the whole screen, at any time"},
  };
  const Key menus[] = {
      {"<kbd>&uarr;</kbd> <kbd>&darr;</kbd>", "choose an item"},
      {"<kbd>Enter</kbd> or <kbd>Space</kbd>", "take it"},
      {"<kbd>&larr;</kbd> <kbd>&rarr;</kbd>", "options: change a volume or the detail; level selection: change the level"},
      {"<kbd>Shift</kbd> + <kbd>&larr;</kbd> <kbd>&rarr;</kbd>", "level selection: ten levels at a time"},
      {"<kbd>Esc</kbd>", "leave the options"},
      {"<kbd>A</kbd> to <kbd>Z</kbd>, then <kbd>Enter</kbd>", "type your name for the high-score table"},
  };
  std::string out = "<h3>While playing</h3>\n<table class=\"keys\">\n";
  for (const Key &k : play) out += std::string("<tr><td>") + k.keys + "</td><td>" + k.what + "</td></tr>\n";
  out += "</table>\n<h3>In the menus</h3>\n<table class=\"keys\">\n";
  for (const Key &k : menus) out += std::string("<tr><td>") + k.keys + "</td><td>" + k.what + "</td></tr>\n";
  return out + "</table>\n";
}

// Joins the page from top to bottom. Elements opened in one piece may be closed in a later one, as
// the worlds div is, so the order of the pieces matters.
std::string page() {
  // A raw string ends at the first closing parenthesis followed directly by a double quote. Text
  // or script added here must not contain that pair, or the literal breaks off early.
  std::string html = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Vorbley - how to play</title>
<style>
body { background: #0c0c2a; color: #fff4d8; font-family: "DejaVu Sans", Verdana, sans-serif;
       max-width: 900px; margin: 0 auto; padding: 24px; line-height: 1.5; }
h1, h2, h3 { color: #f0c040; }
h1 { font-size: 2.6em; margin-bottom: 0; letter-spacing: 2px; }
h2 { border-bottom: 2px solid #6a4408; padding-bottom: 4px; margin-top: 40px; }
a { color: #ffe060; }
kbd { background: #e8e8f8; color: #1a1a2a; border-radius: 4px; padding: 1px 6px;
      border: 1px solid #202030; font-family: inherit; font-size: 0.9em; }
table { border-collapse: collapse; }
table.keys td { padding: 5px 14px 5px 0; vertical-align: top; }
table.keys td:first-child { white-space: nowrap; }
table.things td, table.things th { padding: 6px 12px 6px 0; vertical-align: middle; text-align: left; }
table.things th { color: #f0c040; white-space: nowrap; }
td.pic img, .hero img { width: 96px; height: 96px; image-rendering: pixelated; }
.hero { float: right; margin: 0 0 10px 20px; }
.worlds { display: flex; flex-wrap: wrap; gap: 16px; }
.worlds figure { margin: 0; }
.worlds img { width: 270px; }
.worlds figcaption { color: #a8a4c8; text-align: center; }
.note { color: #a8a4c8; }
table.levels td { padding: 6px 14px 6px 0; vertical-align: middle; }
table.levels td:first-child { color: #f0c040; font-size: 1.4em; text-align: right; }
table.levels img { image-rendering: pixelated; max-width: 320px; }
</style>
</head>
<body>
<h1>VORBLEY</h1>
<p class="note">the digging adventure</p>
)";
  html += "<div class=\"hero\">" + img("hero", "Vorbley") + "</div>\n";
  html += R"(<h2>How to play</h2>
<p>Vorbley is a small digging hero. In each level he has to collect enough
diamonds to open the exit door, and then walk out through it before the level
clock runs out. The panel that shows when a level begins tells how many
diamonds it takes and how much time there is; the bar at the top of the screen
keeps count of your score, your lives, the diamonds still needed and the time
left.</p>
<p>Vorbley digs through earth just by walking into it. Rocks and diamonds fall
when the cell below them is empty and roll off one another, so mind what hangs
above your head: a falling rock or diamond kills. Rocks can be pushed sideways
into a free cell. A bomb blows up everything around it: walls that crack,
monsters, and Vorbley himself if he stands too close. A blast turns rocks into
diamonds.</p>
<p>You begin with three lives. When the last one is gone, a good score goes
into the high-score table and you may go on playing the same level with a
fresh set of lives (the score starts again from zero). At the end of a level the time left, the extra diamonds and
the monsters beaten are counted into your score.</p>
<p>The hundred levels are played in order. Every level you reach stays open in
the level selection, so you can start from any of them the next time. Some
levels hide a secret door, and some hold a key for a locked door: both lead to
bonus levels.</p>
<h2>Keys</h2>
)";
  html += keys();
  html += "<h2>What you find</h2>\n";
  html += table({
      {"earth", "Earth", "Dig through it. Every cell dug is a point."},
      {"diamond", "Diamond", "Collect enough of them to open the exit door; each one is 50 points, and every diamond beyond the goal is a bonus at the end of the level."},
      {"rock", "Rock", "Falls, rolls off rocks and diamonds, and can be pushed sideways. A blast turns it into a diamond."},
      {"bomb", "Bomb", "Pick it up to carry it (up to nine), then drop it with <kbd>Left Ctrl</kbd> or <kbd>B</kbd>."},
      {"litbomb", "Lit bomb", "Its fuse burns down, then it blows up everything next to it. Run!"},
      {"life", "Extra life", "One more life."},
      {"compass", "Compass", "Shows the way to the exit door; it spins when you are close."},
      {"pill", "Pill", "Makes you invincible for a while: the shield turns around you."},
      {"key", "Key", "Opens a locked door."},
      {"wall", "Cracked wall", "A bomb blast clears it."},
      {"lava", "Lava", "Spreads into empty cells and kills whatever it reaches."},
  });
  html += "<h2>Doors</h2>\n";
  html += table({
      {"door", "Exit door", "Closed until you have collected enough diamonds."},
      {"dooropen", "Open exit door", "Walk in to finish the level."},
      {"secretdoor", "Secret door", "Leads to a secret level; its exit takes you on to the next level."},
      {"enigmodoor", "Locked door", "Opens with a key and leads to a puzzle level."},
      {"plate", "Plate", "In a puzzle level, push a rock onto every plate to open the exit door."},
  });
  html += "<h2>Monsters</h2>\n<p>Touching a monster costs a life. Monsters die in a blast, and most of them under a falling rock or diamond.</p>\n";
  html += table({
      {"sly", "Sly", "Slithers along empty tunnels and turns when something is in its way."},
      {"walker", "Walker", "Marches along empty tunnels towards you."},
      {"rat", "Rat", "Runs along empty tunnels towards you, and dashes when it sees you in line."},
      {"darker", "Darker", "Your dark double: it digs through earth to reach you, and comes back after being beaten."},
      {"bird", "Bird", "Flies straight left and right across the whole level."},
      {"bat", "Bat", "Flies freely and speeds up towards you; rocks cannot stop it."},
  });
  html += "<h2>Worlds</h2>\n<p>The hundred levels travel through six worlds, each with its own blocks, background and music.</p>\n<div class=\"worlds\">\n";
  for (const World &w : World::all())
    html += "<figure>" + img("world-" + w.name, w.caption) + "<figcaption>" + w.caption + "</figcaption></figure>\n";
  // The level list is filled in by the browser. levels.js is loaded first and defines
  // vorbleyLevels; when it is absent the script returns and the table stays empty. Only levels of
  // type "normal" get a row, and titles are set through textContent and text nodes, so markup
  // characters in them show as plain text.
  html += R"(</div>
<h2>Levels</h2>
<p>The levels in the order you meet them, with a look at each map. Secret and
puzzle levels are left for you to find.</p>
<table class="levels" id="levels"></table>
<noscript><p class="note">(The list needs the page's script to show.)</p></noscript>
<script src="levels.js"></script>
<script>
(function () {
  if (typeof vorbleyLevels === "undefined") return;
  var table = document.getElementById("levels");
  vorbleyLevels.forEach(function (level) {
    if (level.type !== "normal") return;
    var row = table.insertRow();
    row.insertCell().textContent = level.position;
    var name = row.insertCell();
    var title = document.createElement("strong");
    title.textContent = level.title;
    name.appendChild(title);
    name.appendChild(document.createElement("br"));
    name.appendChild(document.createTextNode(level.world + ", time " + level.time));
    var picture = document.createElement("img");
    picture.src = level.preview;
    picture.alt = level.title;
    row.insertCell().appendChild(picture);
  });
})();
</script>
<h2>Options</h2>
<p>The options screen sets the music volume, the effects volume and the detail
of the level view: low detail draws a plain black background behind the blocks.
Your choices, the high scores and the levels reached are kept for the next time
you play.</p>
</body>
</html>
)";
  return html;
}

}  // namespace

// Reads the set as it stands, so the pictures named in cuts() have to be in it by then. After a
// failure the remaining files are still tried, which gives a message for each one that could not
// be written.
bool HelpPage::write(const PictureSet &set, const std::string &dataDir) {
  const std::string dir = dataDir + "/help";
  std::error_code error;
  // The error code form does not throw, and an existing folder is no error. Without the folder the
  // writes below fail and report themselves.
  std::filesystem::create_directories(dir, error);
  bool ok = true;
  for (const Cut &cut : cuts()) {
    if (writePng(set.get(cut.source), cut, dir + "/" + cut.name + ".png")) continue;
    std::fprintf(stderr, "make-pictures: cannot write the help picture %s\n", cut.name.c_str());
    ok = false;
  }
  std::ofstream out(dir + "/index.html", std::ios::binary);
  out << page();
  // Closing flushes the buffer, so a full disk can show up only here. The stream is tested after
  // it, which also covers a failed open, since that state stays set.
  out.close();
  if (!out) {
    std::fprintf(stderr, "make-pictures: cannot write %s/index.html\n", dir.c_str());
    ok = false;
  }
  return ok;
}

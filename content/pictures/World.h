// World: the look of one of the six worlds - its file name and the colours
// and motifs its block sheet, preview sheet, background and intro panel are
// painted with. Everything a world paints is chosen from here, so the six
// stay one family.
#pragma once

#include <array>
#include <cstdint>
#include <string>

enum class WorldKind { jungle, metal, maya, circus, space, ice };

struct World {
  WorldKind kind;
  std::string name;     // file stem: "jungle" gives "niveaux/jungle.bmp"
  std::string caption;  // shown on the intro panel
  uint32_t seed;

  uint32_t earth, earthDark, earthLight, earthSpeck, earthLip;
  uint32_t wall, wallDark, wallLight, wallMotif;
  uint32_t accent, accentDark, accentLight;  // pillars, beams, trims
  uint32_t rock, rockDark, rockLight;
  uint32_t gem, gemDark, gemLight;
  uint32_t skyTop, skyBottom, far, near;     // background
  uint32_t panel, panelDark, panelLight, ink;
  uint32_t empty;                            // an empty cell in the preview

  static const std::array<World, 6> &all();
};

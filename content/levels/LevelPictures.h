// LevelPictures: small pictures of a compiled map, cut from the world's
// sheets that the picture generator wrote into the data folder.
//
// - preview: 6 pixels a cell from the preview sheet, by the rules of the
//   level selection's map (ids -1 and 160 up drawn as tile 0, at most 50 x
//   50 cells), for the help page's level list;
// - overview: 24 pixels a cell from the block sheet, every tile reduced by
//   half, transparent pixels shown dark, for reviewing a level at a glance.
#pragma once

#include "KImageDecoder.h"

#include <cstdint>
#include <string>
#include <vector>

struct LevelPicture {
  long width = 0;
  long height = 0;
  std::vector<uint32_t> rgb;  // 0x00RRGGBB, top row first
};

class LevelPictures {
public:
  static constexpr long kPreviewCell = 6;
  static constexpr long kPreviewMaxCells = 50;
  static constexpr long kOverviewCell = 24;

  // A BMP file decoded; false when missing or not a picture.
  static bool loadSheet(const std::string &path, KImageDecoder::Picture &sheet);

  static LevelPicture preview(const std::vector<long> &ids, long width, long height,
                              const KImageDecoder::Picture &miniSheet);
  static LevelPicture overview(const std::vector<long> &ids, long width, long height,
                               const KImageDecoder::Picture &blockSheet);
};

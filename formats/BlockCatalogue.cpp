/*
 * Translates between map ids and cell kinds in both directions. Reading goes through normalised,
 * then range tests, then a switch over single ids, and what is left becomes decoration. Writing
 * goes through plainId, which has one id per kind, so a variant is lost on a round trip: 40 reads
 * as rock, and rock writes 32. Apart from raw, each kind's plain id must read back as that kind.
 */
#include "BlockCatalogue.h"

namespace {

bool inRange(long id, long first, long last) { return id >= first && id <= last; }

// The gaps matter: 119, 135 and 151 lie between earth runs but are trim. Closing a gap would turn
// them into earth, because kindOf asks this test first.
bool isEarthId(long id) {
  return id == kBlockEarth || inRange(id, 101, 102) || inRange(id, 117, 118) ||
         inRange(id, 120, 122) || inRange(id, 133, 134) || inRange(id, 136, 138) ||
         inRange(id, 149, 150) || inRange(id, 152, 154);
}

// Ledges 123..125 and the pillar pieces; a trim mass shows main wall tiles.
bool isTrimId(long id) {
  return id == 103 || id == 119 || inRange(id, 123, 125) || id == 135 || id == 151;
}

}  // namespace

long BlockCatalogue::normalised(long mapId) {
  // Other ids pass through unchecked, so 200 stays 200 and kindOf calls it decoration.
  if (mapId == kBlockEmptyCell || inRange(mapId, kBlockEmptiedFirst, kBlockEmptiedLast))
    return kBlockEmpty;
  return mapId;
}

CellKind BlockCatalogue::kindOf(long mapId) {
  const long id = normalised(mapId);
  if (isEarthId(id)) return CellKind::earth;
  if (inRange(id, kBlockWall, kBlockWallLast)) return CellKind::wall;
  if (isTrimId(id)) return CellKind::trim;
  if (inRange(id, kBlockRock, kBlockRockLast)) return CellKind::rock;
  // This range runs past the last frame, 63: ids 64 and 65 read as diamond, while 66 to 79 fall
  // through to decoration.
  if (inRange(id, kBlockDiamond, kBlockDiamondLast)) return CellKind::diamond;
  if (inRange(id, kBlockLava, kBlockLavaLast)) return CellKind::lava;
  switch (id) {
  case kBlockEmpty: return CellKind::empty;
  case kBlockExplosableWall: return CellKind::explosableWall;
  case kBlockSecretDoor: return CellKind::secretDoor;
  case kBlockCompass: return CellKind::compass;
  case kBlockBomb: return CellKind::bomb;
  case kBlockPill: return CellKind::pill;
  case kBlockExtraLife: return CellKind::extraLife;
  // Matches the closed door, 8, alone; 9 to 14 come out as decoration.
  case kBlockExitDoor: return CellKind::exitDoor;
  case kBlockPlate: return CellKind::plate;
  case kBlockRat: return CellKind::rat;
  case kBlockBat: return CellKind::bat;
  case kBlockSly: return CellKind::sly;
  case kBlockBird: return CellKind::bird;
  case kBlockWalker: return CellKind::walker;
  case kBlockDarker: return CellKind::darker;
  case kBlockHeroStart: return CellKind::hero;
  case kBlockKey: return CellKind::key;
  case kBlockEnigmoDoor: return CellKind::enigmoDoor;
  default: return CellKind::decoration;
  }
}

long BlockCatalogue::plainId(CellKind kind) {
  switch (kind) {
  case CellKind::empty: return kBlockEmptyCell;
  case CellKind::earth: return kBlockEarth;
  case CellKind::wall: return kBlockWall;
  case CellKind::trim: return 123;  // a ledge's left end
  case CellKind::explosableWall: return kBlockExplosableWall;
  case CellKind::plate: return kBlockPlate;
  case CellKind::secretDoor: return kBlockSecretDoor;
  case CellKind::exitDoor: return kBlockExitDoor;
  case CellKind::enigmoDoor: return kBlockEnigmoDoor;
  case CellKind::key: return kBlockKey;
  case CellKind::compass: return kBlockCompass;
  case CellKind::bomb: return kBlockBomb;
  case CellKind::pill: return kBlockPill;
  case CellKind::extraLife: return kBlockExtraLife;
  case CellKind::rock: return kBlockRock;
  case CellKind::diamond: return kBlockDiamond;
  case CellKind::lava: return kBlockLava;
  case CellKind::hero: return kBlockHeroStart;
  case CellKind::sly: return kBlockSly;
  case CellKind::walker: return kBlockWalker;
  case CellKind::bird: return kBlockBird;
  case CellKind::bat: return kBlockBat;
  case CellKind::darker: return kBlockDarker;
  case CellKind::rat: return kBlockRat;
  // Currently 15; reordering that list changes the id written here.
  case CellKind::decoration: return decorationTiles().front();
  case CellKind::raw: return kBlockEmptyCell;
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn about a kind without a case.
  return kBlockEmptyCell;
}

long BlockCatalogue::monsterKindOf(CellKind kind) {
  switch (kind) {
  case CellKind::sly: return 1;
  case CellKind::walker: return 2;
  case CellKind::bird: return 3;
  case CellKind::bat: return 4;
  case CellKind::darker: return 5;
  case CellKind::rat: return 6;
  default: return 0;
  }
}

const std::vector<long> &BlockCatalogue::decorationTiles() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference.
  static const std::vector<long> ids = {15,  29,  30,  31,  96,  97,  98,  99,  100, 112, 113,
                                        114, 115, 116, 126, 127, 128, 129, 130, 131, 132, 141,
                                        142, 143, 144, 145, 146, 147, 148, 173, 174, 175};
  return ids;
}

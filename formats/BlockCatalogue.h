// BlockCatalogue: what the block ids of a map stand for. A map cell carries
// only an id; this is the one table that says which ids are earth, walls,
// rocks, diamonds, lava, doors, pick-ups, monster starts, the hero start and
// decoration. The game sets up one run-time cell per kind (CLevel::buildCell),
// the level compiler writes the ids of a kind, the block sheet painter draws
// them, and the tests write their maps by kind.
//
// Rules that hold for it:
// - every id has exactly one kind; an id that no rule names is decoration
//   (drawn, passable, no behaviour);
// - -1 (the map format's empty cell) and 164 to 172 read as empty, id 0;
// - the variants of a kind (earth edges, wall beams and columns, trim
//   ledges and pillars, the sixteen rock pictures, diamond frames) behave
//   alike: only the picture differs. Trim is a wall of another material;
//   the plate is a wall that the enigmo check looks for by its id;
// - ids are tiles of a block sheet, 0 to 175; a few tiles of a sheet are
//   animation frames or pieces that no map holds (kBlockSparkle, the lit
//   bomb's kBlockLitBomb).
#pragma once

#include <vector>

// The kind of a map cell, as a level source names it and as the game builds it.
enum class CellKind {
  empty,
  earth,
  wall,            // the world's main wall material
  trim,            // the world's trim material: ledges and pillars
  explosableWall,  // opened by a blast
  plate,           // the enigmo plate: a wall that wants a rock on top
  secretDoor,
  exitDoor,
  enigmoDoor,
  key,
  compass,
  bomb,            // the bomb pick-up
  pill,
  extraLife,
  rock,
  diamond,
  lava,            // a lava source
  hero,            // the hero's start
  sly,
  walker,
  bird,
  bat,
  darker,
  rat,
  decoration,      // passable, stops falling blocks
  raw,             // a level source's character given a block id by a define;
                   // never the kind of an id
};

// Named block ids. A range's first id is the kind's plain id; ..Last ends it.
constexpr long kBlockEmptyCell = -1;       // an empty cell as the map file stores it
constexpr long kBlockEmpty = 0;
constexpr long kBlockEarth = 1;            // earth variants: kEarthBlockIds
constexpr long kBlockExplosableWall = 2;
constexpr long kBlockSecretDoor = 3;
constexpr long kBlockCompass = 4;
constexpr long kBlockBomb = 5;
constexpr long kBlockPill = 6;
constexpr long kBlockExtraLife = 7;
constexpr long kBlockExitDoor = 8;         // closed; 8..14 are the frames that open it
constexpr long kBlockExitDoorLast = 14;
constexpr long kBlockWall = 16;            // main wall 16..27
constexpr long kBlockWallLast = 27;
constexpr long kBlockPlate = 28;
constexpr long kBlockRock = 32;            // sixteen rock pictures 32..47
constexpr long kBlockRockLast = 47;
constexpr long kBlockDiamond = 48;         // map ids 48..65; frames 48..63
constexpr long kBlockDiamondLast = 65;
constexpr long kBlockDiamondLastFrame = 63;
constexpr long kBlockSparkle = 64;         // an eaten diamond's frames 64..79
constexpr long kBlockSparkleLast = 79;
constexpr long kBlockLava = 80;            // frames 80..95
constexpr long kBlockLavaLast = 95;
constexpr long kBlockLitBomb = 99;         // a lit bomb's cell; drawn from the bomb sheet
constexpr long kBlockRat = 139;
constexpr long kBlockBat = 140;
constexpr long kBlockSly = 155;
constexpr long kBlockBird = 156;
constexpr long kBlockWalker = 157;
constexpr long kBlockDarker = 158;
constexpr long kBlockHeroStart = 159;
constexpr long kBlockKey = 161;
constexpr long kBlockEnigmoDoor = 162;
constexpr long kBlockEmptiedFirst = 164;   // 164..172 read as empty
constexpr long kBlockEmptiedLast = 172;
constexpr long kBlockLast = 175;           // the last tile of a block sheet

class BlockCatalogue {
public:
  // -1 and 164..172 become 0; every other id stays.
  static long normalised(long mapId);
  // The kind of a map id (normalised first). Never raw.
  static CellKind kindOf(long mapId);
  // The id a kind is written as before any shaping by its neighbours; -1 for
  // empty (as the map file has it) and for raw, which has no id of its own.
  static long plainId(CellKind kind);
  // The monster kind a start cell spawns (1 sly, 2 walker, 3 bird, 4 bat,
  // 5 darker, 6 rat); 0 for every other kind of cell.
  static long monsterKindOf(CellKind kind);

  // The decoration tiles that every block sheet paints with its world's own
  // decorations, in the sheet's slot order; the compiler picks among them.
  // (Other ids read as decoration too, but show other pictures.)
  static const std::vector<long> &decorationTiles();
};

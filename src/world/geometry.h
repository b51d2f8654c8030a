// The geometry of the running level: vertices, sectors, sides, lines and the BSP tree over them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/flags.h"
#include "core/math/angle.h"
#include "core/math/bounding_box.h"
#include "core/math/fixed.h"
#include "world/actor_ref.h"
#include "world/line_specials.h"

class DSectorEffect;
struct Line;
struct Polyobject;
struct Sector;
struct TintedColormapSet;

// Marks the absence of a side, a step, or the next link of a tag or identifier chain.
constexpr int NoIndex = -1;

struct Vertex {
    FixedPoint x = 0;
    FixedPoint y = 0;
};

// Records that an actor's box touches a sector. Each node is in a list of the actor's and in one of the sector's.
struct SectorTouchNode {
    Sector* sector = nullptr;
    AActor* actor = nullptr;
    SectorTouchNode* prevOfActor = nullptr;
    SectorTouchNode* nextOfActor = nullptr;
    SectorTouchNode* prevOfSector = nullptr;
    SectorTouchNode* nextOfSector = nullptr;
    bool visited = false;
};

// How a flat lies on a floor or a ceiling.
struct FlatPlacement {
    FixedPoint xOffset = 0;
    FixedPoint yOffset = 0;
    FixedPoint xScale = FixedOne;
    FixedPoint yScale = FixedOne;
    BinaryAngle angle = 0;
    BinaryAngle baseAngle = 0;  // with baseYOffset, the alignment to a line
    FixedPoint baseYOffset = 0;
};

constexpr FixedPoint DefaultFriction = 0xE800;
constexpr FixedPoint DefaultMoveFactor = 0x800;

// Set in Sector::sky when the sector has a sky of its own. The other bits are 0 for the level's second sky, or else
// one more than the index of the line whose upper texture is the sky.
constexpr std::uint32_t OwnSkyBit = 0x80000000;

struct Sector {
    FixedPoint floorHeight = 0;
    FixedPoint ceilingHeight = 0;
    std::int16_t floorFlat = 0;
    std::int16_t ceilingFlat = 0;
    std::int16_t lightLevel = 0;
    std::int16_t special = 0;  // a SectorKind and the SECTOR_ bits
    std::int16_t tag = 0;
    std::uint8_t waterZone = 0;  // 1 from a marker thing, 2 from `forcewater`
    bool alwaysUseHeightSource = false;
    std::uint32_t validCount = 0;

    Sector* heightSource = nullptr;  // its planes are drawn in place of this sector's
    Sector* floorLightSource = nullptr;
    Sector* ceilingLightSource = nullptr;

    AActor* thingList = nullptr;  // the actors whose centre is here, chained by sectorNext
    SectorTouchNode* touchingThings = nullptr;
    std::span<Line*> lines;

    std::int32_t nextWithTag = NoIndex;
    std::int32_t firstWithTag = NoIndex;  // head of the hash bucket that has this sector's index

    std::int32_t soundTraversal = 0;
    ActorRef soundTarget;  // whose noise reached the sector
    Vertex soundOrigin;
    std::int32_t sequenceKind = -1;  // the sound sequence of its movers, -1 for their own

    FixedPoint friction = DefaultFriction;
    FixedPoint moveFactor = DefaultMoveFactor;
    float gravity = 1.0f;
    std::int16_t damage = 0;
    std::int16_t damageKind = 0;  // a means of death

    DSectorEffect* floorEffect = nullptr;
    DSectorEffect* ceilingEffect = nullptr;
    DSectorEffect* lightingEffect = nullptr;
    std::int32_t stairLock = 0;
    std::int32_t previousStep = NoIndex;
    std::int32_t nextStep = NoIndex;

    std::uint32_t sky = 0;
    FlatPlacement floorPlacement;
    FlatPlacement ceilingPlacement;

    // What a viewer below, between and above a height source's planes sees through: a colormap index, or a blend
    // colour 0xAARRGGBB when above 0xFFFFFF.
    std::uint32_t lowerColormap = 0;
    std::uint32_t middleColormap = 0;
    std::uint32_t upperColormap = 0;
    const TintedColormapSet* floorColormaps = nullptr;
    const TintedColormapSet* ceilingColormaps = nullptr;
};

struct Side {
    FixedPoint xOffset = 0;
    FixedPoint rowOffset = 0;
    std::int16_t upperTexture = 0;  // 0 for none
    std::int16_t lowerTexture = 0;
    std::int16_t middleTexture = 0;
    Sector* sector = nullptr;
};

enum class LineFlag : std::uint16_t {
    Blocking = 0x1,  // stops everything but missiles
    BlocksMonsters = 0x2,
    TwoSided = 0x4,  // only ever set on a line with a back side
    UpperUnpegged = 0x8,
    LowerUnpegged = 0x10,
    Secret = 0x20,  // the automap draws it as a one-sided wall
    BlocksSound = 0x40,
    NeverMapped = 0x80,
    Seen = 0x100,
    Repeatable = 0x200,  // the next three bits are the LineActivation
    MonstersMayActivate = 0x2000,
    BlocksEverything = 0x8000,
};

template <>
inline constexpr bool IsFlagEnum<LineFlag> = true;

constexpr int LineActivationShift = 10;
constexpr int LineActivationMask = 7 << LineActivationShift;

enum class SlopeKind : std::uint8_t { Horizontal, Vertical, Positive, Negative };

enum LineSide : int { FrontSide = 0, BackSide = 1 };

struct Line {
    DBoundingBox box;
    std::uint32_t validCount = 0;
    Flags<LineFlag> flags;
    SlopeKind slopeKind = SlopeKind::Horizontal;
    LineSpecial special = LineSpecial::None;
    Vertex* v1 = nullptr;
    Vertex* v2 = nullptr;
    FixedPoint dx = 0;  // v2 - v1
    FixedPoint dy = 0;
    Sector* frontSector = nullptr;  // either is null when the line lacks that side
    Sector* backSector = nullptr;
    std::array<std::int16_t, 2> sides{NoIndex, NoIndex};  // indexes into Sides, by LineSide
    std::array<std::int16_t, 5> args{};
    std::int16_t id = 0;
    std::uint8_t translucency = 255;     // 255 is opaque
    std::int32_t firstWithId = NoIndex;  // head of the hash bucket that has this line's index
    std::int32_t nextWithId = NoIndex;

    LineActivation Activation() const {
        return static_cast<LineActivation>((flags.bits & LineActivationMask) >> LineActivationShift);
    }

    // Null when the line lacks that side.
    Side* SideOn(int side) const;
    Sector* SectorOn(int side) const { return side == FrontSide ? frontSector : backSector; }

    // Works out dx, dy, the slope kind and the box from the two vertices.
    void Measure();
};

// The piece of one side of a line that bounds a subsector.
struct Seg {
    Vertex* v1 = nullptr;
    Vertex* v2 = nullptr;
    FixedPoint offset = 0;  // along the line
    BinaryAngle angle = 0;
    Side* side = nullptr;
    Line* line = nullptr;
    Sector* frontSector = nullptr;
    Sector* backSector = nullptr;  // null for a one-sided seg
};

// A convex leaf of the BSP tree.
struct Subsector {
    Sector* sector = nullptr;
    std::span<Seg> segs;
    Polyobject* polyobject = nullptr;
};

// Set in a node's child number when the other bits name a subsector, not a node.
constexpr std::uint16_t SubsectorChildBit = 0x8000;

struct BspNode {
    FixedPoint x = 0;  // the partition line
    FixedPoint y = 0;
    FixedPoint dx = 0;
    FixedPoint dy = 0;
    std::array<std::uint16_t, 2> children{};  // by LineSide: right, then left
    std::array<DBoundingBox, 2> boxes;
};

// All of these lie in level memory and are empty while no level is loaded. Every index and pointer in them was checked
// by the loader.
extern std::span<Vertex> Vertices;
extern std::span<Sector> Sectors;
extern std::span<Side> Sides;
extern std::span<Line> Lines;
extern std::span<Seg> Segs;
extern std::span<Subsector> Subsectors;
extern std::span<BspNode> Nodes;  // the root is the last

// One bit for each ordered pair of sectors, set when the first cannot see the second. Empty when it rejects nothing.
extern std::span<const std::uint8_t> RejectTable;

extern bool ClassicMapFormat;

// The shared visit mark. A search raises it and stamps it on the sectors, lines and polyobjects it has seen.
extern std::uint32_t ValidCount;

inline Side* Line::SideOn(int side) const { return sides[side] == NoIndex ? nullptr : &Sides[sides[side]]; }

inline int IndexOf(const Sector& sector) { return static_cast<int>(&sector - Sectors.data()); }
inline int IndexOf(const Line& line) { return static_cast<int>(&line - Lines.data()); }

// FrontSide (the right) or BackSide.
int R_SideOfNode(FixedPoint x, FixedPoint y, const BspNode& node);
int R_SideOfSeg(FixedPoint x, FixedPoint y, const Seg& seg);

Subsector& R_SubsectorAtPoint(FixedPoint x, FixedPoint y);

inline Sector& SectorAtPoint(FixedPoint x, FixedPoint y) { return *R_SubsectorAtPoint(x, y).sector; }

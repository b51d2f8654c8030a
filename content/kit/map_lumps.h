// A level as the numbered records of a map file, and as the lumps that hold them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/kit/shapes.h"
#include "content/kit/wad_file.h"

namespace content {

enum class MapFormat { Classic, Extended };

using SpecialArgs = std::array<int, 5>;

// Bits of a line record's flags.
namespace line_flag {
constexpr int Blocking = 0x1;
constexpr int BlockMonsters = 0x2;
constexpr int TwoSided = 0x4;
constexpr int UpperUnpegged = 0x8;
constexpr int LowerUnpegged = 0x10;
constexpr int Secret = 0x20;
constexpr int BlockSound = 0x40;
constexpr int NeverOnMap = 0x80;
constexpr int AlreadyOnMap = 0x100;
constexpr int Repeatable = 0x200;
constexpr int ActivationShift = 10;
constexpr int ActivationMask = 7 << ActivationShift;
constexpr int MonstersMayActivate = 0x2000;
}  // namespace line_flag

// Bits of an extended thing record's flags; classic maps get their nearest equivalent.
namespace thing_flag {
constexpr int Easy = 0x1;
constexpr int Medium = 0x2;
constexpr int Hard = 0x4;
constexpr int AllSkills = Easy | Medium | Hard;
constexpr int Ambush = 0x8;
constexpr int Dormant = 0x10;
constexpr int AllClasses = 0xE0;
constexpr int SinglePlayer = 0x100;
constexpr int Cooperative = 0x200;
constexpr int Deathmatch = 0x400;
constexpr int AllModes = SinglePlayer | Cooperative | Deathmatch;
}  // namespace thing_flag

constexpr int NoSide = -1;
inline constexpr const char* NoTexture = "-";

struct SectorRecord {
    int floor = 0;
    int ceiling = 0;
    std::string floorFlat{};
    std::string ceilingFlat{};
    int light = 0;
    int special = 0;
    int tag = 0;
};

struct SideRecord {
    Point offset{};
    std::string upper = NoTexture;
    std::string lower = NoTexture;
    std::string middle = NoTexture;
    int sector = 0;
};

// The front side lies to the right of the way from `start` to `end`.
struct LineRecord {
    int start = 0;
    int end = 0;
    int flags = 0;
    int special = 0;
    SpecialArgs args{};  // A classic line has only the first, its tag.
    int front = NoSide;
    int back = NoSide;
};

struct ThingRecord {
    int editorNumber = 0;
    Point at{};
    int angle = 0;  // Degrees anticlockwise from east.
    int flags = thing_flag::AllSkills | thing_flag::AllClasses | thing_flag::AllModes;
    int id = 0;
    int height = 0;
    int special = 0;
    SpecialArgs args{};
};

// Everything that a designer decides; nodes, blockmap and reject table are worked out from it.
struct MapRecords {
    MapFormat format = MapFormat::Extended;
    std::vector<Point> vertices;
    std::vector<LineRecord> lines;
    std::vector<SideRecord> sides;
    std::vector<SectorRecord> sectors;
    std::vector<ThingRecord> things;
    ByteVector scripts;             // Empty for none.
    std::vector<Bounds> keptWhole;  // Places the node builder should not cut through: where polyobjects stand.
};

// The lumps of one map, open to tests that want to damage them.
struct MapLumps {
    ByteVector things, lines, sides, vertices, segs, subsectors, nodes, sectors, reject, blockmap;
    ByteVector behavior;  // Empty in a classic map, which has no such lump.

    // Appends the marker lump `name` and the lumps that follow it.
    void AddTo(WadFile& wad, std::string_view name) const;
};

// Builds the nodes, blockmap and reject table and encodes everything. Throws when a value does not fit its field.
MapLumps EncodeMap(const MapRecords& map);

}  // namespace content

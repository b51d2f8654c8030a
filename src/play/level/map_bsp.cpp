// Reads what a node builder added to a map: the BSP tree, its subsectors and their segs.
#include <cmath>

#include "core/math/convert.h"
#include "core/math/trig.h"
#include "core/memory/zone.h"
#include "play/level/map_readers.h"
#include "play/level/map_source.h"
#include "world/geometry.h"

namespace {

constexpr std::size_t SegSize = 12;
constexpr std::size_t SubsectorSize = 4;
constexpr std::size_t NodeSize = 28;

// A node builder rounds the points where it splits lines to whole units, which can turn a short seg visibly. This
// moves such a point back onto the direction that the seg is stored with. The ends of lines never move.
class SegStraightener {
public:
    SegStraightener() : fixed(Vertices.size()) {
        // Line ends count as settled from the outset, so the vertices and lines must be loaded
        // before this is built.
        for (const Line& line : Lines) IsFixed(line.v1) = IsFixed(line.v2) = true;
    }

    // Keeps one end and puts the other at the seg's present length along its stored angle. A v2
    // that lies later in the array than v1 is the first choice; otherwise v1 moves. An end that is
    // already settled stays where it is.
    void Straighten(const Seg& seg) {
        if (!IsCrooked(seg)) return;
        const WideFixed length = LengthOf(seg);
        const WideFixed runX = WideProduct(length, Cosine(seg.angle));
        const WideFixed runY = WideProduct(length, Sine(seg.angle));
        if (seg.v1 < seg.v2 && !IsFixed(seg.v2)) {
            *seg.v2 = {SaturateToInt(seg.v1->x + runX), SaturateToInt(seg.v1->y + runY)};
            // Neighbouring segs may share this vertex, and a second move would bend the seg just
            // straightened.
            IsFixed(seg.v2) = true;
        } else if (!IsFixed(seg.v1)) {
            *seg.v1 = {SaturateToInt(seg.v2->x - runX), SaturateToInt(seg.v2->y - runY)};
            IsFixed(seg.v1) = true;
        }
    }

private:
    std::uint8_t& IsFixed(const Vertex* vertex) { return fixed[vertex - Vertices.data()]; }

    // By a whole degree or more.
    static bool IsCrooked(const Seg& seg) {
        // The difference wraps around, so directions just either side of zero come out close:
        // 0x00100000 minus 0xFFF00000 is 0x00200000, not almost a full turn.
        const BinaryAngle error = R_AngleBetweenPoints(seg.v1->x, seg.v1->y, seg.v2->x, seg.v2->y) - seg.angle;
        return FineAngle(Magnitude(static_cast<std::int32_t>(error))) * 360 / FineAngles != 0;
    }

    // Wide: a diagonal seg of a large map may be longer than 32767 units.
    static WideFixed LengthOf(const Seg& seg) {
        // Whole units keep the squares well inside 64 bits. Offsets of 3 and 4 units give 9 + 16,
        // so a length of 5, which is then shifted back to fixed point.
        const std::int64_t dx = (std::int64_t{seg.v1->x} - seg.v2->x) >> FractionBits;
        const std::int64_t dy = (std::int64_t{seg.v1->y} - seg.v2->y) >> FractionBits;
        return static_cast<std::int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy))) << FractionBits;
    }

    std::vector<std::uint8_t> fixed;
};

void ReadSeg(const MapSource& map, ByteReader record, std::size_t index) {
    Seg& seg = Segs[index];
    seg.v1 = &map.Resolve(Vertices, record.SignedLE16(), "vertex", "seg", index);
    seg.v2 = &map.Resolve(Vertices, record.SignedLE16(), "vertex", "seg", index);
    // The lump holds the upper half of the angle: 0x4000 becomes 0x40000000, a quarter turn.
    seg.angle = BinaryAngle{record.LE16()} << 16;
    seg.line = &map.Resolve(Lines, record.SignedLE16(), "line", "seg", index);
    const int side = record.SignedLE16();
    seg.offset = Units(record.SignedLE16());

    if ((side != FrontSide && side != BackSide) || !seg.line->SideOn(side)) {
        map.Fault("seg %zu lies on side %d of line %d, which has no such side", index, side, IndexOf(*seg.line));
    }
    seg.side = seg.line->SideOn(side);
    seg.frontSector = seg.side->sector;
    // BackSide - side names the opposite side. P_FinishLine has cleared TwoSided on lines that
    // lack a side, so the flag alone is enough here.
    if (seg.line->flags.Has(LineFlag::TwoSided)) seg.backSector = seg.line->SectorOn(BackSide - side);
}

void P_ReadSegLump(const MapSource& map) {
    const MapRecords records = map.Records(MapLump::Segs, SegSize);
    Segs = Z_NewArray<Seg>(records.Count());
    SegStraightener straightener;
    for (std::size_t i = 0; i < Segs.size(); ++i) {
        ReadSeg(map, records[i], i);
        straightener.Straighten(Segs[i]);
    }
}

void P_ReadSubsectorLump(const MapSource& map) {
    const MapRecords records = map.Records(MapLump::Subsectors, SubsectorSize);
    if (records.Count() == 0) map.Fault("it has no subsectors");
    Subsectors = Z_NewArray<Subsector>(records.Count());
    for (std::size_t i = 0; i < Subsectors.size(); ++i) {
        ByteReader record = records[i];
        const int count = record.SignedLE16();
        const int first = record.SignedLE16();
        if (count < 1) map.Fault("subsector %zu has no segs", i);
        // The segs of a subsector are consecutive, so checking both ends covers the rest: first 10
        // and count 4 test segs 10 and 13.
        map.Resolve(Segs, first, "seg", "subsector", i);
        map.Resolve(Segs, first + count - 1, "seg", "subsector", i);
        Subsectors[i].segs = Segs.subspan(first, count);
    }
}

void ReadNode(const MapSource& map, ByteReader record, std::size_t index) {
    BspNode& node = Nodes[index];
    for (FixedPoint* field : {&node.x, &node.y, &node.dx, &node.dy}) *field = Units(record.SignedLE16());
    for (DBoundingBox& box : node.boxes) {
        // The record stores top, bottom, left and right, and the pointers must keep that order.
        for (FixedPoint* edge : {&box.MaxY, &box.MinY, &box.MinX, &box.MaxX}) *edge = Units(record.SignedLE16());
    }
    for (std::uint16_t& child : node.children) {
        child = record.LE16();
        if (child & SubsectorChildBit) {
            map.Resolve(Subsectors, child & ~SubsectorChildBit, "subsector", "node", index);
        } else {
            // A child may be a node that has not been read yet; the array already has its full
            // size, so the index can be checked.
            map.Resolve(Nodes, child, "node", "node", index);
        }
    }
}

// A cycle would never end a descent, and shared branches could make a frame take for ever.
void CheckNodesFormATree(const MapSource& map) {
    std::vector<bool> reached(Nodes.size());
    // The root is the last node, and an empty array would make this index wrap.
    std::vector<std::size_t> pending{Nodes.size() - 1};
    while (!pending.empty()) {
        const std::size_t index = pending.back();
        pending.pop_back();
        if (reached[index]) map.Fault("its nodes are no tree: node %zu is reached twice", index);
        reached[index] = true;
        for (const std::uint16_t child : Nodes[index].children) {
            if (!(child & SubsectorChildBit)) pending.push_back(child);
        }
    }
}

void P_ReadNodeLump(const MapSource& map) {
    const MapRecords records = map.Records(MapLump::Nodes, NodeSize);
    Nodes = Z_NewArray<BspNode>(records.Count());
    for (std::size_t i = 0; i < Nodes.size(); ++i) ReadNode(map, records[i], i);
    if (!Nodes.empty()) CheckNodesFormATree(map);
}

}  // namespace

// Subsectors are cut from the segs and node children are checked against the subsectors, so the
// order is fixed. The segs in turn need the sectors of the lines' sides.
void P_ReadBspTree(const MapSource& map) {
    P_ReadSegLump(map);
    P_ReadSubsectorLump(map);
    P_ReadNodeLump(map);
}

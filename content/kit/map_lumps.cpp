/*
 * Encodes a finished MapRecords as the binary lumps of a map and adds them to a WAD file.
 * EncodeMap first has the nodes built, then sends each list of records through Encode, which picks
 * the Write overload for the record type. RecordWriter checks numbers and names on the way, so a
 * value that does not fit throws instead of being cut short. The two map formats differ only in
 * their lines, things and behavior lump.
 */
#include "content/kit/map_lumps.h"

#include <stdexcept>

#include "content/kit/map_tables.h"
#include "content/kit/node_builder.h"
#include "content/kit/script_assembler.h"

namespace content {
namespace {

constexpr std::size_t NameLength = 8;

constexpr int ClassicThingBits = thing_flag::AllSkills | thing_flag::Ambush;
// Classic maps mark the modes in which a thing is absent, the reverse of the extended flags.
constexpr int ClassicNotSinglePlayer = 0x10;
constexpr int ClassicNotDeathmatch = 0x20;
constexpr int ClassicNotCooperative = 0x40;

// Writes the fields of records, refusing values that they cannot hold.
struct RecordWriter : ByteWriter {
    static int Checked(int value, int lowest, int highest) {
        if (value >= lowest && value <= highest) return value;
        throw std::runtime_error("The value " + std::to_string(value) + " does not fit its field in the map");
    }

    void Words(std::initializer_list<int> values) {
        // Some fields are read as signed and others as unsigned, so both ranges pass. A missing
        // side, -1, thus ends up as 0xFFFF.
        for (const int value : values) LE16(Checked(value, -0x8000, 0xFFFF));
    }

    void Special(int special, const SpecialArgs& args) {
        U8(Checked(special, 0, 0xFF));
        for (const int arg : args) U8(Checked(arg, 0, 0xFF));
    }

    void Name(const std::string& name) {
        // A name of exactly eight characters still fits.
        if (name.size() > NameLength) throw std::runtime_error("The name " + name + " is too long for a map");
        FixedText(name, NameLength);
    }
};

void Write(RecordWriter& out, Point vertex) { out.Words({vertex.x, vertex.y}); }

// The order of the writes is the layout of the record: upper, lower, middle, with the sector last.
void Write(RecordWriter& out, const SideRecord& side) {
    Write(out, side.offset);
    out.Name(side.upper);
    out.Name(side.lower);
    out.Name(side.middle);
    out.Words({side.sector});
}

void Write(RecordWriter& out, const SectorRecord& sector) {
    out.Words({sector.floor, sector.ceiling});
    out.Name(sector.floorFlat);
    out.Name(sector.ceilingFlat);
    out.Words({sector.light, sector.special, sector.tag});
}

void Write(RecordWriter& out, const SegRecord& seg) {
    out.Words({seg.start, seg.end, seg.angle, seg.line, seg.onBack, seg.offset});
}

void Write(RecordWriter& out, const SubsectorRecord& subsector) { out.Words({subsector.segCount, subsector.firstSeg}); }

void Write(RecordWriter& out, const NodeRecord& node) {
    Write(out, node.origin);
    Write(out, node.direction);
    // Each box is stored as top, bottom, left, right.
    for (const Bounds& box : node.bounds) out.Words({box.high.y, box.low.y, box.low.x, box.high.x});
    out.Words({node.children[0], node.children[1]});
}

// A classic line takes 14 bytes, with the special and its tag as words. An extended one takes 16,
// with the special and five arguments as single bytes, which limits each of them to 255.
void Write(RecordWriter& out, const LineRecord& line, MapFormat format) {
    out.Words({line.start, line.end, line.flags});
    if (format == MapFormat::Classic) {
        out.Words({line.special, line.args[0]});
    } else {
        out.Special(line.special, line.args);
    }
    out.Words({line.front, line.back});
}

// The skill and ambush bits have the same values in both formats. A thing with all skills that
// appears only in deathmatch, 0x407, becomes 0x57: 7 for the skills, plus 0x10 and 0x40 for the
// two modes that lack it.
int ClassicFlags(int flags) {
    return (flags & ClassicThingBits) | (flags & thing_flag::SinglePlayer ? 0 : ClassicNotSinglePlayer) |
           (flags & thing_flag::Deathmatch ? 0 : ClassicNotDeathmatch) |
           (flags & thing_flag::Cooperative ? 0 : ClassicNotCooperative);
}

// A classic thing has no room for the id, height, special and arguments, so these are dropped
// without an error.
void Write(RecordWriter& out, const ThingRecord& thing, MapFormat format) {
    if (format == MapFormat::Classic) {
        out.Words({thing.at.x, thing.at.y, thing.angle, thing.editorNumber, ClassicFlags(thing.flags)});
    } else {
        out.Words({thing.id, thing.at.x, thing.at.y, thing.height, thing.angle, thing.editorNumber, thing.flags});
        out.Special(thing.special, thing.args);
    }
}

// The format is passed on only for lines and things, whose Write overloads take it.
template <typename Record, typename... Format>
ByteVector Encode(const std::vector<Record>& records, Format... format) {
    RecordWriter out;
    for (const Record& record : records) Write(out, record, format...);
    return out.data;
}

ByteVector BehaviorOf(const MapRecords& map) {
    // Without scripts of its own, an extended map gets what the assembler makes of an empty
    // program.
    if (map.format == MapFormat::Extended) return map.scripts.empty() ? ScriptAssembler().Assemble() : map.scripts;
    if (!map.scripts.empty()) throw std::runtime_error("A classic map cannot have scripts");
    return {};
}

}  // namespace

MapLumps EncodeMap(const MapRecords& map) {
    const NodeTree tree = BuildNodes(map);
    return {.things = Encode(map.things, map.format),
            .lines = Encode(map.lines, map.format),
            .sides = Encode(map.sides),
            .vertices = Encode(tree.vertices),
            .segs = Encode(tree.segs),
            .subsectors = Encode(tree.subsectors),
            .nodes = Encode(tree.nodes),
            .sectors = Encode(map.sectors),
            .reject = BuildReject(map),
            .blockmap = BuildBlockmap(map),
            .behavior = BehaviorOf(map)};
}

// The order matters, as the lumps of a map are found by their place after the marker. The optional
// one comes last, so leaving it out moves no other.
void MapLumps::AddTo(WadFile& wad, std::string_view name) const {
    wad.Add(name);
    wad.Add("THINGS", things);
    wad.Add("LINES", lines);
    wad.Add("SIDES", sides);
    wad.Add("VERTICES", vertices);
    wad.Add("SEGS", segs);
    wad.Add("SUBSECTS", subsectors);
    wad.Add("NODES", nodes);
    wad.Add("SECTORS", sectors);
    wad.Add("REJECT", reject);
    wad.Add("BLOCKMAP", blockmap);
    if (!behavior.empty()) wad.Add("BEHAVIOR", behavior);
}

}  // namespace content

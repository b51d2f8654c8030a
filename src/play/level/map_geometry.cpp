// Reads what a map's designer drew: vertices, sectors, lines and sides.
#include <algorithm>
#include <charconv>
#include <numeric>
#include <utility>

#include "core/console/print.h"
#include "core/wad/wad.h"
#include "play/level/map_readers.h"
#include "play/level/map_source.h"
#include "play/specials/classic_translation.h"
#include "play/specials/tags.h"
#include "render/palette/tinted_colormaps.h"
#include "render/textures/colormaps.h"
#include "render/textures/flats.h"
#include "render/textures/textures.h"
#include "render/view/sky.h"
#include "world/level_state.h"

namespace {

constexpr std::size_t VertexSize = 4;
constexpr std::size_t SectorSize = 26;
constexpr std::size_t SideSize = 30;
constexpr std::size_t ClassicLineSize = 14;
// Two bytes of flags, one of special and five of arguments take the place of the classic format's
// three words, so a record grows from 14 to 16 bytes.
constexpr std::size_t ExtendedLineSize = 16;
constexpr std::size_t NameSize = 8;

void P_ReadVertexLump(const MapSource& map) {
    const MapRecords records = map.Records(MapLump::Vertices, VertexSize);
    Vertices = Z_NewArray<Vertex>(records.Count());
    for (std::size_t i = 0; i < Vertices.size(); ++i) {
        ByteReader record = records[i];
        Vertices[i].x = Units(record.SignedLE16());
        Vertices[i].y = Units(record.SignedLE16());
    }
}

void SetColors(Sector& sector, Rgb tint, Rgb fade) {
    sector.floorColormaps = sector.ceilingColormaps = &V_GetTintedColormaps(tint, fade);
}

void ReadSector(ByteReader record, bool extended, Sector& sector) {
    sector.floorHeight = Units(record.SignedLE16());
    sector.ceilingHeight = Units(record.SignedLE16());
    sector.floorFlat = static_cast<std::int16_t>(R_FlatNumForName(record.FixedText(NameSize)));
    sector.ceilingFlat = static_cast<std::int16_t>(R_FlatNumForName(record.FixedText(NameSize)));
    sector.lightLevel = record.SignedLE16();
    sector.special = extended ? record.SignedLE16() : P_ConvertSectorSpecial(record.SignedLE16());
    sector.tag = record.SignedLE16();

    if (Level.flags.Has(LevelFlag::NoAutoSequences)) sector.sequenceKind = 0;
    // Needs the ceiling flat read above: outside fog, if the level has one, goes only to sectors
    // under the sky, and the others get the level's ordinary fade.
    const bool foggyOutside = Level.outsideFog != NoOutsideFog && sector.ceilingFlat == SkyFlat;
    SetColors(sector, RgbWhite, foggyOutside ? Level.outsideFog : Level.fadeColor);
}

void P_ReadSectorLump(const MapSource& map) {
    const MapRecords records = map.Records(MapLump::Sectors, SectorSize);
    if (records.Count() == 0) map.Fault("it has no sectors");
    Sectors = Z_NewArray<Sector>(records.Count());
    for (std::size_t i = 0; i < Sectors.size(); ++i) ReadSector(records[i], map.IsExtended(), Sectors[i]);
}

// The two formats differ only in what lies between a line's vertices and its sides.
void ReadClassicSpecial(ByteReader& record, Line& line) {
    // Braces evaluate their members from left to right, so the three reads follow the record. As
    // plain function arguments they could run in any order.
    P_ConvertLineSpecial(line, {.flags = record.LE16(), .special = record.SignedLE16(), .tag = record.SignedLE16()});
}

void ReadExtendedSpecial(ByteReader& record, Line& line) {
    line.flags = Flags<LineFlag>::FromBits(record.LE16());
    line.special = LineSpecial{record.U8()};
    for (std::int16_t& argument : line.args) argument = record.U8();
}

// These specials give their first argument as the line's own identifier, which has to be set
// before P_BuildTagChains runs.
bool NamesItself(LineSpecial special) {
    using enum LineSpecial;
    return special == IdentifyLine || special == TranslucentLine || special == LineTeleport ||
           special == ScrollWallsLike;
}

// Runs once a line's vertices, special and sides are all read. Clearing TwoSided on a line without
// both sides lets later code, such as ReadSeg, reach for the other side's sector on the flag
// alone.
void P_FinishLine(Line& line) {
    line.Measure();
    if (NamesItself(line.special)) line.id = line.args[0];
    if (!line.SideOn(FrontSide) || !line.SideOn(BackSide)) line.flags.Clear(LineFlag::TwoSided);
}

void ReadLines(const MapSource& map, std::size_t recordSize, void (&readSpecial)(ByteReader&, Line&)) {
    const MapRecords records = map.Records(MapLump::Lines, recordSize);
    if (records.Count() == 0) map.Fault("it has no lines");
    Lines = Z_NewArray<Line>(records.Count());
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        ByteReader record = records[i];
        Line& line = Lines[i];
        line.v1 = &map.Resolve(Vertices, record.SignedLE16(), "vertex", "line", i);
        line.v2 = &map.Resolve(Vertices, record.SignedLE16(), "vertex", "line", i);
        readSpecial(record, line);
        for (std::int16_t& side : line.sides) {
            side = record.SignedLE16();
            if (side != NoIndex) map.Resolve(Sides, side, "side", "line", i);
        }
        P_FinishLine(line);
    }
}

void P_ReadClassicLines(const MapSource& map) { ReadLines(map, ClassicLineSize, ReadClassicSpecial); }
void P_ReadExtendedLines(const MapSource& map) { ReadLines(map, ExtendedLineSize, ReadExtendedSpecial); }

struct TextureNames {
    std::string_view upper;
    std::string_view lower;
    std::string_view middle;
};

std::int16_t TextureNamed(std::string_view name) { return static_cast<std::int16_t>(R_TextureIndexForName(name)); }

// A name that no texture has is read as a hexadecimal number. `number` keeps its value if that fails too.
std::int16_t TextureOrNumber(std::string_view name, std::uint32_t& number) {
    const int texture = R_FindTextureIndex(name);
    if (texture >= 0) return static_cast<std::int16_t>(texture);
    // Reading stops at the first character that is no hexadecimal digit: "FF8000" gives 0xFF8000,
    // and the texture is then 0.
    std::from_chars(name.data(), name.data() + name.size(), number, 16);
    return 0;
}

std::int16_t TextureOrColormap(std::string_view name, std::uint32_t& colormap) {
    // Index 0 means that no colormap has this name, and only then is it tried as a texture.
    colormap = R_ColormapIndexForName(name);
    return colormap != 0 ? 0 : TextureOrNumber(name, colormap);
}

void ReadSectorColors(const TextureNames& names, int tag, Side& side) {
    Rgb tint = RgbWhite;
    Rgb fade = RgbBlack;
    side.lowerTexture = TextureOrNumber(names.lower, fade);
    side.upperTexture = TextureOrNumber(names.upper, tint);
    side.middleTexture = TextureNamed(names.middle);
    // With both at their defaults the sectors keep the colours that ReadSector gave them, fog
    // included.
    if (tint == RgbWhite && fade == RgbBlack) return;
    for (Sector& sector : SectorsTagged(tag)) SetColors(sector, tint & RgbWhite, fade & RgbWhite);
}

// Two specials use the texture names of their line's front side for other things.
void ReadTextures(const TextureNames& names, const Line* frontOf, Side& side) {
    const LineSpecial special = frontOf ? frontOf->special : LineSpecial::None;
    // A null frontOf has already become the special None, so the pointer is used only when there
    // is a line.
    if (special == LineSpecial::SectorSetUp && frontOf->args[1] == static_cast<int>(SectorSetUpKind::Colours)) {
        ReadSectorColors(names, frontOf->args[0], side);
    } else if (special == LineSpecial::HeightSource) {
        side.lowerTexture = TextureOrColormap(names.lower, side.sector->lowerColormap);
        side.middleTexture = TextureOrColormap(names.middle, side.sector->middleColormap);
        side.upperTexture = TextureOrColormap(names.upper, side.sector->upperColormap);
    } else {
        side.middleTexture = TextureNamed(names.middle);
        side.upperTexture = TextureNamed(names.upper);
        side.lowerTexture = TextureNamed(names.lower);
    }
}

void P_ReadSideLump(const MapSource& map, const MapRecords& records) {
    // Turns the lines' references round, from side to line. A side that is no line's front stays
    // null and gets plain textures; if several lines share a front side, the last one counts.
    std::vector<const Line*> frontOf(Sides.size());
    for (const Line& line : Lines) {
        if (line.sides[FrontSide] != NoIndex) frontOf[line.sides[FrontSide]] = &line;
    }

    for (std::size_t i = 0; i < Sides.size(); ++i) {
        ByteReader record = records[i];
        Side& side = Sides[i];
        side.xOffset = Units(record.SignedLE16());
        side.rowOffset = Units(record.SignedLE16());
        const TextureNames names{record.FixedText(NameSize), record.FixedText(NameSize), record.FixedText(NameSize)};
        // Must come before ReadTextures, which may write colormaps into this sector.
        side.sector = &map.Resolve(Sectors, record.SignedLE16(), "sector", "side", i);
        ReadTextures(names, frontOf[i], side);
    }
}

// An identifier of 0 means this line alone. Otherwise each line with that identifier is set, this
// one included, since P_FinishLine made the argument its own identifier too: with arguments 5 and
// 128, the lines numbered 5 get 128.
void SpreadTranslucency(Line& line) {
    const auto opacity = static_cast<std::uint8_t>(line.args[1]);
    if (line.args[0] == 0) {
        line.translucency = opacity;
        return;
    }
    for (Line& other : LinesWithId(line.args[0])) other.translucency = opacity;
}

void P_LinkLineSectors() {
    for (Line& line : Lines) {
        if (const Side* front = line.SideOn(FrontSide)) line.frontSector = front->sector;
        if (const Side* back = line.SideOn(BackSide)) line.backSector = back->sector;
        if (line.special == LineSpecial::TranslucentLine) SpreadTranslucency(line);
    }
}

// Calls `visit(sector, line)` in line order; once only for a line with the same sector on both sides.
template <class Visit>
void ForSectorsOfLines(Visit visit) {
    for (Line& line : Lines) {
        if (line.frontSector) visit(*line.frontSector, line);
        if (line.backSector && line.backSector != line.frontSector) visit(*line.backSector, line);
    }
}

Vertex CenterOf(const Sector& sector) {
    DBoundingBox box;
    for (const Line* line : sector.lines) {
        box.Extend(line->v1->x, line->v1->y);
        box.Extend(line->v2->x, line->v2->y);
    }
    // The sum is taken in 64 bits, as two fixed-point coordinates of 20000 units would overflow
    // 32. The result is the middle of the box, which can lie outside an L-shaped sector.
    const auto middle = [](std::int64_t a, std::int64_t b) { return static_cast<FixedPoint>((a + b) / 2); };
    return {middle(box.MinX, box.MaxX), middle(box.MinY, box.MaxY)};
}

}  // namespace

void P_ReadMapGeometry(const MapSource& map) {
    P_ReadVertexLump(map);
    P_ReadSectorLump(map);
    // Lines check their side numbers against the size of Sides, so that array is made first, but
    // its contents wait, because a line's special decides what a side's texture names mean.
    const MapRecords sides = map.Records(MapLump::Sides, SideSize);
    Sides = Z_NewArray<Side>(sides.Count());
    if (map.IsExtended()) {
        P_ReadExtendedLines(map);
    } else {
        P_ReadClassicLines(map);
    }
    // Needs the sector tags and line identifiers, and must precede the two steps below, which look
    // up sectors and lines through the chains.
    P_BuildTagChains();
    P_ReadSideLump(map, sides);
    P_LinkLineSectors();
}

void P_ReadRejectLump(const MapSource& map) {
    const ByteSpan table = W_CacheLumpNum(map.LumpNumber(MapLump::Reject), ZT_Level);
    // A zero bit rules nothing out, so a table of zeros, or an empty lump, is not worth consulting
    // and RejectTable is left as it was.
    if (std::any_of(table.begin(), table.end(), [](std::uint8_t bits) { return bits != 0; })) {
        RejectTable = table;
    } else {
        C_DevPrint("Reject matrix is empty\n");
    }
}

void P_GroupLines() {
    // The first seg speaks for the whole subsector; P_ReadSubsectorLump has made sure there is
    // one.
    for (Subsector& subsector : Subsectors) subsector.sector = subsector.segs.front().frontSector;

    // One shared array holds the lines of all sectors. The first pass counts each sector's lines
    // and the second fills its slice, so both must visit the same pairs. Sectors with 4 and 6
    // lines share 10 slots: 0 to 3 and 4 to 9.
    std::vector<std::size_t> counts(Sectors.size());
    ForSectorsOfLines([&](const Sector& sector, Line&) { ++counts[IndexOf(sector)]; });

    std::span<Line*> unused = Z_NewArray<Line*>(std::accumulate(counts.begin(), counts.end(), std::size_t{0}));
    for (Sector& sector : Sectors) {
        // Taking the count also resets it to zero, so that it can serve as the next free place in
        // the slice below.
        sector.lines = unused.first(std::exchange(counts[IndexOf(sector)], 0));
        unused = unused.subspan(sector.lines.size());
    }
    ForSectorsOfLines([&](Sector& sector, Line& line) { sector.lines[counts[IndexOf(sector)]++] = &line; });
    for (Sector& sector : Sectors) sector.soundOrigin = CenterOf(sector);
}

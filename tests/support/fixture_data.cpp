/*
 * Builds a small main game file in memory, saves it in a temporary folder and mounts it as the
 * engine's lump table. The Add functions append their groups of lumps to one shared WadFile, and
 * apart from the font's glyphs their pictures come from one chequer pattern in a chosen palette
 * ramp. Flats and sprites must stay between their start and end markers. Sprite frames are counted
 * from the engine's state table, so the result depends on that table at the moment of building.
 */
#include "support/fixture_data.h"

#include <algorithm>

#include "content/kit/animation_tables.h"
#include "content/kit/map_builder.h"
#include "content/kit/picture.h"
#include "content/kit/texture_directory.h"
#include "core/wad/wad.h"
#include "support/paths.h"
#include "support/temp_folder.h"
#include "world/actor_state.h"

using namespace content;

namespace {

constexpr std::uint32_t RampColors[] = {0xFFFFFF, 0x80A0C0, 0xFF6060, 0xFFE0B0, 0xC08040, 0xFFD040, 0xC0C0D0, 0x60FF60,
                                        0x80FFD0, 0x40C0FF, 0x00FFFF, 0xFF0000, 0xFF9000, 0xC0E040, 0xFF60FF, 0x4040FF};
constexpr int FontRamp = 11;
constexpr int FlatSize = 64;

Palette PlainPalette() {
    std::array<Color, 256> colors;
    // Index 0 is left out and keeps its default colour, so the first ramp starts at 15/16 of its
    // brightness. Index 37 is ramp 2, shade 5, which gives 0xFF6060 at 11/16.
    for (int index = 1; index < 256; ++index) {
        colors[index] = Rgb(RampColors[index / RampLength]) * (1 - static_cast<float>(index % RampLength) / RampLength);
    }
    return Palette(colors);
}

// Squares of 8 x 8 in two shades of one ramp.
Picture Chequered(int width, int height, int ramp) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        // The test on bit 8 changes its answer every 8 pixels in either direction: (0, 0) and (8,
        // 8) get shade 2, (8, 0) gets shade 6. The ramp wraps at 16, so callers may pass any
        // running number; ramp 20 acts as 4 and gives indexes 66 and 70.
        for (int x = 0; x < width; ++x) picture.At(x, y) = ramp % 16 * RampLength + ((x ^ y) & 8 ? 6 : 2);
    }
    return picture;
}

void AddTextures(WadFile& wad) {
    TextureDirectory directory;
    int ramp = 0;
    const auto add = [&](const std::string& name, int width, int height) {
        // The sixteen textures use up ramps 0 to 15, so no two share one. A seventeenth would look
        // like the first.
        Picture picture = Chequered(width, height, ramp++);
        if (name == "GRATE") {
            // The braces copy the pixel. A reference to it would change as soon as that pixel
            // became a hole, and the other squares of its shade would stay solid.
            std::replace(picture.indexes.begin(), picture.indexes.end(), std::int16_t{picture.At(0, 0)}, Picture::Hole);
        }
        wad.Add(name, picture.PatchLump());
        directory.Add(name, width, height);
    };
    for (const char* name :
         {"NOTHING", "WALL", "WALL2", "DOOR", "TRACK", "GRATE", "SW1PLAIN", "SW2PLAIN", "ANIM1", "ANIM2", "ANIM3"}) {
        add(name, 64, 128);
    }
    add("STEP", 64, 16);
    for (const char* name : {"SKY1", "SKY2", "SKY3", "SKY4"}) add(name, 256, 128);
    directory.AddTo(wad);
    wad.Add("SWITCHES", SwitchesLump({{"SW1PLAIN", "SW2PLAIN"}}));
    // A cycle is stored as its first and last names, so the pictures between them must be added in
    // order, without strangers among them.
    wad.Add("ANIMATED",
            AnimatedLump({{PictureCycle::Texture, "ANIM1", "ANIM3"}, {PictureCycle::Flat, "LIQUID1", "LIQUID3"}}));
}

void AddFlats(WadFile& wad) {
    wad.Add("F_START");
    int ramp = 3;
    for (const char* name : {"FLOOR", "FLOOR2", "CEILING", "F_SKY1", "LIQUID1", "LIQUID2", "LIQUID3", "GRNROCK"}) {
        wad.Add(name, Chequered(FlatSize, FlatSize, ramp++).RawLump());
    }
    wad.Add("F_END");
}

void AddSprites(WadFile& wad) {
    // Holds the highest frame number in use plus one, so a frame that no state uses still gets a
    // picture if a later one is used. A sprite without states stays at 0 and adds no lump. The
    // mask strips the flags that share the field with the frame number.
    std::array<int, SpriteCount> frameCounts{};
    for (const ActorState& state : ActorStateTable) {
        int& count = frameCounts[static_cast<int>(state.sprite)];
        count = std::max(count, (state.frame & FrameNumberMask) + 1);
    }
    wad.Add("S_START");
    for (int sprite = 0; sprite < SpriteCount; ++sprite) {
        const auto id = static_cast<SpriteId>(sprite);
        // PLAY is drawn in the ramp at PlayerRampStart, whatever its sprite number; the others
        // take the ramp of their number modulo 16.
        Picture picture = Chequered(16, 32, id == SpriteId::PLAY ? PlayerRampStart / RampLength : sprite);
        // The origin is the middle of the bottom edge, so the picture stands on the actor's
        // position instead of hanging from it.
        picture.leftOffset = picture.width / 2;
        picture.topOffset = picture.height;
        const ByteVector lump = picture.PatchLump();
        for (int frame = 0; frame < frameCounts[sprite]; ++frame) {
            // Frame 2 ends in "C0", where rotation 0 serves for every viewing angle.
            wad.Add(SpriteNames[id] + static_cast<char>('A' + frame) + '0', lump);
        }
    }
    wad.Add("S_END");
}

void AddFont(WadFile& wad) {
    // The codes run from 33 to 95, always two digits, so the fixed "0" in the name makes up the
    // three that the lump names need.
    for (int code = '!'; code <= '_'; ++code) {
        wad.Add("STCFN0" + std::to_string(code), Picture(4, 7, FontRamp * RampLength + code % 8).PatchLump());
    }
}

void AddFrontEnd(WadFile& wad) {
    const auto add = [&](std::initializer_list<std::string> names, int width, int height) {
        // The ramp comes from the number of lumps so far, so adding lumps earlier changes these
        // colours. All names of one call share one picture.
        const ByteVector lump = Chequered(width, height, static_cast<int>(wad.lumps.size())).PatchLump();
        for (const std::string& name : names) wad.Add(name, lump);
    };
    add({"TITLEPIC", "CREDIT", "HELP", "INTERPIC", "BOSSBACK"}, 320, 200);
    add({"STBAR"}, 320, 32);
    add({"STARMS", "STFBANY", "STTPRCNT", "STTMINUS", "STFGOD0", "STFDEAD0", "STPBANY", "M_PAUSE", "FONTB39"}, 8, 8);
    add({"WIMINUS", "WIPCNT", "WICOLON", "WIF", "WIENTER", "WIOSTK", "WIOSTI", "WIOSTS", "WISCRT2", "WIFRGS", "WITIME",
         "WIPAR", "WISUCKS", "WIKILRS", "WIVCTMS", "WIMSTT"},
        8, 8);
    add({"BRDR_TL", "BRDR_T", "BRDR_TR", "BRDR_L", "BRDR_R", "BRDR_BL", "BRDR_B", "BRDR_BR"}, 8, 8);
    for (char digit = '0'; digit <= '9'; ++digit) {
        const std::string n(1, digit);
        add({"STTNUM" + n, "STYSNUM" + n, "STGNUM" + n, "STKEYS" + n, "WINUM" + n, "AMMNUM" + n}, 4, 6);
        // The numerals need all ten digits, but the faces come in five groups, 0 to 4.
        if (digit > '4') continue;
        add({"STFST" + n + "0", "STFST" + n + "1", "STFST" + n + "2", "STFTR" + n + "0", "STFTL" + n + "0",
             "STFOUCH" + n, "STFEVL" + n, "STFKILL" + n},
            8, 8);
    }
}

void AddMap(WadFile& wad) {
    MapBuilder map;
    map.Room(Box(0, 0, 512, 512));
    for (int player = 1; player <= 8; ++player) {
        map.PlayerStart(player, {64, 56 * player});
        map.DeathmatchStart({448, 56 * player}, 180);
    }
    map.AddTo(wad, "MAP01");
}

}  // namespace

WadFile FixtureGameFile() {
    WadFile wad{.kind = WadKind::Main};
    const Palette palette = PlainPalette();
    wad.Add("PLAYPAL", palette.Lump());
    wad.Add("COLORMAP", palette.Colormap());
    AddMap(wad);
    AddTextures(wad);
    AddFlats(wad);
    AddSprites(wad);
    AddFont(wad);
    AddFrontEnd(wad);
    return wad;
}

std::string SaveTemporaryWad(const WadFile& wad, const std::string& name) {
    // One folder serves the whole process, so files that must exist side by side need different
    // names.
    static const TempFolder folder;
    return folder.Write(name, wad.Bytes());
}

std::vector<std::string> SaveFixtureData(const WadFile& extra) {
    // Made once, because a patch under test may change the tables that it is made from.
    static const std::string gamePath = SaveTemporaryWad(FixtureGameFile(), "varn2.wad");
    std::vector<std::string> paths{EngineDataPath(), gamePath};
    if (!extra.lumps.empty()) paths.push_back(SaveTemporaryWad(extra, "extra.wad"));
    return paths;
}

void MountFixtureData(const WadFile& extra) { W_InitMultipleFiles(SaveFixtureData(extra)); }

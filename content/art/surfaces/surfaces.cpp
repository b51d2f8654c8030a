/*
 * Turns the painted surfaces into lumps of a WAD file and writes the tables that animate them.
 * AddSurfaces matches each image to the sample palette, stores textures as patches listed in a
 * directory, and stores flats as raw pixels between two markers. AddSurfaceAnimations paints
 * nothing and refers to surfaces by name alone, so a surface renamed where it is painted must be
 * renamed in the tables here too.
 */
#include "content/art/surfaces/surfaces.h"

#include "content/art/palette.h"
#include "content/kit/animation_tables.h"
#include "content/kit/picture.h"
#include "content/kit/texture_directory.h"

namespace content {
namespace {

constexpr Matching SurfaceMatching{.dither = 0.012f};
constexpr Matching SkyMatching{.dither = 0.02f};

// Flats that the engine asks for by name: sky marks and screen borders.
constexpr std::pair<const char*, const char*> FlatAliases[] = {
    {"F_SKY1", "WATER1"}, {"F_SKY", "WATER1"},  {"GRNROCK", "HEXES"}, {"FLOOR7_2", "HEXES"},
    {"F_022", "HEXES"},   {"FLAT513", "HEXES"}, {"FLOOR04", "HEXES"},
};

// The backdrops of story texts are darkened, so that red letters stand out.
constexpr int BackdropDarkness = 19;  // a row of the colormap
constexpr std::pair<const char*, const char*> StoryBackdrops[] = {
    {"FLOOR25", "BEDROCK"}, {"FLOOR4_8", "HEXES"}, {"SFLR6_1", "RUSTY"}, {"MFLR8_4", "BEDROCK"},
    {"MFLR8_3", "REEF"},    {"SLIME16", "HEXES"},  {"RROCK14", "RUSTY"}, {"RROCK07", "REEF"},
    {"RROCK17", "BEDROCK"}, {"RROCK13", "FLAGSW"}, {"RROCK19", "MOSS"},
};

constexpr const char* SwitchWalls[] = {"IRON", "STONE", "SAND", "EXIT"};

// The engine plays everything from the first name to the last in stored order, so the frames of a
// cycle must stay next to each other, as AddFrames leaves them.
const std::vector<PictureCycle> Cycles = {
    {PictureCycle::Texture, "GEARS1", "GEARS4", 5},
    {PictureCycle::Texture, "FALL1", "FALL4", 4},
    {PictureCycle::Flat, "PAD1", "PAD4", 5},
    {PictureCycle::Flat, "WATER1", "WATER4", 8},
    {PictureCycle::Flat, "ACID1", "ACID4", 8},
    {PictureCycle::Flat, "MAGMA1", "MAGMA4", 10},
    {PictureCycle::Texture, "FURNACE1", "FURNACE4", 4},
};

void AddTextures(WadFile& wad, TextureDirectory& directory, const Surfaces& surfaces, Matching matching) {
    for (const auto& [name, image] : surfaces) {
        wad.Add(name, ToPicture(image, SamplePalette(), matching).PatchLump());
        directory.Add(name, image.width, image.height);
    }
}

ByteVector Darkened(ByteVector flat) {
    static const ByteVector colormap = SamplePalette().Colormap();
    // A colormap row holds 256 entries, one per palette colour: index 40 becomes the entry at 19 *
    // 256 + 40 = 4904.
    for (std::uint8_t& index : flat) index = colormap[BackdropDarkness * 256 + index];
    return flat;
}

void AddFlats(WadFile& wad) {
    wad.Add("F_START");
    for (const auto& [name, image] : Flats())
        wad.Add(name, ToPicture(image, SamplePalette(), SurfaceMatching).RawLump());
    // The sources are looked up in the file itself, so the painted flats must already be in it,
    // and the copies must still come before "F_END".
    for (const auto& [alias, name] : FlatAliases) wad.Add(alias, wad.Find(name).data);
    for (const auto& [backdrop, name] : StoryBackdrops) wad.Add(backdrop, Darkened(wad.Find(name).data));
    wad.Add("F_END");
}

std::vector<SwitchPair> SwitchPairs() {
    std::vector<SwitchPair> pairs;
    // Each wall is listed once for each of the three values, twelve pairs in all.
    for (const int familyOfEditions : {0x01, 0x11, 0x21}) {
        for (const std::string wall : SwitchWalls) pairs.push_back({"SW1" + wall, "SW2" + wall, familyOfEditions});
    }
    return pairs;
}

}  // namespace

void AddSurfaces(WadFile& wad) {
    TextureDirectory directory;
    // The engine takes the first texture of the directory to mean no texture at all, so a filler
    // must come first or a real wall would not be drawn. Its patch, "BASALT", is added by the next
    // call.
    directory.Add("NOTHING", 64, 128, {{"BASALT"}});
    AddTextures(wad, directory, Walls(), SurfaceMatching);
    AddTextures(wad, directory, DoorsAndSwitches(), SurfaceMatching);
    AddTextures(wad, directory, Skies(), SkyMatching);
    // The directory can be written only now, when all three groups of textures are in it.
    directory.AddTo(wad);
    AddFlats(wad);
}

void AddSurfaceAnimations(WadFile& wad) {
    wad.Add("SWITCHES", SwitchesLump(SwitchPairs()));
    wad.Add("ANIMATED", AnimatedLump(Cycles));
    wad.AddText("ANIMDEFS", "warp flat BRINE\n");
}

}  // namespace content

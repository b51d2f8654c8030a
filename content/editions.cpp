/*
 * Assembles the main game files in two steps: CommonGameData gathers what is shared, then one of
 * three functions adds what sets its edition apart. Those take the common file by value and return
 * it extended, so one common file can serve them all.
 */
#include "content/editions.h"

#include "content/art/palette.h"
#include "content/art/sprites/sprites.h"
#include "content/art/surfaces/surfaces.h"
#include "content/audio/audio.h"
#include "content/demos/demos.h"
#include "content/interface/interface.h"
#include "content/maps/maps.h"

namespace content {
namespace {

constexpr int LevelsInEpisode = 9;

void AddEpisodes(WadFile& wad, int count) {
    // One level is built once and stored under every name: a count of 4 gives 36 maps, E1M1 to
    // E4M9.
    const MapLumps level = Waystation().Lumps();
    for (int episode = 1; episode <= count; ++episode) {
        for (int number = 1; number <= LevelsInEpisode; ++number) {
            level.AddTo(wad, Numbered("E", episode) + Numbered("M", number));
        }
    }
    AddEpisodeCharts(wad);
    AddEpisodePages(wad);
}

}  // namespace

WadFile CommonGameData() {
    WadFile wad{.kind = WadKind::Main};
    wad.Add("PLAYPAL", SamplePalette().Lump());
    wad.Add("COLORMAP", SamplePalette().Colormap());
    AddSurfaces(wad);
    AddSprites(wad);
    AddSoundEffects(wad);
    AddMusic(wad);
    AddInterface(wad);
    return wad;
}

WadFile SampleGame(WadFile common) {
    AddMaps(common);
    AddDemos(common);
    return common;
}

WadFile EpisodeEdition(WadFile common) {
    AddEpisodes(common, 4);
    return common;
}

WadFile RawPageEdition(WadFile common) {
    AddEpisodes(common, 3);
    common.Add("FINAL2");
    AddRawPages(common);
    return common;
}

}  // namespace content

#include "content/engine_data/engine_data.h"

#include <algorithm>
#include <cmath>

#include "content/art/palette.h"
#include "content/art/surfaces/surfaces.h"
#include "content/audio/audio.h"
#include "content/interface/interface.h"
#include "content/kit/picture.h"

namespace content {
namespace {

// Stands in for flats that do not exist, so it is meant to catch the eye.
void AddMissingFlat(WadFile& wad) {
    constexpr int Size = 64;
    constexpr int Square = 16;
    Picture flat(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) flat.At(x, y) = IndexOf(Ramp::Violet, (x ^ y) & Square ? 4 : 12);
    }
    wad.Add("F_START");
    wad.Add("-NOFLAT-", flat.RawLump());
    wad.Add("F_END");
}

// The volume at each distance: full near by, then easing down to silence.
void AddSoundCurve(WadFile& wad) {
    constexpr int FullVolume = 127;
    constexpr int Near = 160;
    constexpr int Farthest = 1200;
    ByteWriter curve;
    for (int distance = 0; distance <= Farthest; ++distance) {
        const double nearness = std::min(1.0, static_cast<double>(Farthest - distance) / (Farthest - Near));
        curve.U8(std::lround(FullVolume * nearness * (1 + nearness) / 2));
    }
    wad.Add("SNDCURVE", curve.data);
}

}  // namespace

WadFile EngineData() {
    WadFile wad;
    AddConsoleFont(wad);
    AddTitleFont(wad);
    AddTextColors(wad);
    AddColorNames(wad);
    AddCrosshairs(wad);
    AddOptionMenus(wad);
    AddKeyIcons(wad);
    AddPlayerBackdrops(wad);
    AddMissingFlat(wad);
    AddSurfaceAnimations(wad);
    AddSoundCurve(wad);
    AddSoundDefinitions(wad);
    return wad;
}

}  // namespace content

/*
 * Keeps the game's palette and a counted list of further ones, and derives from them the colours
 * and colormaps used for drawing. Each record holds its colours as read, in Base, and after the
 * gamma ramp, in Corrected. An indexed screen gets the game's corrected colours, mixed with the
 * current flash, as an uploaded palette, while its colormaps hold palette indexes. A 32-bit screen
 * has colour words in the colormaps, with gamma already applied. A palette must therefore be
 * filled before its colormaps are built, and they must be rebuilt when the level's fade changes.
 */
#include "render/palette/palette.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <list>

#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/files/bytes.h"
#include "core/text/strings.h"
#include "core/wad/wad.h"
#include "platform/video.h"
#include "render/palette/tinted_colormaps.h"

namespace {

constexpr std::size_t BytesPerColor = 3;
// Names are cut to this length both when stored and when looked up, so a longer name still finds
// its record.
constexpr std::size_t NameLength = 8;

// A colour before gamma correction, and how far to move toward it in 256ths.
struct Flash {
    int red = 0;
    int green = 0;
    int blue = 0;
    int amount = 0;

    bool operator==(const Flash&) const = default;
};

// Remembered so that a gamma change can upload the palette again with the flash still in it.
Flash PaletteFlash;
// A list, because callers hold pointers to the records, which must stay valid while others are
// added or removed.
std::list<PaletteRecord> FurtherPalettes;

template <typename Visit>
void ForEachPalette(Visit visit) {
    visit(GamePalette);
    std::ranges::for_each(FurtherPalettes, visit);
}

Rgb GammaCorrected(Rgb color) {
    return MakeRgb(GammaRamp[RedOf(color)], GammaRamp[GreenOf(color)], GammaRamp[BlueOf(color)]);
}

// Starts from Base each time, so successive gamma changes do not add up.
void V_ApplyGammaToPalette(PaletteRecord& palette) {
    std::ranges::transform(palette.Base, palette.Corrected.begin(), GammaCorrected);
}

void UploadFlashedPalette() {
    // The target needs the same correction as the colours it is mixed with. The result goes to
    // BlendedPalette, which leaves Corrected free of the flash for the next mix.
    const Rgb target = GammaCorrected(MakeRgb(PaletteFlash.red, PaletteFlash.green, PaletteFlash.blue));
    V_BlendColors(GamePalette.Corrected, BlendedPalette, target, PaletteFlash.amount);
    I_UploadPalette(BlendedPalette.data());
}

void ApplyGamma(FConsoleVariable& setting) {
    // Starts at 1 to match the identity that GammaRamp is initialised with.
    static float applied = 1;
    const float wanted = setting.Number();
    // Written as a negation so that NaN is refused along with zero and negative numbers.
    if (!(wanted > 0)) {
        setting.SetString("1");
        return;
    }
    if (wanted == applied) return;
    applied = wanted;
    for (int i = 0; i < std::ssize(GammaRamp); ++i) {
        // Black and white stay fixed and the tones between them rise: at gamma 2, entry 64 becomes
        // sqrt(64 / 255) x 255 = 127, rounded down.
        GammaRamp[i] = static_cast<std::uint8_t>(std::pow(i / 255.0, 1.0 / wanted) * 255);
    }
    ForEachPalette(V_ApplyGammaToPalette);
    if (V_ScreenIsIndexed()) UploadFlashedPalette();
}

// The C library has a function of the cvar's own name.
FConsoleVariable screenGamma("gamma", "1", CVF_CONFIG, ApplyGamma);

Rgb InverseGrey(Rgb color) {
    const double brightness = 0.299 * RedOf(color) + 0.587 * GreenOf(color) + 0.114 * BlueOf(color);
    // Dividing by 256 keeps the result in a byte: black gives 255, and white (1 - 255 / 256) x
    // 255, which truncates to 0.
    const int grey = static_cast<int>((1 - brightness / 256) * 255);
    return MakeRgb(grey, grey, grey);
}

// The colours that one of the 33 colormaps aims at.
std::array<Rgb, PaletteSize> ColormapColors(const std::array<Rgb, PaletteSize>& colors, Rgb fade, int map) {
    std::array<Rgb, PaletteSize> result;
    if (map == InverseColormap) {
        std::ranges::transform(colors, result.begin(), InverseGrey);
    } else {
        // Map 0 leaves the colours as they are, and each later map moves them further toward the
        // fade.
        V_BlendColors(colors, result, fade, map * FadePerLightLevel);
    }
    return result;
}

const ConsoleCommand bumpGammaCommand("bumpgamma", [] {
    const float raised = screenGamma.Number() + 0.1f;
    // Past 3 the level starts again at 1, so repeating the command cycles through the range.
    screenGamma.SetNumber(raised > 3 ? 1 : raised);
    C_Print("Gamma correction level %g\n", screenGamma.Number());
});

const ConsoleCommand testBlendCommand("testblend", [](const CommandArgs& args) {
    if (args.Count() < 3) {
        C_Print("testblend <color> <amount>\n");
        return;
    }
    const float amount = args.Float(2);
    // The test sends negative amounts and NaN to 0; larger ones stop at 1.
    SceneTint = {V_ColorFromText(args[1]), amount > 0 ? std::min(amount, 1.0f) : 0};
});

const ConsoleCommand testFadeCommand("testfade", [](const CommandArgs& args) {
    if (args.Count() < 2) {
        C_Print("testfade <color>\n");
        return;
    }
    LevelFadeColor = V_ColorFromText(args[1]);
    // The fade is baked into the colormaps, so they show the new colour only once rebuilt.
    V_RebuildAllColormaps();
});

const ConsoleCommand testColorCommand("testcolor", [](const CommandArgs& args) {
    if (args.Count() < 2) {
        C_Print("testcolor <color>\n");
    } else if (DefaultColormapSet.Maps != nullptr) {
        V_BuildTintedColormaps(DefaultColormapSet.Maps, V_ColorFromText(args[1]), LevelFadeColor);
    }
});

}  // namespace

PaletteRecord GamePalette;
// Stays valid throughout, because GamePalette's colours are replaced in place.
const Rgb* const PaletteRgb = GamePalette.Corrected.data();
std::array<Rgb, PaletteSize> BlendedPalette;

// Filled at compile time, so the ramp is usable before the constructor of screenGamma or of any
// other static object runs.
constinit std::array<std::uint8_t, 256> GammaRamp = [] {
    std::array<std::uint8_t, 256> identity{};
    for (std::size_t i = 0; i < identity.size(); ++i) identity[i] = static_cast<std::uint8_t>(i);
    return identity;
}();

bool V_ScreenIsIndexed() { return CurrentBits != 32; }

// Returns false, with the record untouched, if there is not even one whole colour. Bytes after the
// last whole triplet and colours beyond 256 are ignored.
bool V_FillPaletteRecord(PaletteRecord& palette, std::string_view name, std::span<const std::uint8_t> triplets,
                         Flags<PaletteFlag> flags) {
    const std::size_t count = std::min<std::size_t>(triplets.size() / BytesPerColor, PaletteSize);
    if (count == 0) return false;
    palette.Name = name.substr(0, NameLength);
    palette.Count = static_cast<int>(count);
    // The power of two that holds the count, used to space the colormaps: 256 colours and 200
    // colours both give 8, 16 give 4, and 1 gives 0.
    palette.Shift = static_cast<int>(std::bit_width(count - 1));
    palette.Flags = flags;
    palette.UseCount = 1;
    // Remains null until V_BuildPaletteColormaps runs, and for good in a palette without
    // OwnsColormaps.
    palette.Colormaps = nullptr;
    ByteReader in(triplets);
    for (Rgb& color : std::span(palette.Base).first(count)) {
        const ByteSpan components = in.Bytes(BytesPerColor);
        color = MakeRgb(components[0], components[1], components[2]);
    }
    V_ApplyGammaToPalette(palette);
    return true;
}

PaletteRecord* V_LoadGamePalette(std::string_view lumpName) {
    // A nonzero count marks the palette as loaded; later calls return it whatever name they pass.
    if (GamePalette.Count != 0) return &GamePalette;
    const ByteVector lump = W_ReadLump(W_GetNumForName(lumpName));
    if (lump.size() < PaletteSize * BytesPerColor) return nullptr;
    V_FillPaletteRecord(GamePalette, lumpName, lump, Flags(PaletteFlag::NeverFreed) | PaletteFlag::OwnsColormaps);
    return &GamePalette;
}

// The record is filled where it will stay, inside the list, and taken out again if there are no
// colours. The caller then gets null, otherwise a record with one user.
PaletteRecord* V_NewPalette(std::string_view name, std::span<const std::uint8_t> triplets, Flags<PaletteFlag> flags) {
    if (V_FillPaletteRecord(FurtherPalettes.emplace_front(), name, triplets, flags)) return &FurtherPalettes.front();
    FurtherPalettes.pop_front();
    return nullptr;
}

// Given flags must match exactly, not just be included; without them the name decides. GamePalette
// is not searched, and the use count does not change.
PaletteRecord* V_LookupPalette(std::string_view name, std::optional<Flags<PaletteFlag>> flags) {
    const auto found = std::ranges::find_if(FurtherPalettes, [&](const PaletteRecord& palette) {
        return EqualsNoCase(palette.Name, name.substr(0, NameLength)) && (!flags || palette.Flags == *flags);
    });
    return found != FurtherPalettes.end() ? &*found : nullptr;
}

// Each successful call adds one user, to be given back through V_ReleasePaletteRecord. The same
// lump asked for with other flags gets a record of its own.
PaletteRecord* V_FindOrLoadPalette(std::string_view lumpName, Flags<PaletteFlag> flags) {
    if (PaletteRecord* palette = V_LookupPalette(lumpName, flags)) {
        ++palette->UseCount;
        return palette;
    }
    return V_NewPalette(lumpName, W_ReadLump(W_GetNumForName(lumpName)), flags);
}

void V_ReleasePaletteRecord(PaletteRecord& palette) {
    if (--palette.UseCount > 0 || palette.Flags.Has(PaletteFlag::NeverFreed)) return;
    // Finds the record by address, since several may share a name. The caller's reference is
    // dangling afterwards.
    FurtherPalettes.remove_if([&](const PaletteRecord& listed) { return &listed == &palette; });
}

void V_BuildPaletteColormaps(PaletteRecord& palette) {
    if (!palette.Flags.Has(PaletteFlag::OwnsColormaps)) return;
    palette.Colormaps = reinterpret_cast<std::uint8_t*>(palette.ColormapBuffer.data());
    for (int map = 0; map < PaletteColormapCount; ++map) {
        // Counted in entries, not bytes: with 200 colours and a shift of 8, map 2 starts at entry
        // 512 and the last 56 entries of each map stay unused.
        const int first = map << palette.Shift;
        if (V_ScreenIsIndexed()) {
            // Indexes are matched among uncorrected colours with an uncorrected fade, because
            // gamma enters later, with the uploaded palette.
            const auto colors = ColormapColors(palette.Base, LevelFadeColor, map);
            for (int i = 0; i < palette.Count; ++i) {
                palette.Colormaps[first + i] = V_NearestPaletteColor(palette.BaseColors(), colors[i]);
            }
        } else {
            // These words are final colours that pass through no palette, so both they and the
            // fade must be corrected here.
            const auto colors = ColormapColors(palette.Corrected, GammaCorrected(LevelFadeColor), map);
            std::copy_n(colors.begin(), palette.Count, palette.ColormapBuffer.begin() + first);
        }
    }
    if (&palette == &GamePalette) DefaultColormapSet = {palette.Colormaps, RgbWhite, LevelFadeColor};
}

void V_RebuildAllColormaps() { ForEachPalette(V_BuildPaletteColormaps); }

void V_ApplyBlend(int red, int green, int blue, int amount) {
    // Must be stored first, since UploadFlashedPalette reads it.
    PaletteFlash = {red, green, blue, amount};
    if (V_ScreenIsIndexed()) {
        UploadFlashedPalette();
    } else {
        V_RebuildAllColormaps();
    }
}

void V_RequestBlend(int red, int green, int blue, int amount) {
    // Does nothing if the flash is unchanged, or if both the old and the new amount are 0, when a
    // different colour could not show. Going from amount 32 to 0 still passes, which is how a
    // flash ends.
    if ((amount != 0 || PaletteFlash.amount != 0) && PaletteFlash != Flash{red, green, blue, amount}) {
        V_ApplyBlend(red, green, blue, amount);
    }
}

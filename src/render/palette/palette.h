// The game palette with its gamma correction and its colormaps, and the full-screen colour flash.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/flags.h"
#include "render/palette/color.h"

// Colormaps 0 to 31 fade the palette from full light to the fade colour; one more turns it into inverse greys.
inline constexpr int LightLevelCount = 32;
inline constexpr int FadePerLightLevel = 256 / LightLevelCount;
inline constexpr int InverseColormap = LightLevelCount;
inline constexpr int PaletteColormapCount = LightLevelCount + 1;

enum class PaletteFlag : std::uint32_t { OwnsColormaps = 0x1, NeverFreed = 0x40000000 };

struct PaletteRecord {
    std::string Name;
    std::array<Rgb, PaletteSize> Base{};       // as loaded
    std::array<Rgb, PaletteSize> Corrected{};  // after gamma
    int Count = 0;
    int Shift = 0;  // a colormap holds 1 << Shift entries
    ::Flags<PaletteFlag> Flags;
    int UseCount = 0;
    // Palette indexes on an 8-bit screen, colour words on a 32-bit one. Rebuilt in place, so pointers stay good.
    std::uint8_t* Colormaps = nullptr;
    alignas(PaletteSize) std::array<Rgb, PaletteColormapCount * PaletteSize> ColormapBuffer{};

    std::span<const Rgb> BaseColors() const { return {Base.data(), static_cast<std::size_t>(Count)}; }
};

extern PaletteRecord GamePalette;

// The corrected colour of each palette index: how 8-bit data reaches a 32-bit canvas.
extern const Rgb* const PaletteRgb;

extern std::array<std::uint8_t, 256> GammaRamp;

// The colour that the colormaps fade toward: black, or the level's fog.
inline Rgb LevelFadeColor = RgbBlack;

// The tint of the place the view is in, which the status bar mixes into its flashes.
struct ScreenTint {
    Rgb color = RgbBlack;
    float alpha = 0;
};
inline ScreenTint SceneTint;

// False only while the screen has 32 bits a pixel, for which colormaps hold colours in place of indexes.
bool V_ScreenIsIndexed();

// Loads `GamePalette` on the first call. Null when the lump holds fewer than 256 colours.
PaletteRecord* V_LoadGamePalette(std::string_view lumpName);

// Further palettes, shared by use count. Gamma changes and colormap rebuilds reach them too.
bool V_FillPaletteRecord(PaletteRecord& palette, std::string_view name, std::span<const std::uint8_t> triplets,
                         Flags<PaletteFlag> flags);
PaletteRecord* V_NewPalette(std::string_view name, std::span<const std::uint8_t> triplets, Flags<PaletteFlag> flags);
PaletteRecord* V_LookupPalette(std::string_view name, std::optional<Flags<PaletteFlag>> flags = std::nullopt);
PaletteRecord* V_FindOrLoadPalette(std::string_view lumpName, Flags<PaletteFlag> flags);
void V_ReleasePaletteRecord(PaletteRecord& palette);

// Rebuilds the colormaps for `LevelFadeColor`; those of the game palette become the default set's.
void V_BuildPaletteColormaps(PaletteRecord& palette);
void V_RebuildAllColormaps();

// Flashes the whole screen toward a colour by amount / 256, until the next call.
void V_ApplyBlend(int red, int green, int blue, int amount);
// The same, but only when that would change anything.
void V_RequestBlend(int red, int green, int blue, int amount);

// The colours that the screen is shown in: the corrected palette under the current flash.
extern std::array<Rgb, PaletteSize> BlendedPalette;

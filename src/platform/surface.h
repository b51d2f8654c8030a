// The pixel memory behind a canvas, and scaled copies from one such surface to another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Surface {
    int Depth = 0;                   // bits per pixel of the display when the surface was made
    std::uint8_t* Pixels = nullptr;  // row 0 while mapped, else null; the address never changes between mappings
    int Width = 0;
    int Height = 0;
    int RowBytes = 0;
    bool IsIndexed = true;  // palette indexes, or else 0x00RRGGBB words
    int Locks = 0;
    std::vector<std::uint32_t> PlatformSurface;  // empty when none could be made

    PixelRect Bounds() const { return {0, 0, Width, Height}; }
    bool HasSurface() const { return !PlatformSurface.empty(); }
    int BytesPerPixel() const { return IsIndexed ? 1 : 4; }

    // Row y of a mapped surface, as bytes or as 32-bit pixels.
    template <typename Pixel = std::uint8_t>
    Pixel* Row(int y) const {
        return reinterpret_cast<Pixel*>(Pixels + std::ptrdiff_t{y} * RowBytes);
    }

    // Whether the rectangle has no negative side and lies wholly inside.
    bool Contains(const PixelRect& area) const {
        return area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 && area.width <= Width - area.x &&
               area.height <= Height - area.y;
    }
};

// Gives the surface cleared memory of that size. Returns false, leaving it without, for an impossible size.
bool I_CreateScreenSurface(Surface& surface, int width, int height, int bits);
void I_DestroyScreenSurface(Surface& surface);

// The first lock and the last unlock. Mapping a surface that has no memory takes the lock back.
void I_MapScreenSurface(Surface& surface);
void I_UnmapScreenSurface(Surface& surface);

// Stretches one rectangle over the other, clipped to both surfaces, which need not be mapped. Palette indexes reach a
// 32-bit destination through the 256 colours of `palette`; the other direction is a fatal error.
void I_Blit(Surface& source, const PixelRect& from, Surface& destination, const PixelRect& to,
            const std::uint32_t* palette);

/*
 * Allocates the pixel memory of surfaces and copies rectangles between them at any scale. A copy
 * is split into two independent axes, columns and rows, each holding a fixed-point step and the
 * clipped destination range; the loops then ask the axes where each pixel comes from. The pixels
 * lie in a vector with room to spare, and their aligned start is computed from it when needed,
 * which is why a copy works on surfaces that are not mapped.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "core/errors.h"
#include "platform/video.h"

namespace {

constexpr int CacheLineBytes = 64;
constexpr int LargestSide = 32767;
constexpr int StepShift = 16;

// An odd number of cache lines, so that the pixels of one column spread over all the sets of the cache.
int RowBytesFor(int usedBytes) { return ((usedBytes + CacheLineBytes - 1) / CacheLineBytes | 1) * CacheLineBytes; }

std::uint8_t* FirstPixel(Surface& surface) {
    auto* bytes = reinterpret_cast<std::uint8_t*>(surface.PlatformSurface.data());
    // The negated address modulo 64 is the distance to the next cache line: an address ending in
    // 0x10 moves up 48 bytes, an aligned one none.
    return bytes + -reinterpret_cast<std::uintptr_t>(bytes) % CacheLineBytes;
}

// One direction of a scaled copy, cut to the destination positions whose source exists.
struct Axis {
    // Needs a toLength above zero, as it divides by it. The range is first cut to the destination,
    // then its ends move inward until their sources lie within the source's limits. It may end up
    // empty, with begin at or past end.
    Axis(int from, int fromLength, int fromLimit, int to, int toLength, int toLimit)
        : step((std::int64_t{fromLength} << StepShift) / toLength),
          sourceOrigin(from),
          origin(to),
          begin(std::max(to, 0)),
          end(static_cast<int>(std::min<std::int64_t>(origin + toLength, toLimit))) {
        while (begin < end && Source(begin) < 0) ++begin;
        while (begin < end && Source(end - 1) >= fromLimit) --end;
    }

    // Measured from the unclipped origin, so clipping does not shift the picture. Stretching 320
    // to 640 makes the step 32768, and position 5 then reads source 5 * 32768 >> 16 = 2.
    std::int64_t Source(int position) const { return sourceOrigin + ((position - origin) * step >> StepShift); }

    // Members are initialised in this order, and the initialiser of end reads origin, so origin
    // must stay above it.
    std::int64_t step;
    std::int64_t sourceOrigin;
    std::int64_t origin;
    int begin;
    int end;
};

template <typename From, typename To>
void CopyRow(const From* source, To* destination, const Axis columns, const std::uint32_t* palette) {
    if constexpr (std::is_same_v<From, To>) {
        // A step of exactly one means neighbouring sources for neighbouring pixels, so the row
        // moves as one block; memmove also allows the two to overlap.
        if (columns.step == 1 << StepShift) {
            std::memmove(destination + columns.begin, source + columns.Source(columns.begin),
                         (columns.end - columns.begin) * sizeof(To));
            return;
        }
        for (int x = columns.begin; x < columns.end; ++x) destination[x] = source[columns.Source(x)];
    } else {
        // Differing types occur only for indexes going to 32-bit pixels, the one case that reads
        // the palette.
        for (int x = columns.begin; x < columns.end; ++x) destination[x] = palette[source[columns.Source(x)]];
    }
}

template <typename From, typename To>
void CopyRows(Surface& source, Surface& destination, const Axis& columns, const Axis& rows,
              const std::uint32_t* palette) {
    const auto rowOf = [](Surface& surface, std::int64_t y) { return FirstPixel(surface) + y * surface.RowBytes; };
    for (int y = rows.begin; y < rows.end; ++y) {
        auto* row = reinterpret_cast<To*>(rowOf(destination, y));
        // When enlarging, several rows share a source row, and copying the finished row above
        // saves scaling and colouring it again. The first row is excluded because this copy has
        // not written the one above it.
        if (y > rows.begin && rows.Source(y) == rows.Source(y - 1)) {
            const auto* above = reinterpret_cast<const To*>(rowOf(destination, y - 1));
            std::copy(above + columns.begin, above + columns.end, row + columns.begin);
        } else {
            CopyRow(reinterpret_cast<const From*>(rowOf(source, rows.Source(y))), row, columns, palette);
        }
    }
}

}  // namespace

bool I_CreateScreenSurface(Surface& surface, int width, int height, int bits) {
    // Emptied first, so a refused size leaves no old memory behind and the resize below fills the
    // new memory with zeros.
    I_DestroyScreenSurface(surface);
    if (bits != 8 && I_FullscreenOnlyOutput()) I_ThrowFatal("Only 8-bit screens are supported");
    if (width < 1 || height < 1 || width > LargestSide || height > LargestSide) return false;
    surface.Depth = CurrentBits;
    surface.Width = width;
    surface.Height = height;
    surface.IsIndexed = bits == 8;
    // BytesPerPixel reads IsIndexed, which must therefore be set by now. An indexed row of 640
    // pixels fills 10 cache lines and gets 11, or 704 bytes, so rows do not follow one another
    // without a gap.
    surface.RowBytes = RowBytesFor(width * surface.BytesPerPixel());
    // Widened before multiplying, since the largest 32-bit surface would overflow an int. The
    // extra cache line leaves room for FirstPixel to move the start up.
    const std::size_t bytes = static_cast<std::size_t>(surface.RowBytes) * height + CacheLineBytes;
    surface.PlatformSurface.resize(bytes / sizeof(std::uint32_t));
    return true;
}

void I_DestroyScreenSurface(Surface& surface) { surface = {}; }

void I_MapScreenSurface(Surface& surface) {
    if (surface.HasSurface()) {
        surface.Pixels = FirstPixel(surface);
    } else {
        --surface.Locks;
    }
}

void I_UnmapScreenSurface(Surface& surface) { surface.Pixels = nullptr; }

void I_Blit(Surface& source, const PixelRect& from, Surface& destination, const PixelRect& to,
            const std::uint32_t* palette) {
    if (!source.HasSurface() || !destination.HasSurface()) return;
    if (!source.IsIndexed && destination.IsIndexed) {
        I_ThrowFatal("Can't I_Blit() an ARGB8888 source to\nan INDEX8 destination");
    }
    // Must come before the axes, which divide by the destination's sides.
    if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) return;

    const Axis columns(from.x, from.width, source.Width, to.x, to.width, destination.Width);
    const Axis rows(from.y, from.height, source.Height, to.y, to.height, destination.Height);
    // Empty rows simply end the row loop, but an empty column range could hand memmove a negative
    // count, which turns into a huge size.
    if (columns.begin >= columns.end) return;
    if (destination.IsIndexed) {
        CopyRows<std::uint8_t, std::uint8_t>(source, destination, columns, rows, palette);
    } else if (source.IsIndexed) {
        CopyRows<std::uint8_t, std::uint32_t>(source, destination, columns, rows, palette);
    } else {
        CopyRows<std::uint32_t, std::uint32_t>(source, destination, columns, rows, palette);
    }
}

// Pictures of palette indexes, and their encodings as patch, flat and raw lumps.
#pragma once

#include <cstdint>
#include <vector>

#include "content/kit/image.h"
#include "content/kit/palette.h"
#include "core/files/bytes.h"

namespace content {

struct Picture {
    static constexpr std::int16_t Hole = -1;

    int width = 0;
    int height = 0;
    int leftOffset = 0;  // the point by which the picture is placed, measured from its top left corner
    int topOffset = 0;
    std::vector<std::int16_t> indexes;

    Picture() = default;
    Picture(int columns, int rows, std::int16_t fill = Hole)
        : width(columns), height(rows), indexes(static_cast<std::size_t>(columns) * rows, fill) {}

    std::int16_t& At(int x, int y) { return indexes[y * width + x]; }
    [[nodiscard]] std::int16_t At(int x, int y) const { return indexes[y * width + x]; }

    // Without its empty margins; the offsets follow. An empty picture becomes one hole.
    [[nodiscard]] Picture Trimmed() const;

    [[nodiscard]] ByteVector PatchLump() const;  // columns of posts; at most 254 rows
    [[nodiscard]] ByteVector RawLump() const;    // row after row, as flats and raw pages are; holes become index 0
};

struct Matching {
    float dither = 0;  // strength of the ordered dither; about 0.04 hides the bands of a gradient
    bool withPlayerRamp = false;
};

Picture ToPicture(const Image& image, const Palette& palette, Matching matching = {});

}  // namespace content

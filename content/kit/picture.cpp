/*
 * Turns images into palette indexes and encodes those as lumps. `ToPicture` leaves faint pixels as
 * holes, which then steer the rest: `Trimmed` cuts off margins made of nothing else, and
 * `PatchLump` has each column written as runs of solid rows between them. `RawLump` keeps every
 * cell and so must give holes an index.
 */
#include "content/kit/picture.h"

#include <algorithm>
#include <stdexcept>

namespace content {
namespace {

// A run's top row and length take one byte each, and a top of 0xFF would read as the end of the
// column.
constexpr int MaxPatchRows = 254;
constexpr int EndOfColumn = 0xFF;

void WriteColumn(ByteWriter& lump, const Picture& picture, int x) {
    for (int top = 0; top < picture.height; ++top) {
        if (picture.At(x, top) == Picture::Hole) continue;
        int end = top;
        while (end < picture.height && picture.At(x, end) != Picture::Hole) ++end;
        lump.U8(top);
        lump.U8(end - top);
        // The two padding bytes repeat their neighbours, so a drawer that overshoots by a row shows no speck.
        lump.U8(picture.At(x, top));
        for (int y = top; y < end; ++y) lump.U8(picture.At(x, y));
        lump.U8(picture.At(x, end - 1));
        // Row `end` is a hole or past the bottom, so the loop's own step may skip it.
        top = end;
    }
    lump.U8(EndOfColumn);
}

float DitherOffset(int x, int y) {
    constexpr int Order[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Runs from -7.5/16 to 7.5/16 and averages 0, so dithering favours neither lighter nor darker
    // shades.
    return (static_cast<float>(Order[y % 4][x % 4]) - 7.5f) / 16;
}

}  // namespace

Picture Picture::Trimmed() const {
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) == Hole) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {1, 1};

    Picture trimmed(right - left + 1, bottom - top + 1);
    // With 3 empty columns cut, an offset of 10 becomes 7, and the same texel stays on the placing
    // point.
    trimmed.leftOffset = leftOffset - left;
    trimmed.topOffset = topOffset - top;
    for (int y = 0; y < trimmed.height; ++y) {
        for (int x = 0; x < trimmed.width; ++x) trimmed.At(x, y) = At(left + x, top + y);
    }
    return trimmed;
}

ByteVector Picture::PatchLump() const {
    if (height > MaxPatchRows) throw std::invalid_argument("a picture is too tall for a patch");
    ByteWriter lump;
    for (const int field : {width, height, leftOffset, topOffset}) lump.LE16(field);
    const std::size_t columnTable = lump.Size();
    // A column's start is known only once those before it are written, so zeros hold the table's
    // place until then.
    for (int x = 0; x < width; ++x) lump.LE32(0);
    for (int x = 0; x < width; ++x) {
        lump.PatchLE32(columnTable + sizeof(std::uint32_t) * x, lump.Size());
        WriteColumn(lump, *this, x);
    }
    return lump.data;
}

ByteVector Picture::RawLump() const {
    ByteWriter lump;
    for (const std::int16_t index : indexes) lump.U8(index == Hole ? 0 : index);
    return lump.data;
}

Picture ToPicture(const Image& image, const Palette& palette, Matching matching) {
    Picture picture(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Pixel& pixel = image.At(x, y);
            if (pixel.alpha < 0.5f) continue;
            const float offset = matching.dither * DitherOffset(x, y);
            picture.At(x, y) = palette.Nearest(pixel.color + Color{offset, offset, offset}, matching.withPlayerRamp);
        }
    }
    return picture;
}

}  // namespace content

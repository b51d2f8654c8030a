/*
 * Supplies the drawing steps shared by the interface pictures and turns finished images into
 * lumps. Stencil makes an image from rows of characters, other functions outline, crop or shade
 * it, and the Add functions come last, matching colours to the sample palette. Functions that
 * return an image leave their source alone, while those taking a non-const image paint on it
 * directly.
 */
#include "content/interface/painting.h"

#include <algorithm>
#include <cmath>

#include "content/kit/noise.h"
#include "content/kit/picture.h"

namespace content {
namespace {

constexpr Matching PageMatching{.dither = 0.035f};

// `image` at (`inset`, `inset`) on a canvas `growth` larger, over copies of its shape at each of the `shifts`.
Image OverOwnShape(const Image& image, int inset, int growth, const Outline& shifts, Color color) {
    Image result(image.width + growth, image.height + growth);
    ForPixels(image.Whole(), [&](int x, int y) {
        // Pixels fainter than this cast no outline or shadow, though they are still drawn below.
        if (image.At(x, y).alpha < 0.4f) return;
        for (const Point shift : shifts) result.Paint(inset + x + shift.x, inset + y + shift.y, color);
    });
    // The image must come last, or the copies of its shape would cover it.
    result.Draw(image, inset, inset);
    return result;
}

}  // namespace

Image Stencil(const Drawing& drawing, std::initializer_list<LegendEntry> legend) {
    Image image(static_cast<int>(drawing.front().size()), static_cast<int>(drawing.size()));
    ForPixels(image.Whole(), [&](int x, int y) {
        for (const LegendEntry& entry : legend) {
            // A symbol missing from the legend paints nothing, which is how dots stay clear.
            if (drawing[y].at(x) == entry.symbol) image.Paint(x, y, entry.color);
        }
    });
    return image;
}

Image Cropped(const Image& image, Area area) {
    Image part(area.width, area.height);
    // Negative offsets bring the area's corner to (0, 0) of the smaller image.
    part.Draw(image, -area.left, -area.top);
    return part;
}

Image Mirrored(const Image& image) {
    Image mirrored(image.width, image.height);
    ForPixels(image.Whole(), [&](int x, int y) { mirrored.At(x, y) = image.At(image.width - 1 - x, y); });
    return mirrored;
}

Image Outlined(const Image& image, Color color) {
    // One pixel of room on each side lets the copies shift left and up without leaving the canvas.
    // The diagonal copy makes the outline heavier at the lower right.
    return OverOwnShape(image, 1, 2, {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}}, color);
}

// The copies go only right and down, so one extra column and row are enough.
Image Shadowed(const Image& image) { return OverOwnShape(image, 0, 1, {{1, 0}, {0, 1}, {1, 1}}, Black); }

void DrawCentred(Image& target, const Image& source, int centreX, int top) {
    // The halving rounds down: a source 5 wide starts 2 pixels left of the centre, one 14 wide
    // starts 7 left.
    target.Draw(source, centreX - source.width / 2, top);
}

void Tint(Image& image, Area area, Color color, float share) {
    ForPixels(area, [&](int x, int y) {
        // Changes colour but not alpha, and skips whatever part of the area hangs over the edge.
        if (image.Contains(x, y)) image.At(x, y).color = Mix(image.At(x, y).color, color, share);
    });
}

void Halo(Image& image, float x, float y, float radius, Color color, float strength) {
    ForPixels(image.Whole(), [&](int column, int row) {
        const float nearness = 1 - std::hypot(column - x, row - y) / radius;
        // Squaring makes the glow fall off quickly: halfway out it has a quarter of its strength.
        if (nearness > 0) Tint(image, {column, row, 1, 1}, color, strength * nearness * nearness);
    });
}

void Stonework(Image& image, Area area, float shade) {
    ForPixels(area, [&](int x, int y) {
        const float mottle = 3 * (SolidNoise(x / 7.0f, y / 5.0f, 3) - 0.5f) + 0.7f * SignedChance(x, y);
        image.Paint(x, y, Shade(Ramp::Basalt, shade + mottle));
    });
}

void Bevel(Image& image, Area area, Color lit, Color shaded) {
    image.Fill(area.left, area.top + area.height - 1, area.width, 1, shaded);
    image.Fill(area.left + area.width - 1, area.top, 1, area.height, shaded);
    // The lit edges stop one pixel short, which leaves the top right and bottom left corners to
    // the shaded edges drawn before.
    image.Fill(area.left, area.top, area.width - 1, 1, lit);
    image.Fill(area.left, area.top, 1, area.height - 1, lit);
}

void BrassFrame(Image& image, Area area, int thickness) {
    for (int ring = 0; ring < thickness; ++ring) {
        // A single ring would divide by zero, so it gets a fixed value. With four rings the lit
        // side runs from shade 2 to 10 and the other from 11 to 3, which rounds the bar.
        const float inwards = thickness == 1 ? 0.2f : static_cast<float>(ring) / (thickness - 1);
        Bevel(image, area.Inset(ring), Shade(Ramp::Brass, 2 + 8 * inwards), Shade(Ramp::Brass, 11 - 8 * inwards));
    }
}

void Recess(Image& image, Area area) {
    ForPixels(area, [&](int x, int y) {
        image.Paint(x, y, Shade(Ramp::Sea, 15 - 1.6f * static_cast<float>(y - area.top) / area.height));
    });
    // The darker shade goes to the top and left, the reverse of a raised edge, so the area looks
    // sunken.
    Bevel(image, area, Shade(Ramp::Brass, 11), Shade(Ramp::Brass, 6));
}

void Rivet(Image& image, int x, int y) {
    image.Draw(Stencil({"ab.", "bcx", ".xx"}, {{'a', Shade(Ramp::Brass, 1)},
                                               {'b', Shade(Ramp::Brass, 5)},
                                               {'c', Shade(Ramp::Brass, 9)},
                                               {'x', Shade(Ramp::Basalt, 14)}}),
               x, y);
}

void AddPicture(WadFile& wad, std::string_view name, const Image& image, Point origin) {
    Picture picture = ToPicture(image, SamplePalette());
    picture.leftOffset = origin.x;
    picture.topOffset = origin.y;
    wad.Add(name, picture.PatchLump());
}

void AddPage(WadFile& wad, std::string_view name, const Image& image) {
    // Both page functions use the same dithered matching, so a page looks alike as a patch or as
    // raw pixels.
    wad.Add(name, ToPicture(image, SamplePalette(), PageMatching).PatchLump());
}

void AddRawPage(WadFile& wad, std::string_view name, const Image& image) {
    wad.Add(name, ToPicture(image, SamplePalette(), PageMatching).RawLump());
}

}  // namespace content

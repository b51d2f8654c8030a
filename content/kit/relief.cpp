/*
 * Builds up colour and height texel by texel, then shades them into an image. The drawing methods
 * share one grid of texels and work in call order: slabs, courses and stones replace the heights
 * they cover, while rivets and roughening add to them, so fine detail has to come last. `Lit`
 * turns the result into an image, and `Mount` and `Illuminate` work on such an image afterwards.
 */
#include "content/kit/relief.h"

#include <algorithm>

#include "content/kit/noise.h"
#include "content/kit/studio.h"

namespace content {

Relief::Relief(int columns, int rows, Color ground) : width(columns), height(rows), texels(columns * rows, {ground}) {}

int Relief::IndexAt(int x, int y) const { return (y % height + height) % height * width + (x % width + width) % width; }

float Relief::Noise(float x, float y, int across, int down, int seed) const {
    // The noise tiles only with a whole number of blotches, so 64 columns at 24 across get 2.
    return TiledNoise(x / width, y / height, std::max(width / across, 1), std::max(height / down, 1), seed);
}

// Each cell has one centre, displaced according to the cell's wrapped number so that opposite
// edges agree. Odd rows sit half a cell further right, which meets up across top and bottom only
// with an even number of rows.
CellPlace Relief::Cells(int x, int y, int across, int down, float disorder) const {
    const int columns = width / across, rows = height / down;
    const float size = std::min(across, down);
    float nearest = 1e9f, second = 1e9f;
    int cell = 0;
    for (int row = y / down - 2; row <= y / down + 2; ++row) {
        for (int column = x / across - 2; column <= x / across + 2; ++column) {
            const int id = (row + 2 * rows) % rows * columns + (column + 2 * columns) % columns;
            const float dx = column + (row & 1) * 0.5f + disorder * SignedChance(id, 1) - (x + 0.5f) / across;
            const float dy = row + 0.5f + disorder * SignedChance(id, 2) - (y + 0.5f) / down;
            const float distance = std::hypot(dx, dy) * size;
            // Runs before `nearest` changes, so that a new nearest centre hands the old distance
            // down: with 3 and 5 held, a distance of 2 leaves 2 and 3.
            second = std::min(second, std::max(distance, nearest));
            if (distance >= nearest) continue;
            nearest = distance;
            cell = id;
        }
    }
    // Midway between two centres the difference is 0, which marks the border; at 3 from one and 5
    // from the other, the border is about 1 texel away.
    return {cell, (second - nearest) / 2};
}

Relief& Relief::Slab(Area area, Color color, float rise) {
    // Read before the loop overwrites that corner; this one height carries the whole slab, however
    // uneven the ground.
    const float base = At(area.left, area.top).height;
    Each(area, [&](int x, int y, Texel& texel) {
        const int toEdge =
            std::min({x - area.left, y - area.top, area.left + area.width - 1 - x, area.top + area.height - 1 - y});
        texel = {color, base + rise * (toEdge == 0 ? 0.6f : 1)};
    });
    return *this;
}

Relief& Relief::Courses(Area area, int slabWidth, int slabHeight, int stagger, Color color, float variety) {
    Each(area, [&](int, int, Texel& texel) { texel = {color * 0.38f}; });
    for (int row = 0; row < area.height / slabHeight; ++row) {
        for (int column = 0; column < area.width / slabWidth; ++column) {
            const int left = area.left + column * slabWidth + row % 2 * stagger, top = area.top + row * slabHeight;
            // One texel less each way leaves the dark fill showing as a joint.
            Slab({left, top, slabWidth - 1, slabHeight - 1}, color * (1 + variety * SignedChance(left, top)));
        }
    }
    return *this;
}

Relief& Relief::Stones(int across, int down, float disorder, Color color, float joint) {
    Each(Whole(), [&](int x, int y, Texel& texel) {
        const CellPlace place = Cells(x, y, across, down, disorder);
        const Color stone = color * (1 + 0.2f * SignedChance(place.cell));
        // At a cell's border the old colour stays as the joint, while the old height is replaced
        // everywhere.
        texel = {Mix(texel.color, stone, SmoothStep(0, joint, place.toEdge)), 2.5f * SmoothStep(0, 3.5f, place.toEdge)};
    });
    return *this;
}

Relief& Relief::Rivet(int x, int y, Color color) {
    Each({x, y, 2, 2}, [&](int, int, Texel& texel) { texel = {color, texel.height + 1.4f}; });
    return *this;
}

Relief& Relief::RivetsAround(Area area, int spacing, Color color) {
    const int across = std::max(area.width / spacing, 1), down = std::max(area.height / spacing, 1);
    for (int row = 0; row <= down; ++row) {
        for (int column = 0; column <= across; ++column) {
            if (row % down != 0 && column % across != 0) continue;
            // A rivet is 2 texels wide, hence the `- 2`: a width of 64 with spacing 16 puts them
            // at 0, 15, 31, 46 and 62.
            Rivet(area.left + (area.width - 2) * column / across, area.top + (area.height - 2) * row / down, color);
        }
    }
    return *this;
}

Relief& Relief::Roughen(float amount, int across, int down) {
    Each(Whole(), [&](int x, int y, Texel& texel) {
        texel.height += amount * 2.5f * (Noise(x, y, across, down, 1) - 0.5f);
        const float mottle = Noise(x, y, across * 2, down * 2, 2) - 0.5f;
        texel.color = texel.color * (1 + amount * (0.35f * mottle + 0.05f * SignedChance(x, y, 3)));
    });
    return *this;
}

Relief& Relief::Stain(Color color, float cover, int across, int down) {
    const float threshold = 0.75f - cover / 2;
    Each(Whole(), [&](int x, int y, Texel& texel) {
        const float amount = Noise(x, y, across, down, across + down) + 0.05f * SignedChance(x, y, 4);
        // Follows the brightness underneath, so joints and shades still show through the stain.
        const Color shaded = color * (0.55f + 1.2f * texel.color.Luminance());
        texel.color = Mix(texel.color, shaded, 0.85f * SmoothStep(threshold - 0.05f, threshold + 0.12f, amount));
    });
    return *this;
}

// The light comes from the upper left.
Image Relief::Lit() const {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Texel& texel = texels[IndexAt(x, y)];
            const auto above = [&](int dx, int dy) { return texels[IndexAt(x + dx, y + dy)].height - texel.height; };
            // Ground that rises to the right or downwards faces the light and brightens.
            const float slope = 0.13f * (above(1, 0) - above(-1, 0)) + 0.2f * (above(0, 1) - above(0, -1));
            // Only a drop of more than 1.4 is shadowed, so a lone rivet on flat ground casts no
            // shadow.
            const float shadow = 0.25f * SmoothStep(1.4f, 3, std::max(above(-1, -2), above(-2, -3)));
            image.At(x, y) = {texel.color * std::clamp(1 + slope - shadow, 0.35f, 1.55f), 1};
        }
    }
    return image;
}

void Mount(Image& surface, int x, int y, const Model& model) {
    Model upright;
    Sculptor(upright, {{}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}}).Add(model);
    const Image fitting =
        Photograph(upright, {surface.width, surface.height, static_cast<float>(x), static_cast<float>(y)});
    // The shadow has to come before the model is drawn, or it would darken the model too. Looking
    // up and to the left for cover makes it fall to the lower right.
    ForPixels(surface.Whole(), [&](int column, int row) {
        const auto cover = [&](int left, int up) {
            return fitting.At(std::max(column - left, 0), std::max(row - up, 0)).alpha;
        };
        Color& color = surface.At(column, row).color;
        color = color * (1 - 0.3f * cover(1, 1) - 0.25f * cover(2, 3));
    });
    surface.Draw(fitting, 0, 0);
}

void Illuminate(Image& surface, int x, int y, float reach, Color light) {
    ForPixels(surface.Whole(), [&](int column, int row) {
        const float strength = SmoothStep(reach, 0, std::hypot(column - x, row - y));
        Color& color = surface.At(column, row).color;
        // The added 0.1 lets even a black surface catch some light.
        color = color + (color + Color{0.1f, 0.1f, 0.1f}) * light * strength;
    });
}

}  // namespace content

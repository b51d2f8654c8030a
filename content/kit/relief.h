// A wall or floor in the making: colour and height that tile in both directions, lit when it is finished.
#pragma once

#include <vector>

#include "content/kit/image.h"
#include "content/kit/model.h"

namespace content {

// Where a texel lies among irregular cells, such as cobbles.
struct CellPlace {
    int cell;
    float toEdge;  // in texels
};

class Relief {
public:
    struct Texel {
        Color color;
        float height = 0;
    };

    Relief(int columns, int rows, Color ground);

    [[nodiscard]] Area Whole() const { return {0, 0, width, height}; }

    // Coordinates wrap around.
    Texel& At(int x, int y) { return texels[IndexAt(x, y)]; }

    template <class Visit>
    void Each(Area area, Visit visit) {
        ForPixels(area, [&](int x, int y) { visit(x, y, At(x, y)); });
    }

    // Seamless blotches of about that many texels across and down.
    [[nodiscard]] float Noise(float x, float y, int across, int down, int seed) const;
    [[nodiscard]] CellPlace Cells(int x, int y, int across, int down, float disorder) const;

    // A slab with bevelled edges; a negative `rise` sinks it.
    Relief& Slab(Area area, Color color, float rise = 1.5f);
    // Courses of slabs, each of its own shade, every other course shifted by `stagger`.
    Relief& Courses(Area area, int slabWidth, int slabHeight, int stagger, Color color, float variety = 0.16f);
    Relief& Stones(int across, int down, float disorder, Color color, float joint = 1);
    Relief& Rivet(int x, int y, Color color);
    Relief& RivetsAround(Area area, int spacing, Color color);

    Relief& Roughen(float amount, int across = 8, int down = 8);
    // Patches of another colour over about `cover` of the surface.
    Relief& Stain(Color color, float cover, int across = 16, int down = 16);

    [[nodiscard]] Image Lit() const;

private:
    [[nodiscard]] int IndexAt(int x, int y) const;

    int width;
    int height;
    std::vector<Texel> texels;
};

// Sets a model on a finished surface, its origin at (x, y), its z towards the viewer and its y up, with a shadow.
void Mount(Image& surface, int x, int y, const Model& model);

// Brightens the surface around a lamp.
void Illuminate(Image& surface, int x, int y, float reach, Color light);

}  // namespace content

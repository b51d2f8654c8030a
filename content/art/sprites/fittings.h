// Pieces that lamps and scenery have in common.
#pragma once

#include "content/art/materials.h"

namespace content {

// A foot and a shaft up to that height.
inline void Post(const Sculptor& s, float height, float radius, const Material& material) {
    s.Taper(0, 4, radius * 2 + 5, radius * 2 + 3, Iron);
    s.Taper(4, 10, radius * 2.2f, radius, material);
    s.Drum(4, height, radius, material);
}

inline void Chain(const Sculptor& s, float bottom, float top) {
    int link = 0;
    for (float z = top - 3; z > bottom; z -= 5.4f) {
        s.At({0, 0, z})
            .Yawed(link++ % 2 == 0 ? 10 : 70)
            .Stretched({1, 1, 1.5f})
            .Pitched(90)
            .Ring(0, 1.9f, 0.75f, Steel);
    }
}

}  // namespace content

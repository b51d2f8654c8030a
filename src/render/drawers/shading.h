// The ways a texel becomes a pixel. Drawers take them by value, so that their tables stay in registers.
#pragma once

#include <algorithm>
#include <cstdint>

#include "render/drawers/drawers.h"
#include "render/palette/translucency.h"

template <class Pixel>
struct LitShading {
    explicit LitShading(const ColumnJob& job) : colormap(reinterpret_cast<const Pixel*>(job.ColumnColormap)) {}
    Pixel operator()(std::uint8_t texel) const { return colormap[texel]; }

    const Pixel* colormap;
};

template <class Pixel>
struct TranslatedShading {
    explicit TranslatedShading(const ColumnJob& job) : lit(job), translation(job.ColumnTranslation) {}
    Pixel operator()(std::uint8_t texel) const { return lit(translation[texel]); }

    LitShading<Pixel> lit;
    const std::uint8_t* translation;
};

struct NoShading {
    explicit NoShading(const ColumnJob&) {}
    std::uint8_t operator()(std::uint8_t texel) const { return texel; }
};

// Mixes a new palette index into the one on the screen.
class IndexBlend {
public:
    explicit IndexBlend(FixedPoint share) {
        const int level = std::clamp(share, 0, FixedOne) / (FixedOne / OpaqueLevel);
        front = LevelRgb[level].data();
        back = LevelRgb[OpaqueLevel - level].data();
    }
    std::uint8_t operator()(std::uint8_t fresh, std::uint8_t old) const {
        return V_IndexOfSum(front[fresh] + back[old]);
    }

private:
    const std::uint32_t* front;
    const std::uint32_t* back;
};

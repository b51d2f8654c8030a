/*
 * Moves heat upward through a field whose sides wrap round, going from the top down so that each
 * step reads rows not yet rewritten.
 */
#include "render/canvas/fire.h"

void Fire::Rise() {
    for (int y = 0; y + 4 < height; y += 2) {
        for (int x = 0; x < width; ++x) {
            const int deep = At(x, y + 4);
            const int below = At((x + width - 1) % width, y + 2) + At(x, y + 2) + At((x + 1) % width, y + 2);
            // Four cells of 100 average 100 and cool to 99, and the row beneath gets (99 + 100) /
            // 2 = 99.
            int value = (below + deep) / 4;
            if (value > 1) --value;
            At(x, y) = static_cast<std::uint8_t>(value);
            At(x, y + 1) = static_cast<std::uint8_t>((value + deep) / 2);
        }
    }
}

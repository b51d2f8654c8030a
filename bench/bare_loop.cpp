/*
 * Times a textured fill of an 8-bit screen, frame after frame, and keeps the fastest. Texels and
 * light tables are filled before the clock starts, from a fixed seed, so each run works on the
 * same data.
 */
#include "bare_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

namespace bench {

double BareLoopMilliseconds(int width, int height) {
    constexpr int Frames = 300;
    constexpr int TexelsPerSide = 64;
    constexpr int LightLevels = 32;
    std::vector<std::uint8_t> screen(static_cast<std::size_t>(width) * height);
    std::vector<std::uint8_t> texels(TexelsPerSide * TexelsPerSide);
    std::vector<std::uint8_t> lights(LightLevels * 256);
    std::minstd_rand random(1);
    for (std::uint8_t& texel : texels) texel = static_cast<std::uint8_t>(random());
    for (std::uint8_t& light : lights) light = static_cast<std::uint8_t>(random());

    double best = 1e9;
    for (std::uint32_t frame = 0; frame < Frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        for (int y = 0; y < height; ++y) {
            std::uint8_t* __restrict row = &screen[static_cast<std::size_t>(y) * width];
            const std::uint8_t* __restrict texel = texels.data();
            // The mask needs a power of two: row 37 takes table 5, which starts at byte 1280.
            const std::uint8_t* __restrict light = &lights[(y & (LightLevels - 1)) * 256];
            // Both texture coordinates step across the row in 6.26 fixed point.
            std::uint32_t u = frame << 22;
            // The top six bits are the whole texel, so the start moves down one texel every 8
            // rows.
            std::uint32_t v = static_cast<std::uint32_t>(y) << 23;
            const std::uint32_t du = 0x00913579u + static_cast<std::uint32_t>(y);
            const std::uint32_t dv = 0x00246801u + frame;
            for (int x = 0; x < width; ++x, u += du, v += dv) {
                // The shifts leave 0 to 63, so the index ends at 63 * 64 + 63 = 4095. Unsigned
                // overflow wraps, which repeats the texture without a test.
                row[x] = light[texel[(v >> 26) * TexelsPerSide + (u >> 26)]];
            }
        }
        // Tells the compiler that the screen may be read here, so it cannot drop the writes as
        // unused.
        asm volatile("" : : "r"(screen.data()) : "memory");
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        best = std::min(best, spent.count());
    }
    return best;
}

}  // namespace bench

#include "host/display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

std::uint32_t WindowPixel(int x, int y) {
    const SDL_Surface& surface = *SDL_GetWindowSurface(SDL_GetWindowFromID(1));
    return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] & 0xFFFFFF;
}

TEST(Display, EnlargesSharplyAndKeepsTheShape) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    host::Display display("test");
    display.Open({40, 30}, false);
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 100, 60);  // room for 80 x 60, between bars of 10

    const std::array<std::uint8_t, 6> pixels{1, 2, 9, 3, 4, 9};
    const std::array<std::uint32_t, 256> palette{0, 0xFF0000, 0x00FF00, 0x0000FF, 0x123456};
    display.Present({pixels.data(), {2, 2}, 3}, palette);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x) {
            ASSERT_EQ(WindowPixel(x, y), x < 10 || x >= 90 ? 0 : palette[1 + (x - 10) / 40 + y / 30 * 2]);
        }
    }
}

TEST(Display, ShrinksByAveragingSoThatNoColumnIsLost) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    host::Display display("test");
    display.Open({400, 300}, false);
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 400, 300);

    // Columns of red and green, one pixel wide, and a last row of blue: twice the picture's size.
    std::vector<std::uint8_t> pixels(800 * 600);
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) pixels[y * 800 + x] = y == 599 ? 3 : 1 + x % 2;
    }
    const std::array<std::uint32_t, 256> palette{0, 0xFE0000, 0x00FE00, 0x0000FE};
    display.Present({pixels.data(), {800, 600}, 800}, palette);
    EXPECT_EQ(WindowPixel(0, 0), 0x7F7F00u);
    EXPECT_EQ(WindowPixel(399, 298), 0x7F7F00u);
    EXPECT_EQ(WindowPixel(200, 299), 0x3F3F7Fu);
}

TEST(Display, RefusesToRunUnseen) {
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    EXPECT_THROW(host::Display("test"), host::DisplayError);
}

}  // namespace

#include "host/display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include "support/virtual_desktop.h"

// Last, for the names that the X headers take as macros.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

// What the window should show: black around the largest picture of the frame's shape, each of whose pixels is the
// average of the frame's pixels that fall to it, or the one pixel that it enlarges.
std::vector<std::uint32_t> Expected(const std::vector<std::uint8_t>& pixels, host::Size frame, host::Size shape,
                                    std::span<const std::uint32_t, 256> palette, host::Size window) {
    const int byWidth = window.width * shape.height / shape.width;
    const host::Size picture = byWidth <= window.height
                                   ? host::Size{window.width, byWidth}
                                   : host::Size{window.height * shape.width / shape.height, window.height};
    const int left = (window.width - picture.width) / 2;
    const int top = (window.height - picture.height) / 2;
    const auto span = [](int index, int from, int to) {
        const int first = index * from / to;
        return std::pair{first, std::max(first + 1, (index + 1) * from / to)};
    };
    std::vector<std::uint32_t> shown(std::size_t(window.width) * window.height, 0);
    for (int y = 0; y < picture.height; ++y) {
        const auto [rowFirst, rowEnd] = span(y, frame.height, picture.height);
        for (int x = 0; x < picture.width; ++x) {
            const auto [columnFirst, columnEnd] = span(x, frame.width, picture.width);
            std::array<std::uint32_t, 3> sums{};
            for (int row = rowFirst; row < rowEnd; ++row) {
                for (int column = columnFirst; column < columnEnd; ++column) {
                    const std::uint32_t color = palette[pixels[row * frame.width + column]];
                    for (int channel = 0; channel < 3; ++channel) sums[channel] += color >> (16 - 8 * channel) & 0xFF;
                }
            }
            const auto count = static_cast<std::uint32_t>((rowEnd - rowFirst) * (columnEnd - columnFirst));
            shown[(top + y) * window.width + left + x] = sums[0] / count << 16 | sums[1] / count << 8 | sums[2] / count;
        }
    }
    return shown;
}

std::vector<std::uint32_t> Window() {
    const SDL_Surface& surface = *SDL_GetWindowSurface(SDL_GetWindowFromID(1));
    std::vector<std::uint32_t> shown;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) shown.push_back(WindowPixel(x, y));
    }
    return shown;
}

struct Fit {
    host::Size frame;
    host::Size shape;  // of the picture, and small enough not to hold the window larger
    host::Size window;
};

// Shrinking by up to a half, by more, one way only, and enlarging by whole and broken factors, with bars or without.
constexpr Fit Fits[] = {
    {{64, 40}, {8, 6}, {46, 35}},
    {{64, 64}, {8, 8}, {30, 31}},
    {{64, 40}, {8, 6}, {62, 50}},
    {{20, 10}, {8, 6}, {41, 30}},
    {{20, 12}, {8, 6}, {60, 45}},
    {{20, 12}, {8, 6}, {57, 33}},
    // Large pictures, of heights that are not whole multiples.
    {{320, 200}, {8, 6}, {1001, 757}},
    {{640, 480}, {8, 6}, {607, 455}},
    {{1280, 960}, {8, 6}, {602, 451}},
    {{640, 400}, {8, 6}, {640, 480}},
    {{320, 400}, {8, 6}, {641, 483}},
    // Wider than the frame, and not as high.
    {{320, 400}, {8, 6}, {500, 375}},
};

std::array<std::uint32_t, 256> RandomPalette(std::minstd_rand& random) {
    std::array<std::uint32_t, 256> palette;
    for (std::uint32_t& color : palette) color = random() & 0xFFFFFF;
    palette[1] = 0xFFFFFF;
    return palette;
}

// Shows frames of each fit one after another, each changed a little from the one before, and holds what the window
// shows after each against what it should. `shown` reads the window, given what it should show.
template <typename ReadWindow>
void ShowFramesOneAfterAnother(std::span<const Fit> fits, ReadWindow shown) {
    std::minstd_rand random(7);
    for (const auto& [frame, shape, window] : fits) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height << " in " << window.width << "x"
                                        << window.height);
        host::Display display("test");
        display.Open(shape, false);
        SDL_SetWindowSize(SDL_GetWindowFromID(1), window.width, window.height);
        std::array<std::uint32_t, 256> palette = RandomPalette(random);
        std::vector<std::uint8_t> pixels(std::size_t(frame.width) * frame.height);
        for (std::uint8_t& pixel : pixels) pixel = static_cast<std::uint8_t>(random() % 4 == 0 ? 1 : random());

        const auto show = [&] { display.Present({pixels.data(), frame, frame.width}, palette); };
        const auto showsTheFrame = [&](host::Size window) -> testing::AssertionResult {
            const std::vector<std::uint32_t> expected = Expected(pixels, frame, shape, palette, window);
            if (shown(expected) == expected) return testing::AssertionSuccess();
            return testing::AssertionFailure() << "the window shows another picture";
        };
        show();
        ASSERT_TRUE(showsTheFrame(window));
        // A few rows in the middle, then the last row alone, then nothing, then the colours alone.
        for (int row = frame.height / 3; row < frame.height / 3 + 3; ++row) pixels[row * frame.width + 2] ^= 0x5A;
        show();
        ASSERT_TRUE(showsTheFrame(window));
        // A block of rows from an odd one, which may fall to several bands.
        for (int row = frame.height / 4 | 1; row < frame.height * 3 / 4; ++row) pixels[row * frame.width + 1] ^= 0x3C;
        show();
        ASSERT_TRUE(showsTheFrame(window));
        pixels.back() ^= 0xA5;
        show();
        ASSERT_TRUE(showsTheFrame(window));
        show();
        ASSERT_TRUE(showsTheFrame(window));
        // The first row, then the rows changed two frames before, which one of two buffers may still lack.
        pixels.front() ^= 0x77;
        show();
        ASSERT_TRUE(showsTheFrame(window));
        show();
        ASSERT_TRUE(showsTheFrame(window));
        pixels[pixels.size() / 2] ^= 0x11;
        show();
        ASSERT_TRUE(showsTheFrame(window));
        palette = RandomPalette(random);
        show();
        ASSERT_TRUE(showsTheFrame(window));
        show();
        ASSERT_TRUE(showsTheFrame(window));
        // A window of another size is painted anew, bars and all.
        SDL_SetWindowSize(SDL_GetWindowFromID(1), window.width + 7, window.height + 3);
        show();
        ASSERT_TRUE(showsTheFrame({window.width + 7, window.height + 3}));
        pixels[pixels.size() / 3] ^= 0x22;
        show();
        ASSERT_TRUE(showsTheFrame({window.width + 7, window.height + 3}));
    }
}

TEST(Display, ShowsEveryFrameAsAWholeThoughOnlyChangesAreSent) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    ShowFramesOneAfterAnother(Fits, [](const std::vector<std::uint32_t>&) { return Window(); });
}

// What the X server holds for the window.
std::vector<std::uint32_t> WindowOnTheServer() {
    SDL_Window* window = SDL_GetWindowFromID(1);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    EXPECT_EQ(SDL_GetWindowWMInfo(window, &info), SDL_TRUE);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
    std::vector<std::uint32_t> shown;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) shown.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return shown;
}

// There the window's pixels go to the server from two buffers in turn, which the server reads while the next frame is
// drawn.
TEST(Display, OnAnXServerTooEveryFrameIsShownWhole) {
    const VirtualDesktop desktop(1280, 1024);
    SDL_setenv("DISPLAY", desktop.Name().c_str(), 1);
    SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
    SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);  // no session bus here, which the library would look for
    // The picture is sent while the program goes on, so it is given a while to arrive.
    constexpr int ArrivalMilliseconds = 2000;
    ShowFramesOneAfterAnother(Fits, [](const std::vector<std::uint32_t>& expected) {
        std::vector<std::uint32_t> shown = WindowOnTheServer();
        for (int waited = 0; waited < ArrivalMilliseconds && shown != expected; ++waited) {
            SDL_Delay(1);
            shown = WindowOnTheServer();
        }
        return shown;
    });
}

TEST(Display, AModeSetShowsTheWholeFrameAgain) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    host::Display display("test");
    display.Open({8, 6}, false);  // a whole multiple of the shape, which the picture fills
    const std::vector<std::uint8_t> pixels(20 * 15, 1);
    const std::array<std::uint32_t, 256> palette{0, 0x123456};
    display.Present({pixels.data(), {20, 15}, 20}, palette);

    // Another output may have drawn over the window in between, as full-screen and back can.
    SDL_Surface& surface = *SDL_GetWindowSurface(SDL_GetWindowFromID(1));
    SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0xFF, 0, 0));
    display.Open({8, 6}, false);
    display.Present({pixels.data(), {20, 15}, 20}, palette);
    EXPECT_EQ(Window(), std::vector<std::uint32_t>(std::size_t(surface.w) * surface.h, 0x123456));
}

TEST(Display, SendingEverythingShowsTheWholeFrameAgainWithEachFrame) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    host::Display display("test");
    display.Open({8, 6}, false);
    const std::vector<std::uint8_t> pixels(20 * 15, 1);
    const std::array<std::uint32_t, 256> palette{0, 0x123456};
    SDL_Surface& surface = *SDL_GetWindowSurface(SDL_GetWindowFromID(1));
    const std::size_t area = std::size_t(surface.w) * surface.h;
    const auto scribble = [&] { SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0xFF, 0, 0)); };

    display.Present({pixels.data(), {20, 15}, 20}, palette);
    // What the window showed is lost without a word from the desktop: an unchanged frame is not sent again...
    scribble();
    display.Present({pixels.data(), {20, 15}, 20}, palette);
    EXPECT_EQ(Window(), std::vector<std::uint32_t>(area, 0xFF0000));
    // ...unless every frame is to be sent whole.
    display.Present({pixels.data(), {20, 15}, 20}, palette, host::Display::Sending::Everything);
    EXPECT_EQ(Window(), std::vector<std::uint32_t>(area, 0x123456));
    scribble();
    display.Present({pixels.data(), {20, 15}, 20}, palette, host::Display::Sending::Everything);
    EXPECT_EQ(Window(), std::vector<std::uint32_t>(area, 0x123456));
}

TEST(Display, RefusesToRunUnseen) {
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    EXPECT_THROW(host::Display("test"), host::DisplayError);
}

}  // namespace

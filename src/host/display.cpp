#include "host/display.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>

namespace host {
namespace {

// A new window takes at most this much of the desktop's width and height.
constexpr int DesktopSharePercent = 90;

[[noreturn]] void Fail(const std::string& what) { throw DisplayError(what + ": " + SDL_GetError()); }

bool DriverIs(std::string_view name) { return name == SDL_GetCurrentVideoDriver(); }

Size DesktopSize() {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) Fail("Could not read the desktop's size");
    return {mode.w, mode.h};
}

// The largest size in the shape's proportions that fits the room.
Size FitInto(Size room, Size shape) {
    const int height = room.width * shape.height / shape.width;
    return height <= room.height ? Size{room.width, height}
                                 : Size{room.height * shape.width / shape.height, room.height};
}

// The largest whole multiple of the shape that sits comfortably on the desktop. A shape too large for that is shrunk.
Size WindowSizeFor(Size shape) {
    const Size desktop = DesktopSize();
    const Size room{desktop.width * DesktopSharePercent / 100, desktop.height * DesktopSharePercent / 100};
    const int factor = std::min(room.width / shape.width, room.height / shape.height);
    return factor > 0 ? Size{shape.width * factor, shape.height * factor} : FitInto(room, shape);
}

void SetFullscreen(SDL_Window* window, bool fullscreen) {
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Fail("Could not set display mode");
    }
}

std::uint32_t* RowOf(SDL_Surface& surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                            std::ptrdiff_t{y} * surface.pitch);
}

void PaintBlackAround(SDL_Surface& target, const SDL_Rect& picture) {
    const int right = picture.x + picture.w;
    const int bottom = picture.y + picture.h;
    const std::array<SDL_Rect, 4> bars{{{0, 0, target.w, picture.y},
                                        {0, bottom, target.w, target.h - bottom},
                                        {0, picture.y, picture.x, picture.h},
                                        {right, picture.y, target.w - right, picture.h}}};
    SDL_FillRects(&target, bars.data(), bars.size(), SDL_MapRGB(target.format, 0, 0, 0));
}

}  // namespace

Display::Display(std::string windowTitle) : title(std::move(windowTitle)) {
    const std::string noDisplay =
        "There is no display to open a window on. "
        "Set SDL_VIDEODRIVER=dummy to run without one";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(noDisplay);

    // Left to itself, the library falls back to a driver that shows nothing, and the game would run unseen.
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if ((wanted == nullptr || *wanted == '\0') && (DriverIs("offscreen") || DriverIs("dummy"))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError(noDisplay + ".");
    }
    // X11 takes frames through shared memory, which is cheaper than starting OpenGL for them.
    if (DriverIs("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
}

Display::~Display() {
    if (window != nullptr) {
        SetPointerMode(PointerMode::Free);
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::Open(Size shape, bool fullscreen) {
    pictureShape = shape;
    layout = {};
    const Size size = fullscreen ? DesktopSize() : WindowSizeFor(shape);
    if (window == nullptr) {
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
        if (window == nullptr) Fail("Could not open window");
    }
    if (!fullscreen) SetFullscreen(window, false);
    // Also before going full-screen, where there may be no window manager to do it.
    SDL_SetWindowMinimumSize(window, std::min(shape.width, size.width), std::min(shape.height, size.height));
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (fullscreen) SetFullscreen(window, true);
}

void Display::Present(const IndexedFrame& frame, std::span<const std::uint32_t, 256> palette) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) Fail("Could not draw in the window");

    if (surface->format->BytesPerPixel == sizeof(std::uint32_t)) {
        Enlarge(frame, palette, *surface);
    } else {
        // A desktop of fewer colours is rare enough to pay for a second pass.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> staging(
            SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
        if (!staging) Fail("Could not draw in the window");
        Enlarge(frame, palette, *staging);
        SDL_BlitSurface(staging.get(), nullptr, surface, nullptr);
    }
    // This fails only while the window is being resized, and the next frame makes up for it.
    SDL_UpdateWindowSurface(window);
}

void Display::FitLayout(Size frame, Size windowSize) {
    if (layout.frame == frame && layout.window == windowSize) return;
    const Size picture = FitInto(windowSize, pictureShape);
    layout = {frame, windowSize, picture, std::vector<std::uint16_t>(picture.width)};
    for (int x = 0; x < picture.width; ++x) {
        layout.sourceColumns[x] = static_cast<std::uint16_t>(x * frame.width / picture.width);
    }
}

void Display::Enlarge(const IndexedFrame& frame, std::span<const std::uint32_t, 256> palette, SDL_Surface& target) {
    FitLayout(frame.size, {target.w, target.h});
    const auto [width, height] = layout.picture;
    const SDL_Rect picture{(target.w - width) / 2, (target.h - height) / 2, width, height};
    PaintBlackAround(target, picture);
    if (width < frame.size.width || height < frame.size.height) return Shrink(frame, palette, target, picture);

    std::array<std::uint32_t, 256> colors;
    std::ranges::transform(palette, colors.begin(), [&](std::uint32_t rgb) {
        return SDL_MapRGB(target.format, rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    });

    const std::uint16_t* columns = layout.sourceColumns.data();
    int convertedRow = -1;
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = RowOf(target, picture.y + y) + picture.x;
        const int sourceRow = y * frame.size.height / height;
        if (sourceRow == convertedRow) {
            std::memcpy(row, RowOf(target, picture.y + y - 1) + picture.x, width * sizeof *row);
            continue;
        }
        const std::uint8_t* source = frame.pixels + std::ptrdiff_t{sourceRow} * frame.rowBytes;
        for (int x = 0; x < width; ++x) row[x] = colors[source[columns[x]]];
        convertedRow = sourceRow;
    }
}

// Each pixel of a picture smaller than its frame is the average of the frame's pixels that it covers, so that thin
// lines and the console's small letters stay whole instead of losing every column or row that nearest pixels drop.
void Display::Shrink(const IndexedFrame& frame, std::span<const std::uint32_t, 256> palette, SDL_Surface& target,
                     const SDL_Rect& picture) {
    const SDL_PixelFormat& format = *target.format;
    const auto span = [](int index, int from, int to) {
        const int first = index * from / to;
        return std::pair{first, std::max(first + 1, (index + 1) * from / to)};
    };
    for (int y = 0; y < picture.h; ++y) {
        const auto [top, bottom] = span(y, frame.size.height, picture.h);
        std::uint32_t* row = RowOf(target, picture.y + y) + picture.x;
        for (int x = 0; x < picture.w; ++x) {
            const auto [left, right] = span(x, frame.size.width, picture.w);
            std::uint32_t red = 0;
            std::uint32_t green = 0;
            std::uint32_t blue = 0;
            for (int sourceY = top; sourceY < bottom; ++sourceY) {
                const std::uint8_t* source = frame.pixels + std::ptrdiff_t{sourceY} * frame.rowBytes;
                for (int sourceX = left; sourceX < right; ++sourceX) {
                    const std::uint32_t rgb = palette[source[sourceX]];
                    red += rgb >> 16 & 0xFF;
                    green += rgb >> 8 & 0xFF;
                    blue += rgb & 0xFF;
                }
            }
            const auto count = static_cast<std::uint32_t>((bottom - top) * (right - left));
            row[x] = (red / count) << format.Rshift | (green / count) << format.Gshift |
                     (blue / count) << format.Bshift | format.Amask;
        }
    }
}

void Display::SetPointerMode(PointerMode mode) {
    if (window == nullptr || mode == pointerMode) return;
    pointerMode = mode;
    // Where relative mode is not to be had, the grabbed pointer's own motion still arrives as events.
    SDL_SetRelativeMouseMode(mode == PointerMode::Relative ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window, mode == PointerMode::Free ? SDL_FALSE : SDL_TRUE);
    SDL_ShowCursor(mode == PointerMode::Free ? SDL_ENABLE : SDL_DISABLE);
    if (mode == PointerMode::Confined) CenterPointer();
}

Offset Display::TakePointerOffset() {
    if (pointerMode != PointerMode::Confined) return {};
    Offset pointer;
    SDL_GetMouseState(&pointer.x, &pointer.y);
    const Size before = centeredIn;
    CenterPointer();
    // A window that has changed its size has moved under the pointer, which is no motion of the user's.
    if (centeredIn != before) return {};
    return {pointer.x - centeredIn.width / 2, pointer.y - centeredIn.height / 2};
}

void Display::CenterPointer() {
    SDL_GetWindowSize(window, &centeredIn.width, &centeredIn.height);
    SDL_WarpMouseInWindow(window, centeredIn.width / 2, centeredIn.height / 2);
}

}  // namespace host

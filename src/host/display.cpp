#include "host/display.h"

#include <SDL.h>

#include "host/shared_window_pixels.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Where a window's picture sits comfortably: a share of the desktop, within its work area (without the panels that
// the desktop keeps on the screen) less the window's own frame, where the desktop tells them. Before the window is
// first shown its frame is not known, and the share leaves room for one.
Size WindowRoom(SDL_Window* window) {
    const Size desktop = DesktopSize();
    Size room{desktop.width * DesktopSharePercent / 100, desktop.height * DesktopSharePercent / 100};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
        if (window != nullptr) SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
        room.width = std::clamp(usable.w - left - right, 1, room.width);
        room.height = std::clamp(usable.h - top - bottom, 1, room.height);
    }
    return room;
}

// The largest whole multiple of the shape that sits comfortably on the desktop. A shape too large for that is shrunk.
Size WindowSizeFor(Size shape, Size room) {
    const int factor = std::min(room.width / shape.width, room.height / shape.height);
    return factor > 0 ? Size{shape.width * factor, shape.height * factor} : FitInto(room, shape);
}

void SetFullscreen(SDL_Window* window, bool fullscreen) {
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Fail("Could not set display mode");
    }
}

WindowPixels PixelsOf(SDL_Surface& surface) {
    return {static_cast<std::uint32_t*>(surface.pixels), surface.pitch, surface.w, surface.h};
}

std::uint32_t* RowOf(const WindowPixels& target, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(target.pixels) +
                                            std::ptrdiff_t{y} * target.pitch);
}

const std::uint8_t* RowOf(const IndexedFrame& frame, int y) {
    return frame.pixels + std::ptrdiff_t{y} * frame.rowBytes;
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

// The palette in the target's own pixel format.
std::array<std::uint32_t, 256> ColorsFor(const SDL_PixelFormat& format, std::span<const std::uint32_t, 256> palette) {
    std::array<std::uint32_t, 256> colors;
    std::ranges::transform(palette, colors.begin(), [&](std::uint32_t rgb) {
        return SDL_MapRGB(&format, rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    });
    return colors;
}

// Writes a converted row to the window's memory without reading that memory into the cache first, which would only
// wait for what the desktop has just taken from it.
void StreamRow(const std::uint32_t* from, int width, std::uint32_t* to) {
#if defined(__SSE2__)
    int x = 0;
    for (; x < width && reinterpret_cast<std::uintptr_t>(to + x) % 16 != 0; ++x) to[x] = from[x];
    for (; x + 4 <= width; x += 4) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + x),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)));
    }
    for (; x < width; ++x) to[x] = from[x];
#else
    std::memcpy(to, from, width * sizeof *to);
#endif
}

void FinishStreaming() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

// The average of two colours whose channels each fill a byte, each rounded down as a sum divided would be.
constexpr std::uint32_t AveragePair(std::uint32_t one, std::uint32_t other) {
    return (one & other) + ((one ^ other) >> 1 & 0x7F7F7F7F);
}

// Converts one row of the frame, `factor` pixels of the picture to each of the frame's.
template <int Factor>
void WidenRow(const std::uint8_t* source, int width, const std::uint32_t* colors, std::uint32_t* row) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t color = colors[source[x]];
        for (int copy = 0; copy < Factor; ++copy) row[x * Factor + copy] = color;
    }
}

// Converts a row of the frame straight into the window's memory, `Factor` pixels of the picture to each of the frame's,
// written as `StreamRow` writes.
template <int Factor>
void StreamWidenedRow(const std::uint8_t* source, int width, const std::uint32_t* colors, std::uint32_t* to) {
    const auto color = [&](int x) { return colors[source[x / Factor]]; };
    int x = 0;
#if defined(__SSE2__)
    for (; x < width && reinterpret_cast<std::uintptr_t>(to + x) % 16 != 0; ++x) to[x] = color(x);
    for (; x + 4 <= width; x += 4) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + x),
                         _mm_setr_epi32(static_cast<int>(color(x)), static_cast<int>(color(x + 1)),
                                        static_cast<int>(color(x + 2)), static_cast<int>(color(x + 3))));
    }
#endif
    for (; x < width; ++x) to[x] = color(x);
}

// Sums of up to four colours keep each channel in 10 bits of their own.
constexpr int ChannelBits = 10;
constexpr std::uint32_t ChannelMask = 0xFF;

std::array<std::uint32_t, 256> SpreadChannels(std::span<const std::uint32_t, 256> palette) {
    std::array<std::uint32_t, 256> spread;
    std::ranges::transform(palette, spread.begin(), [](std::uint32_t rgb) {
        return (rgb >> 16 & 0xFF) << 2 * ChannelBits | (rgb >> 8 & 0xFF) << ChannelBits | (rgb & 0xFF);
    });
    return spread;
}

// Converts one row of the frame, or two, into a row of a picture at most half as small, each of whose pixels stands
// for one or two of the frame's pixels side by side, in each of those rows. `paired` lists the pixels that stand for
// two; `packSum` makes one pixel of the sum of four spread colours.
template <bool TwoRows, typename PackSum>
void NarrowRow(const std::uint8_t* top, const std::uint8_t* bottom, int width, std::span<const std::uint16_t> paired,
               const std::uint32_t* colors, const std::uint32_t* spread, PackSum packSum, std::uint32_t* row) {
    int x = 0;
    int source = 0;
    const auto singles = [&](int end) {
        for (; x < end; ++x, ++source) {
            if constexpr (TwoRows) {
                row[x] = AveragePair(colors[top[source]], colors[bottom[source]]);
            } else {
                row[x] = colors[top[source]];
            }
        }
    };
    for (const int pair : paired) {
        singles(pair);
        if constexpr (TwoRows) {
            row[x] = packSum(spread[top[source]] + spread[top[source + 1]] + spread[bottom[source]] +
                             spread[bottom[source + 1]]);
        } else {
            row[x] = AveragePair(colors[top[source]], colors[top[source + 1]]);
        }
        ++x;
        source += 2;
    }
    singles(width);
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
    // Only the rows that change are sent, so the desktop must say when it has lost the rest.
    SDL_AddEventWatch(WatchWindow, this);
}

Display::~Display() {
    SDL_DelEventWatch(WatchWindow, this);
    StopPresenter();
    shared.reset();
    if (sharedFormat != nullptr) SDL_FreeFormat(sharedFormat);
    // The program is ending because the desktop has gone, and the window went with it.
    if (SharedWindowPixels::ServerLost()) return;
    if (window != nullptr) {
        SetPointerMode(PointerMode::Free);
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::Open(Size shape, bool fullscreen) {
    AwaitPresenter();
    pictureShape = shape;
    layout = {};  // so that the next frame is shown whole
    const Size size = fullscreen ? DesktopSize() : WindowSizeFor(shape, WindowRoom(window));
    if (window == nullptr) {
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
        if (window == nullptr) Fail("Could not open window");
        shared = SharedWindowPixels::For(window);
        if (shared) sharedFormat = SDL_AllocFormat(SDL_PIXELFORMAT_RGB888);
        if (sharedFormat == nullptr) shared.reset();
        if (shared) presenter = std::thread(&Display::PresentHandedFrames, this);
    }
    if (!fullscreen) SetFullscreen(window, false);
    // Also before going full-screen, where there may be no window manager to do it.
    SDL_SetWindowMinimumSize(window, std::min(shape.width, size.width), std::min(shape.height, size.height));
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (fullscreen) SetFullscreen(window, true);
}

Size Display::PictureSizeFor(Size shape, bool fullscreen) const {
    return FitInto(fullscreen ? DesktopSize() : WindowSizeFor(shape, WindowRoom(window)), shape);
}

void Display::Present(const IndexedFrame& frame, std::span<const std::uint32_t, 256> palette, Sending sending) {
    if (shared) {
        PresentThroughSharedPixels(frame, palette, sending);
    } else {
        PresentThroughWindowSurface(frame, palette, sending);
    }
}

void Display::PresentThroughWindowSurface(const IndexedFrame& frame, std::span<const std::uint32_t, 256> palette,
                                          Sending sending) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) Fail("Could not draw in the window");

    // A desktop of fewer colours is rare enough to pay for a second pass over the whole window.
    const bool direct = surface->format->BytesPerPixel == sizeof(std::uint32_t);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> staging(
        direct ? nullptr : SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
    if (!direct && !staging) Fail("Could not draw in the window");
    SDL_Surface& target = direct ? *surface : *staging;

    const bool moved = !(layout.frame == frame.size) || !(layout.window == Size{target.w, target.h});
    if (moved) FitLayout(frame.size, {target.w, target.h});
    const bool whole = moved || !direct || surface != shownOn || windowStale || sending == Sending::Everything;
    const SDL_Rect picture{layout.corner.x, layout.corner.y, layout.picture.width, layout.picture.height};
    if (whole) PaintBlackAround(target, picture);

    const Rows changed = TakeChangedRows(frame, palette, whole);
    shownOn = surface;
    windowStale = false;
    if (changed.first == changed.end) return;
    const Rows shown = layout.shrinks ? Shrink(frame, changed, palette, PixelsOf(target), *target.format)
                                      : Enlarge(frame, changed, palette, PixelsOf(target), *target.format);
    if (!direct) SDL_BlitSurface(staging.get(), nullptr, surface, nullptr);

    // This fails only while the window is being resized, and the next frame makes up for it.
    if (whole) {
        SDL_UpdateWindowSurface(window);
    } else {
        const SDL_Rect band{picture.x, picture.y + shown.first, picture.w, shown.end - shown.first};
        SDL_UpdateWindowSurfaceRects(window, &band, 1);
    }
}

// What is sent of a buffer is converted into it first, from this frame, so that it does not matter that the buffer
// last held the frame before the one shown now.
void Display::PresentThroughSharedPixels(const IndexedFrame& frame, std::span<const std::uint32_t, 256> palette,
                                         Sending sending) {
    AwaitPresenter();
    Size size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    const bool moved = !(layout.frame == frame.size) || !(layout.window == size);
    if (moved) {
        // New buffers are black, which paints the bars around the picture once and for all. They are always of the
        // size of the layout's window.
        if (!shared->Resize(size.width, size.height)) {
            StopPresenter();
            shared.reset();
            return PresentThroughWindowSurface(frame, palette, sending);
        }
        FitLayout(frame.size, size);
    }
    const bool whole = moved || windowStale || sending == Sending::Everything;

    const Rows changed = TakeChangedRows(frame, palette, whole);
    windowStale = false;
    if (changed.first == changed.end) return;
    {
        const std::lock_guard lock(handing);
        handover.changed = changed;
        handover.whole = whole;
        handover.pending = true;
    }
    handed.notify_all();
}

void Display::PresentHandedFrames() {
    std::unique_lock lock(handing);
    for (;;) {
        handed.wait(lock, [&] { return handover.pending || handover.stopping; });
        if (!handover.pending) return;
        const Rows changed = handover.changed;
        const bool whole = handover.whole;
        lock.unlock();
        ConvertAndSend(changed, whole);
        lock.lock();
        handover.pending = false;
        handed.notify_all();
    }
}

void Display::ConvertAndSend(Rows changed, bool whole) {
    // What the window shows is the frame as it was handed over, which the drawing of the next does not touch.
    const IndexedFrame frame{shownPixels.data(), layout.frame, layout.frame.width};
    const WindowPixels target = shared->Back();
    const Rows shown = layout.shrinks ? Shrink(frame, changed, shownPalette, target, *sharedFormat)
                                      : Enlarge(frame, changed, shownPalette, target, *sharedFormat);
    if (whole) {
        shared->Send(0, 0, layout.window.width, layout.window.height);
    } else {
        shared->Send(layout.corner.x, layout.corner.y + shown.first, layout.picture.width, shown.end - shown.first);
    }
}

void Display::AwaitPresenter() {
    std::unique_lock lock(handing);
    handed.wait(lock, [&] { return !handover.pending; });
}

void Display::StopPresenter() {
    if (!presenter.joinable()) return;
    {
        const std::lock_guard lock(handing);
        handover.stopping = true;
    }
    handed.notify_all();
    presenter.join();
}

int Display::WatchWindow(void* display, SDL_Event* event) {
    auto& self = *static_cast<Display*>(display);
    if (event->type != SDL_WINDOWEVENT || self.window == nullptr ||
        event->window.windowID != SDL_GetWindowID(self.window)) {
        return 0;
    }
    switch (event->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: self.windowStale = true; break;
        default: break;
    }
    return 0;
}

Display::Rows Display::TakeChangedRows(const IndexedFrame& frame, std::span<const std::uint32_t, 256> palette,
                                       bool all) {
    const std::size_t width = frame.size.width;
    const int height = frame.size.height;
    if (shownPixels.size() != width * height || !std::ranges::equal(palette, shownPalette)) all = true;
    shownPixels.resize(width * height);
    std::ranges::copy(palette, shownPalette.begin());

    Rows changed{height, 0};
    for (int y = 0; y < height; ++y) {
        std::uint8_t* shown = shownPixels.data() + y * width;
        if (!all && std::memcmp(shown, RowOf(frame, y), width) == 0) continue;
        std::memcpy(shown, RowOf(frame, y), width);
        changed.first = std::min(changed.first, y);
        changed.end = y + 1;
    }
    return changed.first < changed.end ? changed : Rows{};
}

void Display::FitLayout(Size frame, Size windowSize) {
    const Size picture = FitInto(windowSize, pictureShape);
    layout = {frame,   windowSize,
              picture, {(windowSize.width - picture.width) / 2, (windowSize.height - picture.height) / 2},
              {},      {}};
    // Every pixel of the frame falls to exactly one of the picture, so none is lost when the picture is smaller.
    const auto spans = [](int from, int to) {
        std::vector<Span> spans(to);
        for (int index = 0; index < to; ++index) {
            const int first = index * from / to;
            spans[index] = {static_cast<std::uint16_t>(first),
                            static_cast<std::uint16_t>(std::max(first + 1, (index + 1) * from / to))};
        }
        return spans;
    };
    layout.columns = spans(frame.width, picture.width);
    layout.rows = spans(frame.height, picture.height);
    layout.shrinks = picture.width < frame.width || picture.height < frame.height;
    const auto narrow = [](const std::vector<Span>& spans) {
        return std::ranges::all_of(spans, [](Span span) { return span.end - span.first <= 2; });
    };
    layout.narrow = narrow(layout.columns) && narrow(layout.rows);
    for (int x = 0; x < picture.width; ++x) {
        if (layout.columns[x].end - layout.columns[x].first == 2) layout.pairedColumns.push_back(x);
    }
}

Display::Rows Display::PictureRowsShowing(Rows changed) const {
    const auto first = std::ranges::partition_point(layout.rows, [&](Span span) { return span.end <= changed.first; });
    const auto end = std::ranges::partition_point(layout.rows, [&](Span span) { return span.first < changed.end; });
    return {static_cast<int>(first - layout.rows.begin()), static_cast<int>(end - layout.rows.begin())};
}

Display::Rows Display::Enlarge(const IndexedFrame& frame, Rows changed, std::span<const std::uint32_t, 256> palette,
                               const WindowPixels& target, const SDL_PixelFormat& format) {
    const std::array<std::uint32_t, 256> colors = ColorsFor(format, palette);
    const int width = layout.picture.width;
    const int frameWidth = frame.size.width;
    const Rows shown = PictureRowsShowing(changed);
    std::vector<std::uint32_t>& converted = rowBuffer;
    converted.resize(width);
    int convertedRow = -1;
    for (int y = shown.first; y < shown.end; ++y) {
        const int sourceRow = layout.rows[y].first;
        std::uint32_t* out = RowOf(target, layout.corner.y + y) + layout.corner.x;
        // A row of the frame that only one of the picture shows goes straight to the window.
        const bool once = sourceRow != convertedRow && (y + 1 == shown.end || layout.rows[y + 1].first != sourceRow);
        if (once && width == frameWidth) {
            StreamWidenedRow<1>(RowOf(frame, sourceRow), width, colors.data(), out);
            continue;
        }
        if (once && width == 2 * frameWidth) {
            StreamWidenedRow<2>(RowOf(frame, sourceRow), width, colors.data(), out);
            continue;
        }
        if (sourceRow != convertedRow) {
            const std::uint8_t* source = RowOf(frame, sourceRow);
            if (width == frameWidth) {
                WidenRow<1>(source, frameWidth, colors.data(), converted.data());
            } else if (width == 2 * frameWidth) {
                WidenRow<2>(source, frameWidth, colors.data(), converted.data());
            } else if (width == 3 * frameWidth) {
                WidenRow<3>(source, frameWidth, colors.data(), converted.data());
            } else {
                for (int x = 0; x < width; ++x) converted[x] = colors[source[layout.columns[x].first]];
            }
            convertedRow = sourceRow;
        }
        StreamRow(converted.data(), width, out);
    }
    FinishStreaming();
    return shown;
}

// Each pixel of a picture smaller than its frame is the average of the frame's pixels that it stands for, so that thin
// lines and the console's small letters stay whole instead of losing every column or row that nearest pixels drop.
Display::Rows Display::Shrink(const IndexedFrame& frame, Rows changed, std::span<const std::uint32_t, 256> palette,
                              const WindowPixels& target, const SDL_PixelFormat& format) {
    const int redShift = format.Rshift;
    const int greenShift = format.Gshift;
    const int blueShift = format.Bshift;
    const std::uint32_t opaque = format.Amask;
    const auto pack = [=](std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
        return red << redShift | green << greenShift | blue << blueShift | opaque;
    };
    const int width = layout.picture.width;
    const Rows shown = PictureRowsShowing(changed);
    rowBuffer.resize(width);
    // Averages of two colours can be taken channel by channel in one sum where each channel fills a byte.
    const bool bytes = format.Rloss == 0 && format.Gloss == 0 && format.Bloss == 0 && redShift % 8 == 0 &&
                       greenShift % 8 == 0 && blueShift % 8 == 0;
    // Where the picture is wider than the frame, a column of the frame may stand for two of the picture.
    if (layout.narrow && bytes && width <= frame.size.width) {
        const std::array<std::uint32_t, 256> colors = ColorsFor(format, palette);
        const std::array<std::uint32_t, 256> spread = SpreadChannels(palette);
        const auto packSum = [&](std::uint32_t sum) {
            const std::uint32_t average = sum >> 2;
            return pack(average >> 2 * ChannelBits & ChannelMask, average >> ChannelBits & ChannelMask,
                        average & ChannelMask);
        };
        std::uint32_t* row = rowBuffer.data();
        for (int y = shown.first; y < shown.end; ++y) {
            const auto [top, end] = layout.rows[y];
            const std::uint8_t* first = RowOf(frame, top);
            const std::uint8_t* second = RowOf(frame, end - 1);
            if (first == second) {
                NarrowRow<false>(first, first, width, layout.pairedColumns, colors.data(), spread.data(), packSum, row);
            } else {
                NarrowRow<true>(first, second, width, layout.pairedColumns, colors.data(), spread.data(), packSum, row);
            }
            StreamRow(row, width, RowOf(target, layout.corner.y + y) + layout.corner.x);
        }
        FinishStreaming();
        return shown;
    }
    for (int y = shown.first; y < shown.end; ++y) {
        const auto [top, bottom] = layout.rows[y];
        std::uint32_t* row = RowOf(target, layout.corner.y + y) + layout.corner.x;
        for (int x = 0; x < width; ++x) {
            const auto [left, right] = layout.columns[x];
            std::uint32_t red = 0;
            std::uint32_t green = 0;
            std::uint32_t blue = 0;
            for (int sourceY = top; sourceY < bottom; ++sourceY) {
                const std::uint8_t* source = RowOf(frame, sourceY);
                for (int sourceX = left; sourceX < right; ++sourceX) {
                    const std::uint32_t rgb = palette[source[sourceX]];
                    red += rgb >> 16 & 0xFF;
                    green += rgb >> 8 & 0xFF;
                    blue += rgb & 0xFF;
                }
            }
            const auto count = static_cast<std::uint32_t>((bottom - top) * (right - left));
            row[x] = pack(red / count, green / count, blue / count);
        }
    }
    return shown;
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

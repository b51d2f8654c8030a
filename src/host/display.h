// The program's one window: it shows indexed frames, enlarged with sharp pixels, and can hold the mouse pointer.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;

namespace host {

struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Offset {
    int x = 0;
    int y = 0;
};

struct IndexedFrame {
    const std::uint8_t* pixels = nullptr;
    Size size;
    int rowBytes = 0;
};

enum class PointerMode {
    Free,
    Confined,  // hidden, and kept inside the window
    Relative,  // hidden, reporting the device's own motion
};

// Failures throw `DisplayError`.
class Display {
public:
    // Connects to the desktop. No window shows before `Open`.
    explicit Display(std::string windowTitle);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Shows the window, or refits it, for frames that look right in the proportions of `shape`, which is also the
    // window's least size if the desktop has room for it. Full-screen keeps the desktop's own mode.
    void Open(Size shape, bool fullscreen);

    // Shows a frame in 0x00RRGGBB colours, as large as the window allows. Never waits for the monitor.
    void Present(const IndexedFrame& frame, std::span<const std::uint32_t, 256> palette);

    void SetPointerMode(PointerMode mode);
    // How far a confined pointer has strayed from the window's centre, to which it then returns.
    Offset TakePointerOffset();

private:
    // Where frames of one size land in a window of one size.
    struct Layout {
        Size frame;
        Size window;
        Size picture;
        std::vector<std::uint16_t> sourceColumns;  // for each column of the picture
    };

    void Enlarge(const IndexedFrame& frame, std::span<const std::uint32_t, 256> palette, SDL_Surface& target);
    void Shrink(const IndexedFrame& frame, std::span<const std::uint32_t, 256> palette, SDL_Surface& target,
                const SDL_Rect& picture);
    void FitLayout(Size frame, Size windowSize);
    void CenterPointer();

    std::string title;
    SDL_Window* window = nullptr;
    Size pictureShape;
    Layout layout;
    PointerMode pointerMode = PointerMode::Free;
    Size centeredIn;  // the window's size when the pointer was last put in its middle
};

}  // namespace host

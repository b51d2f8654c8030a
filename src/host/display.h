// The program's one window: it shows indexed frames, enlarged with sharp pixels, and can hold the mouse pointer.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

union SDL_Event;
struct SDL_PixelFormat;
struct SDL_Surface;
struct SDL_Window;

namespace host {

class SharedWindowPixels;
struct WindowPixels;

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
    // How large the picture of a frame of that shape would be if the window were opened for it now.
    Size PictureSizeFor(Size shape, bool fullscreen) const;

    // Shows a frame in 0x00RRGGBB colours, as large as the window allows. Never waits for the monitor, and where the
    // desktop allows, not for the desktop either: it copies the picture to the screen while the next is drawn. Only the
    // rows that differ from the frame shown before are converted and sent to the desktop, unless `Sending::Everything`
    // asks for the whole picture and its colours with every frame.
    enum class Sending { Changes, Everything };
    void Present(const IndexedFrame& frame, std::span<const std::uint32_t, 256> palette,
                 Sending sending = Sending::Changes);

    void SetPointerMode(PointerMode mode);
    // How far a confined pointer has strayed from the window's centre, to which it then returns.
    Offset TakePointerOffset();

private:
    // The frame's pixels that one pixel of the picture stands for: [first, end).
    struct Span {
        std::uint16_t first;
        std::uint16_t end;
    };

    // Where frames of one size land in a window of one size.
    struct Layout {
        Size frame;
        Size window;
        Size picture;
        Offset corner;              // of the picture in the window
        std::vector<Span> columns;  // for each column of the picture
        std::vector<Span> rows;     // for each row of the picture
        bool shrinks = false;       // whether a pixel of the picture stands for more than one of the frame
        bool narrow = false;        // whether none stands for more than two in either direction
        std::vector<std::uint16_t> pairedColumns;  // of the picture, each standing for two of the frame's
    };

    // Rows of the frame that changed since it was last shown, [first, end); empty when none did.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    static int WatchWindow(void* display, SDL_Event* event);
    Rows TakeChangedRows(const IndexedFrame& frame, std::span<const std::uint32_t, 256> palette, bool all);
    void FitLayout(Size frame, Size windowSize);
    Rows PictureRowsShowing(Rows changed) const;
    // Each converts the rows of the picture that show `changed` and returns them, [first, end).
    Rows Enlarge(const IndexedFrame& frame, Rows changed, std::span<const std::uint32_t, 256> palette,
                 const WindowPixels& target, const SDL_PixelFormat& format);
    Rows Shrink(const IndexedFrame& frame, Rows changed, std::span<const std::uint32_t, 256> palette,
                const WindowPixels& target, const SDL_PixelFormat& format);
    void PresentThroughWindowSurface(const IndexedFrame& frame, std::span<const std::uint32_t, 256> palette,
                                     Sending sending);
    void PresentThroughSharedPixels(const IndexedFrame& frame, std::span<const std::uint32_t, 256> palette,
                                    Sending sending);
    // The presenting thread: converts the rows of the frame last taken into `shownPixels` and sends them.
    void PresentHandedFrames();
    void ConvertAndSend(Rows changed, bool whole);
    void AwaitPresenter();
    void StopPresenter();
    void CenterPointer();

    std::string title;
    SDL_Window* window = nullptr;
    Size pictureShape;
    Layout layout;
    // What the window shows, so that an unchanged row need not be sent again.
    std::vector<std::uint8_t> shownPixels;
    std::array<std::uint32_t, 256> shownPalette{};
    const SDL_Surface* shownOn = nullptr;
    bool windowStale = true;  // set when the desktop lost what the window showed
    // Where the desktop can read the window's pixels from the program's memory, they are written there instead of in
    // the window's surface, in the server's own format.
    std::unique_ptr<SharedWindowPixels> shared;
    SDL_PixelFormat* sharedFormat = nullptr;
    // A frame handed to the presenting thread, which converts and sends it while the next is drawn. Until it is done,
    // that thread alone uses the shared pixels, the layout and what the window shows.
    struct Handover {
        Rows changed;
        bool whole = false;
        bool pending = false;
        bool stopping = false;
    };
    Handover handover;
    std::mutex handing;
    std::condition_variable handed;
    std::thread presenter;
    std::vector<std::uint32_t> rowBuffer;  // one row of the picture, converted
    PointerMode pointerMode = PointerMode::Free;
    Size centeredIn;  // the window's size when the pointer was last put in its middle
};

}  // namespace host

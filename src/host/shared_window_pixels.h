// A window's pixels kept in memory that the X server reads itself, in two buffers, so that the server copies one
// picture to the screen while the program draws and converts the next instead of being waited for. One thread at a time
// may use it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

struct SDL_Window;

namespace host {

// A picture in 32-bit colour, for the program to write.
struct WindowPixels {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;  // bytes from one row to the next
    int width = 0;
    int height = 0;
};

class SharedWindowPixels {
public:
    // Null unless the window is on an X server that shares memory with the program and keeps its pixels as 0x00RRGGBB.
    static std::unique_ptr<SharedWindowPixels> For(SDL_Window* window);
    // Whether the X server of such a window has gone away, after which a request to it would wait for ever.
    static bool ServerLost();
    ~SharedWindowPixels();
    SharedWindowPixels(const SharedWindowPixels&) = delete;
    SharedWindowPixels& operator=(const SharedWindowPixels&) = delete;

    // Makes both buffers black and of this size, the window's. False when the server would not take them.
    bool Resize(int width, int height);

    // The buffer to write the next picture in. It holds the picture before last.
    WindowPixels Back() const;

    // Has the server copy a rectangle of the back buffer into the window, and makes it the front. Waits only for the
    // server to finish with what it was sent before, which it has usually done meanwhile.
    void Send(int x, int y, int width, int height);

private:
    struct Connection;
    struct Buffer;

    explicit SharedWindowPixels(std::unique_ptr<Connection> connection);
    // A black buffer of this size, which the server has taken to read from; null when it would not.
    std::unique_ptr<Buffer> NewBuffer(int width, int height) const;
    void Release();

    std::unique_ptr<Connection> connection;
    std::array<std::unique_ptr<Buffer>, 2> buffers;
    int back = 0;
};

}  // namespace host

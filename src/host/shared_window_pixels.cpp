#include "host/shared_window_pixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <atomic>

namespace host {
namespace {

// Losing the X server ends the program, which the library does as soon as it notices, on whichever thread and
// connection that is. On this connection, which may notice first on the presenting thread or again during the exit that
// the window's own connection began, it only stops the sending: what the server would have shown goes nowhere, and the
// window's connection ends the program in the usual way.
std::atomic<::Display*> OwnConnection = nullptr;
std::atomic<bool> Lost = false;
XIOErrorHandler OtherConnectionsLost = nullptr;

int NoteConnectionLost(::Display* display) {
    Lost = true;
    if (display == OwnConnection.load()) return 0;
    return OtherConnectionsLost != nullptr ? OtherConnectionsLost(display) : 0;
}

void LeaveConnectionLost(::Display* /*display*/, void* /*unused*/) {}

void WatchForConnectionLost(::Display* display) {
    static const XIOErrorHandler previous = XSetIOErrorHandler(NoteConnectionLost);
    OtherConnectionsLost = previous;
    XSetIOErrorExitHandler(display, LeaveConnectionLost, nullptr);
    OwnConnection = display;
}

// Set by the error handler that stands in while a buffer is offered to the server, which refuses memory it cannot
// share (on another machine, say) with an error rather than an answer.
bool sharingRefused = false;

int NoteRefusal(::Display* /*display*/, XErrorEvent* /*error*/) {
    sharingRefused = true;
    return 0;
}

// Whether the server takes the segment to read from.
bool OfferToServer(::Display* display, XShmSegmentInfo& segment) {
    XSync(display, False);
    sharingRefused = false;
    const auto previous = XSetErrorHandler(NoteRefusal);
    const bool attached = XShmAttach(display, &segment) == True;
    XSync(display, False);
    XSetErrorHandler(previous);
    return attached && !sharingRefused;
}

}  // namespace

struct SharedWindowPixels::Connection {
    ::Display* display = nullptr;
    ::Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;

    ~Connection() {
        if (display == nullptr || Lost) return;  // nothing would answer
        if (gc != nullptr) XFreeGC(display, gc);
        XCloseDisplay(display);
        OwnConnection = nullptr;
    }
};

struct SharedWindowPixels::Buffer {
    ::Display* display = nullptr;
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
    bool attached = false;

    ~Buffer() {
        if (attached && !Lost) XShmDetach(display, &segment);
        if (segment.shmaddr != nullptr) shmdt(segment.shmaddr);
        if (image != nullptr) {
            image->data = nullptr;  // the segment's, not the image's own
            XDestroyImage(image);
        }
    }
};

std::unique_ptr<SharedWindowPixels> SharedWindowPixels::For(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;
    // A connection of its own, so that the pixels can be sent from another thread than the one that reads the window's
    // events, and waiting for the server never holds those up.
    auto connection = std::make_unique<Connection>();
    connection->display = XOpenDisplay(DisplayString(info.info.x11.display));
    if (connection->display == nullptr) return nullptr;
    WatchForConnectionLost(connection->display);
    connection->window = info.info.x11.window;
    if (XShmQueryExtension(connection->display) != True) return nullptr;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(connection->display, connection->window, &attributes) == 0) return nullptr;
    const Visual& visual = *attributes.visual;
    if (visual.red_mask != 0xFF0000 || visual.green_mask != 0xFF00 || visual.blue_mask != 0xFF) return nullptr;
    connection->visual = attributes.visual;
    connection->depth = attributes.depth;
    connection->gc = XCreateGC(connection->display, connection->window, 0, nullptr);
    if (connection->gc == nullptr) return nullptr;
    return std::unique_ptr<SharedWindowPixels>(new SharedWindowPixels(std::move(connection)));
}

bool SharedWindowPixels::ServerLost() { return Lost; }

SharedWindowPixels::SharedWindowPixels(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {}

SharedWindowPixels::~SharedWindowPixels() { Release(); }

void SharedWindowPixels::Release() {
    // The server may still be reading the front buffer.
    if (buffers[0] != nullptr && !Lost) XSync(connection->display, False);
    for (auto& buffer : buffers) buffer.reset();
    back = 0;
}

bool SharedWindowPixels::Resize(int width, int height) {
    Release();
    for (auto& buffer : buffers) {
        buffer = NewBuffer(width, height);
        if (buffer == nullptr) {
            Release();
            return false;
        }
    }
    return true;
}

std::unique_ptr<SharedWindowPixels::Buffer> SharedWindowPixels::NewBuffer(int width, int height) const {
    ::Display* display = connection->display;
    auto buffer = std::make_unique<Buffer>();
    buffer->display = display;
    XImage* image = XShmCreateImage(display, connection->visual, connection->depth, ZPixmap, nullptr, &buffer->segment,
                                    width, height);
    buffer->image = image;
    if (image == nullptr || image->bits_per_pixel != 32 || image->byte_order != LSBFirst) return nullptr;

    XShmSegmentInfo& segment = buffer->segment;
    segment.shmid = shmget(IPC_PRIVATE, std::size_t{1} * image->bytes_per_line * height, IPC_CREAT | 0600);
    if (segment.shmid < 0) return nullptr;
    void* memory = shmat(segment.shmid, nullptr, 0);
    if (memory != reinterpret_cast<void*>(-1)) segment.shmaddr = image->data = static_cast<char*>(memory);
    segment.readOnly = False;
    buffer->attached = segment.shmaddr != nullptr && OfferToServer(display, segment);
    // Removed at once, so that it goes with the program however that ends; it lasts while either side holds it.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    return buffer->attached ? std::move(buffer) : nullptr;
}

WindowPixels SharedWindowPixels::Back() const {
    const XImage& image = *buffers[back]->image;
    return {reinterpret_cast<std::uint32_t*>(image.data), image.bytes_per_line, image.width, image.height};
}

void SharedWindowPixels::Send(int x, int y, int width, int height) {
    ::Display* display = connection->display;
    // Once the server has finished with the front buffer, it can take the next picture.
    XSync(display, False);
    XShmPutImage(display, connection->window, connection->gc, buffers[back]->image, x, y, x, y, width, height, False);
    XFlush(display);
    back ^= 1;
}

}  // namespace host

/*
 * Stands in for the host layer that the engine calls: files, clock, audio device and UDP socket
 * all work on a few variables in this process. InputFile and ReplaceFile share the files that
 * MemoryFile makes, the clock moves only when it is read or slept on, and Send merely notes the
 * receiver, from whom Receive then hands out IncomingDatagrams. None of this state is reset here,
 * so it carries over from one input to the next within a process.
 */
#include "fuzz/sealed_machine.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "fuzz/isolation.h"
#include "host/audio_device.h"
#include "host/clock.h"
#include "host/files.h"
#include "host/udp_socket.h"

namespace {

struct NamedFile {
    std::string path;
    ByteVector contents;
};

constexpr int SilentPollsBeforeEnd = 30;

// A descriptor is an index, so nothing may be removed. A deque keeps the references that
// MemoryFile has returned valid while files are added at its end.
std::deque<NamedFile> Files;  // by descriptor
std::int64_t Now = 0;
host::UdpAddress Peer;

int DescriptorOf(const std::string& path) {
    const auto found = std::find_if(Files.begin(), Files.end(), [&](const auto& file) { return file.path == path; });
    return found == Files.end() ? -1 : static_cast<int>(found - Files.begin());
}

}  // namespace

ByteVector& MemoryFile(const std::string& path) {
    const int descriptor = DescriptorOf(path);
    return descriptor >= 0 ? Files[descriptor].contents : Files.emplace_back(NamedFile{path}).contents;
}

// The linker's --wrap sends three library calls here: for the log files, for the game's seed, and for the window's
// pixels, which are few so that showing a frame costs nothing.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" std::FILE* __real_fopen(const char* path, const char* mode);
extern "C" std::FILE* __wrap_fopen(const char* path, const char* mode) {
    return __real_fopen(RunningAnInput ? "/dev/null" : path, mode);
}
extern "C" std::time_t __wrap_time(std::time_t*) { return 1; }
extern "C" SDL_Surface* __wrap_SDL_GetWindowSurface(SDL_Window*) {
    static SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 24, 32, SDL_PIXELFORMAT_RGB888);
    return surface;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace host {

InputFile::InputFile(const std::string& path) : descriptor(DescriptorOf(path)) {
    if (IsOpen()) size = std::ssize(Files[descriptor].contents);
}

InputFile::~InputFile() = default;

std::size_t InputFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> bytes) const {
    ByteReader file(Files[descriptor].contents);
    file.Seek(offset);
    const ByteSpan found = file.Bytes(std::min(bytes.size(), file.Remaining()));
    std::copy(found.begin(), found.end(), bytes.begin());
    return found.size();
}

bool ReplaceFile(const std::string& path, ByteSpan bytes) {
    MemoryFile(path).assign(bytes.begin(), bytes.end());
    return true;
}

// Each reading is a microsecond later than the last, so a loop that waits for the clock to move on
// comes to an end.
std::int64_t Microseconds() { return ++Now; }
void SleepUntil(std::int64_t microseconds) { Now = std::max(Now, microseconds); }
void SleepMilliseconds(std::int64_t milliseconds) { Now += milliseconds * 1000; }

// It has no thread: the targets run the mixer themselves.
AudioDevice::AudioDevice(Mixer& source) : mixer(source), device(1) {}
AudioDevice::~AudioDevice() = default;

std::optional<std::uint32_t> ParseDottedAddress(const std::string&) { return Peer.host; }
HostLookup LookUpHost(const std::string&) { return {}; }
std::string SocketErrorName(int) { return {}; }

bool UdpSocket::Open() { return true; }
void UdpSocket::Close() { descriptor = -1; }
bool UdpSocket::Bind(std::uint16_t) { return true; }
void UdpSocket::Send(const UdpAddress& receiver, ByteSpan) const { Peer = receiver; }

UdpSocket::Datagram UdpSocket::Receive(std::span<std::uint8_t> buffer) {
    static int silentPolls = 0;
    static bool delivered = false;
    // Counts over the whole process, and only while the flag is set and the queue is empty;
    // datagrams in between do not start the count again.
    if (EndWhenPeerFallsSilent && IncomingDatagrams.empty() && ++silentPolls == SilentPollsBeforeEnd) std::exit(0);
    // Nothing arrives until the engine has sent something, which fills in Peer. After a datagram
    // the next poll finds nothing, so that a loop that reads until the socket is empty ends: of
    // two queued, the first and third polls get one.
    if (IncomingDatagrams.empty() || Peer == UdpAddress{} || std::exchange(delivered, false)) return {};

    const ByteVector datagram = std::move(IncomingDatagrams.front());
    IncomingDatagrams.pop_front();
    delivered = true;
    if (datagram.size() > buffer.size()) return {Outcome::TooLong, Peer, buffer.size()};
    std::copy(datagram.begin(), datagram.end(), buffer.begin());
    return {Outcome::Received, Peer, datagram.size()};
}

}  // namespace host

// A non-blocking IPv4 datagram socket, and the addresses it talks to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace host {

// Both numbers are in the machine's byte order.
struct UdpAddress {
    std::uint32_t host = 0;
    std::uint16_t port = 0;

    bool operator==(const UdpAddress&) const = default;
};

// Nothing unless the text is four numbers with dots between them.
std::optional<std::uint32_t> ParseDottedAddress(const std::string& text);

struct HostLookup {
    std::uint32_t host = 0;
    std::string officialName;
    std::string error;  // empty when the host was found
};

HostLookup LookUpHost(const std::string& name);

// "ECONNRESET" and the like; the number itself for an error that has nothing to do with sockets.
std::string SocketErrorName(int error);

class UdpSocket {
public:
    enum class Outcome {
        Received,
        Nothing,
        TooLong,  // bigger than the buffer, which holds its start; more may be waiting
        Skipped,  // a passing error; more may be waiting
        Failed,
    };

    struct Datagram {
        Outcome outcome = Outcome::Nothing;
        UdpAddress sender;
        std::size_t length = 0;
    };

    UdpSocket() = default;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket() { Close(); }

    bool Open();
    void Close();

    // On every local address. Port 0 takes a free one.
    bool Bind(std::uint16_t port);
    std::uint16_t LocalPort() const;

    // A datagram that cannot be sent is lost like any other.
    void Send(const UdpAddress& receiver, std::span<const std::uint8_t> bytes) const;
    Datagram Receive(std::span<std::uint8_t> buffer);

    // Why the last call failed.
    int Error() const { return error; }

private:
    int descriptor = -1;
    int error = 0;
};

}  // namespace host

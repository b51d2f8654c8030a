// Sockets on this machine, for tests that play the part of a peer or of the network.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "host/udp_socket.h"

inline constexpr std::uint32_t LoopbackHost = 0x7F000001;

// Bound to a port that was free.
struct LoopbackSocket : host::UdpSocket {
    LoopbackSocket() {
        if (!Open() || !Bind(0)) throw std::runtime_error("No socket: " + host::SocketErrorName(Error()));
    }

    // As "-net" takes it.
    std::string Address() const { return "127.0.0.1:" + std::to_string(LocalPort()); }
};

// A port for a node to bind, which no other test takes while this object lives.
class ReservedPort {
public:
    ReservedPort();
    ~ReservedPort();
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;

    host::UdpAddress Destination() const { return {LoopbackHost, number}; }

    // As "-port" and "-net" take it.
    std::string Text() const { return std::to_string(number); }
    std::string Address() const { return "127.0.0.1:" + Text(); }

private:
    std::uint16_t number = 0;
    int claim = -1;
};

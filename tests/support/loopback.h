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

inline std::uint16_t FreePort() { return LoopbackSocket().LocalPort(); }

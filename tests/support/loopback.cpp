#include "support/loopback.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Below the ports that the system hands out to sockets that ask for any.
constexpr int FirstReservablePort = 20000;
constexpr int ReservablePorts = 10000;

bool BindStream(int descriptor, std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(LoopbackHost);
    address.sin_port = htons(port);
    return bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool IsFreeForDatagrams(std::uint16_t port) {
    host::UdpSocket probe;
    return probe.Open() && probe.Bind(port);
}

}  // namespace

// The claim is the TCP port of the same number, which only one process can hold and the game does not need.
ReservedPort::ReservedPort() {
    for (int attempt = 0; attempt < ReservablePorts; ++attempt) {
        number = FirstReservablePort + (getpid() + attempt) % ReservablePorts;
        claim = socket(AF_INET, SOCK_STREAM, 0);
        if (BindStream(claim, number) && IsFreeForDatagrams(number)) return;
        close(claim);
    }
    throw std::runtime_error("No port is free");
}

ReservedPort::~ReservedPort() { close(claim); }

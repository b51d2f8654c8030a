/*
 * Wraps the system's IPv4 datagram calls and name lookup. Addresses stay in the machine's byte
 * order outside and are swapped by ToSystem and FromSystem on their way to and from the system. A
 * socket must be opened before it is bound, and one descriptor serves both sending and receiving.
 * Receive sorts its failures into those after which reading can go on and those that are final,
 * leaving the number in `error`, which SocketErrorName turns into text.
 */
#include "host/udp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {
namespace {

struct ErrorName {
    int code;
    const char* name;
};

// clang-format off
constexpr ErrorName SocketErrors[] = {
    {EINTR, "EINTR"}, {EACCES, "EACCES"}, {EFAULT, "EFAULT"}, {EINVAL, "EINVAL"}, {EMFILE, "EMFILE"},
    {EWOULDBLOCK, "EWOULDBLOCK"}, {EINPROGRESS, "EINPROGRESS"}, {EALREADY, "EALREADY"}, {ENOTSOCK, "ENOTSOCK"},
    {EDESTADDRREQ, "EDESTADDRREQ"}, {EMSGSIZE, "EMSGSIZE"}, {EPROTOTYPE, "EPROTOTYPE"}, {ENOPROTOOPT, "ENOPROTOOPT"},
    {EPROTONOSUPPORT, "EPROTONOSUPPORT"}, {ESOCKTNOSUPPORT, "ESOCKTNOSUPPORT"}, {EOPNOTSUPP, "EOPNOTSUPP"},
    {EPFNOSUPPORT, "EPFNOSUPPORT"}, {EAFNOSUPPORT, "EAFNOSUPPORT"}, {EADDRINUSE, "EADDRINUSE"},
    {EADDRNOTAVAIL, "EADDRNOTAVAIL"}, {ENETDOWN, "ENETDOWN"}, {ENETUNREACH, "ENETUNREACH"}, {ENETRESET, "ENETRESET"},
    {ECONNABORTED, "ECONNABORTED"}, {ECONNRESET, "ECONNRESET"}, {ENOBUFS, "ENOBUFS"}, {EISCONN, "EISCONN"},
    {ENOTCONN, "ENOTCONN"}, {ESHUTDOWN, "ESHUTDOWN"}, {ETIMEDOUT, "ETIMEDOUT"}, {ECONNREFUSED, "ECONNREFUSED"},
    {EHOSTDOWN, "EHOSTDOWN"}, {EHOSTUNREACH, "EHOSTUNREACH"},
};
// clang-format on

const char* LookupErrorName(int error) {
    // Translates getaddrinfo's codes into the names of the older resolver interface. Whatever has
    // no counterpart here, such as EAI_MEMORY, comes out as NO_DATA.
    switch (error) {
        case EAI_NONAME: return "HOST_NOT_FOUND";
        case EAI_AGAIN: return "TRY_AGAIN";
        case EAI_FAIL: return "NO_RECOVERY";
        default: return "NO_DATA";
    }
}

// A signal, or the news that an earlier datagram did not arrive.
bool IsPassingError(int error) {
    return error == EINTR || error == EMSGSIZE || error == ECONNREFUSED || error == ECONNRESET ||
           error == EHOSTUNREACH || error == ENETUNREACH;
}

sockaddr_in ToSystem(const UdpAddress& address) {
    sockaddr_in system{};
    system.sin_family = AF_INET;
    system.sin_addr.s_addr = htonl(address.host);
    system.sin_port = htons(address.port);
    return system;
}

UdpAddress FromSystem(const sockaddr_in& system) { return {ntohl(system.sin_addr.s_addr), ntohs(system.sin_port)}; }

}  // namespace

std::optional<std::uint32_t> ParseDottedAddress(const std::string& text) {
    in_addr address{};
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) return std::nullopt;
    return ntohl(address.s_addr);
}

HostLookup LookUpHost(const std::string& name) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Without a socket type, the resolver may list the same address once for each type.
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = AI_CANONNAME;

    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(name.c_str(), nullptr, &hints, &found)) return {.error = LookupErrorName(error)};

    sockaddr_in first{};
    // The hints ask for AF_INET, so the address is a sockaddr_in. Further addresses of the host
    // are ignored.
    std::memcpy(&first, found->ai_addr, sizeof first);
    HostLookup result{FromSystem(first).host, found->ai_canonname != nullptr ? found->ai_canonname : name};
    // The result holds its own copy of the name by now, so the list can go.
    freeaddrinfo(found);
    return result;
}

std::string SocketErrorName(int error) {
    for (const auto& [code, name] : SocketErrors) {
        if (code == error) return name;
    }
    // An error missing from the table, such as ENOENT, gives its number: "2" on Linux.
    return std::to_string(error);
}

bool UdpSocket::Open() {
    // Opening again must not leak the earlier descriptor.
    Close();
    descriptor = socket(AF_INET, SOCK_DGRAM, 0);
    if (descriptor >= 0 && fcntl(descriptor, F_SETFL, O_NONBLOCK) == 0) return true;
    error = errno;
    return false;
}

void UdpSocket::Close() {
    if (descriptor >= 0) close(descriptor);
    // Makes a second Close, such as the destructor's, do nothing.
    descriptor = -1;
}

bool UdpSocket::Bind(std::uint16_t port) {
    const sockaddr_in address = ToSystem({INADDR_ANY, port});
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    error = errno;
    return false;
}

std::uint16_t UdpSocket::LocalPort() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    // After Bind with port 0 this tells which port the system chose. If the call fails, the zeroed
    // address gives port 0.
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return FromSystem(address).port;
}

void UdpSocket::Send(const UdpAddress& receiver, std::span<const std::uint8_t> bytes) const {
    const sockaddr_in address = ToSystem(receiver);
    sendto(descriptor, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

UdpSocket::Datagram UdpSocket::Receive(std::span<std::uint8_t> buffer) {
    sockaddr_in sender{};
    iovec destination{buffer.data(), buffer.size()};
    // recvmsg is used because it reports in msg_flags whether the datagram was cut short.
    msghdr message{};
    message.msg_name = &sender;
    message.msg_namelen = sizeof sender;
    message.msg_iov = &destination;
    message.msg_iovlen = 1;

    const ssize_t length = recvmsg(descriptor, &message, 0);
    if (length < 0) {
        error = errno;
        // The socket does not block, so an empty queue arrives as this error.
        if (error == EWOULDBLOCK) return {Outcome::Nothing};
        return {IsPassingError(error) ? Outcome::Skipped : Outcome::Failed};
    }
    // For TooLong the length is what fitted in the buffer, not the datagram's full size.
    const Outcome outcome = message.msg_flags & MSG_TRUNC ? Outcome::TooLong : Outcome::Received;
    return {outcome, FromSystem(sender), static_cast<std::size_t>(length)};
}

}  // namespace host

// What the processor and the operating system say about themselves.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// All empty on a processor that cannot be asked.
struct Processor {
    std::string vendor;
    int family = 0;
    int model = 0;
    int stepping = 0;
    bool hasCycleCounter = false;
    bool hasMmx = false;
};

Processor IdentifyProcessor();

// 0 on a processor without one.
std::uint64_t ReadCycleCounter();

struct OperatingSystem {
    std::string name;
    unsigned majorVersion = 0;
    unsigned minorVersion = 0;
    unsigned build = 0;
    std::string details;
};

OperatingSystem IdentifyOperatingSystem();

}  // namespace host

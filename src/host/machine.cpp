#include "host/machine.h"

#include <sys/utsname.h>

#include <cstdio>

#ifdef __x86_64__
#include <cpuid.h>
#endif

namespace host {

#ifdef __x86_64__

Processor IdentifyProcessor() {
    constexpr unsigned CycleCounterBit = 1u << 4;
    constexpr unsigned MmxBit = 1u << 23;

    Processor processor;
    unsigned a = 0;
    unsigned b = 0;
    unsigned c = 0;
    unsigned d = 0;
    __get_cpuid(0, &a, &b, &c, &d);
    // The vendor's name lies in these registers in this order, four letters in each, lowest byte
    // first.
    for (const unsigned letters : {b, d, c}) {
        for (int shift = 0; shift < 32; shift += 8) processor.vendor += static_cast<char>(letters >> shift);
    }
    __get_cpuid(1, &a, &b, &c, &d);
    // Three fields of four bits: 0x543 is family 5, model 4, stepping 3.
    processor.stepping = static_cast<int>(a & 0xF);
    processor.model = static_cast<int>(a >> 4 & 0xF);
    processor.family = static_cast<int>(a >> 8 & 0xF);
    processor.hasCycleCounter = (d & CycleCounterBit) != 0;
    processor.hasMmx = (d & MmxBit) != 0;
    return processor;
}

std::uint64_t ReadCycleCounter() { return __builtin_ia32_rdtsc(); }

#else

Processor IdentifyProcessor() { return {}; }

std::uint64_t ReadCycleCounter() { return 0; }

#endif

OperatingSystem IdentifyOperatingSystem() {
    utsname names{};
    if (uname(&names) != 0) return {.name = "Unknown OS"};
    OperatingSystem system{.name = names.sysname, .details = names.version};
    // Scanning stops at the first mismatch, leaving the rest 0: "6.1-rc2" gives 6, 1 and 0. Nine
    // digits cannot overflow an unsigned.
    std::sscanf(names.release, "%9u.%9u.%9u", &system.majorVersion, &system.minorVersion, &system.build);
    return system;
}

}  // namespace host

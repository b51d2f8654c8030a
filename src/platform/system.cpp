/*
 * Reports the processor and the operating system on the console and works out how long one
 * processor cycle lasts. Identifying the processor leaves a pair of readings in CalibrationStart,
 * and measuring the speed takes the same pair again and divides the differences, so it has to come
 * second.
 */
#include "platform/system.h"

#include "core/config/command_line.h"
#include "core/console/print.h"
#include "core/cycle_count.h"
#include "host/clock.h"
#include "host/machine.h"

std::string StartupTitle;

namespace {

// The cycle counter is timed against the clock over the rest of start-up.
struct Calibration {
    std::uint64_t cycles = 0;
    std::int64_t microseconds = 0;
} CalibrationStart;

}  // namespace

void I_IdentifyCpu() {
    const host::Processor processor = host::IdentifyProcessor();
    const bool useMmx = processor.hasMmx && !CommandLine.HasSwitch("-nommx");
    if (!processor.vendor.empty()) C_Print("CPUID: %s  (", processor.vendor.c_str());
    C_Print("%s", useMmx ? "using MMX)\n" : "not using MMX)\n");
    C_Print("-> family %d, model %d, stepping %d\n", processor.family, processor.model, processor.stepping);
    C_Print("-> Processor %s RDTSC\n", processor.hasCycleCounter ? "has" : "does not have");
    CalibrationStart = {D_CycleCount(), host::Microseconds()};
}

void I_MeasureCpuSpeed() {
    const std::uint64_t cycles = CyclesSince(CalibrationStart.cycles);
    const std::int64_t microseconds = host::Microseconds() - CalibrationStart.microseconds;
    // Without progress on either counter there is no speed to compute, and SecondsPerCycle keeps
    // its earlier value.
    if (cycles == 0 || microseconds == 0) return;
    // Cycles per microsecond are megahertz: 3,000,000 cycles in 1,000 microseconds give 3000.
    const double megahertz = static_cast<double>(cycles) / static_cast<double>(microseconds);
    SecondsPerCycle = 1e-6 / megahertz;
    C_Print("CPU Frequency: ~%f MHz\n", megahertz);
}

void I_IdentifyOperatingSystem() {
    const host::OperatingSystem system = host::IdentifyOperatingSystem();
    C_Print("OS: %s %u.%u (build %u)\n", system.name.c_str(), system.majorVersion, system.minorVersion, system.build);
    if (!system.details.empty()) C_Print("  %s\n", system.details.c_str());
}

void I_StoreHighlightedTitle(std::string_view title) {
    constexpr int HighlightBit = 0x80;
    StartupTitle = title;
    // Sets the top bit, so 'A' (0x41) becomes 0xC1; a character that has it already stays the
    // same.
    for (char& c : StartupTitle) c = static_cast<char>(c | HighlightBit);
}

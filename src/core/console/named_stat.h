// One-line statistics, of which the "stat" command shows one at the bottom of the screen.
#pragma once

#include <string>

// Defined next to what it measures:
//     const FNamedStat fpsStat("fps", [] { return Format(...); });
class FNamedStat {
public:
    FNamedStat(const char* statName, std::string (*formatter)());
    ~FNamedStat();
    FNamedStat(const FNamedStat&) = delete;
    FNamedStat& operator=(const FNamedStat&) = delete;

    const char* Name() const { return name; }
    std::string FormatLine() const { return format(); }

    // The one being shown, or null.
    static const FNamedStat* Current();

private:
    const char* name;
    std::string (*format)();
};

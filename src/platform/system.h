// What the program knows and says about the machine it runs on.
#pragma once

#include <string>
#include <string_view>

// Prints what the processor is, and starts timing its cycle counter.
void I_IdentifyCpu();

// Ends that timing, sets SecondsPerCycle and prints the speed.
void I_MeasureCpuSpeed();

// Prints the operating system's name and version.
void I_IdentifyOperatingSystem();

// The line that the console shows during start-up, in the highlighted half of its font.
extern std::string StartupTitle;
void I_StoreHighlightedTitle(std::string_view title);

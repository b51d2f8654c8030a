// The program's version, as the console and the configuration file show it.
#pragma once

inline constexpr const char* VersionText = "0.13";

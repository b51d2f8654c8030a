// Printing to the console, the notify lines and the log file.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

// Levels below the cvar `msg` are dropped.
enum PrintLevel : int {
    PL_PICKUP = 0,
    PL_OBITUARY = 1,
    PL_NORMAL = 2,
    PL_SAY = 3,
    PL_TEAMSAY = 4,
    PL_ECHO = 127,    // a typed line
    PL_ALWAYS = 128,  // reaches the notify lines even while messages are off
};

class FConsoleVariable;
extern FConsoleVariable developer;

// Each returns the number of characters printed. Text from data is never a format: print it with "%s".
[[gnu::format(printf, 2, 3)]] int C_Print(PrintLevel level, const char* format, ...);
[[gnu::format(printf, 2, 0)]] int C_PrintVa(PrintLevel level, const char* format, std::va_list arguments);

// At PL_NORMAL: plain, in the alternate colour, and only while `developer` is set.
[[gnu::format(printf, 1, 2)]] int C_Print(const char* format, ...);
[[gnu::format(printf, 1, 2)]] int C_PrintHighlighted(const char* format, ...);
[[gnu::format(printf, 1, 2)]] int C_DevPrint(const char* format, ...);

// Prints, and also writes to standard error: for a loss at exit, when the console will not be drawn again.
[[gnu::format(printf, 1, 2)]] void C_Warn(const char* format, ...);

// While a log is open, everything printed is also written to it.
bool C_OpenLog(const std::string& path);
void C_CloseLog();
void C_WriteToLog(std::string_view text);

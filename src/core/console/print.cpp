/*
 * Formats messages and sends each to the open log file and to the console. The C_Print functions
 * all end in the file-local Print, which filters by level and cuts long text, while C_Warn also
 * copies its text to standard error. One log handle, null while no log is open, is shared by the
 * "logfile" command and the C_*Log functions.
 */
#include "core/console/print.h"

#include <cstdio>
#include <ctime>

#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/errors.h"
#include "core/text/strings.h"
#include "core/upcalls.h"

FConsoleVariable developer("developer", "0");

namespace {

FConsoleVariable msg("msg", "0", CVF_CONFIG);

constexpr std::size_t MaxPrintLength = 8191;

std::FILE* LogFile = nullptr;

[[gnu::format(printf, 3, 0)]] int Print(PrintLevel level, bool highlighted, const char* format,
                                        std::va_list arguments) {
    // With `msg` at 3 a PL_NORMAL message (2) is dropped and a PL_SAY one (3) still passes.
    if (FatalErrorRaised || level < msg.Int()) return 0;
    // Cut before both outputs, so log and console get the same text and the result counts only
    // what was kept.
    const std::string text = FormatVa(format, arguments).substr(0, MaxPrintLength);
    C_WriteToLog(text);
    C_OutputText(level, text, highlighted);
    return static_cast<int>(text.size());
}

const ConsoleCommand logFileCommand("logfile", [](const CommandArgs& args) {
    const std::time_t now = std::time(nullptr);
    const std::string date = std::ctime(&now);
    // Printed before the log closes, so that this line can still reach the old file.
    if (LogFile != nullptr) C_Print("Log stopped: %s\n", date.c_str());
    C_CloseLog();
    // Without a file name the command only stops the log.
    if (args.Count() < 2) return;
    if (C_OpenLog(args[1])) {
        C_Print("Log started: %s\n", date.c_str());
    } else {
        C_Print("Could not start log\n");
    }
});

}  // namespace

int C_PrintVa(PrintLevel level, const char* format, std::va_list arguments) {
    return Print(level, false, format, arguments);
}

int C_Print(PrintLevel level, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int length = C_PrintVa(level, format, arguments);
    va_end(arguments);
    return length;
}

int C_Print(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int length = C_PrintVa(PL_NORMAL, format, arguments);
    va_end(arguments);
    return length;
}

int C_PrintHighlighted(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int length = Print(PL_NORMAL, true, format, arguments);
    va_end(arguments);
    return length;
}

int C_DevPrint(const char* format, ...) {
    if (!developer.IsOn()) return 0;
    std::va_list arguments;
    va_start(arguments, format);
    const int length = C_PrintVa(PL_NORMAL, format, arguments);
    va_end(arguments);
    return length;
}

void C_Warn(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = FormatVa(format, arguments);
    va_end(arguments);
    // The text is already formatted, so it goes through "%s"; a percent sign in it would otherwise
    // be read as a format. Standard error gets it even when `msg` suppresses the print.
    C_Print("%s", text.c_str());
    std::fputs(text.c_str(), stderr);
}

bool C_OpenLog(const std::string& path) {
    // There is one log at a time, and the old one ends even if the new one cannot be opened.
    C_CloseLog();
    LogFile = std::fopen(path.c_str(), "w");
    return LogFile != nullptr;
}

void C_CloseLog() {
    if (LogFile != nullptr) std::fclose(LogFile);
    LogFile = nullptr;
}

void C_WriteToLog(std::string_view text) {
    if (LogFile == nullptr || text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), LogFile);
    // Flushed at every write, so that the last messages are in the file if the program dies.
    std::fflush(LogFile);
}

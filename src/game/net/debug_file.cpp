/*
 * Writes the packet log through a single file pointer that also serves as the on switch: while it
 * is null, because the log was not asked for, could not be created or has been closed, the writing
 * functions return at once.
 */
#include "game/net/debug_file.h"

#include <cstdarg>
#include <cstdio>

#include "core/config/command_line.h"
#include "core/console/print.h"
#include "core/text/strings.h"
#include "platform/upcalls.h"
#include "world/game_state.h"

namespace {

std::FILE* DebugFile = nullptr;

}  // namespace

void Net_OpenDebugFile() {
    if (!CommandLine.HasSwitch("-debugfile")) return;
    // The number keeps players who share a directory from overwriting each other's log, so
    // ConsolePlayer must be settled before this call.
    const std::string name = Format("debug%i.txt", ConsolePlayer);
    C_Print("debug output to: %s\n", name.c_str());
    DebugFile = std::fopen(name.c_str(), "w");
    if (DebugFile == nullptr) C_Print("Could not create %s\n", name.c_str());
}

void Net_CloseDebugFile() {
    if (DebugFile != nullptr) std::fclose(DebugFile);
    DebugFile = nullptr;
}

void Net_Debug(const char* format, ...) {
    if (DebugFile == nullptr) return;
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(DebugFile, format, arguments);
    va_end(arguments);
}

void Net_DebugBytes(ByteSpan bytes) {
    if (DebugFile == nullptr) return;
    for (const std::uint8_t byte : bytes) std::fprintf(DebugFile, "%i ", byte);
    std::fputc('\n', DebugFile);
}

void Net_DebugRefusedDatagram(const std::string& line) { Net_Debug("%s\n", line.c_str()); }

/*
 * Wraps the whole run of the program. I_RunProgram installs the memory and exit handlers, prepares
 * the process, starts up and enters the main loop, which it leaves only by an exception. The
 * clean-up is registered as an exit function, so it is shared by the different ways out.
 */
#include "app/process.h"

#include <cstdlib>
#include <new>

#include "app/main_loop.h"
#include "app/start_up.h"
#include "core/config/command_line.h"
#include "core/config/config_file.h"
#include "core/console/print.h"
#include "core/errors.h"
#include "core/exit_functions.h"
#include "core/files/paths.h"
#include "core/memory/zone.h"
#include "game/demos/recorder.h"
#include "game/saves/snapshots.h"
#include "game/ui/console.h"
#include "host/folders.h"
#include "host/message_box.h"
#include "platform/video.h"

namespace {

constexpr int FailureExitCode = 255;

// The console keeps text at this size until there is a screen.
constexpr int EarlyConsoleWidth = 640;
constexpr int EarlyConsoleHeight = 256;

// Called by operator new when memory runs out. It must not simply return, since new would then try
// again and call it without end.
void I_OutOfMemoryHandler() {
    I_ThrowFatal("Failed to allocate memory from system heap\n(Try using a smaller -heapsize)");
}

void I_SystemCleanup() {
    G_FinishRecording();
    M_WriteConfig();
    G_FreeLevelSnapshots();
}

}  // namespace

void I_PrepareProcess(std::vector<std::string> arguments, std::string programFolder) {
    CommandLine.Replace(std::move(arguments));
    Z_StartUp();
    I_AddExitFunction(I_SystemCleanup);
    ProgramFolder = std::move(programFolder);
    C_SetupConsole(EarlyConsoleWidth, EarlyConsoleHeight, false);
    C_Print("Heapsize: %g megabytes\n", HeapSizeMegabytes);
}

void I_RunProgram(std::vector<std::string> arguments) {
    std::set_new_handler(I_OutOfMemoryHandler);
    std::atexit(I_RunExitFunctions);  // in case a library ends the process
    try {
        I_PrepareProcess(std::move(arguments), host::ExecutableFolder());
        D_StartUp();
        D_RunMainLoop();
    } catch (const CVarnError& error) {
        // Before the message box, which the game's screen might otherwise cover.
        I_StopVideo();
        if (error.MessageText() != nullptr) host::ShowErrorMessage("BRASK Fatal Error", error.MessageText());
    } catch (...) {
        I_StopVideo();
        // An exception that leaves main ends the process without running the atexit functions, so
        // they are run here before it is passed on.
        I_RunExitFunctions();
        throw;
    }
    I_Exit(FailureExitCode);
}

/*
 * Keeps a fixed stack of clean-up functions, filled by I_AddExitFunction and emptied by
 * I_RunExitFunctions. I_Exit empties it before it ends the process.
 */
#include "core/exit_functions.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "core/errors.h"

namespace {

constexpr int MaxExitFunctions = 16;

std::array<void (*)(), MaxExitFunctions> ExitFunctions{};
int ExitFunctionCount = 0;

}  // namespace

int I_AddExitFunction(void (*function)()) {
    if (ExitFunctionCount == MaxExitFunctions) {
        // This throws, so the array is never written past its end.
        I_ThrowFatal("Too many exit functions registered.\nIncrease MAX_TERMS in i_main");
    }
    ExitFunctions[ExitFunctionCount] = function;
    return ExitFunctionCount++;
}

void I_RunExitFunctions() {
    while (ExitFunctionCount > 0) {
        try {
            // The count drops before the call, so a function that throws, or that calls I_Exit
            // itself, is not run a second time.
            ExitFunctions[--ExitFunctionCount]();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
    }
}

void I_Exit(int exitCode) {
    // Left to atexit, they would run after the destructors of any function-local statics.
    I_RunExitFunctions();
    std::exit(exitCode);
}

/*
 * Formats an error message into a fixed buffer on the stack and throws it as one of the two error
 * classes. I_ThrowFatal also sets the flag that silences Print and leaves its message in the log
 * before it throws.
 */
#include "core/errors.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/console/print.h"

bool FatalErrorRaised = false;

namespace {

using Message = std::array<char, CVarnError::MaxLength + 1>;

}  // namespace

void I_ThrowRecoverable(const char* format, ...) {
    Message message{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);
    throw CRecoverableError(message.data());
}

void I_ThrowFatal(const char* format, ...) {
    // Saved first, as the calls below may change errno.
    const int systemError = errno;
    FatalErrorRaised = true;

    Message message{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);
    const std::size_t length = std::strlen(message.data());
    // Uses only the room left: after a message of 1023 characters that is one byte, for the
    // terminator.
    std::snprintf(&message[length], message.size() - length, "\nGetLastError = %d", systemError);

    // Written straight to the log, because Print returns early once FatalErrorRaised is set.
    C_WriteToLog("\n**** DIED WITH FATAL ERROR:\n");
    C_WriteToLog(message.data());
    C_WriteToLog("\n");
    throw CFatalError(message.data());
}

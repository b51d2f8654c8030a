// The two ways to fail: a recoverable error drops the game to the console, a fatal one ends the program.
#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <string_view>

// Holds its message in place, so that it can be thrown when memory has run out.
class CVarnError : public std::exception {
public:
    static constexpr std::size_t MaxLength = 1023;

    explicit CVarnError(std::string_view text) { text.copy(message.data(), MaxLength); }

    // Null when the message is empty.
    const char* MessageText() const { return message[0] != '\0' ? message.data() : nullptr; }
    const char* what() const noexcept override { return message.data(); }

private:
    std::array<char, MaxLength + 1> message{};
};

class CRecoverableError : public CVarnError {
public:
    using CVarnError::CVarnError;
};

class CFatalError : public CVarnError {
public:
    using CVarnError::CVarnError;
};

// Set by the first fatal error; from then on nothing is printed.
extern bool FatalErrorRaised;

// For bad data and impossible requests. The main loop catches it; during start-up it ends the program.
[[noreturn, gnu::format(printf, 1, 2)]] void I_ThrowRecoverable(const char* format, ...);

// For broken invariants and failures of start-up.
[[noreturn, gnu::format(printf, 1, 2)]] void I_ThrowFatal(const char* format, ...);

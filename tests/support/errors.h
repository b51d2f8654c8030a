// Gives a test the message of the error that an action raises:
//     EXPECT_EQ(RecoverableErrorOf([] { W_GetNumForName("X"); }), "W_GetNumForName: X not found!");
#pragma once

#include <string>

#include "core/errors.h"

inline const std::string NoError = "(no error)";

template <class Action>
std::string RecoverableErrorOf(Action action) {
    try {
        action();
    } catch (const CRecoverableError& error) {
        return error.what();
    }
    return NoError;
}

// Without the system's error code. Printing, which a fatal error silences, works again afterwards.
template <class Action>
std::string FatalErrorOf(Action action) {
    try {
        action();
    } catch (const CFatalError& error) {
        FatalErrorRaised = false;
        const std::string message = error.what();
        return message.substr(0, message.rfind("\nGetLastError"));
    }
    return NoError;
}

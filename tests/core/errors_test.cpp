/*
 * Checks the errors thrown as exceptions and the functions run at exit. The exit tests record
 * their calls as letters in one shared string, which makes the order visible. That string and the
 * list of exit functions outlive a single test, so the expected values hold only when each test
 * starts with both empty.
 */
#include "support/errors.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/console/print.h"
#include "core/exit_functions.h"
#include "support/printed.h"

namespace {

TEST(Errors, AFatalOneIsLoggedAndSilencesPrinting) {
    const PrintedText printed;
    // Set directly before the throw, since the message reports the current errno.
    errno = 2;
    EXPECT_THROW(I_ThrowFatal("No %s", "luck"), CFatalError);
    EXPECT_EQ(C_Print("more"), 0);
    EXPECT_EQ(printed.Text(), "\n**** DIED WITH FATAL ERROR:\nNo luck\nGetLastError = 2\n");
}

TEST(Errors, LongMessagesAreCut) {
    const std::string text(5000, 'x');
    EXPECT_EQ(RecoverableErrorOf([&] { I_ThrowRecoverable("%s", text.c_str()); }), text.substr(0, 1023));
    EXPECT_EQ(FatalErrorOf([&] { I_ThrowFatal("%s", text.c_str()); }), text.substr(0, 1023));
}

std::string calls;

TEST(ExitFunctions, RunBackwardsWhateverTheyAddOrThrow) {
    I_AddExitFunction([] { calls += 'a'; });
    I_AddExitFunction([] { I_ThrowRecoverable("an exit function fails on purpose"); });
    I_AddExitFunction([] {
        // Trace: b runs first and adds c, which is then the newest and runs next; the throwing
        // function is passed over, and a comes last, giving "bca".
        calls += 'b';
        I_AddExitFunction([] { calls += 'c'; });
    });
    I_RunExitFunctions();
    // The second run adds no letters, because functions that have run are no longer in the list.
    I_RunExitFunctions();
    EXPECT_EQ(calls, "bca");
}

TEST(ExitFunctions, TheSeventeenthIsFatal) {
    const auto add = [] { I_AddExitFunction([] { calls += '.'; }); };
    for (int i = 0; i < 16; ++i) add();
    // The refused function is not kept: the run below makes 16 calls, not 17.
    EXPECT_NE(FatalErrorOf(add), NoError);
    I_RunExitFunctions();
    EXPECT_EQ(calls.size(), 16u);
}

}  // namespace

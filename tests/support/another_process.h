// For tests that start the engine more than once.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

// Runs a part of a test in a process of its own, which hands over only files, and whether it failed.
template <class Part>
void InAnotherProcess(Part part) {
    EXPECT_EXIT((part(), _exit(testing::Test::HasFailure())), testing::ExitedWithCode(0), "");
}

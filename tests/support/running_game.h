// The whole game inside the test's own process: started as the program starts it, then turned pass by pass.
#pragma once

#include <string>
#include <vector>

#include "support/printed.h"
#include "support/program.h"

// Once per test. It plays the sample game in a folder of its own, without display or speakers.
class RunningGame {
public:
    // For a test that puts files into the folder before it calls Start.
    RunningGame();
    explicit RunningGame(const std::vector<std::string>& arguments) : RunningGame() { Start(arguments); }

    // Runs the exit functions.
    ~RunningGame();

    // The current folder and the program's folder.
    const TempFolder& Folder() const { return program.Folder(); }
    PrintedText& Printed() { return printed; }

    void Start(std::vector<std::string> arguments);

    // One pass of the main loop for each tic, without waiting for the clock and without screen wipes.
    void RunTics(int count);

    // Queue a key event for the next tic. Tap queues a press and a release.
    void Press(int key, char character = 0);
    void Release(int key);
    void Tap(int key, char character = 0);

private:
    Program program;
    PrintedText printed;
};

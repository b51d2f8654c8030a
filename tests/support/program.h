// Runs the real program, without display or speakers, in a folder of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

struct ProgramResult {
    static constexpr int TimedOut = -1;

    int exitCode = TimedOut;  // 128 more than the number of a signal that ended it
    std::string log;          // what it printed to its console
    std::string errors;       // its standard output and standard error

    bool Logged(std::string_view text) const { return log.find(text) != std::string::npos; }
};

// The folder is the program's current folder and its home, and holds its configuration. It lasts from run to run.
class Program {
public:
    static constexpr int DefaultTimeoutSeconds = 60;

    // The folder starts with a copy of the program and its data, so that it is the program's own folder too. Without
    // the sample game there is only the engine's data file.
    explicit Program(bool withSampleGame = true);
    ~Program();

    const TempFolder& Folder() const { return folder; }

    // Both drivers are "dummy" unless they are set here.
    void SetEnvironment(const std::string& name, const std::string& value);

    // Console text that runs before the data files are opened.
    void SetAutoexec(const std::string& text) { autoexec = text; }

    ProgramResult Run(const std::vector<std::string>& arguments, int timeoutSeconds = DefaultTimeoutSeconds);

    // The same in steps, for several programs at once. One that has not ended in time is killed.
    void Start(const std::vector<std::string>& arguments);
    bool AwaitLogged(std::string_view text, int timeoutSeconds = DefaultTimeoutSeconds) const;
    int ProcessId() const { return process; }
    void SendSignal(int signal) const;
    ProgramResult Wait(int timeoutSeconds = DefaultTimeoutSeconds);

private:
    TempFolder folder;
    std::vector<std::string> environment;
    std::string autoexec;
    int process = 0;
};

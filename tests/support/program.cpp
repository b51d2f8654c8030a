/*
 * Runs the executable as a child process in a private folder, and gathers its exit status, log and
 * standard output. Start prepares the folder and forks, AwaitLogged polls the log meanwhile, and
 * Wait reaps the child. Only one child is remembered, so Wait has to come between two calls of
 * Start.
 */
#include "support/program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "host/clock.h"
#include "support/paths.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* ExecutableName = "ulmaris";
constexpr const char* LogName = "log.txt";
constexpr const char* ErrorsName = "errors.txt";

template <class Condition>
bool Await(int timeoutSeconds, Condition condition) {
    const std::int64_t deadline = host::Microseconds() + std::int64_t{timeoutSeconds} * 1'000'000;
    // The condition is tested before the deadline, so even a timeout of 0 gives it one chance, and
    // Wait(0) can still collect a child that has already ended.
    while (!condition()) {
        if (host::Microseconds() > deadline) return false;
        host::SleepMilliseconds(5);
    }
    return true;
}

// The program looks for its data beside the file that it really is, so a symbolic link would not do.
void LinkOrCopy(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_hard_link(from, to, error);
    // A hard link cannot cross file systems, so a copy takes its place there.
    if (error) fs::copy_file(from, to);
}

// In the child. `command` ends with a null.
[[noreturn]] void Become(const std::vector<char*>& command, const std::string& folder) {
    if (chdir(folder.c_str()) == 0) {
        const int output = open(ErrorsName, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Both streams share one open file and its position, so neither overwrites the other.
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(command.front(), command.data());
    }
    // Reached only if the folder or the command fails. _exit keeps the child from running the test
    // process's exit handlers and flushing its buffers a second time.
    _exit(127);
}

}  // namespace

// `folder` must stay declared before `environment`, whose initialiser reads its path.
Program::Program(bool withSampleGame)
    : environment{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "VARNWADDIR=", "HOME=" + folder.Path()} {
    fs::create_symlink(EngineDataPath(), folder.Path("ulmaris.wad"));
    if (!withSampleGame) return;
    for (const fs::directory_entry& file : fs::directory_iterator(SampleFolder())) {
        const std::string name = file.path().filename();
        if (name.ends_with(".wad") && !folder.Has(name)) fs::create_symlink(file.path(), folder.Path(name));
    }
}

Program::~Program() {
    if (process != 0) Wait(0);
}

void Program::SetEnvironment(const std::string& name, const std::string& value) {
    environment.push_back(name + "=" + value);
}

ProgramResult Program::Run(const std::vector<std::string>& arguments, int timeoutSeconds) {
    Start(arguments);
    return Wait(timeoutSeconds);
}

void Program::Start(const std::vector<std::string>& arguments) {
    if (!folder.Has(ExecutableName)) LinkOrCopy(ProgramPath(), folder.Path(ExecutableName));
    // Otherwise AwaitLogged could find its text in the log of an earlier run.
    fs::remove(folder.Path(LogName));
    folder.Write("autoexec.cfg", std::string("logfile ") + LogName + "\n" + autoexec);

    // "env" replaces itself with the program, so the process number from fork stays valid for
    // signals. The last setting of a name wins, which lets SetEnvironment override the dummy
    // drivers.
    std::vector<std::string> words{"env"};
    words.insert(words.end(), environment.begin(), environment.end());
    words.push_back(folder.Path(ExecutableName));
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into `words`, which must not change or move before the child has used
    // them.
    std::vector<char*> command;
    command.reserve(words.size() + 1);
    for (std::string& word : words) command.push_back(word.data());
    command.push_back(nullptr);

    const std::string path = folder.Path();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start the program");
    if (child == 0) Become(command, path);
    process = child;
}

bool Program::AwaitLogged(std::string_view text, int timeoutSeconds) const {
    return Await(timeoutSeconds, [&] { return folder.Read(LogName).find(text) != std::string::npos; });
}

void Program::SendSignal(int signal) const {
    if (process != 0) kill(process, signal);
}

ProgramResult Program::Wait(int timeoutSeconds) {
    if (process == 0) throw std::logic_error("the program is not running");
    ProgramResult result;
    int status = 0;
    if (Await(timeoutSeconds, [&] { return waitpid(process, &status, WNOHANG) == process; })) {
        // A program ended by SIGTERM, signal 15, gives 143.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else {
        SendSignal(SIGKILL);
        // A killed child must still be reaped, or it would remain as a zombie. The exit code stays
        // TimedOut, not 137.
        waitpid(process, &status, 0);
    }
    process = 0;
    result.log = folder.Read(LogName);
    result.errors = folder.Read(ErrorsName);
    return result;
}

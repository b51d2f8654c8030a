#include "fuzz/isolation.h"

#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "core/console/print.h"
#include "core/errors.h"

// The bounds of the engine's edge counters, from the linker.
extern char CountersStart[] asm("__start___sancov_cntrs");
extern char CountersEnd[] asm("__stop___sancov_cntrs");

// No leak check, as an input's process never cleans up. A small quarantine keeps it cheap to copy.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "handle_abort=1:handle_sigill=1:max_allocation_size_mb=1024:detect_leaks=0:"
           "quarantine_size_mb=4:malloc_context_size=6:allocator_release_to_os_interval_ms=-1";
}

extern "C" const char* __ubsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_stacktrace=1";
}

namespace {

// Processor time, so that a busy machine does not look like a hang.
constexpr int MaxSeconds = 20;
constexpr int WatchesPerSecond = 10;
constexpr long MaxResidentKilobytes = 1536 << 10;

int Watches = 0;  // since the input began

std::size_t CounterBytes() { return CountersEnd - CountersStart; }

// Carries an input to the copy, and then its counters back.
std::uint8_t* SharedMemory() {
    static void* const shared = mmap(nullptr, std::max(MaxInputSize, CounterBytes()), PROT_READ | PROT_WRITE,
                                     MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return static_cast<std::uint8_t*>(shared);
}

void ShareCounters() { std::memcpy(SharedMemory(), CountersStart, CounterBytes()); }

[[noreturn]] void Finish() {
    ShareCounters();
    _exit(0);
}

void Watch(int) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const bool hangs = ++Watches > MaxSeconds * WatchesPerSecond;
    if (!hangs && usage.ru_maxrss <= MaxResidentKilobytes) return;
    std::fputs(hangs ? "ERROR: the input hangs\n" : "ERROR: the input takes too much memory\n", stderr);
    std::abort();
}

void StartWatching() {
    constexpr timeval Interval{0, 1'000'000 / WatchesPerSecond};
    constexpr itimerval Timer{Interval, Interval};
    std::signal(SIGPROF, Watch);
    setitimer(ITIMER_PROF, &Timer, nullptr);
}

// The two sides take turns by sending the input's size.
void Send(int channel, std::size_t size) { send(channel, &size, sizeof size, MSG_NOSIGNAL); }

// Nothing when the other side has ended.
std::optional<std::size_t> Receive(int channel) {
    std::size_t size = 0;
    if (TEMP_FAILURE_RETRY(recv(channel, &size, sizeof size, 0)) <= 0) return std::nullopt;
    return size;
}

}  // namespace

Worker::Worker(void (*work)(ByteSpan), int inputsPerProcess) : run(work), share(inputsPerProcess) {}

bool Worker::Run(ByteSpan input) {
    input = input.first(std::min(input.size(), MaxInputSize));
    std::copy(input.begin(), input.end(), SharedMemory());
    if (process == 0) Start();
    Send(channel, input.size());
    if (!Receive(channel)) {
        int status = 0;
        TEMP_FAILURE_RETRY(waitpid(process, &status, 0));
        close(channel);
        process = 0;
        if (status != 0) return false;
    }
    std::memcpy(CountersStart, SharedMemory(), CounterBytes());
    return true;
}

void Worker::Start() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0 || (process = fork()) < 0) {
        throw std::runtime_error("cannot start a process");
    }
    close(ends[process == 0 ? 0 : 1]);
    if (process == 0) Serve(ends[1]);
    channel = ends[0];
}

void Worker::Serve(int parent) const noexcept {
    RunningAnInput = true;
    __sanitizer_set_death_callback(nullptr);  // libFuzzer's, which could not write the input from here
    std::atexit(Finish);                      // for "quit"
    StartWatching();
    for (int count = 1; const std::optional<std::size_t> size = Receive(parent); ++count) {
        Watches = 0;
        std::memset(CountersStart, 0, CounterBytes());
        try {
            run({SharedMemory(), *size});
        } catch (const CVarnError& error) {
            C_WriteToLog(error.what());
        }
        if (count == share || FatalErrorRaised) break;
        ShareCounters();
        Send(parent, *size);
    }
    Finish();
}

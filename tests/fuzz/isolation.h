// Runs the inputs in copies of this process, since the engine cannot be wholly reset and many inputs end it.
#pragma once

#include "core/files/bytes.h"

inline constexpr std::size_t MaxInputSize = 1 << 20;

// True in such a copy.
inline bool RunningAnInput = false;

// One copy at a time, which is replaced when it has ended or has had its share of inputs.
class Worker {
public:
    Worker(void (*work)(ByteSpan input), int inputsPerProcess);

    // Takes over the coverage that the input reached. False when the copy crashed, hung or used too much memory; it
    // has then reported that. An error that the engine raises is no failure.
    bool Run(ByteSpan input);

private:
    void Start();
    [[noreturn]] void Serve(int parent) const noexcept;

    void (*run)(ByteSpan);
    int share;
    int process = 0;
    int channel = -1;
};

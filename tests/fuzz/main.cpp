// The fuzz program, which scripts/fuzz runs:
//
//     fuzz                              lists the targets
//     fuzz TARGET --seeds FOLDER        writes the target's first inputs
//     fuzz TARGET --varied FOLDER       and after them some changed ones, which are the same every time
//     fuzz TARGET [OPTIONS] FOLDER...   fuzzes, with libFuzzer's options; under --keep-going a fault does not end it
//     fuzz TARGET --log FILE...         runs these inputs, and shows what the engine prints
//
// An input that shows a fault is saved in the current folder.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/console/print.h"
#include "core/text/strings.h"
#include "fuzz/isolation.h"
#include "fuzz/mutator.h"
#include "fuzz/target.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*test)(const std::uint8_t*, std::size_t));

namespace {

constexpr const Target* Targets[] = {
    &WadTarget,   &DirectoryTarget, &MapTarget,  &PictureTarget,  &ScriptTarget,    &TextLumpTarget,
    &PatchTarget, &SavegameTarget,  &DemoTarget, &NodeFileTarget, &HandshakeTarget, &PacketTarget,
    &SoundTarget, &MusTarget,       &MidiTarget, &ConsoleTarget,
};

const Target* Chosen = nullptr;
bool KeepGoing = false;
Mutator InputMutator;

// Without the destructors, which expect an engine that has been shut down.
[[noreturn]] void Leave(int exitCode) {
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

int TestInput(const std::uint8_t* data, std::size_t size) {
    static Worker worker([](ByteSpan file) { Chosen->run(DecodeInput(file)); }, Chosen->inputsPerProcess);
    const ByteSpan input(data, size);
    if (worker.Run(input)) return 0;

    const std::string path = Format("fault-%016zx", std::hash<std::string_view>()(TextOf(input)));
    content::SaveFile(path, input);
    std::fprintf(stderr, "The input is in %s\n", path.c_str());
    if (!KeepGoing) Leave(EXIT_FAILURE);
    return 0;
}

void WriteSeeds(const char* folder, bool varied) {
    constexpr unsigned Variations = 100, SlowVariations = 12;
    const Inputs seeds = Chosen->seeds();
    int number = 0;
    for (const Input& seed : seeds) seed.Save(Format("%s/seed-%03d", folder, number++));
    if (!varied) return;

    for (unsigned variation = 0; variation < (Chosen->inputsPerProcess > 1 ? Variations : SlowVariations);
         ++variation) {
        Input input = seeds[variation % seeds.size()];
        InputMutator.Mutate(input, variation);
        input.Save(Format("%s/varied-%03u", folder, variation));
    }
}

// It passes over the options that begin with two dashes. Its watch on memory is off because that is a thread, which may
// hold a lock just when the process is copied; the worker keeps its own.
[[noreturn]] void RunLibFuzzer(const char* program, std::vector<std::string> options) {
    options.insert(options.begin(),
                   {program, "-rss_limit_mb=0", "-max_len=65536", "-timeout=300", "-reload=0", "-print_funcs=0"});
    std::vector<char*> words(options.size());
    std::transform(options.begin(), options.end(), words.begin(), [](std::string& option) { return option.data(); });
    int count = static_cast<int>(words.size());
    char** first = words.data();
    std::atexit([] { Leave(EXIT_SUCCESS); });
    Leave(LLVMFuzzerRunDriver(&count, &first, TestInput));
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Input input = DecodeInput({data, size});
    InputMutator.Mutate(input, seed);
    const ByteVector changed = input.Bytes();
    if (changed.size() > maxSize) return size;
    std::copy(changed.begin(), changed.end(), data);
    return changed.size();
}

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto has = [&](std::string_view option) { return std::count(arguments.begin(), arguments.end(), option); };
    for (const Target* target : Targets) {
        if (arguments.empty()) std::puts(target->name.data());
        if (!arguments.empty() && arguments.front() == target->name) Chosen = target;
    }
    if (arguments.empty()) return EXIT_SUCCESS;
    if (Chosen == nullptr) {
        std::fprintf(stderr, "There is no target %s\n", argv[1]);
        return EXIT_FAILURE;
    }

    Chosen->prepare();
    if (Chosen->mutation == Mutation::Text) InputMutator.LearnTexts(Chosen->seeds());
    if (has("--seeds") || has("--varied")) {
        WriteSeeds(argv[argc - 1], has("--varied"));
        Leave(EXIT_SUCCESS);
    }
    if (has("--log")) C_OpenLog("/dev/stderr");
    KeepGoing = has("--keep-going");
    RunLibFuzzer(argv[0], {argv + 2, argv + argc});
}

// Records or replays the tests' match and writes the state in which it ends, so that builds can be compared.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/recorded_match.h"

int main(int argc, char** argv) {
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode != "record" && mode != "replay") {
        std::fputs("usage: play_match record|replay MATCH_FOLDER STATE_FILE\n", stderr);
        return 2;
    }
    const std::string folder = std::filesystem::absolute(argv[2]) / "";
    std::ofstream state(argv[3]);
    state << (mode == "record" ? RecordMatch(folder) : ReplayMatch(folder)) << std::flush;
    return state ? 0 : 1;
}

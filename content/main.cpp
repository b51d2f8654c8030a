// Writes all game data into a build folder. The same sources always give the same bytes.
#include <cstdio>
#include <exception>
#include <string>

#include "content/editions.h"
#include "content/engine_data/engine_data.h"
#include "content/extras/extras.h"
#include "content/maps/maps.h"

namespace {

// Writes the files one after another, so a failure part way leaves the earlier ones in place.
void WriteGameData(const std::string& folder) {
    using namespace content;
    // Built once and passed to the three games that start from it; the skin and the engine data do
    // without.
    const WadFile common = CommonGameData();
    EpisodeEdition(common).Save(folder + "/sample/editions/episodes.wad");
    RawPageEdition(common).Save(folder + "/sample/editions/raw_pages.wad");
    SampleGame(common).Save(folder + "/sample/varn2.wad");
    SaveFile(folder + "/sample/harbours.nod", TwoHarboursNodes());
    SaveFile(folder + "/sample/example.deh", BytesOf(ExamplePatch()));
    CrewmanSkin().Save(folder + "/bin/skins/crewman.wad");
    EngineData().Save(folder + "/bin/ulmaris.wad");
}

}  // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        std::fputs("usage: make_game_data <build folder>\n", stderr);
        return 2;
    }
    // A standard exception from below, such as for a file that cannot be written, ends as one
    // message and exit code 1. Success runs off the end of main, which returns 0.
    try {
        WriteGameData(arguments[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_game_data: %s\n", error.what());
        return 1;
    }
}

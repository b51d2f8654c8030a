// The real program, heard through SDL's disk driver.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "content/kit/map_builder.h"
#include "support/program.h"
#include "support/recording.h"
#include "support/sound_data.h"

namespace {

// Plays until half a second has been heard after the first sound, and returns the steady part of that.
Recording Hear(const std::vector<std::string>& arguments, std::optional<content::Point> ambientThing = {}) {
    // This thing plays the sound that "$ambient 1" defines below, so the two numbers belong
    // together.
    constexpr int FirstAmbientThing = 14001;
    content::WadFile wad = SoundData("$ambient 1 a point continuous 1");
    content::MapBuilder map;
    map.Room(content::Box(-1024, -1024, 1024, 1024), {.floorFlat = "FLAGS", .ceilingFlat = "FLAGS", .wall = "BASALT"});
    map.PlayerStart(1, {0, 0});
    if (ambientThing) map.Thing(FirstAmbientThing, *ambientThing);
    map.AddTo(wad, "MAP01");
    // The same room serves as the second map, so that a test can warp to it.
    map.AddTo(wad, "MAP02");

    Program program;
    program.SetEnvironment("SDL_AUDIODRIVER", "disk");
    program.SetEnvironment("SDL_DISKAUDIOFILE", program.Folder().Path("heard"));
    std::vector<std::string> all = {"-file", program.Folder().Write("room.wad", wad.Bytes()), "+deathmatch", "0"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    program.Start(all);
    Recording heard;
    // The program writes the file while it runs, so it is read afresh every 100 ms, for 30 seconds
    // at most. Onset is negative until something is heard, and 0.6 seconds beyond it are needed
    // because the stretch returned ends there.
    for (int wait = 0; wait < 300 && (heard.Onset() < 0 || heard.End() < heard.Onset() + 0.6); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        heard = Recording::FromBytes(program.Folder().Read("heard"));
    }
    program.SendSignal(SIGTERM);
    // The signal must lead to an orderly exit, not kill the program.
    EXPECT_EQ(program.Wait().exitCode, 0);
    return heard.Stretch(heard.Onset() + 0.3, heard.Onset() + 0.6);
}

TEST(Audio, ASoundComesFromItsSideAndFadesWithDistance) {
    // The player stands at the origin, so the things are 200 units to his left and 800 to his
    // right.
    const Recording nearLeft = Hear({"-nomusic"}, {{0, 200}});
    const Recording farRight = Hear({"-nomusic"}, {{0, -800}});
    EXPECT_NEAR(nearLeft.Pitch(), 441, 5);
    EXPECT_GT(nearLeft.Level(Ear::Left), 2 * nearLeft.Level(Ear::Right));
    EXPECT_GT(farRight.Level(Ear::Right), 2 * farRight.Level(Ear::Left));
    // Compares the louder ear of each recording, so that distance and not side makes the
    // difference.
    EXPECT_GT(nearLeft.Level(Ear::Left), 2 * farRight.Level(Ear::Right));
}

TEST(Audio, TheLevelsMusicPlaysAndAScoreNeedsNoEffects) {
    // Neither run places an ambient thing, so no ambient sound can account for the level that is
    // heard.
    EXPECT_GT(Hear({"-nosfx"}).Level(), 0.003);
    EXPECT_GT(Hear({"-warp", "2"}).Level(), 0.003);
}

TEST(Audio, WithoutADeviceTheGameGoesOn) {
    Program program;
    program.SetEnvironment("SDL_AUDIODRIVER", "none-such");
    const ProgramResult result = program.Run({"+quit"});
    // A driver that does not exist must cost only the sound: the failure is logged, ST_Init is
    // still reached, and the program quits normally.
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.Logged("MIDAS could not be initialized.")) << result.log;
    EXPECT_TRUE(result.Logged("ST_Init"));
}

}  // namespace

// Neither the screen, nor sound, nor any local setting has a say in how a recorded match ends.

#include <gmock/gmock.h>

#include "core/console/command.h"
#include "core/console/cvar.h"
#include "render/canvas/screen.h"
#include "support/another_process.h"
#include "support/recorded_match.h"
#include "support/simulation_state.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;

// Gives each of the viewer's cvars this value, or 0 where it has that already.
template <int Value>
void ChangeLocalCVars() {
    for (FConsoleVariable* cvar : C_AllCVars()) {
        const bool local = cvar->Name().starts_with("cl_") || cvar->Name().starts_with("r_");
        // The integer set is never the one the cvar had: with Value 1, a cvar at 1 goes to 0 and
        // one at 5 goes to 1.
        if (local && !cvar->Has(CVF_LOCKED)) cvar->SetInt(cvar->Int() == Value ? 0 : Value);
    }
}

void ChangeOtherPreferences() {
    C_ExecuteText("screenblocks 6; transsouls 0.3; chasedemo 1; crosshair 2; snd_pitched 1; noise 1; gamma 2");
    C_ExecuteText("autoaim 0; gender female; team blue; turbo 200; freelook 1; developer 1");
}

// Without this check the case would pass even if the size switches had been ignored.
void ExpectLargestScreen() { EXPECT_EQ(std::pair(ScreenCanvas->Width, ScreenCanvas->Height), std::pair(1280, 1024)); }

struct Viewer {
    const char* name;
    std::vector<std::string> switches;
    // Rows without a step of their own get an empty function, so the pointer is never null.
    void (*prepare)() = [] {};
};

// The match is recorded at 320 x 200, with sound.
const Viewer Viewers[] = {
    {"LargestScreen", {"-width", "1280", "-height", "1024"}, ExpectLargestScreen},
    {"NoSound", {"-nosound"}},
    {"NoDrawing", {"-nodraw"}},
    {"NeitherDrawingNorSound", {"-nodraw", "-nosound"}},
    {"LocalCVarsFlipped", {}, ChangeLocalCVars<1>},
    {"LocalCVarsAtTwo", {"-numparticles", "100"}, ChangeLocalCVars<2>},
    {"OtherPreferences", {"-hear", "+set", "snd_channels", "2"}, ChangeOtherPreferences},
};

using SameEverywhere = testing::TestWithParam<Viewer>;

}  // namespace

TEST_P(SameEverywhere, AMatchEndsAsItWasRecorded) {
    const TempFolder match;
    // The recording runs in a process of its own, whose memory this one can't see, so the end
    // state comes back through a file.
    InAnotherProcess([&] { match.Write("state", RecordMatch(match.Path())); });
    const std::string recorded = match.Read("state");
    // Four bots and at least one killed monster show that something happened in the match; two
    // empty matches would agree as well.
    ASSERT_THAT(recorded, HasSubstr("BotCount = 4\n"));
    ASSERT_THAT(recorded, testing::Not(HasSubstr("KilledMonsters = 0\n")));

    EXPECT_EQ(FirstDifference(recorded, ReplayMatch(match.Path(), GetParam().switches, GetParam().prepare)), "");
}

// GoogleTest takes the test names from Viewer::name, so these have to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(, SameEverywhere, testing::ValuesIn(Viewers), [](const auto& run) { return run.param.name; });

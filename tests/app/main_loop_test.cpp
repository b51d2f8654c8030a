/*
 * Starts the whole game with given arguments and runs its main loop, to check start-up, recovery
 * from errors, the timing of demos and a setting that acts on living actors. RunningGame does the
 * starting, takes key presses and runs tics; the tests then read the global game state. One test
 * calls the loop pass by pass instead, because it has to count the tics that belong to each frame.
 */
#include <gmock/gmock.h>

#include <vector>

#include "app/frame.h"
#include "app/main_loop.h"
#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/errors.h"
#include "core/input_event.h"
#include "core/math/tics.h"
#include "game/demos/recorder.h"
#include "host/clock.h"
#include "support/another_process.h"
#include "support/errors.h"
#include "support/running_game.h"
#include "world/actor.h"
#include "world/game_state.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

TEST(StartUp, EndsInANewGameThatAnswersTheKeys) {
    RunningGame game({"+set", "dmflags", "0", "+set", "fraglimit", "7", "+timelimit", "9"});
    EXPECT_EQ(GamePhase, GP_Level);
    // The 0 given for dmflags does not last, since the game switches are applied over it, while
    // the two limits keep what they were given.
    EXPECT_EQ(DmFlags.bits, 0x31004u);
    EXPECT_EQ(CurrentSkill(), Skill::Nightmare);
    EXPECT_EQ(fraglimit.Int(), 7);
    EXPECT_EQ(timelimit.Int(), 9);

    const AActor& body = *LocalPlayer().body;
    // A copy, because body is a reference to the actor that is about to move.
    const std::pair start(body.x, body.y);
    game.Press(KeyCode::Up);
    game.RunTics(10);
    EXPECT_EQ(LevelTime, 10);
    EXPECT_NE(std::pair(body.x, body.y), start);
}

TEST(StartUp, CallbacksWaitForTheScreenAndThenRunOnce) {
    // Static, so that the callback can reach it without a capture.
    static std::vector<int> seen;
    const FConsoleVariable watched("watched", "0", {}, [](FConsoleVariable& self) { seen.push_back(self.Int()); });
    const RunningGame game({"+watched", "3", "+set", "watched", "1", "+set", "watched", "2"});
    // While callbacks wait, 2 overwrites 1, so the first call sees only 2. The plain +watched 3
    // runs later as a command and causes the second call.
    EXPECT_THAT(seen, testing::ElementsAre(2, 3));
}

TEST(MainLoop, AnErrorDropsToTheConsoleAndItsKeyIsNotTriedAgain) {
    static int runs = 0;
    // Each run throws a new number, so a key that was still queued after the error would show up
    // as a second failure within the five tics.
    const ConsoleCommand fail("fail", [] { I_ThrowRecoverable("Failure %d", ++runs); });
    RunningGame game({"+bind", "x", "fail"});
    PlayerInGame[3] = true;

    game.Press(KeyCode::X);
    game.RunTics(5);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(game.Printed().Contains("Failure 1\n"));
    EXPECT_EQ(GamePhase, GP_FullConsole);
    EXPECT_FALSE(PlayerInGame[3]);

    C_ExecuteText("map MAP01");
    game.RunTics(5);
    EXPECT_EQ(GamePhase, GP_Level);
}

// The tics that the clock gave while the program was starting are not run in one go once a timed demo begins: each
// of its tics has a frame, or it would be timed without them.
TEST(MainLoop, ATimedDemoDrawsAFrameForEachTicHoweverLongTheStartTook) {
    constexpr int DemoTics = 10;
    RunningGame game;
    // Recording needs a started game of its own. In another process it leaves this one untouched,
    // and only the demo file in the shared folder comes back.
    InAnotherProcess([&] {
        RunningGame recording({"-record", game.Folder().Path("walk"), "+forward"});
        recording.RunTics(DemoTics);
        G_FinishRecording();
    });
    game.Start({"-timedemo", "walk"});
    // Twice as long as the demo lasts, so that more tics are due than it has.
    host::SleepMilliseconds(2 * DemoTics * 1000 / TicRate);

    std::vector<int> ticsOfEachFrame;
    const std::string result = FatalErrorOf([&] {
        // One pass more than the demo has tics. The last one ends the demo with a fatal error,
        // which leaves the loop before its push_back, so ten entries remain.
        for (int pass = 0; pass <= DemoTics; ++pass) {
            const int before = gametic;
            // A wipe takes tics of the clock for itself and would upset the count.
            D_HoldOffWipes(1);
            D_RunMainLoopPass();
            ticsOfEachFrame.push_back(gametic - before);
        }
    });
    EXPECT_THAT(result, testing::StartsWith("timed 10 gametics in "));
    EXPECT_EQ(ticsOfEachFrame, std::vector<int>(DemoTics, 1));
}

TEST(MainLoop, WispsFollowTheirTranslucencySetting) {
    const RunningGame game({"-skill", "3"});
    const AActor& body = *LocalPlayer().body;
    const AActor* wisp = new AActor(body.x, body.y, body.z, ActorType::Wisp);
    EXPECT_EQ(wisp->alpha, FixedOne * 3 / 4);
    // The setting is held between a quarter and 1, and what is not a number counts as the lowest.
    // The wisp exists already, so each change has to reach living actors too.
    const std::pair<const char*, FixedPoint> cases[] = {
        {"0.5", FixedOne / 2}, {"0", FixedOne / 4}, {"7", FixedOne}, {"nan", FixedOne / 4}};
    for (const auto& [text, alpha] : cases) {
        C_SetCVarByName("transsouls", text);
        EXPECT_EQ(wisp->alpha, alpha) << text;
    }
}

}  // namespace

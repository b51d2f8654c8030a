/*
 * Runs the program as a process of its own with chosen switches, settings files and environment,
 * and judges it by its exit code, log, error output and the files it leaves. Run gives the result
 * of a finished process, while Start leaves it running for a test that has to wait for a logged
 * line first. Settings pass from one run to the next through the folder of the same Program
 * object.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "support/loopback.h"
#include "support/program.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(Program, ReadsItsSettingsInOrderAndWritesThemAtExit) {
    Program program;
    // Each variable shows how far the later sources reach: a is set only here, b again by the
    // autoexec, and c also by the response file, which wins. That makes "config autoexec
    // response".
    program.Folder().Write("ulmaris.cfg", "set a config; set b config; set c config; bind x +jump");
    program.SetAutoexec("b autoexec; c autoexec");
    program.Folder().Write("args", "+set c response");
    const ProgramResult first = program.Run({"@args", "+quit"});
    ASSERT_EQ(first.exitCode, 0) << first.errors;

    // With the autoexec emptied and no response file named, the values can only come from the
    // settings written at the first exit.
    program.SetAutoexec("");
    const ProgramResult second = program.Run({"+echo", "$a", "$b", "$c", "+bind", "x", "+quit"});
    EXPECT_THAT(second.log, HasSubstr("config autoexec response\n\"x\" = \"+jump\"\n"));
}

TEST(Program, NamesWhatItTriedWhenThereIsNoGame) {
    Program program(false);
    program.SetEnvironment("VARNWADDIR", "/nowhere");
    const ProgramResult result = program.Run({"-iwad", "mine"});
    EXPECT_EQ(result.exitCode, 255);
    EXPECT_THAT(result.log, HasSubstr("Game mode indeterminate.\n"));
    EXPECT_THAT(result.errors,
                AllOf(HasSubstr("mine.wad varn2f.wad"), HasSubstr("/nowhere/"), HasSubstr(program.Folder().Path())));
    // The settings are written even though no game was found.
    EXPECT_TRUE(program.Folder().Has("ulmaris.cfg"));
}

TEST(Program, EndsWithAMessageWhenStartUpFails) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"@absent"}, "No such response file!\nGetLastError = 2"},
        {{"-heapsize", "0"}, "-heapsize"},
        {{"+map", "NOWHERE"}, "NOWHERE"},
    };
    for (const auto& [arguments, message] : cases) {
        // A new Program for each case keeps one failed start from leaving files to the next.
        const ProgramResult result = Program().Run(arguments);
        EXPECT_EQ(result.exitCode, 255);
        EXPECT_THAT(result.errors, HasSubstr(message));
    }
}

TEST(Program, SaysOnTheTerminalThatItsSettingsWereLost) {
    EXPECT_THAT(Program().Run({"-config", "absent/my.cfg", "+quit"}).errors,
                HasSubstr("Could not write \"absent/my.cfg\"\n"));
}

TEST(Program, KeepsItsFilesAtHomeWhenRunFromACdRom) {
    Program program;
    EXPECT_EQ(program.Run({"-cdrom", "+quit"}).exitCode, 0);
    EXPECT_TRUE(program.Folder().Has("braskdat/ulmaris.cfg"));
    EXPECT_FALSE(program.Folder().Has("ulmaris.cfg"));
}

TEST(Program, FinishesItsRecordingAtExitAndPlaysItFromAnotherFolder) {
    Program recorder;
    recorder.Start({"-record", "run", "+echo", "ready"});
    // The signal has to wait until start-up is over. SIGTERM then leads to an ordinary exit with
    // code 0, which completes the recording.
    ASSERT_TRUE(recorder.AwaitLogged("ready\n"));
    recorder.SendSignal(SIGTERM);
    ASSERT_EQ(recorder.Wait().exitCode, 0);

    Program viewer;
    viewer.Start({"-playdemo", recorder.Folder().Path("run.lmp"), "+echo", "skipped"});
    EXPECT_TRUE(viewer.AwaitLogged("Demo ended.\n"));
    // The echo is looked for only after the demo has ended, when a group that was run would have
    // left its line in the log.
    EXPECT_FALSE(viewer.Wait(0).Logged("skipped"));
}

TEST(Program, StartsWithoutAUserInfoValueTooBigToTravel) {
    Program program;
    const std::string name(300, 'x');
    // The oversized name comes first, so that the team and the key binding show that the lines
    // after it still count.
    program.Folder().Write("ulmaris.cfg", "set name \"" + name + "\"\nset team blue\nbind x +jump\n");
    program.SetAutoexec("color " + std::string(300, '0') + "\n");
    const ProgramResult result = program.Run({"+echo", "$name", "$team", "$color", "+bind", "x", "+quit"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_THAT(result.errors, AllOf(HasSubstr("User info descriptor too big: name stays \"Player\"\n"),
                                     HasSubstr("User info descriptor too big: color stays \"40 cf 00\"\n")));
    EXPECT_THAT(result.log, HasSubstr("Player blue \"40 cf 00\"\n\"x\" = \"+jump\"\n"));
    EXPECT_THAT(program.Folder().Read("ulmaris.cfg"), AllOf(HasSubstr("set name \"Player\"\n"), Not(HasSubstr(name))));
}

// Each as its switch would, once the other groups have run; the first game is not started.
TEST(Program, PlaysTheDemoThatAGroupAsksFor) {
    Program viewer;
    viewer.Start({"+echo", "first", "+playdemo", "DEMO1"});
    EXPECT_TRUE(viewer.AwaitLogged("first\nPlaying demo DEMO1\n")) << viewer.Wait(0).log;

    // A timed demo ends the program by itself and reports through the error output, hence 255
    // without a failure.
    const ProgramResult timed = Program().Run({"+timedemo", "DEMO2", "-nodraw"});
    EXPECT_EQ(timed.exitCode, 255);
    EXPECT_THAT(timed.errors, HasSubstr("timed "));
}

// A demo switch skips the groups, so one that asks for another demo says why it was not run.
TEST(Program, SaysWhyADemoGroupWasNotRun) {
    const ProgramResult result = Program().Run({"-timedemo", "DEMO1", "-nodraw", "+playdemo", "DEMO2"});
    EXPECT_THAT(result.log, HasSubstr("+playdemo DEMO2 was not run: -timedemo plays its demo\n"));
    EXPECT_FALSE(result.Logged("Playing demo DEMO2"));
}

TEST(Program, OnlyTheArbitratorsGroupsSetTheRulesOfANetworkGame) {
    // Both ports are reserved before either program starts, because each command line names the
    // other's port.
    const ReservedPort firstPort;
    const ReservedPort secondPort;
    Program first;
    Program second;
    first.Start({"-port", firstPort.Text(), "-net", "1", secondPort.Address(), "+timelimit", "7"});
    // The second player reads the 7 that the first one set, and its own fraglimit is refused.
    second.Start(
        {"-port", secondPort.Text(), "-net", "2", firstPort.Address(), "+get", "timelimit", "+fraglimit", "9"});
    EXPECT_TRUE(second.AwaitLogged("\"timelimit\" is \"7\"\nOnly player 1 can change fraglimit\n"))
        << second.Wait(0).log;
}

}  // namespace

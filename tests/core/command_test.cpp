/*
 * Runs console text through the command parser and compares the printed result character by
 * character. Most cases use OutputOf, which executes a text and returns its output, while
 * wordsCommand shows its arguments in angle brackets so that splitting and quoting become visible.
 * Commands, aliases, variables and held buttons are shared state, so later statements of a test
 * build on earlier ones. Tests that execute or log to files enter a temporary folder first,
 * because their texts use relative names.
 */
#include "core/console/command.h"

#include <gmock/gmock.h>

#include "core/config/command_line.h"
#include "core/console/buttons.h"
#include "core/console/completion.h"
#include "core/console/cvar.h"
#include "core/console/named_stat.h"
#include "core/console/print.h"
#include "support/printed.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const ConsoleCommand wordsCommand("words", [](const CommandArgs& args) {
    for (int i = 1; i < args.Count(); ++i) C_Print("<%s>", args[i].c_str());
    // A print call of its own, so the line still ends when the call above is cut: of 20000
    // letters, 8190 remain after the opening bracket and the closing one is lost.
    C_Print("\n");
});

FConsoleVariable test_text("test_text", "two words");

TEST(Commands, TextSplitsIntoPiecesAndWords) {
    // The order counts. One case sets test_text to "words", so its second half expands to a
    // command name; the next is refused, and TEST_TEXT therefore still shows "words". Byte E9
    // separates words outside quotes but is kept inside them.
    const std::pair<std::string, std::string> cases[] = {
        {"words \"a;b\";; WORDS c  d", "<a;b>\n<c><d>\n"},
        {"words \"unclosed; x", "<unclosed; x>\n"},
        {"words a\xE9z \"\xE9\" \"\"", "<a><z><\xE9><>\n"},
        {"words $test_text $nothing", "<two words><$nothing>\n"},
        {"test_text words; $test_text x", "<x>\n"},
        {"test_text a b", "usage: set <variable> <value>\n"},
        {"TEST_TEXT", "\"test_text\" is \"words\"\n"},
        {"+nothing", "Unknown command \"+nothing\"\n"},
        {"key use showscores", " 00000409 0002314d\n"},
        {"words " + std::string(20000, 'x'), "<" + std::string(8190, 'x') + "\n"},
    };
    for (const auto& [text, output] : cases) EXPECT_EQ(OutputOf(text), output) << text;
}

TEST(Commands, KeepTheirArgumentsAcrossNestedCalls) {
    const ConsoleCommand outer("outer", [](const CommandArgs& args) {
        if (args[1] == "first") C_ExecuteText("outer second");
        C_Print("%s|", args.ArgTail.c_str());
    });
    // The inner call prints first; the outer one must then still have its own tail, including both
    // leading spaces.
    EXPECT_EQ(OutputOf("outer  first"), " second|  first|");
}

TEST(Commands, ButtonWordsHoldAndRelease) {
    C_ExecuteText("+Attack; +moveleft; +use; -use");
    EXPECT_TRUE(IsHeld(Button::Attack));
    EXPECT_TRUE(IsHeld(Button::MoveLeft));
    EXPECT_EQ(std::count(ButtonStates.begin(), ButtonStates.end(), true), 2);
}

TEST(Commands, GroupsOfTheCommandLineRunInTwoPasses) {
    CommandLine.Replace({"ulmaris", "+words", "a b", "c;d", "-fast", "x", "+SET", "test_text", "3", "+words"});
    PrintedText printed;
    // Runs the +SET group alone, whatever its letter case. The other pass must keep "a b" and
    // "c;d" whole, and -fast ends the group before x.
    C_RunCommandLine(CommandLinePass::SetGroups);
    EXPECT_EQ(test_text.Text(), "3");
    EXPECT_EQ(printed.Take(), "");
    C_RunCommandLine(CommandLinePass::OtherGroups);
    EXPECT_EQ(printed.Take(), "<a b><c;d>\n\n");
}

TEST(Aliases, AreMadeListedCompletedAndDeleted) {
    EXPECT_EQ(OutputOf("alias Wordy words \"a b\" c; wordy"), "<a b><c>\n");
    EXPECT_EQ(OutputOf("alias"), "Current alias commands:\nWordy : words \"a b\" c\n");
    EXPECT_THAT(C_FindCompletion("WORD"), ElementsAre("words", "Wordy"));
    EXPECT_THAT(OutputOf("cmdlist"), testing::AllOf(HasSubstr("\nwords\n"), testing::Not(HasSubstr("Wordy"))));
    EXPECT_EQ(OutputOf("alias wordy; wordy"), "Unknown command \"wordy\"\n");
    // An alias cannot take the name of a real command, and deleting an alias by that name leaves
    // the command working.
    EXPECT_EQ(OutputOf("alias words x; alias words; words y"), "DConsoleCommand c'tor: words exists\n<y>\n");
    EXPECT_THAT(C_FindCompletion("word"), ElementsAre("words"));
}

TEST(Aliases, MayReplaceThemselvesWhileTheyRun) {
    // The first run redefines the alias while its old text is executing, so the rest of that text
    // must stay usable until it ends.
    EXPECT_EQ(OutputOf("alias once \"alias once words again; words first time\"; once; once"),
              "<first><time>\n<again>\n");
}

TEST(Aliases, EndlessRecursionStopsAtOnce) {
    const TempFolder folder;
    folder.Enter();
    folder.Write("loop.cfg", "exec loop.cfg\nexec loop.cfg\n");
    // Both texts recurse twice per level. If only the innermost call gave up, the levels above
    // would go on to their second call and repeat the message; a single message shows that the
    // whole nest is abandoned.
    for (const char* text : {"alias loop \"loop;loop\"; loop; words on", "exec loop.cfg; words on"}) {
        EXPECT_EQ(OutputOf(text), "Commands are nested too deeply\n<on>\n");
    }
}

TEST(Exec, CutsCommentsOutsideQuotesOnly) {
    const TempFolder folder;
    folder.Enter();
    // An open quote ends with its line, and the last line runs although no line end follows it.
    folder.Write("a.cfg", "// words no\r\nwords \"a//b\" c// d\r\nwords \"open\r\nwords last");
    EXPECT_EQ(OutputOf("exec a.cfg; exec b.cfg"), "<a//b><c>\n<open>\n<last>\nCould not open \"b.cfg\"\n");
}

TEST(Printing, DropsLevelsBelowMsgAndQuietDeveloperNotes) {
    const PrintedText printed;
    C_ExecuteText("msg 2");
    EXPECT_EQ(C_Print(PL_OBITUARY, "dropped"), 0);
    EXPECT_EQ(C_Print(PL_NORMAL, "%d%%", 50), 3);
    C_DevPrint("quiet");
    C_ExecuteText("developer 1");
    C_DevPrint(" loud");
    EXPECT_EQ(printed.Text(), "50% loud");
}

TEST(Printing, TheLogIsStampedAtBothEnds) {
    const TempFolder folder;
    folder.Enter();
    C_ExecuteText("logfile log; words in; logfile; words out");
    // No "<" may follow the stop stamp, which proves that the second words command stayed out of
    // the log.
    EXPECT_THAT(folder.Read("log"), testing::MatchesRegex("Log started: [^<]*<in>\nLog stopped: [^<]*"));
}

TEST(Statistics, AreToggledByName) {
    const FNamedStat stat("answer", [] { return std::string("42"); });
    C_ExecuteText("stat ANSWER");
    EXPECT_EQ(FNamedStat::Current(), &stat);
    C_ExecuteText("stat answer");
    EXPECT_EQ(FNamedStat::Current(), nullptr);
    EXPECT_EQ(OutputOf("stat nothing"), "Unknown stat: nothing\n");
    EXPECT_THAT(OutputOf("stat"), testing::StartsWith("Usage: stat <statistics>\nAvailable stats:\n  answer\n"));
}

}  // namespace

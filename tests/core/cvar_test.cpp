/*
 * Checks how console variables keep their values and who may change them, partly through console
 * text and partly through direct calls. Variables register by name when constructed, so the
 * commands reach the local objects of each test. Flags given at construction decide whether a
 * change is taken at once, held back or refused, and the game phase and network globals have to be
 * set before the command that depends on them. The later tests move values through packed text and
 * through the backup made around demos.
 */
#include "core/console/cvar.h"

#include <gmock/gmock.h>

#include <tuple>

#include "core/console/command.h"
#include "core/files/bytes.h"
#include "support/printed.h"
#include "world/game_state.h"

namespace {

using namespace std::string_literals;

TEST(CVars, KeepTextAndNumberTogether) {
    FConsoleVariable cvar("sample", "0.0");
    // The number decides, not the text: "0.0" counts as zero and so toggles to 1.
    EXPECT_EQ(OutputOf("toggle sample; toggle sample"), "\"sample\" is \"1\"\n\"sample\" is \"0\"\n");
    // The text keeps six significant digits and the number follows the text, so 1234567 reads back
    // as 1234570.
    cvar.SetNumber(1234567);
    EXPECT_EQ(cvar.Text(), "1.23457e+06");
    EXPECT_EQ(cvar.Int(), 1234570);
    // This value needs more bits than a float's 24-bit significand holds, so an integer must not
    // pass through one.
    cvar.SetInt(0x40000001);
    EXPECT_EQ(cvar.Int(), 0x40000001);
    cvar.SetString(cvar.Text());
    EXPECT_EQ(cvar.Text(), "1073741825");
}

TEST(CVars, SetMakesOneThatABuiltInTakesOver) {
    EXPECT_EQ(OutputOf("get late; get"), "\"late\" is unset\nget: need variable name\n");
    EXPECT_THAT(OutputOf("set late 7; cvarlist"), testing::StartsWith("   * late \"7\"\n"));
    // Counted after the set command made its variable, so an equal count later proves that the
    // built-in replaced it instead of joining it. The user's 7 wins over the default 1, while name
    // and flags come from the built-in.
    const std::size_t count = C_AllCVars().size();
    const FConsoleVariable late("LATE", "1", CVF_CONFIG | CVF_NEXTGAME);
    EXPECT_EQ(late.Int(), 7);
    EXPECT_EQ(C_AllCVars().size(), count);
    EXPECT_THAT(OutputOf("cvarlist"), testing::StartsWith("A  L LATE \"7\"\n"));
}

TEST(CVars, ProtectionBeginsWhenStartUpEnds) {
    const FConsoleVariable locked("locked", "0", CVF_LOCKED);
    C_ExecuteText("locked 1");
    C_LockWriteProtected();
    EXPECT_EQ(OutputOf("locked 2"), "locked is write protected.\n");
    EXPECT_EQ(locked.Int(), 1);
    // Write protection stops the console command only; this call still gets through.
    C_ApplyCVarByName("locked", "3");
    EXPECT_EQ(locked.Int(), 3);
}

TEST(CVars, ANewDefaultReachesOnlyUntouchedOnes) {
    FConsoleVariable cvar("sample", "1", CVF_CONFIG);
    cvar.ChangeDefault("2");
    // Following one new default does not count as a change by the user, so a second is followed
    // too. After SetInt the default 4 is merely remembered, until the reset brings it out.
    cvar.ChangeDefault("3");
    EXPECT_EQ(cvar.Int(), 3);
    cvar.SetInt(9);
    cvar.ChangeDefault("4");
    EXPECT_EQ(cvar.Int(), 9);
    C_ResetConfigCVars();
    EXPECT_EQ(cvar.Int(), 4);
}

TEST(CVars, ALatchedChangeWaitsForTheNextGame) {
    const FConsoleVariable latched("latched", "0", CVF_NEXTGAME);
    GamePhase = GP_Level;
    EXPECT_EQ(OutputOf("latched 1"), "latched will be changed for next game.\n");
    EXPECT_EQ(latched.Int(), 0);
    C_ApplyLatchedCVars();
    EXPECT_EQ(latched.Int(), 1);

    C_ExecuteText("latched 2");
    GamePhase = GP_FullConsole;
    // Outside a level the change applies at once and must also discard the waiting 2, or the next
    // C_ApplyLatchedCVars would overwrite the 3.
    C_ExecuteText("latched 3");
    EXPECT_EQ(latched.Int(), 3);
    C_ApplyLatchedCVars();
    EXPECT_EQ(latched.Int(), 3) << "the older change came back";
}

TEST(CVars, OnlyTheControllerChangesSharedOnes) {
    const FConsoleVariable rule("rule", "0", CVF_SHAREDINFO);
    GamePhase = GP_Level;
    NetGame = true;
    ConsolePlayer = 1;
    EXPECT_EQ(OutputOf("rule 1"), "Only player 1 can change rule\n");
    EXPECT_EQ(rule.Int(), 0);
    // A refused change must not mark the variable as changed either.
    EXPECT_TRUE(rule.Has(CVF_UNCHANGED));
}

TEST(CVars, PackedInfoSetsNothingButRulesOfTheGame) {
    const FConsoleVariable rule("rule", "5", CVF_DEMOSTATE);
    const FConsoleVariable shared("shared", "1", CVF_SHAREDINFO);
    ByteWriter packed;
    C_PackCVarInfo(packed, CVF_DEMOSTATE);
    EXPECT_EQ(TextOf(packed.data), "\\rule\\5\0"s);

    // Names match in any letter case, and variables without a requested flag, such as autoexec,
    // are passed over. The final name has no value and leaves rule at 6; the zero byte ends the
    // list.
    const std::string hostile = "\\autoexec\\evil.cfg\\unknown\\1\\RULE\\6\\SHARED\\2\\rule\0rest"s;
    ByteReader reader(BytesOf(hostile));
    C_UnpackCVarInfo(reader, CVF_SHAREDINFO | CVF_DEMOSTATE);
    EXPECT_EQ(std::tuple(rule.Text(), shared.Text()), std::tuple("6", "2"));
    EXPECT_EQ(C_LookupCVar("autoexec")->Text(), "");
    C_UnpackCVarInfo(reader);
    EXPECT_EQ(TextOf(reader.Rest()), "rest");

    // A savegame or a peer sets only the shared rules; what a demo carries for itself is the demo's alone.
    const std::string fromPeersRules = "\\rule\\7\\shared\\3\0"s;
    ByteReader fromPeer(BytesOf(fromPeersRules));
    C_UnpackCVarInfo(fromPeer);
    EXPECT_EQ(std::tuple(rule.Text(), shared.Text()), std::tuple("6", "3"));
    EXPECT_EQ(C_LookupSharedCVar("rule"), nullptr);

    // Without the closing zero byte the reader fails and not even the complete pair is applied.
    ByteReader unterminated(BytesOf("\\rule\\7"));
    C_UnpackCVarInfo(unterminated, CVF_DEMOSTATE);
    EXPECT_TRUE(unterminated.Failed());
    EXPECT_EQ(rule.Text(), "6");
}

TEST(CVars, TheUsersRulesComeBackAfterDemos) {
    FConsoleVariable rule("rule", "mine", CVF_SHAREDINFO);
    for (const char* demosValue : {"first", "second"}) {
        // The second backup comes without a recovery in between, so it must keep "mine" and not
        // save the first demo's value over it.
        C_BackupDemoCVars();
        rule.SetString(demosValue);
    }
    C_RecoverDemoCVars();
    EXPECT_EQ(rule.Text(), "mine");
}

}  // namespace

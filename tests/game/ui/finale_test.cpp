/*
 * Runs the text and picture screens that follow a level, tic by tic, and reads what they draw.
 * Each solid picture is filled with the code of a letter, so reading a single pixel tells which
 * picture lies there. The name of the next map selects the ending; a helper passes the text screen
 * with a fresh press of attack, after which the art page, the scrolling picture or the cast
 * begins.
 */
#include "game/ui/finale.h"

#include <gmock/gmock.h>

#include "core/text/string_table.h"
#include "core/text/strings.h"
#include "support/legible_pictures.h"
#include "support/test_level.h"
#include "world/edition.h"

namespace {

content::WadFile FinaleData() {
    content::WadFile wad;
    AddLegibleFont(wad);
    AddDigits(wad, "END");
    AddBlank(wad, "BOSSBACK", 320, 200);
    for (const char letter : {'A', 'B', 'C'}) wad.Add(std::string("ART") + letter, SolidPicture(320, 200, letter));
    wad.Add("RAW", ByteVector(320 * 200, 'R'));
    wad.Add("PFUB1", SolidPicture(320, 200, 'r'));
    wad.Add("PFUB2", SolidPicture(100, 250, 'l'));  // not the size of a page
    return wad;
}

class Finale : public testing::Test {
protected:
    // The buttons stay set until the next call, so a call without buttons is what releases them
    // and makes the next press a fresh one.
    static void Run(int tics, std::uint8_t buttons = 0) {
        Players[0].command.buttons = buttons;
        for (int tic = 0; tic < tics; ++tic) F_RunTic();
    }

    static void BeginEnding(const char* nextMap) {
        Level.nextMap = nextMap;
        F_Begin("", "", "x");
        // A press in the first tics is ignored, so the helper waits before it leaves the text.
        Run(60);
        Run(1, BT_Attack);
    }

    static std::string Row(int y, int left = 0, int width = 320) {
        const CanvasLock lock(*ScreenCanvas);
        F_DrawScreen();
        return ReadRow(y, left, width);
    }

    static std::string Member() { return Row(180); }

    TestLevel level{FinaleData()};
};

TEST_F(Finale, TypesItsText) {
    F_Begin("", "NOFLAT", "Down we\ngo~on");
    // After 10 tics a character appears every 2, so 22 tics show six, the blank included.
    Run(10 + 2 * 6);
    EXPECT_EQ(Row(10), "DOWN W");
    Run(100);
    // The font has no tilde, which leaves a gap like a blank.
    EXPECT_EQ(Row(21), "GO ON");

    F_Begin("", "NOFLAT", "");
    Run(100);
    EXPECT_EQ(Row(10), "EMPTY MESSAGE");
    F_Begin("", "FLOOR", "");
    // The row is read only to draw the screen: a flat that exists must cover every pixel.
    Row(0);
    EXPECT_EQ(CountPixels(*ScreenCanvas, 0), 0);
}

TEST_F(Finale, OnlyFreshPressesCompleteAndLeaveTheText) {
    // At 2 tics a character the text would need over 400 tics, so the first fresh press finds it
    // unfinished and merely completes it. The second one leaves.
    F_Begin("", "NOFLAT", std::string(200, '\n') + "z");
    Run(40);
    Run(20, BT_Use);  // too early, and then merely held
    Run(1);
    Run(30, BT_Use);
    Players[5].command.buttons = BT_Attack;  // who is not in the game
    Run(1);
    EXPECT_EQ(PendingAction, PA_None);
    Run(1, BT_Use);
    EXPECT_EQ(PendingAction, PA_NextMap);
}

TEST_F(Finale, EndsOnTheEditionsArtPages) {
    Edition.finalePages = {"ARTA", "ARTB", "ARTC"};
    const std::pair<const char*, const char*> cases[] = {
        {"EndGame1", "A"}, {"EndGame2", "B"}, {"EndGame4", "C"}, {"EndGame", "A"}};
    for (const auto& [nextMap, page] : cases) {
        BeginEnding(nextMap);
        EXPECT_EQ(WipePhase, GP_ForceWipe);
        Run(100);
        Run(1, BT_Attack);
        EXPECT_EQ(Row(0, 0, 1), page);
        EXPECT_EQ(PendingAction, PA_None);
    }
    Edition.flags.Set(EditionFlag::RawPages);
    Edition.finalePages[0] = "RAW";
    // The last pixel needs byte 199 * 320 + 319 = 63999, the final one of the raw page.
    EXPECT_EQ(Row(199, 319, 1), "R");
}

TEST_F(Finale, ScrollsAndShootsItsLastWords) {
    BeginEnding("EndGame3");
    Run(229);
    EXPECT_EQ(Row(0, 0, 1), "r");
    // The picture moves one column every 2 tics. After 300 columns, column 99 of the narrow second
    // picture is at 79, and column 0 of the first is at 300.
    Run(2 * 300);
    EXPECT_EQ(Row(199, 79, 1) + Row(199, 300, 1), "lr");
    Run(300);
    EXPECT_EQ(Row(68, 108, 1), "0");
    Run(55);
    EXPECT_EQ(Row(68, 108, 1), "1");
    // The digits stop at 6 however long the screen stays.
    Run(1000);
    EXPECT_EQ(Row(68, 108, 1), "6");
}

TEST_F(Finale, TheCastWaitsToBeKilledAndComesRound) {
    BeginEnding("EndGameC");
    const std::string first = ToUpper(D_String(StringId::CC_ZOMBIE));
    std::vector<std::string> names;
    for (int member = 0; member < 17; ++member) {
        names.push_back(Member());
        // Holding attack for 20 seconds must not change the member; only a key event kills it.
        // Further events during the death are still accepted.
        Run(Seconds(20), BT_Attack);
        ASSERT_EQ(Member(), names.back());
        EXPECT_NE(PixelAt(*ScreenCanvas, 160, 160), std::uint32_t{' '}) << names.back();
        for (int tic = 0; tic < Seconds(10) && Member() == names.back(); tic += 3) {
            EXPECT_TRUE(F_HandleEvent(KeyPress(KeyCode::Space)));
            Run(3, BT_Attack);
        }
    }
    EXPECT_EQ(names.front(), first);
    EXPECT_EQ(names.back(), ToUpper(D_String(StringId::CC_HERO)));
    EXPECT_EQ(Member(), first);
}

TEST_F(Finale, TheCastSurvivesPatchedStates) {
    ActorState& walk = ActorStateTable[ActorTypeInfoTable[ActorType::Sentry].seeState];
    // The frame has no picture, so the background's blank shows through. Both state numbers lie
    // outside the table, and with no key pressed the cast must get past them by itself.
    walk.frame = 28;
    walk.next = static_cast<StateId>(-5);
    ActorTypeInfoTable[ActorType::Warden].seeState = static_cast<StateId>(100000);
    BeginEnding("EndGameC");
    Member();
    EXPECT_EQ(PixelAt(*ScreenCanvas, 160, 160), std::uint32_t{' '});
    Run(Seconds(2));
    EXPECT_EQ(Member(), ToUpper(D_String(StringId::CC_HEAVY)));
}

}  // namespace

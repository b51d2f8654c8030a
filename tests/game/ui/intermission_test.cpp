/*
 * Plays the screen between two levels tic by tic and reads back what it draws. The test data
 * replaces the screen's pictures with letters, so that a row of the canvas reads as text such as
 * "k 25%". A test adjusts the results, hands them over with Begin, and lets tics pass with Run or
 * Press. It then checks a Row, the sounds, or PendingAction, which tells when the screen asks for
 * the next map.
 */
#include "game/ui/intermission.h"

#include <gmock/gmock.h>

#include "core/text/strings.h"
#include "sound/channels.h"
#include "support/legible_pictures.h"
#include "support/sound_data.h"
#include "support/test_level.h"
#include "world/edition.h"

namespace {

content::WadFile IntermissionData() {
    content::WadFile wad = SoundData("weapons/pistol TONE weapons/rocklx TONE weapons/shotgr TONE");
    AddLegibleFont(wad);
    AddDigits(wad, "WINUM");
    for (const char* page : {"INTERPIC", "WIMAP1"}) AddBlank(wad, page, 320, 200);
    const std::pair<const char*, char> labels[] = {
        {"WIPCNT", '%'},  {"WICOLON", ':'}, {"WIMINUS", '-'}, {"WIOSTK", 'k'},  {"WIOSTI", 'i'},  {"WIOSTS", 's'},
        {"WISCRT2", 's'}, {"WIFRGS", 'f'},  {"WITIME", 't'},  {"WIPAR", 'p'},   {"WISUCKS", '!'}, {"WIF", '<'},
        {"WIENTER", '>'}, {"STFST01", '@'}, {"STPBANY", '#'}, {"WISPLAT", '*'}, {"WIURH0", '^'},  {"CWILV00", 'T'},
    };
    for (const auto& [name, letter] : labels) AddLetter(wad, name, letter);
    for (int record = 0; record < 8; ++record) {
        for (int frame = 0; frame < 3; ++frame) {
            // The letter comes from the sum of record and frame, so record 3's second frame and
            // record 4's first are both 'e'. Only record 7 reaches 'j', with its last frame.
            AddLetter(wad, Format("WIA1%02d%02d", record, frame), static_cast<char>('a' + record + frame));
        }
    }
    return wad;
}

class Intermission : public testing::Test {
protected:
    // The finished level takes the cluster of MAP02, so that leaving for that map is no change of
    // cluster. A test that names another next map later still keeps this cluster.
    Intermission() {
        results.players[0] = {.inGame = true, .kills = 5, .items = 3, .time = Seconds(65)};
        Level.cluster = G_MapRecordByName(Level.nextMap)->cluster;
    }

    void Begin() {
        GamePhase = GP_Intermission;
        PendingAction = PA_None;
        WI_Begin(results);
    }

    static void Run(int tics, std::uint8_t buttons = 0) {
        Players[0].command.buttons = buttons;
        for (int tic = 0; tic < tics; ++tic) WI_RunTic();
    }

    // A button held down counts as one press, so a tic without buttons must come first for the
    // next press to be noticed.
    static void Press() {
        Run(1);
        Run(1, BT_Use);
    }

    static std::string Row(int y, int left = 0, int width = 320) {
        const CanvasLock lock(*ScreenCanvas);
        WI_DrawScreen();
        return ReadRow(y, left, width);
    }

    TestLevel level{IntermissionData()};
    LevelEndInfo results{.finishedMap = "MAP01",
                         .nextMap = "MAP02",
                         .finishedPicture = "CWILV00",
                         .totalKills = 20,
                         .totalItems = 3,
                         .parTime = Seconds(30)};
};

TEST_F(Intermission, CountsALonePlayersResultsOneAfterTheOther) {
    Multiplayer = false;
    Begin();
    Run(35);
    EXPECT_EQ(Row(2) + Row(9), "T<");
    EXPECT_EQ(Row(50), "k");
    // Two tics have counted 3 of the 20 kills, which is 15%. One more reaches the player's 5, or
    // 25%, and the next label follows after a pause of 35 tics.
    Run(2);
    EXPECT_EQ(Row(50), "k 15%");
    Run(1 + 35);
    EXPECT_EQ(Row(50) + ", " + Row(59), "k 25%, i");
    Run(Seconds(10));
    EXPECT_EQ(Row(59) + ", " + Row(68), "i 100%, s 100%");
    EXPECT_EQ(Row(168), "t 01:05 p :30");
    EXPECT_EQ(PendingAction, PA_None);

    C_SetCVarByName("wi_percents", "0");
    EXPECT_EQ(Row(50), "k 5 OF 20");
}

TEST_F(Intermission, ShowsOddValuesInItsOwnWay) {
    Multiplayer = false;
    results.parTime = 0;
    const std::pair<int, const char*> times[] = {{3599, "t 59:59"}, {3600, "t !"}};
    for (const auto& [seconds, shown] : times) {
        results.players[0].time = Seconds(seconds);
        // A value of 1994 draws no digits, which leaves the percent sign alone. From 3600 seconds
        // on, the '!' picture replaces the time, and a par time of 0 leaves out its part of the
        // row.
        results.players[0].kills = 1994, results.totalKills = 100;
        Begin();
        Press();
        EXPECT_EQ(Row(168), shown);
        EXPECT_EQ(Row(50), "k %");
    }
}

TEST_F(Intermission, OnePressFinishesTheCountAndTheNextLeaves) {
    Begin();
    Run(1);
    // However long it is held, this press only completes the count. Leaving takes a new press and
    // ten more tics.
    Run(100, BT_Attack);
    EXPECT_EQ(Row(66), "25% 100% 100%");
    Press();
    EXPECT_EQ(Row(2), ">");
    Run(9);
    EXPECT_EQ(PendingAction, PA_None);
    Run(1);
    EXPECT_EQ(PendingAction, PA_NextMap);
}

TEST_F(Intermission, TicksWhileItCountsAndSoundsEachPress) {
    StartTestSound();
    const auto heard = [] {
        std::string names;
        for (const SoundChannel& channel : SoundChannels()) {
            if (channel.IsBusy()) names += SoundTable[channel.RequestedIndex].Name;
        }
        // Halting the channels here makes each reading hold only the sounds started since the one
        // before.
        S_HaltEveryChannel();
        return names;
    };
    Begin();
    Run(35);
    EXPECT_THAT(ConsoleText(), testing::HasSubstr("\"d_vn2int\" not found"));  // the fixture has no songs
    EXPECT_EQ(heard(), "");
    Run(1);
    EXPECT_EQ(heard(), "weapons/pistol");
    Press();
    EXPECT_EQ(heard(), "weapons/rocklx");
    Press();
    EXPECT_EQ(heard(), "weapons/shotgr");
}

TEST_F(Intermission, ListsTheFirstFourOfATeamWithTheirFrags) {
    // These frags read 1 - 3 = -2: the 3 against himself are taken off, and the 50 against slot 1
    // are left out because nobody plays there. Slot 4 is in the game but lies past the first four
    // slots, so it gets no row.
    results.players[3] = {.inGame = true, .kills = 10, .frags = {1, 50, 0, 3}};
    results.players[4] = {.inGame = true, .kills = 20};
    Begin();
    Run(Seconds(10));
    EXPECT_EQ(Row(50), "k i s f");
    EXPECT_EQ(Row(56) + Row(89) + Row(122), "@#");
    EXPECT_EQ(Row(99), "50% 0% 100% - 2");
    EXPECT_EQ(Row(132), "");
}

TEST_F(Intermission, ADeathmatchCountsUpToNinetyNine) {
    deathmatch.SetAtOnce("1");
    Players[0].fragCount = 4;
    for (const int frags : {-99, 100}) {
        results.players[0].frags[0] = frags;
        Begin();
        // These tics are enough to count to -99, so the press below already leaves. With 100 the
        // count is still open, and the same press only ends it.
        Run(35 + 100 + 35);
        EXPECT_EQ(Row(48), "4 PLAYER1");
        Press();
        Run(10);
        EXPECT_EQ(PendingAction, frags == 100 ? PA_None : PA_NextMap);
    }
}

TEST_F(Intermission, AnEpisodeChartsTheWay) {
    GameMode = GM_ThreeEpisodes;
    results.episode = 1;
    results.nextMap = "e2m8";
    G_MapRecordByName("E2M1")->flags.Set(LevelFlag::Visited);
    Begin();
    Press();
    Run(50);
    EXPECT_EQ(Row(136, 128, 4) + Row(144, 192, 4), "e");
    Press();
    Run(1);
    // The '^' is the pointer at the next map, which blinks, and h, i and j are the three frames of
    // record 7. The chart stays for 1 + 12 + 127 = 140 tics before the last ten begin.
    EXPECT_EQ(Row(25, 250, 10) + Row(140, 148, 4) + Row(144, 192, 4), "*^h");
    Run(12);
    EXPECT_EQ(Row(140, 148, 4) + Row(144, 192, 4), "i");
    Run(127 + 9);
    EXPECT_EQ(Row(140, 148, 4) + Row(144, 192, 4), "^j");
    Run(1);
    // Exactly one of the two must have happened: the next map is asked for, or a finale has begun.
    EXPECT_NE(PendingAction == PA_NextMap, GamePhase == GP_Finale);
}

TEST_F(Intermission, DoesWithoutAnEpisodeASlotOrATitle) {
    GameMode = GM_ThreeEpisodes;
    results.nextMap = "NOWHERE";
    for (const int episode : {-1, 1, 3, 1000}) {
        results.episode = episode;
        Begin();
        Press();
        Press();
        // Called only to draw the screen; the text it returns is not needed.
        Row(0);
        EXPECT_EQ(CountPixels(*ScreenCanvas, ' '), 320 * 200) << episode;
    }
}

}  // namespace

/*
 * Tests the recording and playback of demos, many of them put together here byte by byte. Form
 * wraps the chunks that Header, Player and Chunk make, and Play writes the result into the game's
 * folder, plays it and counts the tics. In a body, byte 1 begins a command written out in full,
 * byte 2 repeats a command and is followed by the number of repeats less one, byte 5 begins a
 * message and byte 7 ends the demo. Other tests record a game first and then play it or look at
 * its file.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "content/kit/script_assembler.h"
#include "core/console/command.h"
#include "core/files/whole_file.h"
#include "core/scoped_value.h"
#include "game/demos/playback.h"
#include "game/demos/recorder.h"
#include "game/flow/title_cycle.h"
#include "game/net/info_exchange.h"
#include "game/saves/savegame.h"
#include "game/ui/menu.h"
#include "game/ui/status_bar.h"
#include "render/canvas/canvas.h"
#include "render/canvas/screen.h"
#include "render/view/status_bar_area.h"
#include "render/view/view_window.h"
#include "support/errors.h"
#include "support/legible_pictures.h"
#include "support/simulation_state.h"
#include "support/test_game.h"
#include "support/test_screen.h"
#include "world/edition.h"
#include "world/level_state.h"
#include "world/settings.h"

namespace {

using namespace std::string_literals;

void StartRecording(std::string_view name) {
    G_OpenDemoRecording(name);
    G_WriteDemoHeader();
}

std::string Chunk(std::string_view identifier, std::string_view data) {
    ByteWriter out;
    // The length is known only at the end, so a place is kept for it and filled in by
    // Proto_CloseChunk.
    const std::size_t length = Proto_OpenChunk(identifier, out);
    out.Text(data);
    Proto_CloseChunk(length, out);
    return std::string(TextOf(out.data));
}

std::string Header(char consolePlayer = 0, std::string mapName = "MAP01") {
    mapName.resize(8);
    return Chunk("BKHD", "\1\x13\1\x0d"s + mapName + "\0\0\0\7"s + consolePlayer);
}
std::string Player(char number) { return Chunk("UINF", number + "\\name\\Demo\\team\\red\0"s); }
std::string Form(const std::string& chunks) { return Chunk("FORM", "BKDM" + chunks); }

// The tics that the demo lasts.
int Play(TestGame& game, const std::string& demo) {
    game.folder.Write("demo.lmp", demo);
    game.Type("playdemo demo");
    int tics = 0;
    // The limit keeps a demo that never ends from hanging the test. One that is refused gives 0,
    // since DemoPlayback is then unset from the start.
    for (; DemoPlayback && tics < 1000; ++tics) game.Run();
    return tics;
}

}  // namespace

TEST(Demos, ReplayTheGameWhateverTheViewerDoes) {
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 512, 512));
    map.PlayerStart(1, {64, 256});
    map.Thing(ActorType::Brinekin, {400, 256}, 180);
    TestGame game(map.ToWad(), {.seed = 99});
    StartRecording("fight");
    game.Type("+forward; +attack");
    game.Run(30);
    game.Type("+left; sv_gravity 300; name Ann");
    const std::string savegame = game.Save();
    game.Run(66);
    const std::string recorded = DescribeSimulation();
    game.Type("stop");
    EXPECT_TRUE(game.printed.Contains("Demo fight.lmp recorded\n"));
    // The game was saved while recording, so a replay that wrote the file again would replace this
    // text.
    game.folder.Write(savegame, "the viewer's own");

    // The viewer's settings differ from the recorded ones, so the replay has to use the demo's and
    // give these back afterwards.
    deathmatch.SetAtOnce("1");
    game.Type("sv_gravity 900; name Viewer; skill 0");  // the skill waits for the viewer's next game
    game.Type("playdemo fight");
    // Typed during playback: neither the movement nor the name may reach the replayed game, but
    // the name must hold once it has ended.
    game.Type("+back; name Meddler");
    game.Run(98);
    EXPECT_EQ(FirstDifference(recorded, DescribeSimulation()), "");
    EXPECT_EQ(Players[0].userInfo.name, "Ann");

    game.Run();
    EXPECT_TRUE(game.printed.Contains("Demo ended.\n"));
    EXPECT_EQ(GamePhase, GP_FullConsole);
    EXPECT_EQ(std::tuple(C_LookupCVar("sv_gravity")->Int(), skill.Int(), deathmatch.Int()), std::tuple(900, 0, 1));
    EXPECT_EQ(Players[0].userInfo.name, "Meddler");
    EXPECT_EQ(game.folder.Read(savegame), "the viewer's own");
}

TEST(Demos, ASkillChosenInTheMenusWhileOneIsWatchedIsTheNewGames) {
    TestGame game;
    Edition = NumberedMapEdition;
    M_Init();
    StartRecording("short");
    game.Run(5);
    game.Type("stop");
    // Unlike the 0 that the menu will choose, so putting back the viewer's settings after the
    // choice would show as a 3.
    skill.SetAtOnce("3");

    game.Type("playdemo short");
    game.Type("menu_game");
    for (const InputEvent& event : {CharacterPress('i'), KeyPress(KeyCode::Enter)}) M_HandleEvent(event);
    game.Run();
    EXPECT_FALSE(DemoPlayback);
    EXPECT_EQ(GamePhase, GP_Level);
    EXPECT_EQ(skill.Int(), 0);
    EXPECT_EQ(CurrentSkill(), Skill::Easiest);
}

TEST(Demos, StoreRunsOfOneCommandAsRepeats) {
    TestGame game;
    StartRecording("run.demo");
    game.Type("+forward");
    game.Run(299);
    game.Type("map MAP01");  // ends the recording

    const std::string file = game.folder.Read("run.demo");
    // The body is 9 bytes: the first command written out, then 255 + 1 and 42 + 1 repeats, which
    // makes 1 + 256 + 43 = 300 tics, and the end. The last NUL lies outside the length and pads
    // the chunk to an even size.
    EXPECT_TRUE(
        file.ends_with("BODY\0\0\0\x09"
                       "\1\x08\x19\0"
                       "\2\xff"
                       "\2\x2a"
                       "\7\0"s));
    EXPECT_EQ(file.substr(8, 21), "BKDMBKHD\0\0\0\x11\1\x13\1\x0dMAP01"s);
    EXPECT_EQ(ByteReader(BytesOf(file).subspan(4)).BE32(), file.size() - 8);
    EXPECT_EQ(Play(game, file), 300);
}

TEST(Demos, AFailedWriteIsReported) {
    TestGame game;
    StartRecording("absent/demo");
    game.Type("stop");
    EXPECT_EQ(game.printed.Take(), "Could not write demo absent/demo.lmp\n");
}

TEST(Demos, OneThatNeverBeganIsNotWritten) {
    TestGame game;
    G_OpenDemoRecording("early");
    game.Type("stop");
    EXPECT_EQ(game.printed.Take(), "Demo early.lmp was not recorded: it must begin with a new game\n");
    EXPECT_FALSE(PathIsReadable("early.lmp"));
}

TEST(Demos, WithABadHeaderChangeNothing) {
    TestGame game;
    const std::string settings = Chunk("VARS", "\\fraglimit\\9\0"s);
    const std::string body = Chunk("BODY", "\7");
    const std::string good = Form(Header() + Player(0) + body);
    // Good chunks stand before some of the faults, so taking them over at once would show in the
    // fraglimit of 9 or in player 1. The length 0xfffffff8 is -8 as a signed number and would lead
    // back to the start of its own chunk. Fifty bytes end within the player's chunk, which begins
    // at 38, and a 1 in byte 5 makes the FORM's length 65536 too large.
    const struct {
        std::string demo;
        std::string message;
    } cases[] = {
        {Chunk("FORM", "AIFF"), "Not an Ulmaris demo file!"},
        {Form(Chunk("BKHD", "\2\0\2\0"s)), "Demo requires a newer version of Ulmaris!"},
        {Form(Header() + settings + body), "Demo has no players!"},
        {Form(Header() + settings + Player(1)), "Demo has no BODY chunk!"},
        {Form(Player(0) + body), "Demo is mangled!"},
        {Form(Header(8) + Player(0) + body), "Demo is mangled!"},
        {Form(Header(1) + Player(0) + body), "Demo is mangled!"},
        {Form(Header() + Player(8) + body), "Demo is mangled!"},
        {Form(Header() + "JUNK\xff\xff\xff\xf8" + Player(0) + body), "Demo is mangled!"},
        {good.substr(0, 50), "Demo is mangled!"},
        {std::string(good).replace(5, 1, "\1"), "Demo is mangled!"},
    };
    for (const auto& [demo, message] : cases) {
        EXPECT_EQ(Play(game, demo), 0);
        EXPECT_EQ(game.printed.Take(), "Playing demo demo.lmp\n" + message + "\n");
        EXPECT_TRUE(GamePhase == GP_Level && PlayerInGame[0] && !PlayerInGame[1] && fraglimit.Int() == 0);
    }
    EXPECT_EQ(RecoverableErrorOf([&] { Play(game, "old"); }), "Varn v1.9 demos are no longer supported.");
}

TEST(Demos, EndAtTheirLastWholeEntry) {
    TestGame game;
    // Two tics, a message, and a third tic.
    const std::string demo = Form(Header() + Chunk("ODD1", "x") + Player(0) + Chunk("BODY", "\2\1\5hi\0\1\4\1\1"s));
    EXPECT_EQ(Play(game, demo), 3);
    // The body has ten bytes, so cutting off one to eight of them leaves the first two, the entry
    // for two tics, whole. The lengths in FORM and BODY are then too large, but a body that breaks
    // off is played as far as it goes, unlike a header that does.
    for (std::size_t cut = 1; cut <= 8; ++cut) EXPECT_EQ(Play(game, demo.substr(0, demo.size() - cut)), 2) << cut;
}

// Even one of a network game: in a demo no peer is at fault, but the file.
TEST(Demos, WithAnUnknownNetCommandAreAnError) {
    TestGame game;
    const std::string demo = Form(Header(3) + Player(2) + Player(3) + Chunk("BODY", "\x63\2\0"s));
    EXPECT_EQ(RecoverableErrorOf([&] { Play(game, demo); }), "Unknown net command: 99");
}

TEST(Demos, OfOtherPlayersGiveTheGameBackToPlayerZero) {
    TestGame game;
    // Teamplay is a rule of the game and must hold while the demo lasts; the name is the viewer's
    // own and must not be taken over.
    const std::string settings = Chunk("VARS", "\\teamplay\\1\\name\\Eve\0"s);
    game.folder.Write("two.lmp", Form(Header(3) + Player(2) + Player(3) + settings + Chunk("BODY", "\2\x09")));
    // A demo played for this purpose returns to the title pages at its end, where one started with
    // playdemo returns to the console.
    G_RequestDemoPlayback("two", DemoPurpose::Attract);
    game.Run();
    EXPECT_TRUE(ConsolePlayer == 3 && NetDemo && !PlayerInGame[0] && IsTeamplay());
    EXPECT_EQ(PlayerNameCvar.Text(), "Player");

    game.Run(5);  // the ten commands are shared between the two
    EXPECT_TRUE(ConsolePlayer == 0 && !NetGame && PlayerInGame[0] && !PlayerInGame[3] && !IsTeamplay());
    EXPECT_EQ(GamePhase, GP_TitlePages);
    EXPECT_EQ(Players[0].userInfo.name, "Player");
}

TEST(Demos, LosePlayersWhereTheySayAndEndWithTheLast) {
    TestGame game;
    const std::string oneCommand = "\2\0"s;
    // Both play a tic; player 2 leaves, an unknown player does not, and both play another tic; player 3 plays on alone.
    const std::string body = oneCommand + oneCommand + "\x0d\2\x0d\x09" + oneCommand + oneCommand + "\2\2";
    game.folder.Write("two.lmp", Form(Header(3) + Player(2) + Player(3) + Chunk("BODY", body)));
    G_RequestDemoPlayback("two", DemoPurpose::Watch);
    std::vector<int> players;
    for (int tic = 0; tic < 20; ++tic) {
        game.Run();
        if (!DemoPlayback) break;
        players.push_back(static_cast<int>(std::ranges::count(PlayerInGame, true)));
        EXPECT_TRUE(PlayerInGame[3]);
    }
    // The notice that player 2 leaves is read on its turn in the second tic, and its command there
    // is still used up. Left in the demo, that command would go to player 3 and make six tics of
    // the five.
    EXPECT_EQ(players, (std::vector{2, 1, 1, 1, 1}));

    EXPECT_EQ(Play(game, Form(Header() + Player(0) + Chunk("BODY", oneCommand + "\x0d\0\2\x20"s))), 1);
    EXPECT_TRUE(game.printed.Contains("Demo ended.\n"));
}

// A level that a demo enters is not precached, as one entered in play is: the developer's log shows no sprite cached.
TEST(Demos, DoNotPrecacheTheLevelsTheyEnter) {
    TestGame game(PlainMaps({"MAP01", "MAP02"}, R"(map MAP01 "One" nointermission)"));
    const ScopedValue precache(PrecacheLevelGraphics, true);
    game.Type("developer 1");
    game.Type("map MAP02");
    // Shows that the log does name cached sprites, without which their absence below would prove
    // nothing.
    EXPECT_TRUE(game.printed.Contains("cache sprite"));

    // The header says MAP01; the body's first entry moves on to MAP02 by name. A NUL ends the
    // name, and 17 commands follow, enough for the demo still to be running after three tics.
    game.folder.Write("demo.lmp", Form(Header() + Player(0) + Chunk("BODY", "\x0eMAP02\0\2\x10"s)));
    game.printed.Take();
    game.Type("playdemo demo");
    game.Run(3);
    ASSERT_TRUE(DemoPlayback);
    EXPECT_EQ(Level.mapName, "MAP02");
    EXPECT_FALSE(game.printed.Contains("cache sprite")) << game.printed.Text();
}

TEST(Demos, OfAnotherVersionAreWatchedWithAWarning) {
    content::WadFile font;
    AddLegibleFont(font);
    TestGame game(font);
    game.Type("screenblocks 12");  // nothing of the bar but the warning
    const auto warned = [] {
        const CanvasLock lock(*ScreenCanvas);
        R_ApplyViewSize();
        // Wiped first, so a warning drawn by an earlier call is not found again.
        ScreenCanvas->FillRect(0, 0, ScreenCanvas->Width, ScreenCanvas->Height, 0);
        ST_DrawStatus();
        for (int y = 0; y < R_StatusBarRow(); ++y) {
            if (ReadRow(y).starts_with("DEMO WAS RECORDED WITH A DIFFERENT VERSION")) return true;
        }
        return false;
    };
    const std::string body = Chunk("BODY", "\2\x20\7");
    // The first pair of bytes is the version that the recorder itself writes, as the test of
    // repeats shows, so it must bring no warning.
    for (const auto& [version, warning] : {std::pair{"\1\x13"s, false}, {"\1\x12"s, true}}) {
        game.folder.Write("demo.lmp", Form(Chunk("BKHD", version + "\1\x0dMAP01\0\0\0\0\0\0\7\0"s) + Player(0) + body));
        game.Type("playdemo demo");
        ASSERT_TRUE(DemoPlayback);
        EXPECT_EQ(warned(), warning);
        G_StopDemoPlayback();
        EXPECT_FALSE(warned());
    }
}

TEST(Demos, ATimedOneEndsTheProgramWithItsResult) {
    TestGame game;
    // 0x63 is 99, so this lasts 100 tics, the number that the result must name.
    game.folder.Write("demo.lmp", Form(Header() + Player(0) + Chunk("BODY", "\2\x63\7")));
    game.Run(3);
    game.Type("timedemo demo");
    EXPECT_TRUE(SingleTics);
    EXPECT_TRUE(FatalErrorOf([&] { game.Run(101); }).starts_with("timed 100 gametics in "));
}

TEST(Demos, ATimedOneWhoseLevelCannotBeEnteredEndsTheProgramWithTheFault) {
    ByteWriter scripts{content::ScriptAssembler().Script(1).Print("text").End().Assemble()};
    // Byte 4 begins the offset of the script directory. This value lies far past the end of the
    // lump, so the map is found but its scripts cannot be loaded.
    scripts.PatchLE32(4, 0xFFFFFFF0);
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 256, 256));
    map.PlayerStart(1, {64, 64});
    map.Scripts(scripts.data);
    TestGame game(map.ToWad("MAP02"));
    for (const auto& [mapName, fault] :
         {std::pair{"LOST", "Could not find map LOST"}, {"MAP02", "BEHAVIOR: bad directory offset"}}) {
        game.folder.Write("demo.lmp", Form(Header(0, mapName) + Player(0) + Chunk("BODY", "\2\x63\7")));
        C_ExecuteText("timedemo demo");
        EXPECT_THAT(FatalErrorOf([&] { RecoverableErrorOf([&] { game.Run(); }); }), testing::HasSubstr(fault));
    }
}

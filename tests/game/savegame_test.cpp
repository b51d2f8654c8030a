/*
 * Plays small maps in TestGame, saves them, and checks that a loaded file carries on as the game
 * would have and that an unreadable one is refused with a message. A file is a 48-byte head and an
 * archive: Expanded unpacks the archive, and WriteWithArchive frames a changed one under the old
 * head. Requests to save, load or leave are carried out when the game next runs, so the order of
 * those runs matters.
 */
#include "game/saves/savegame.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/lzo_file.h"
#include "core/text/string_table.h"
#include "game/flow/level_entry.h"
#include "game/flow/level_exit.h"
#include "game/flow/ticker.h"
#include "support/errors.h"
#include "support/simulation_state.h"
#include "support/test_game.h"
#include "world/actor.h"

namespace {

// The head is 24 bytes of description, 16 of signature and 8 of map name, and 24 + 16 + 8 = 48 is
// where the archive's mark FLZO begins.
constexpr std::size_t FrameOffset = 48;

// A monster at the player's throat, and lights that draw random numbers as the level is built.
content::WadFile Skirmish() {
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 512, 512), content::RoomStyle{}.Special(SectorKind::FlashingLight));
    map.Door(content::Box(512, 192, 528, 320));
    map.Room(content::Box(528, 0, 768, 512));
    map.PlayerStart(1, {470, 256});
    map.Thing(ActorType::Brinekin, {700, 256}, 180);
    map.Thing(ActorType::GreenArmor, {64, 64});
    return map.ToWad();
}

ByteVector Expanded(std::string_view savegame) {
    LZOFile file(BytesOf(savegame).subspan(FrameOffset));
    ByteVector plain(file.Length());
    file.GetBytes(plain);
    return plain;
}

// Just the head is copied, so the frame's lengths are written anew to fit `archive`. It returns
// void because ASSERT_TRUE needs a function that does.
void WriteWithArchive(const std::string& path, std::string_view savegame, ByteSpan archive) {
    LZOFile file(path, BytesOf(savegame).first(FrameOffset));
    file.PutBytes(archive);
    ASSERT_TRUE(file.Finish());
}

}  // namespace

TEST(Savegames, ContinueAsTheGameWouldHave) {
    TestGame game(Skirmish());
    game.Run(2);
    game.Type("+use; +attack");
    game.Run(50);
    game.Type("-use; -attack; fraglimit 7; dmflags 8");
    const std::string path = game.Save(3);
    game.Run(200);
    const std::string uninterrupted = DescribeSimulation();
    // Shows that the monster has hurt the player by now, so that the comparison covers a fight and
    // not an idle room.
    ASSERT_LT(Players[0].health, 100);

    const std::string file = game.folder.Read("brasksv3.bks");
    EXPECT_EQ(file.substr(0, 52),
              std::string("test") + std::string(20, '\0') + "BRASKSAVE118rel2MAP01" + std::string(3, '\0') + "FLZO");
    EXPECT_EQ(G_SavegameDescription(path), "test");

    game.Type("fraglimit 0; dmflags 4096; skill 0");
    game.Load(path);
    EXPECT_EQ(std::tuple(fraglimit.Int(), DmFlags.bits, CurrentSkill()), std::tuple(7, 8u, Skill::Normal));
    game.Run(200);
    EXPECT_EQ(FirstDifference(uninterrupted, DescribeSimulation()), "");
}

TEST(Savegames, KeepTheEntryPositionVisitedMapsAndAnExitUnderWay) {
    TestGame game(PlainMaps({"MAP01", "ODD"}, R"(map MAP01 "One" sky1 SKY1 0 nointermission next ODD)"));
    G_LeaveToNextMap(1);
    game.Run();
    ASSERT_EQ(Level.mapName, "ODD");
    Sectors[0].lightLevel = 77;
    G_RequestSaveGame(0, "");
    game.Run();
    G_LeaveToNextMap(0);
    game.Run();
    EXPECT_EQ(G_SavegameDescription(G_SavegamePath(0)), "NET GAME");

    // Another game is started first, so that the phase, the position and the light of 77 have to
    // come from the file.
    game.Type("map MAP01");
    game.Load(G_SavegamePath(0));
    EXPECT_EQ(std::tie(GamePhase, EntryPosition, Sectors[0].lightLevel), std::tuple(GP_Intermission, 1, 77));
    EXPECT_TRUE(G_MapRecordByName("MAP01")->flags.Has(LevelFlag::Visited));
}

TEST(Savegames, LoadWithoutTheirTail) {
    TestGame game;
    game.Type("addbot");
    Players[0].armorPoints = 55;
    const std::string file = game.folder.Read(game.Save());
    const ByteVector plain = Expanded(file);
    // The literal is in two pieces because B is a hex digit and would be read as part of \x1d. If
    // the text were missing, npos + 1 would wrap to 0, which the next assertion catches; otherwise
    // `tail` lies just after the end mark, which stays.
    const std::size_t tail = TextOf(plain).find(
                                 "\x1d"
                                 "BODYFLZO") +
                             1;
    ASSERT_GT(tail, 0u);
    WriteWithArchive("old.bks", file, ByteSpan(plain).first(tail));

    game.Type("map MAP01");
    game.Load("old.bks");
    EXPECT_EQ(Players[0].armorPoints, 55);
    for (const AActor& actor : FActorScan()) EXPECT_NE(actor.type, ActorType::Bot);
}

TEST(Savegames, ThatCannotBeReadLeaveTheGameRunning) {
    TestGame game;
    const std::string file = game.folder.Read(game.Save());
    // The archive opens with a length, seven bits to a byte and the high bit set while more
    // follow: FF FF 7F promises 2,097,151 bytes, and one is there.
    WriteWithArchive("count.bks", file, ByteVector{0xFF, 0xFF, 0x7F, 0});
    // Offset 30 lies in the signature, a cut at 44 splits the map name, 58 is in the frame's
    // second length, and 40 is the M of MAP01.
    const struct {
        std::string contents;
        const char* message;
    } cases[] = {
        {std::string(file).replace(30, 1, "?"), "Savegame is from a different version\n"},
        {file.substr(0, 10), "Savegame is from a different version\n"},
        {file.substr(0, 44), "Savegame 'bad.bks' is corrupt\n"},
        {file.substr(0, file.size() - 1), "Savegame 'bad.bks' is corrupt\n"},
        {std::string(file).replace(58, 1, "\x7f"), "Savegame 'bad.bks' is corrupt\n"},
        {game.folder.Read("count.bks"), "Savegame 'bad.bks' is corrupt\n"},
        {std::string(file).replace(40, 1, "X"), "Could not find map XAP01\n"},
    };
    const ActorRef body = Players[0].body;
    for (const auto& [contents, message] : cases) {
        game.folder.Write("bad.bks", contents);
        game.printed.Take();
        game.Load("bad.bks");
        EXPECT_EQ(game.printed.Take(), message);
        EXPECT_TRUE(body && GamePhase == GP_Level);
    }
    game.Load("absent.bks");
    EXPECT_EQ(game.printed.Take(), "Could not read savegame 'absent.bks'\n");
}

TEST(Savegames, WithAnyByteAlteredLoadOrFailCleanly) {
    TestGame game(Skirmish());
    game.Run(2);
    game.Type("nofilecompression 1; +use");
    const std::string file = game.folder.Read(game.Save());

    int refused = 0;
    for (std::size_t offset = FrameOffset; offset < file.size(); offset += 7) {
        std::string altered = file;
        // The step of 7 is odd, so the two masks take turns: 48 is altered by 0x40, 55 by 0x81, 62
        // by 0x40 again.
        altered[offset] ^= offset % 2 == 0 ? 0x40 : 0x81;
        game.folder.Write("bad.bks", altered);
        G_RequestLoadGame("bad.bks");
        if (RecoverableErrorOf([&] { game.Run(2); }) == NoError) continue;
        ++refused;
        EXPECT_FALSE(RestoringSavegame);
        G_AbandonGame();
        game.Run();
    }
    EXPECT_GT(refused, 20);
}

TEST(Savegames, AFailedSaveSaysSoAndLeavesNoSnapshot) {
    TestGame game;
    std::filesystem::create_directory(G_SavegamePath(1));
    game.Save(1);
    EXPECT_EQ(game.printed.Take(), "Could not create savegame 'brasksv1.bks'\n");
    EXPECT_EQ(Level.record->snapshot, nullptr);
}

TEST(Savegames, AreNotWrittenOutsideALevel) {
    TestGame game;
    G_LeaveToNextMap(0);
    EXPECT_FALSE(game.folder.Has(game.Save()));
}

TEST(Savegames, APatchChoosesTheNameButNotTheFolder) {
    // A reference into the table, so each assignment changes the name that G_SavegamePath reads:
    // mod and slot 2 give mod2.bks, while a name with a slash gives way to brasksv.
    std::string& name = D_StringTable()[static_cast<int>(StringId::SAVEGAMENAME)].Current;
    for (const auto& [patched, path] :
         {std::pair{"mod", "mod2.bks"}, {"../x", "brasksv2.bks"}, {"/x", "brasksv2.bks"}}) {
        name = patched;
        EXPECT_EQ(G_SavegamePath(2), path);
    }
}

/*
 * Saves small maps and loads the files back whole, cut short or altered; a good file must go on as
 * the game would have, and a bad one must leave the running game alone and print a message. Damage
 * is done at two depths: to the bytes of the file itself, or to the unpacked archive, which
 * WriteWithArchive frames anew so that the fault lies inside. A level's snapshot is a frame of its
 * own within the archive, so the tests that look into one turn compression off before they save.
 */
#include "game/saves/savegame.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/files/bytes.h"
#include "core/files/lzo_file.h"
#include "core/text/string_table.h"
#include "game/flow/level_entry.h"
#include "game/flow/level_exit.h"
#include "game/flow/ticker.h"
#include "support/errors.h"
#include "support/simulation_state.h"
#include "support/test_game.h"
#include "world/actor.h"
#include "world/game_state.h"

namespace {

using namespace std::string_literals;
using testing::HasSubstr;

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

void WriteWithArchive(const std::string& path, std::string_view savegame, ByteSpan archive) {
    LZOFile file(path, BytesOf(savegame).first(FrameOffset));
    file.PutBytes(archive);
    ASSERT_TRUE(file.Finish());
}

// In a level's snapshot, stored plain: its flags and fade, counts and map variables come before its first thinker.
constexpr std::size_t FirstThinker = 8 + 12 + 32 * 4;

// Writes the savegame again to "bad.bks" with the object code of the first thinker in the snapshot of `map`, the
// player's body, made 9, which names no object; the file stays whole, so that only reading that level shows it.
void WriteWithBodyCodeDamaged(std::string_view savegame, const std::string& map) {
    std::string plain(TextOf(Expanded(savegame)));
    constexpr std::size_t SnapshotHead = 8 + 4 + 4 + 4;  // the map's name, the frame's mark and its two lengths
    // Needs a save made with nofilecompression 1 and a map name of five letters, which three zeros
    // fill up to eight bytes. From the start of the name it is 20 + 148 + 1 = 169 bytes to the
    // code; the last 1 steps over the byte that says another thinker follows. The suffix s keeps
    // the zeros in the text.
    const std::size_t code = plain.find(map + "\0\0\0FLZO"s) + SnapshotHead + FirstThinker + 1;
    ASSERT_EQ(plain[code], '\6');
    plain[code] = '\x09';
    WriteWithArchive("bad.bks", savegame, BytesOf(plain));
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

    game.Type("map MAP01");
    game.Load(G_SavegamePath(0));
    EXPECT_EQ(std::tie(GamePhase, EntryPosition, Sectors[0].lightLevel), std::tuple(GP_Intermission, 1, 77));
    EXPECT_TRUE(G_MapRecordByName("MAP01")->flags.Has(LevelFlag::Visited));
}

// A savegame may hold any breath: one that ran out longer ago than a 32-bit difference can tell drowns the player, and
// does not heal it.
TEST(Savegames, ABreathLongRunOutDrownsThePlayer) {
    TestGame game(PlainMaps({"MAP01"}));
    Sectors[0].waterZone = 1;
    game.Run(2);
    // Even at level time 0 the difference is 2,147,483,648, one more than a signed 32-bit number
    // holds; wrapped round to a negative one, it would look like breath still left.
    Players[0].airSupply = INT32_MIN;
    game.Load(game.Save());
    ASSERT_EQ(Players[0].airSupply, INT32_MIN);
    game.Run(32);
    EXPECT_EQ(Players[0].health, 0);
    EXPECT_EQ(Players[0].playerState, PlayerState::Dead);
}

// Read with none of the engine's archive code, so that a field which moves or changes its width shows.
TEST(Savegames, KeepTheirLayout) {
    TestGame game;
    game.Type("nofilecompression 1");
    std::tie(FoundSecrets, FoundItems, KilledMonsters, MapVariables[31], WorldVariables[63]) =
        std::tuple(1, 2, 3, 4, 5);
    Lines.back().args[4] = 0x1234;
    const ByteVector plain = Expanded(game.folder.Read(game.Save()));

    ByteReader stream(plain);
    while (stream.U8() & 0x80) continue;  // the settings' length
    EXPECT_TRUE(stream.TerminatedText().starts_with('\\'));
    // The four zeros are the first of the frame's two lengths, 0 for a frame stored plain. The
    // second is the BE32 read next, and gives the size of the level.
    EXPECT_EQ(TextOf(stream.Bytes(16)), "MAP01\0\0\0FLZO\0\0\0\0"s);
    const std::string level(TextOf(stream.Bytes(stream.BE32())));
    EXPECT_EQ(stream.U8(), 0);
    const std::string time = "\0\0\0\0\2"s;  // after the empty list of deferred scripts
    // HasSubstr leaves open what stands between the zero just read and the time, which is 2. Then
    // 63 * 4 + 3 zeros and the 5 make up the 256 bytes of the 64 world variables, with the end
    // mark right behind them.
    EXPECT_THAT(TextOf(stream.Rest()), HasSubstr(time + std::string(63 * 4 + 3, '\0') + "\5\x1d"));

    EXPECT_EQ(level.substr(8, 12 + 32 * 4), "\0\0\0\1\0\0\0\2\0\0\0\3"s + std::string(31 * 4 + 3, '\0') + '\4');
    // The map has one sector and four one-sided lines; the polyobjects' marker and count follow them.
    constexpr std::size_t NullReference = 1;
    constexpr std::size_t SectorSize = 8 + 10 + 4 + 12 + 4 * NullReference + 17 * 4 + 6 + 12 + 4 + 4 + 16 + 2;
    constexpr std::size_t LineSize = 2 + 2 + 12 + 2;
    constexpr std::size_t SideSize = 8 + 6;
    const std::size_t end = level.find("\0\0\0h\0\0\0\0"s);
    ASSERT_NE(end, std::string::npos);
    // Two bytes of the last line follow its fifth argument, and then come the 14 of its side, so
    // 0x1234 stands 18 bytes before the marker, high byte first.
    EXPECT_EQ(level.substr(end - SideSize - 4, 2), "\x12\x34");
    EXPECT_EQ(level.substr(end - 4 * (LineSize + SideSize) - SectorSize, 8), "\0\0\0\0\0\x80\0\0"s);
    EXPECT_EQ(level.substr(end + 8 + NullReference, 8 * 4), "\0\0\0\1"s + std::string(7 * 4, '\0'));
}

TEST(Savegames, LoadWithoutTheirTail) {
    TestGame game;
    game.Type("addbot");
    Players[0].armorPoints = 55;
    const std::string file = game.folder.Read(game.Save());
    const ByteVector plain = Expanded(file);
    const std::string worldVariablesAndEndMark = std::string(64 * 4, '\0') + '\x1d';
    // No world variable is set in this game, so 256 zeros and the end mark are the last thing
    // before the tail. The search runs from the back because a level may hold such a run too;
    // adding its 257 bytes gives the first byte to leave out.
    const std::size_t place = TextOf(plain).rfind(worldVariablesAndEndMark);
    ASSERT_NE(place, std::string::npos);
    const std::size_t tail = place + worldVariablesAndEndMark.size();
    ASSERT_LT(tail, plain.size());
    WriteWithArchive("old.bks", file, ByteSpan(plain).first(tail));

    game.Type("map MAP01");
    game.Load("old.bks");
    EXPECT_EQ(Players[0].armorPoints, 55);
    for (const AActor& actor : FActorScan()) EXPECT_NE(actor.type, ActorType::Bot);
}

TEST(Savegames, ThatCannotBeReadLeaveTheGameRunning) {
    TestGame game;
    const std::string file = game.folder.Read(game.Save());
    WriteWithArchive("count.bks", file, ByteVector{0xFF, 0xFF, 0x7F, 0});
    // A cut at 39 takes the last byte of the signature, and the file counts as corrupt, like the
    // empty one. A signature of full length with a wrong byte, as at 30, is reported as another
    // version instead.
    const struct {
        std::string contents;
        const char* message;
    } cases[] = {
        {std::string(file).replace(30, 1, "?"), "Savegame is from a different version\n"},
        {"", "Savegame 'bad.bks' is corrupt\n"},
        {file.substr(0, 10), "Savegame 'bad.bks' is corrupt\n"},
        {file.substr(0, 39), "Savegame 'bad.bks' is corrupt\n"},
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

// Each is whole as a compressed file, so that only reading its level shows the damage.
TEST(Savegames, DamagedInsideLeaveTheRunningGameAsItWas) {
    TestGame game(Skirmish());
    game.Run(2);
    game.Type("nofilecompression 1");
    const std::string path = game.Save();
    const std::string file = game.folder.Read(path);
    game.Run(100);
    const std::string uninterrupted = DescribeSimulation();

    const std::string plain(TextOf(Expanded(file)));
    // Steps over the name, the mark and the first length, 8 + 4 + 4 = 16 bytes, so `frame` is
    // where the second length stands, which the case of the halved level rewrites.
    const std::size_t frame = plain.find("MAP01\0\0\0FLZO\0\0\0\0"s) + 16;
    ByteReader lengthField(BytesOf(plain).subspan(frame));
    const std::size_t level = frame + 4;
    const std::size_t levelLength = lengthField.BE32();
    ASSERT_EQ(plain.substr(level + FirstThinker, 2), "\1\6");  // one more thinker: the player's body, newly named
    // The name follows a byte one greater than its length, 7 for six letters, so offset 6 from
    // here is the final r. Changing that letter moves nothing behind it.
    const std::size_t className = plain.find("\7AActor", level);
    ASSERT_LT(className, level + levelLength);
    const std::size_t endMark = plain.rfind(std::string(64 * 4, '\0') + '\x1d') + 64 * 4;

    // Half the level goes under a length that says so, and the rest of the archive follows it. The
    // frames stay sound, and reading runs dry inside the level.
    ByteWriter halfLength;
    halfLength.BE32(static_cast<std::uint32_t>(levelLength / 2));
    // Counting back from the end mark there are 256 bytes of variables, 4 of time and 1 for the
    // zero that ends the empty list. A map name of eight letters in place of that zero makes the
    // list speak of a map the game does not know.
    const std::size_t deferredEnd = endMark - 64 * 4 - 4 - 1;  // before the level time and the world variables
    ASSERT_EQ(plain[deferredEnd], '\0');

    // Each is refused with the fault's own message, as it would have been when it ended the game.
    const struct {
        const char* fault;
        std::string archive;
    } cases[] = {
        {"Unknown class 'AActox'\n", std::string(plain).replace(className + 6, 1, "x")},
        {"Unknown object code (9) in archive\n", std::string(plain).replace(level + FirstThinker + 1, 1, "\x09")},
        {"Attempt to read past end of LZO file\n", plain.substr(0, frame) + std::string(TextOf(halfLength.data)) +
                                                       plain.substr(level, levelLength / 2) +
                                                       plain.substr(level + levelLength)},
        {"Unknown map 'NOWHERE1' in savegame\n", std::string(plain).replace(deferredEnd, 1, "NOWHERE1\0\0"s)},
        {"Bad savegame\n", std::string(plain).replace(endMark, 1, "\x1c")},
    };
    for (const auto& [fault, archive] : cases) {
        // Every case starts again from the saved moment, not from what the case before it left.
        game.Load(path);
        WriteWithArchive("bad.bks", file, BytesOf(archive));
        game.printed.Take();
        game.Load("bad.bks");
        EXPECT_THAT(game.printed.Take(), testing::EndsWith(fault));
        EXPECT_EQ(GamePhase, GP_Level) << fault;
        // The refused load takes one tic itself, in which the game goes on, so 99 more make up the
        // 100 that were run after the save.
        game.Run(99);
        EXPECT_EQ(FirstDifference(uninterrupted, DescribeSimulation()), "") << fault;
    }
}

// The refusal is all that shows: the game stays paused, and the frame starts no wipe as after entering a level.
TEST(Savegames, DamagedInsideKeepThePauseAndStartNoWipe) {
    TestGame game(Skirmish());
    game.Run(2);
    game.Type("nofilecompression 1");
    const std::string file = game.folder.Read(game.Save());
    WriteWithBodyCodeDamaged(file, "MAP01");

    game.Type("pause");
    ASSERT_TRUE(Paused);
    WipePhase = GP_Level;  // as the frames of a level leave it
    const int time = LevelTime;
    game.printed.Take();
    game.Load("bad.bks");
    EXPECT_THAT(game.printed.Take(), testing::EndsWith("Unknown object code (9) in archive\n"));
    EXPECT_TRUE(Paused);
    EXPECT_EQ(WipePhase, GP_Level);
    game.Run(5);
    EXPECT_EQ(LevelTime, time);
}

TEST(Savegames, DamagedInsideKeepTheLevelsLeftInAHub) {
    TestGame game(PlainMaps({"MAP01", "MAP02"}, R"(
        defaultmap sky1 SKY1 0 cluster 30
        map MAP01 "One" next MAP02
        map MAP02 "Two" next MAP01
        clusterdef 30 hub)"));
    game.Type("nofilecompression 1");
    Sectors[0].lightLevel = 77;
    G_LeaveToNextMap(0);
    game.Run();
    ASSERT_EQ(Level.mapName, "MAP02");
    const std::string file = game.folder.Read(game.Save());

    // MAP01 was left within a hub, so its state is kept for the way back. A load that threw the
    // kept levels away before it had read MAP02 through would leave no light of 77 to return to.
    WriteWithBodyCodeDamaged(file, "MAP02");
    game.printed.Take();
    game.Load("bad.bks");
    EXPECT_THAT(game.printed.Take(), testing::EndsWith("Unknown object code (9) in archive\n"));

    G_LeaveToNextMap(0);
    game.Run();
    ASSERT_EQ(Level.mapName, "MAP01");
    EXPECT_EQ(Sectors[0].lightLevel, 77);
}

TEST(Savegames, WithAnyByteAlteredLoadOrFailCleanly) {
    TestGame game(Skirmish());
    game.Run(2);
    game.Type("nofilecompression 1; +use");
    const std::string file = game.folder.Read(game.Save());

    int refused = 0;
    for (std::size_t offset = FrameOffset; offset < file.size(); offset += 7) {
        std::string altered = file;
        altered[offset] ^= offset % 2 == 0 ? 0x40 : 0x81;
        game.folder.Write("bad.bks", altered);
        G_RequestLoadGame("bad.bks");
        // Emptied before each run, because what this load prints is what tells the two outcomes
        // apart: no error leaves Run in either.
        game.printed.Take();
        EXPECT_EQ(RecoverableErrorOf([&] { game.Run(2); }), NoError) << offset;
        if (game.printed.Take().ends_with("\n\n")) continue;  // a level's title, after the game was loaded
        ++refused;
        EXPECT_FALSE(RestoringSavegame);
        EXPECT_EQ(GamePhase, GP_Level);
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

TEST(Savegames, SurviveAFullDiskAndAKillWhileTheyAreReplaced) {
    TestGame game;
    const std::string path = game.Save();
    const std::string old = game.folder.Read(path);
    // Runs in the child process that EXPECT_EXIT starts, so that the limit and the signal's
    // handling end with it. Half the old size lets the save begin but not finish: the write that
    // crosses the limit raises SIGXFSZ, and when that is ignored the write fails, much as on a
    // full disk.
    const auto saveWithLittleRoom = [&](void (*onOverflow)(int)) {
        game.printed.Take();
        std::signal(SIGXFSZ, onOverflow);
        const rlimit limit{old.size() / 2, old.size() / 2};
        setrlimit(RLIMIT_FSIZE, &limit);
        game.Save();
        const auto files = std::distance(std::filesystem::directory_iterator("."), {});
        // The child reports through its exit code: 0 means that the message was printed and that
        // the folder holds one file, with no half-written savegame beside the old one.
        _exit(game.printed.Take() == "Could not create savegame 'brasksv0.bks'\n" && files == 1 ? 0 : 1);
    };
    EXPECT_EXIT(saveWithLittleRoom(SIG_IGN), testing::ExitedWithCode(0), "");
    EXPECT_EQ(game.folder.Read(path), old);

    game.printed.Take();
    // SIGKILL cannot be caught, so the save gets no chance to tidy up. The old file stays whole
    // only if the new one was not written over it.
    EXPECT_EXIT(saveWithLittleRoom([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(game.folder.Read(path), old);
    EXPECT_EQ(game.printed.Take(), "");
}

TEST(Savegames, AreNotWrittenOutsideALevel) {
    TestGame game;
    // The exit is asked for first, so the save finds the level being left. Save returns a path all
    // the same, and no file may be there.
    G_LeaveToNextMap(0);
    EXPECT_FALSE(game.folder.Has(game.Save()));
}

TEST(Savegames, APatchChoosesTheNameButNotTheFolder) {
    std::string& name = D_StringTable()[static_cast<int>(StringId::SAVEGAMENAME)].Current;
    for (const auto& [patched, path] :
         {std::pair{"mod", "mod2.bks"}, {"../x", "brasksv2.bks"}, {"/x", "brasksv2.bks"}}) {
        name = patched;
        EXPECT_EQ(G_SavegamePath(2), path);
    }
}

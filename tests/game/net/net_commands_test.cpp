/*
 * Follows net commands from the console or a cvar into the queue, through a tic and out of the
 * dispatcher, with the test standing in for a second player where one is needed. Typed text and
 * SetString only queue a change, and running the game carries it out, whereas SetAtOnce changes a
 * setting on the spot. Dispatch feeds one command straight to its handler, and RunFrom places raw
 * bytes in a player's tic, which exercises the checks on the sender as well.
 */
#include <gtest/gtest.h>

#include "core/config/command_line.h"
#include "core/console/command.h"
#include "core/console/print.h"
#include "game/net/command_queue.h"
#include "game/net/debug_file.h"
#include "game/net/dispatcher.h"
#include "game/net/info_exchange.h"
#include "game/net/tic_entries.h"
#include "game/net/tic_exchange.h"
#include "support/errors.h"
#include "support/printed.h"
#include "support/test_game.h"
#include "world/bot_record.h"
#include "world/settings.h"

namespace {

using namespace std::string_view_literals;

// Returns whether the command used up exactly its arguments.
bool Dispatch(NetCommandCode code, std::string_view arguments, int player = 0) {
    ByteReader stream(BytesOf(arguments));
    Net_DispatchCommand(code, stream, player);
    // Even a command that is refused must read all its arguments, or the next one in the tic would
    // be read from the wrong byte.
    return stream.AtEnd() && !stream.Failed();
}

// As the ticker runs them: the commands that came with the player's tic.
void RunFrom(int player, std::string_view commands) {
    const int slot = RingSlot(CommandTic());
    const ByteSpan bytes = BytesOf(commands);
    // The ring slot is found from the tic number and is used again later, so assigning replaces
    // whatever an earlier tic left in it.
    TicRings[player][slot].netCommands.assign(bytes.begin(), bytes.end());
    Proto_RunTicNetCommands(player, slot);
}

}  // namespace

TEST(UserInfo, ChangesTravelAsNetCommands) {
    TestGame game;
    game.Type("name AVeryLongNameIndeed; team re\\d; gender Female; color \"ff 0 80\"; autoaim 0.5");
    // Names are cut to 15 characters, the backslash is taken out of the team because it separates
    // keys from values, and the gender comes out in small letters.
    EXPECT_EQ(game.printed.Take(), "Player is now known as AVeryLongNameIn\nAVeryLongNameIn joined the red team\n");

    ByteWriter text;
    UserInfo_Format(0, text);
    // The view literal keeps the closing zero byte as part of the expected text; a plain C string
    // would end before it.
    EXPECT_EQ(TextOf(text.data),
              "\\name\\AVeryLongNameIn\\autoaim\\0.5\\color\\ff 0 80\\skin\\Base\\team\\red"
              "\\gender\\female\0"sv);

    game.Type("team \"\"");
    EXPECT_EQ(game.printed.Take(), "AVeryLongNameIn is not on a team\n");

    game.Type("autoaim 6000");
    EXPECT_EQ(autoaim.Text(), "5000");
    // The distance is clamped to 5000 before it is scaled by 16384.
    EXPECT_EQ(Players[0].userInfo.aimDistance, 5000 * 16384);
}

// Kept, such a value would be saved at exit and refused again at every start; raised as an error, it would end the
// game of whoever typed it.
TEST(UserInfo, AValueTooBigToTravelIsRefusedAndTheOldOneKept) {
    TestGame game;
    // The longest name that travels: two backslashes, the four letters of the key, 248 of the
    // value and the closing zero make 255 bytes. One more letter is refused.
    PlayerNameCvar.SetString(std::string(248, 'x'));
    EXPECT_EQ(OutputOf(std::string("name ") + std::string(249, 'y')),
              "User info descriptor too big: name stays \"" + std::string(248, 'x') + "\"\n");
    EXPECT_EQ(PlayerNameCvar.Text(), std::string(248, 'x'));

    for (FConsoleVariable* cvar :
         {&autoaim, &PlayerNameCvar, &PlayerColorCvar, &PlayerSkinCvar, &PlayerTeamCvar, &PlayerGenderCvar}) {
        const std::string before = cvar->Text();
        // Key and value together come to 253 characters here, one more than fits. Zeros also read
        // as a number, so autoaim has no other reason to refuse them.
        const std::string tooBig(253 - cvar->Name().size(), '0');
        EXPECT_EQ(RecoverableErrorOf([&] { game.Type(cvar->Name() + ' ' + tooBig); }), NoError) << cvar->Name();
        EXPECT_EQ(cvar->Text(), before) << cvar->Name();
    }
    game.Run(2);
    EXPECT_EQ(GamePhase, GP_Level);
    // The cvar keeps all 248 letters; only the copy in the player's record is cut to 15.
    EXPECT_EQ(Players[0].userInfo.name, std::string(248, 'x').substr(0, 15));
}

TEST(UserInfo, FromAPeerIsNotTrusted) {
    TestGame game;
    // Without its leading backslash the text is no list of pairs, so nothing changes, though the
    // command is still read to its end.
    EXPECT_TRUE(Dispatch(NetCommandCode::UserInfo, "name\\Eve\0"sv, 1));
    EXPECT_EQ(Players[1].userInfo.name, "");

    // Numbers from a peer are clamped on receipt too: 1e30 ends at the upper limit, while a
    // negative value and one that is not a number both become 0.
    for (const auto& [text, distance] : {std::pair{"1e30", 5000 * 16384}, {"nan", 0}, {"-4", 0}}) {
        Dispatch(NetCommandCode::UserInfo, std::string("\\autoaim\\") + text + '\0', 1);
        EXPECT_EQ(Players[1].userInfo.aimDistance, distance) << text;
    }
}

TEST(ServerInfo, ChangesOnlySharedCvarsAndOnlyAtItsTic) {
    TestGame game;
    fraglimit.SetString("20");
    EXPECT_EQ(fraglimit.Int(), 0);
    game.Run();
    EXPECT_EQ(fraglimit.Int(), 20);

    // A cvar that is not shared and a name that does not exist are passed over one by one, and the
    // pair after them is still read.
    EXPECT_TRUE(Dispatch(NetCommandCode::ServerInfo, "\\name\\Eve\\nosuch\\1\\skill\\0\0"sv));
    EXPECT_EQ(PlayerNameCvar.Text(), "Player");
    EXPECT_EQ(skill.Int(), 0);
}

TEST(NetCommands, TeamChatReachesOnlyTheTeam) {
    TestGame game;
    Players[0].userInfo.team = "Red";
    Players[1].userInfo.name = "Bo";
    // Team names are compared without regard to case, so "red" reaches "Red". A sender with no
    // team is heard by everybody, and without the brackets. The %s must come out as typed, since
    // chat is never a format string.
    for (const auto& [team, shown] : {std::pair{"red", "(Bo): 5%s\n"}, {"blue", ""}, {"", "Bo: 5%s\n"}}) {
        Players[1].userInfo.team = team;
        // The literal is split after the flag because \15 would be read as a single octal escape.
        EXPECT_TRUE(Dispatch(NetCommandCode::Chat,
                             "\1"
                             "5%s\0"sv,
                             1));
        EXPECT_EQ(game.printed.Take(), shown);
    }
}

TEST(NetCommands, AnUnknownOneIsAnErrorOnce) {
    TestGame game;
    Net_QueueByte(99);
    EXPECT_EQ(RecoverableErrorOf([&] { game.Run(); }), "Unknown net command: 99");
    // The faulty tic counts as run, so the second pass does not meet the same byte again.
    EXPECT_EQ(RecoverableErrorOf([&] { game.Run(); }), NoError);
}

TEST(NetCommands, WordsAndLongsTravelHighByteFirst) {
    TestGame game;
    Net_QueueByte(NetCommandCode::Print);
    // 0x4142 puts "A" before "B" in the print text. The negative word goes out as 0x10000 - 0x5EDF
    // = 0xA121, and the string at the end brings the zero that closes the text.
    Net_QueueWord(0x4142);
    Net_QueueLong(0x43444546);
    Net_QueueWord(-0x5EDF);  // 0xA121
    Net_QueueString("\n");
    game.Run();
    EXPECT_EQ(game.printed.Take(), "ABCDEF\xA1!\n");
}

TEST(NetCommands, BotsComeAndGoAtTheTicThatCarriesTheCommand) {
    TestGame game({}, {.deathmatch = true});
    C_ExecuteText("addbot; addbot");
    // Typing the command must not add a bot by itself, since the other nodes would learn of it
    // only with the tic.
    EXPECT_EQ(BotCount, 0);
    game.Run();
    EXPECT_EQ(BotCount, 2);
    C_ExecuteText("removebots");
    EXPECT_EQ(BotCount, 2);
    game.Run();
    EXPECT_EQ(BotCount, 0);
    EXPECT_TRUE(game.printed.Contains("Removed all bots\n"));
}

// Every node judges a cheat by the shared settings, as the sender's console does, whoever sent it. The chainsaw asks
// for no permission in a game alone, but in a network game it is judged as the others are.
TEST(NetCommands, CheatsRunOnlyWhereTheSenderMayCheat) {
    TestGame game;
    PlayerRecord& sender = Players[0];
    struct Rules {
        const char* skill;
        bool netGame;
        const char* deathmatch;
        const char* cheats;
    };
    struct Judged {
        bool god, give, chase, chainsaw;
        bool operator==(const Judged&) const = default;
    };
    const std::pair<Rules, Judged> cases[] = {
        {{"2", false, "0", "0"}, {true, true, true, true}},   {{"4", false, "0", "0"}, {false, false, true, true}},
        {{"2", true, "0", "0"}, {false, false, true, false}}, {{"2", false, "1", "0"}, {false, false, false, true}},
        {{"4", true, "1", "1"}, {true, true, true, true}},    {{"5", false, "0", "0"}, {true, true, true, true}},
    };
    for (const auto& [rules, expected] : cases) {
        skill.SetAtOnce(rules.skill);
        NetGame = rules.netGame;
        deathmatch.SetAtOnce(rules.deathmatch);
        sv_cheats.SetAtOnce(rules.cheats);
        // Each row must start without cheats, armour or chainsaw, or a cheat granted in an earlier
        // row would pass for one granted in this one.
        sender.cheats = {};
        sender.armorPoints = 0;
        sender.weaponOwned[Weapon::Chainsaw] = false;
        // In order: cheat 0, give armor, cheat 14 and cheat 3. The literal breaks after \x0b
        // because the "a" of armor is a hex digit and would be drawn into the escape.
        RunFrom(0,
                "\x0a\x00\x0b"
                "armor\0\x0a\x0e\x0a\x03"sv);
        const Judged judged{sender.cheats.Has(Cheat::God), sender.armorPoints == 200,
                            sender.cheats.Has(Cheat::ChaseCamera), sender.weaponOwned[Weapon::Chainsaw]};
        EXPECT_EQ(judged, expected) << rules.skill << rules.netGame << rules.deathmatch << rules.cheats;
    }
    NetGame = false;
}

// Refused on every node, each with a line that names its sender, for the log of packets and for developers.
TEST(NetCommands, ThoseTheSenderMayNotSendLeaveATrace) {
    TestGame game;
    CommandLine.Replace({"ulmaris", "-debugfile"});
    Net_OpenDebugFile();
    developer.SetAtOnce("1");
    skill.SetAtOnce("4");
    Players[1].userInfo.name = "Eve";
    const int before = BotCount;
    // Chat opens the run and is allowed. All the others are refused, yet each is read to its end
    // so that the next begins at its own code.
    RunFrom(1,
            "\x0c\x00hi\0\x0a\x00\x0b"
            "all\0\x0e"
            "MAP01\0\x0d\x00\x09\\fraglimit\\5\0\x10\x11"sv);
    EXPECT_EQ(RecoverableErrorOf([] { RunFrom(1, "\x63"sv); }), "Unknown net command: 99");
    Net_CloseDebugFile();

    const std::string expected =
        "Refused net command cheat 0 from Eve (player 2): cheats are not allowed in this game\n"
        "Refused net command give all from Eve (player 2): cheats are not allowed in this game\n"
        "Refused net command change map MAP01 from Eve (player 2): only player 1 may send it\n"
        "Refused net command drop player 0 from Eve (player 2): only a demo may hold it\n"
        "Refused net command server info \\fraglimit\\5 from Eve (player 2): only player 1 may send it\n"
        "Refused net command add bot from Eve (player 2): only player 1 may send it\n"
        "Refused net command remove bots from Eve (player 2): only player 1 may send it\n"
        "Refused net command 99 from Eve (player 2): unknown\n";
    // Equality also shows that the accepted chat leaves no line. Senders are counted from 1, so
    // index 1 is player 2, but the argument of the drop command is logged as it came.
    EXPECT_EQ(game.folder.Read("debug0.txt"), expected);
    EXPECT_TRUE(game.printed.Contains(expected));
    EXPECT_TRUE(game.printed.Contains("Eve: hi\n"));
    EXPECT_TRUE(!Players[1].cheats.Has(Cheat::God) && fraglimit.Int() == 0 && PlayerInGame[0] && BotCount == before);
}

// What every console command sends is what every other node, and every demo, reads: the code, then the arguments.
TEST(NetCommands, EachGoesOutAsTheOthersReadIt) {
    TestGame game;
    const std::pair<const char*, std::string_view> cases[] = {
        {"god", "\x0a\x00"sv},
        {"chase", "\x0a\x0e"sv},
        {"kill monsters", "\x0a\x0d"sv},
        {"give health 5", "\x0bhealth 5\0"sv},
        {"kill", "\x0f"sv},
        {"say hi there", "\x0c\x00hi there\0"sv},
        {"say_team hi", "\x0c\x01hi\0"sv},
        {"changemap MAP01", "\x0eMAP01\0"sv},
        {"addbot", "\x10"sv},
        {"removebots", "\x11"sv},
        {"team red", "\x08\\team\\red\0"sv},
        {"fraglimit 3", "\x09\\fraglimit\\3\0"sv},
    };
    for (const auto& [command, bytes] : cases) {
        C_ExecuteText(command);
        // Building fails when there is no room for another tic. The check below would then look at
        // the tic of the previous command.
        ASSERT_TRUE(Net_BuildLocalTic());
        EXPECT_EQ(TextOf(Net_QueuedCommands(maketic - 1)), bytes) << command;
    }
}

#include <gtest/gtest.h>

#include "core/console/command.h"
#include "game/net/dispatcher.h"
#include "game/net/info_exchange.h"
#include "support/errors.h"
#include "support/test_game.h"
#include "world/bot_record.h"

namespace {

using namespace std::string_view_literals;

// Returns whether the command used up exactly its arguments.
bool Dispatch(NetCommandCode code, std::string_view arguments, int player = 0) {
    ByteReader stream(BytesOf(arguments));
    Net_DispatchCommand(code, stream, player);
    return stream.AtEnd() && !stream.Failed();
}

}  // namespace

TEST(UserInfo, ChangesTravelAsNetCommands) {
    TestGame game;
    game.Type("name AVeryLongNameIndeed; team re\\d; gender Female; color \"ff 0 80\"; autoaim 0.5");
    EXPECT_EQ(game.printed.Take(), "Player is now known as AVeryLongNameIn\nAVeryLongNameIn joined the red team\n");

    ByteWriter text;
    UserInfo_Format(0, text);
    EXPECT_EQ(TextOf(text.data),
              "\\name\\AVeryLongNameIn\\autoaim\\0.5\\color\\ff 0 80\\skin\\Base\\team\\red"
              "\\gender\\female\0"sv);

    game.Type("team \"\"");
    EXPECT_EQ(game.printed.Take(), "AVeryLongNameIn is not on a team\n");

    game.Type("autoaim 6000");
    EXPECT_EQ(autoaim.Text(), "5000");
    EXPECT_EQ(Players[0].userInfo.aimDistance, 5000 * 16384);
}

TEST(UserInfo, HasALimitedLength) {
    TestGame game;
    EXPECT_EQ(RecoverableErrorOf([] { PlayerNameCvar.SetString(std::string(248, 'x')); }), NoError);
    EXPECT_EQ(RecoverableErrorOf([] { PlayerNameCvar.SetString(std::string(249, 'x')); }),
              "User info descriptor too big");
}

TEST(UserInfo, FromAPeerIsNotTrusted) {
    TestGame game;
    EXPECT_TRUE(Dispatch(NetCommandCode::UserInfo, "name\\Eve\0"sv, 1));
    EXPECT_EQ(Players[1].userInfo.name, "");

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

    EXPECT_TRUE(Dispatch(NetCommandCode::ServerInfo, "\\name\\Eve\\nosuch\\1\\skill\\0\0"sv));
    EXPECT_EQ(PlayerNameCvar.Text(), "Player");
    EXPECT_EQ(skill.Int(), 0);
}

TEST(NetCommands, TeamChatReachesOnlyTheTeam) {
    TestGame game;
    Players[0].userInfo.team = "Red";
    Players[1].userInfo.name = "Bo";
    for (const auto& [team, shown] : {std::pair{"red", "(Bo): 5%s\n"}, {"blue", ""}, {"", "Bo: 5%s\n"}}) {
        Players[1].userInfo.team = team;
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
    EXPECT_EQ(RecoverableErrorOf([&] { game.Run(); }), NoError);
}

TEST(NetCommands, WordsAndLongsTravelHighByteFirst) {
    TestGame game;
    Net_QueueByte(NetCommandCode::Print);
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
    EXPECT_EQ(BotCount, 0);
    game.Run();
    EXPECT_EQ(BotCount, 2);
    C_ExecuteText("removebots");
    EXPECT_EQ(BotCount, 2);
    game.Run();
    EXPECT_EQ(BotCount, 0);
    EXPECT_TRUE(game.printed.Contains("Removed all bots\n"));
}

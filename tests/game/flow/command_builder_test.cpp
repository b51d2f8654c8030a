/*
 * Checks how console buttons, mouse, joystick and settings add up to the command for one tic.
 * Build runs some console text and then composes a command, so calling it with no text shows what
 * is still held down or left over. Buttons and settings are global and outlast a call, and several
 * tests rely on that. The last test checks which events G_HandleEvent keeps from the game while
 * the title pages show.
 */
#include "game/flow/command_builder.h"

#include <gtest/gtest.h>

#include "core/console/command.h"
#include "game/flow/responder.h"
#include "support/test_game.h"

namespace {

PlayerCommand Build(std::string_view consoleText = "") {
    C_ExecuteText(consoleText);
    TicCommand command;
    G_ComposeTicCommand(command);
    return command;
}

}  // namespace

TEST(CommandBuilder, TurnsButtonsIntoMoves) {
    // The order of the rows matters, because G_ResetInput releases buttons but leaves settings
    // alone. After "cl_run 1" running is the rule, so +speed in the next row slows the player to
    // 25. In "+jump; impulse 3" the result 0x14 shares no bit with the 0x4B of attack, use and
    // jump, so the impulse displaces the jump.
    const struct {
        const char* text;
        PlayerCommand command;
    } cases[] = {
        {"+forward; +moveleft", {.forward = 25 * 256, .side = -24 * 256}},
        {"+back; +speed; +moveup", {.forward = -50 * 256, .up = 768}},
        {"+strafe; +right; +moveright; +speed", {.side = 50 * 256}},
        {"+left; +lookdown", {.pitch = -450, .yaw = 320}},
        {"+attack; +use; +jump", {.buttons = 0x4B}},
        {"+jump; impulse 3", {.buttons = 0x14}},
        {"impulse 12", {.impulse = 12}},
        {"+lookup; centerview", {.pitch = CenterViewPitch}},
        {"+attack; pause", {.buttons = 0x81}},
        {"cl_run 1; +forward", {.forward = 50 * 256}},
        {"+forward; +speed", {.forward = 25 * 256}},
        {"+klook; +forward", {.pitch = 512}},
    };
    for (const auto& [text, command] : cases) {
        EXPECT_EQ(Build(text), command) << text;
        G_ResetInput();
        EXPECT_EQ(Build(), PlayerCommand{});
    }
}

TEST(CommandBuilder, ASaveWinsOverAPause) {
    G_PressSaveButton(5);
    // The slot is shifted by two bits: 0x82 | 5 << 2 is 0x96. The pause is dropped, not put off,
    // as the next command is empty.
    EXPECT_EQ(Build("pause").buttons, 0x82 | 5 << 2);
    EXPECT_EQ(Build().buttons, 0);
}

TEST(CommandBuilder, TurningStartsSlowlyAndTurn180TakesNineTics) {
    // Each command now counts as two tics of turning, so the slow stage lasts for just two
    // commands.
    TicDuplication = 2;
    EXPECT_EQ(Build("+right").yaw, -320);
    EXPECT_EQ(Build().yaw, -320);
    EXPECT_EQ(Build().yaw, -640);

    C_ExecuteText("turn180");
    // Nine steps of 3640 make 32760, within 8 of a half turn of 32768. The held +right is ignored
    // meanwhile and resumes at full speed.
    for (int tic = 0; tic < 9; ++tic) EXPECT_EQ(Build().yaw, 3640);
    EXPECT_EQ(Build().yaw, -640);
}

TEST(CommandBuilder, UsesMouseAndJoystickOnce) {
    G_HandleEvent({IE_Mouse, 0, 100, 100});
    G_HandleEvent({IE_Mouse, 0, 10, 2});
    // 90 and 18 are nine times the 10 and 2 of the second event, so it replaces the first instead
    // of adding to it.
    EXPECT_EQ(Build(), (PlayerCommand{.yaw = -90, .forward = 18 * 256}));
    EXPECT_EQ(Build(), PlayerCommand{});

    G_HandleEvent({IE_Mouse, 0, 1, 2});
    EXPECT_EQ(Build("freelook 1; invertmouse 1; lookstrafe 1"), (PlayerCommand{.pitch = -288, .side = 18 * 256}));

    G_HandleEvent({IE_Joystick, 0, 128, 256});
    // Lookstrafe must go off again, or the sideways motion would not turn the player. Key and
    // stick together stop at 50.
    EXPECT_EQ(Build("lookstrafe 0; +forward"), (PlayerCommand{.yaw = -640, .forward = 50 * 256}));
}

TEST(CommandBuilder, TurboStaysWithinItsLimitsAndNeverRunsBackwards) {
    TestGame game;
    EXPECT_EQ(Build("turbo 1; +speed; +forward").forward, 4 * 256);  // 50 x 0.1 falls just short of 5
    EXPECT_EQ(turbo.Int(), 10);
    // 50 x 2.56 is 128, and 128 * 256 would overflow a signed 16-bit number into a backward move;
    // hence the cap of 127.
    EXPECT_EQ(Build("turbo 999").forward, 127 * 256);
    EXPECT_EQ(turbo.Int(), 256);
}

// A run of 50 sped up by a percentage, cut to whole units: 101% is still 50, 102% is 51.
TEST(CommandBuilder, OnlyARunFasterThanAnyUnaidedOneIsCalledTurbo) {
    TestGame game;
    for (const auto& [setting, notices] : {std::pair{"turbo 100", 0}, {"turbo 101", 0}, {"turbo 102", 2}}) {
        game.Type(std::string(setting) + "; +speed; +forward");
        game.printed.Take();
        // Two notices in 2 * 128 tics means one for every 128.
        game.Run(2 * 128);
        std::string expected;
        for (int notice = 0; notice < notices; ++notice) expected += "Player is turbo!\n";
        EXPECT_EQ(game.printed.Take(), expected) << setting;
    }
}

TEST(CommandBuilder, CyclesThroughTheWeaponsThatCanFire) {
    TestGame game;
    Players[0].weaponOwned[Weapon::PlasmaGun] = true;  // without cells
    // No tic runs between the builds, so the weapon in hand stays the same and each search starts
    // from it. Without cells the search passes over the plasma gun and wraps round to the fist.
    EXPECT_EQ(Build("weapnext").impulse, FirstWeaponImpulse + static_cast<int>(Weapon::Fist));
    Players[0].ammo[AmmoType::Cells] = 1;
    EXPECT_EQ(Build("weapnext").impulse, FirstWeaponImpulse + static_cast<int>(Weapon::PlasmaGun));
    EXPECT_EQ(Build("weapprev").impulse, FirstWeaponImpulse + static_cast<int>(Weapon::Fist));
}

TEST(Responder, WhileWatchingMostKeysOpenTheMenu) {
    TestGame game;
    GamePhase = GP_TitlePages;
    C_ExecuteText("bind w +forward; bind s +showscores");
    // The second field holds a key code, but a mouse event must not be taken for that key.
    EXPECT_FALSE(G_HandleEvent({IE_Mouse, KeyCode::W, 50, 50}));
    EXPECT_TRUE(G_HandleEvent(KeyPress(KeyCode::S)));
    EXPECT_FALSE(MenuActive);
    EXPECT_TRUE(G_HandleEvent(KeyPress(KeyCode::W)));
    EXPECT_TRUE(MenuActive);
    // Neither the mouse motion nor the +forward bound to W has reached the player.
    EXPECT_EQ(Build(), PlayerCommand{});
}

/*
 * Draws the status bar and the full-screen display into a small canvas and reads them back as
 * text, since digits, keys and faces are replaced by legible pictures. A test changes the player's
 * record, lets tics pass where the face or a cheat needs them, and then reads a Field, which draws
 * first. Draw leaves the bar's own area alone, so what the bar fails to erase stays visible. The
 * Face tests need no canvas: they step a StatusFace and compare the index of the picture it
 * chooses.
 */
#include "game/ui/status_bar.h"

#include <gmock/gmock.h>

#include "content/kit/picture.h"
#include "core/console/command.h"
#include "game/flow/responder.h"
#include "game/ui/status_bar/face.h"
#include "render/palette/palette.h"
#include "render/view/status_bar_area.h"
#include "render/view/view_window.h"
#include "support/legible_pictures.h"
#include "support/test_game.h"

namespace {

// The bar is 32 rows high and stands at the bottom of 200.
constexpr int BarTop = 168;

content::WadFile BarData() {
    content::WadFile wad;
    AddLegibleFont(wad);
    AddBlank(wad, "STBAR", 320, 32);
    AddBlank(wad, "STARMS", 38, 32);
    for (const char* prefix : {"STTNUM", "STYSNUM", "STKEYS"}) AddDigits(wad, prefix);
    // The dots mark weapons that the player lacks; those he owns show their numbers in the STYSNUM
    // digits.
    for (char number = '2'; number <= '7'; ++number) AddLetter(wad, std::string("STGNUM") + number, '.');
    AddLetter(wad, "STTPRCNT", '%');
    AddLetter(wad, "STTMINUS", '-');

    // Taller than the bar and raised by 30 rows, so that it reaches past the usual place of a
    // face.
    content::Picture giant(40, 60, '#');
    giant.topOffset = 30;
    wad.Add("STFGOD0", giant.PatchLump());

    AddLetter(wad, "STFDEAD0", 'D');
    // The skin brings only one face of its own, PRLGOD0, so any other must come from the standard
    // set.
    wad.AddText("S_SKIN", "name = Pearl face = prl");
    AddLetter(wad, "PERLA0", 'p');
    AddLetter(wad, "PRLGOD0", 'G');
    return wad;
}

class StatusBar : public testing::Test {
protected:
    StatusBar() { ST_Init(); }

    static void Draw() {
        const CanvasLock lock(*ScreenCanvas);
        // The view's size decides whether the bar is shown, so it is applied before anything is
        // cleared. Only the area above the bar is wiped, or the whole screen when the bar is
        // hidden.
        R_ApplyViewSize();
        ScreenCanvas->FillRect(0, 0, ScreenCanvas->Width, ST_IsHiddenByView() ? ScreenCanvas->Height : R_StatusBarRow(),
                               0);
        ST_DrawStatus();
    }

    // Draws a frame, and reads a part of one of the bar's rows.
    static std::string Field(int y, int left, int right) {
        Draw();
        return ReadRow(BarTop + y, left, right - left);
    }

    void TypeKeys(std::string_view keys) {
        for (const char key : keys) G_HandleEvent(CharacterPress(key));
        game.Run();
    }

    TestGame game{BarData()};
    PlayerRecord& player = Players[0];
};

TEST_F(StatusBar, ShowsWhatThePlayerCarries) {
    player.armorPoints = 75;
    // The four kinds are drawn in another order than they are stored: the 2 stands in the third
    // row and the 300 in the fourth.
    player.ammo = {{50, 8, 300, 2}};
    player.weaponOwned[Weapon::Chaingun] = player.weaponOwned[Weapon::BlastCannon] = true;
    player.keys[Key::BlueCard] = player.keys[Key::YellowSkull] = true;
    player.keys[Key::RedCard] = player.keys[Key::RedSkull] = true;
    // The 2 and the 4 are weapons owned, and the dot between them is the missing third.
    EXPECT_EQ(Field(5, 0, 140), "50 100% 2 . 4");
    EXPECT_EQ(Field(15, 100, 140), ". . 7");
    // Here the 0 is the blue card. The rows below show 4 for the yellow skull and a single 8 for
    // the red card and skull together.
    EXPECT_EQ(Field(5, 200, 320), "75% 0 50 200");
    EXPECT_EQ(Field(14, 230, 320), "4 8 50");
    EXPECT_EQ(Field(18, 260, 320), "2 50");
    EXPECT_EQ(Field(24, 230, 320), "8 300 300");
}

TEST_F(StatusBar, NumbersReplaceEachOtherAndFitTheirFields) {
    // The field has three places: 1234 loses its first digit, and -150 is held to -99 so that the
    // minus fits. 1994 shows nothing, which also proves that the 0 before it was erased.
    const std::pair<int, const char*> cases[] = {{1234, "234"}, {0, "0"}, {1994, ""}, {-150, "- 99"}};
    for (const auto& [ammo, shown] : cases) {
        player.ammo[AmmoType::Bullets] = ammo;
        EXPECT_EQ(Field(5, 0, 50), shown);
    }
    deathmatch.SetAtOnce("1");
    player.fragCount = -12;
    // Frags have only two places, so next to the minus -12 is held to -9.
    EXPECT_EQ(Field(5, 100, 140), "- 9");
}

TEST_F(StatusBar, WeaponsWithoutKnownAmmunitionShowNone) {
    // The player carries kinds 0 to 3, and none of these numbers is one of them.
    for (const int type : {5, 4, -1, 100000}) {
        WeaponTypeInfoTable[Weapon::Pistol].ammoType = static_cast<AmmoType>(type);
        EXPECT_EQ(Field(5, 0, 50), "") << type;
    }
}

TEST_F(StatusBar, ALostKeyStaysUntilTheNextFullRedraw) {
    player.keys[Key::YellowCard] = true;
    Draw();
    player.keys = {};
    // The emptied slot is not painted over by itself, so the old card is still read until the
    // whole bar is repainted.
    EXPECT_EQ(Field(14, 230, 250), "1");
    R_RepaintStatusBar();
    EXPECT_EQ(Field(14, 230, 250), "");
}

TEST_F(StatusBar, AnOversizedFaceIsErasedWithinTheBar) {
    player.cheats.Set(Cheat::God);
    game.Run();
    EXPECT_EQ(Field(20, 170, 174), "#");
    player.cheats = {};
    game.Run();
    EXPECT_EQ(Field(20, 170, 174), "");
}

TEST_F(StatusBar, ASkinBringsSomeFacesAndBorrowsTheRest) {
    game.Type("skin pearl");
    player.cheats.Set(Cheat::God);
    ST_RunTic();
    EXPECT_EQ(Field(2, 143, 147), "G");
    // The skin has no face for the dead, so the standard one steps in.
    player.health = 0;
    ST_RunTic();
    EXPECT_EQ(Field(2, 143, 147), "D");
}

TEST_F(StatusBar, IsCenteredOrStretchedOnALargerScreen) {
    V_ApplyScreenMode(640, 400, 8);
    ST_ScaleChanged();
    Draw();
    EXPECT_EQ(R_StatusBarRow(), 368);
    // The bar keeps its 320 columns, and (640 - 320) / 2 = 160 are left on either side.
    EXPECT_EQ(ReadRow(368 + 5, 160, 100), "50 100%");

    OutputOf("st_scale 1");
    Draw();
    EXPECT_EQ(R_StatusBarRow(), 336);
    // Stretched to twice its size, the bar is 64 rows high, its fifth row becomes the tenth, and
    // each letter is read twice.
    EXPECT_EQ(ReadRow(336 + 10, 0, 200), "5500 110000%%");
}

TEST_F(StatusBar, GivesWayToTheFullScreenDisplayAndComesBack) {
    player.health = 87;
    player.keys[Key::RedCard] = player.keys[Key::BlueSkull] = true;
    OutputOf("screenblocks 11");
    Draw();
    // Without the bar, health and ammunition stand at the foot of the screen and the keys at the
    // top right. In a deathmatch the frags take the place of the keys.
    EXPECT_EQ(ReadRow(192, 40, 256), "87 50");
    EXPECT_EQ(ReadRow(1) + ReadRow(9), "23");

    deathmatch.SetAtOnce("1");
    player.fragCount = -12;
    Draw();
    EXPECT_EQ(ReadRow(1) + ReadRow(9), "-12");

    // Armour stands above the health, and only while there is some.
    const auto rowsWith = [](std::string_view text) {
        Draw();
        int rows = 0;
        for (int y = 100; y < 200; ++y) rows += ReadRow(y, 40, 100) == text;
        return rows;
    };
    player.armorType = 1;
    player.armorPoints = 45;
    EXPECT_GT(rowsWith("45"), 0);
    player.armorType = 2;
    EXPECT_GT(rowsWith("45"), 0);
    player.armorPoints = 0;
    EXPECT_EQ(rowsWith("45"), 0);

    OutputOf("screenblocks 12");
    Draw();
    // At this size nothing is drawn over the cleared screen. When the bar returns below, it must
    // be painted as a whole again.
    EXPECT_EQ(CountPixels(*ScreenCanvas, 0), 320 * 200);
    OutputOf("screenblocks 10");
    EXPECT_EQ(Field(5, 0, 100), "50 87%");
}

TEST_F(StatusBar, NamesThePlayerForAWhileAndFailuresForEver) {
    const auto line = [] {
        Draw();
        return ReadRow(BarTop - 10);
    };
    player.userInfo.name = "Ada";
    NetGame = true;
    LevelTime = 200;
    ST_AttachPlayer();
    // The name still shows 69 tics after the player is attached and is gone after 76.
    LevelTime += 69;
    EXPECT_EQ(line(), "ADA");
    LevelTime += 7;
    EXPECT_EQ(line(), "");

    LevelTime = 0;
    ST_AttachPlayer();
    // The earlier limit lay beyond tic 268, so if it were kept, the name would still show at 150.
    LevelTime = 150;
    EXPECT_EQ(line(), "") << "the last level's time limit does not count in this one";

    PlayerInGame[3] = true;
    // Slot 4 is marked as well, but nobody plays there, so only 3 is reported.
    Players[3].inconsistency = Players[4].inconsistency = 1;
    EXPECT_EQ(line(), "CONSISTENCY FAILURE: 3");
}

TEST_F(StatusBar, FlashesThePalette) {
    // Entry 0 is black, so what it becomes is the tint alone: 62/256 of 255 gives 61, or 3D. The
    // suit tints steadily at 129, while near its end 120 is tinted and 119 is not.
    const struct {
        int damage, bonus, suit, berserk;
        Rgb black;  // what becomes of it
    } cases[] = {
        {0, 0, 0, 0, 0},           {10, 0, 0, 0, 0x3D0000},                      // 62/256 of red
        {5000, 0, 0, 0, 0xE30000},                                               // no more than 228/256
        {-7, -7, 0, 0, 0},         {0, 100, 0, 0, 0x6B5C22},                     // half of the gold
        {0, 0, 129, 0, 0x001F00},  {0, 0, 120, 0, 0x001F00}, {0, 0, 119, 0, 0},  // the blink
        {1, 0, 0, 600, 0x3F0000},  {0, 0, 0, 1024, 0},
    };
    for (const auto& row : cases) {
        player.damageCount = row.damage;
        player.bonusCount = row.bonus;
        player.powers[Power::RadiationSuit] = row.suit;
        player.powers[Power::Strength] = row.berserk;
        Draw();
        EXPECT_EQ(BlendedPalette[0], row.black) << "case " << &row - cases;
    }
}

TEST_F(StatusBar, ATestBlendTintsTheScreenAsFarAsAsked) {
    // The amount is held between 0 and 1, so 3 gives full blue and -1 none. Half of 255 is rounded
    // down to 127, or 7F.
    for (const auto& [amount, black] :
         {std::pair{"0.5", 0x00007Fu}, {"3", 0x0000FFu}, {"-1", 0u}, {"0.25", 0x00003Fu}}) {
        C_ExecuteText(std::string("testblend \"00 00 ff\" ") + amount);
        Draw();
        EXPECT_EQ(BlendedPalette[0], black) << amount;
    }
}

TEST_F(StatusBar, TypedCheatsNeedPermissionButForTheChainsaw) {
    TypeKeys("ulironhull");
    EXPECT_TRUE(player.cheats.Has(Cheat::God));
    TypeKeys(" ulriggingm");
    EXPECT_NE(player.powers[Power::ComputerMap], 0);

    deathmatch.SetAtOnce("1");
    TypeKeys(" ulironhull ulgrinder");
    // God mode stays on, because the cheat typed again is refused with a message that names
    // sv_cheats. The chainsaw is given all the same.
    EXPECT_TRUE(player.cheats.Has(Cheat::God));
    EXPECT_TRUE(game.printed.Contains("sv_cheats"));
    EXPECT_TRUE(player.weaponOwned[Weapon::Chainsaw]);
}

TEST_F(StatusBar, ATypedCheatTurnsTheShownPositionOnAndOff) {
    TypeKeys("ulheading");
    EXPECT_EQ(C_LookupCVar("zqmypos")->Text(), "1");
    TypeKeys("ulheading");
    EXPECT_EQ(C_LookupCVar("zqmypos")->Text(), "0");
}

TEST_F(StatusBar, ACheatsTypedCharactersRunNoCommand) {
    // If a cheat passed its last two characters on to the console, ";x" would run this alias and
    // create the cvar.
    OutputOf("alias x \"set intruded 1\"");
    TypeKeys("uldive;x ulorgan;x");
    EXPECT_EQ(C_LookupCVar("intruded"), nullptr);
    // Lets the level grow older, so that a time below 5 afterwards proves that the cheat with
    // proper digits started a level anew.
    game.Run(20);
    TypeKeys(" uldive01");
    EXPECT_LT(LevelTime, 5);
}

class Face : public testing::Test {
protected:
    int After(int tics) {
        for (int tic = 0; tic < tics; ++tic) face.RunTic(player);
        return face.Index();
    }

    TestLevel level;
    PlayerRecord& player = level.Record();
    StatusFace face{player};
};

TEST_F(Face, WearsItsWounds) {
    // Cleared so that a trigger taken as held cannot bring on the face of rage.
    player.attackDown = false;
    // Each step of pain moves the index by 8, and the three faces that look around add 0 to 2. At
    // 80 the index is thus 0 to 2, and at 79 it is 8 to 10.
    const std::pair<int, int> cases[] = {{200, 0}, {80, 0}, {79, 1}, {40, 2}, {20, 3}, {1, 4}};
    for (const auto& [health, pain] : cases) {
        player.health = health;
        EXPECT_THAT(After(17) - 8 * pain, testing::AnyOf(0, 1, 2)) << health;
    }
    player.cheats.Set(Cheat::God);
    EXPECT_EQ(After(1), 40);
    // The face of the dead, 41, goes before that of god mode, 40, although the cheat is still set.
    player.health = -50;
    EXPECT_EQ(After(1), 41);
}

TEST_F(Face, TurnsTowardTheAttacker) {
    const struct {
        int facing;
        content::Point attacker;
        int face;
    } cases[] = {
        {90, {256, 400}, 7}, {90, {400, 256}, 3}, {90, {100, 256}, 4}, {10, {256, 100}, 3}, {350, {400, 270}, 4},
    };
    player.damageCount = 5;
    for (const auto& row : cases) {
        level.PlacePlayer({256, 256}, row.facing);
        player.attacker = &level.Spawn(ActorType::Sentry, row.attacker);
        EXPECT_EQ(After(1), row.face) << "case " << &row - cases;
    }
    // A loss of 21 at once gives face 5 instead of a turn. Health is now 79, which adds the 8 of
    // the first step of pain.
    player.health -= 21;
    EXPECT_EQ(After(1), 8 + 5);

    player.attacker->Remove();
    // After 40 tics that face has run out, and with the attacker gone the damage shows as 7, with
    // no side to turn to.
    EXPECT_EQ(After(40), 8 + 7);
}

TEST_F(Face, GrinsAtANewWeaponAndRagesWhileFiring) {
    player.attackDown = false;
    player.bonusCount = 6;
    player.weaponOwned[Weapon::Shotgun] = true;
    // The grin needs both the bonus and a weapon that was not there before. It lasts through 70
    // tics and ends with the next.
    EXPECT_EQ(After(70), 6);
    EXPECT_LT(After(1), 3);

    player.attackDown = true;
    // The rage starts with the 71st tic of firing, lasts as long as the trigger is held, and ends
    // in the first tic without it.
    EXPECT_LT(After(70), 3);
    EXPECT_EQ(After(1), 7);
    EXPECT_EQ(After(100), 7);
    player.attackDown = false;
    EXPECT_LT(After(1), 3);
}

}  // namespace

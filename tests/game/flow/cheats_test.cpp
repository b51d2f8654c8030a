/*
 * Checks cheats entered as typed keys, as codes handed to Cheat_Apply, as gifts handed to
 * Cheat_GiveItems and as console commands. Progress through a key sequence lives in the global
 * CheatSequences table, so it carries over from one Completions call to the next. Tests that need
 * a body or a map build a TestLevel or TestGame first, then read the outcome from the player
 * record, the actors and the captured text. The last test starts the engine alone and shows that
 * the same calls cope without a level.
 */
#include "game/flow/cheats.h"

#include <gmock/gmock.h>

#include "core/text/string_table.h"
#include "game/flow/cheat_commands.h"
#include "game/flow/cheat_sequences.h"
#include "game/flow/level_entry.h"
#include "play/combat/damage.h"
#include "support/test_game.h"
#include "world/geometry.h"
#include "world/line_specials.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// How often the keys complete the cheat.
int Completions(TypedCheat cheat, std::string_view keys) {
    // Each key's match result is added up, so a sequence typed twice counts as 2. Nothing is reset
    // on entry: keys left half-way by one call are continued by the next.
    int count = 0;
    for (const char key : keys) count += Cheat_MatchKey(CheatSequences[cheat], key);
    return count;
}

void Apply(CheatCode code) { Cheat_Apply(Players[0], static_cast<int>(code)); }
// The power codes form one run that starts at FirstPower and follows the order of Power, so the
// code is a plain sum. Reordering either enumeration alone would switch the wrong power.
void TogglePower(Power power) {
    Cheat_Apply(Players[0], static_cast<int>(CheatCode::FirstPower) + static_cast<int>(power));
}

TEST(TypedCheats, EachSequenceCompletesItsOwnCheat) {
    // Indexed by TypedCheat, so the strings must stand in the order of that enumeration. Sequences
    // with parameters carry two sample digits, as in "uldive02".
    const std::array<std::string_view, TypedCheatCount> typed{
        "ulorgan07",  "ulgrinder",  "ulironhull", "ulsalvage",  "ulpowder",   "ulswellwalk",
        "ulseep",     "ulriggingh", "ulriggings", "ulriggingi", "ulriggingd", "ulriggingm",
        "ulriggingl", "ulrigging",  "uldive02",   "ulheading",  "ulsurveyor"};
    for (int cheat = 0; cheat < TypedCheatCount; ++cheat) {
        for (int other = 0; other < TypedCheatCount; ++other) {
            // "ulrigging" is also the start of six longer sequences. Typing "ulriggingh" therefore
            // completes the menu on its ninth key and its own cheat on the tenth, and both count
            // as right.
            const bool menuOnTheWay =
                TypedCheat{cheat} == TypedCheat::PowerMenu && typed[other].starts_with(typed[cheat]);
            // The added space breaks off a sequence that is still half matched. Without it,
            // "ulrigging" would leave "ulriggingh" waiting for its last key, and the first key of
            // the next string would be lost as a wrong one.
            EXPECT_EQ(Completions(TypedCheat{cheat}, std::string(typed[other]) + " "), cheat == other || menuOnTheWay)
                << typed[cheat] << " against " << typed[other];
        }
    }
}

TEST(TypedCheats, AWrongKeyRestartsAndIsNotTheFirstKey) {
    // The x spoils the first attempt, after which two whole sequences follow.
    EXPECT_EQ(Completions(TypedCheat::NoClip2, "ulsxulseepulseep"), 2);
    // The second u arrives where an e is due. It restarts the match but is itself used up, so the
    // following "lseep" has no first key to build on.
    EXPECT_EQ(Completions(TypedCheat::NoClip2, "ulsulseep"), 0);
}

TEST(TypedCheats, ParametersAreTheNextTwoRealCharacters) {
    CheatSequence& warp = CheatSequences[TypedCheat::LevelWarp];
    // One parameter is still due after these seven keys, and the next call supplies it.
    EXPECT_EQ(Completions(TypedCheat::LevelWarp, "uldive1"), 0);
    EXPECT_EQ(Completions(TypedCheat::LevelWarp, "2"), 1);
    EXPECT_EQ(Cheat_CopyParameter(warp), "12");

    for (const char noCharacter : {'\0', '\x01', '\xff'}) {
        // If such a character were merely skipped, the 2 would complete the cheat and give 1. A
        // result of 0 shows that the attempt is dropped, which also lets the next round start
        // afresh.
        EXPECT_EQ(Completions(TypedCheat::LevelWarp, std::string("uldive1") + noCharacter + "2"), 0);
    }
    EXPECT_EQ(Completions(TypedCheat::LevelWarp, "uldive34"), 1);
    EXPECT_EQ(Cheat_CopyParameter(warp), "34");
}

TEST(Cheats, CommandsToggleTheirBitsAndSaySo) {
    TestGame game;
    const struct {
        const char* command;
        Cheat bit;
        std::string on, off;
    } cases[] = {
        {"god", Cheat::God, D_String(StringId::STSTR_DQDON), D_String(StringId::STSTR_DQDOFF)},
        {"noclip", Cheat::NoClip, D_String(StringId::STSTR_NCON), D_String(StringId::STSTR_NCOFF)},
        {"notarget", Cheat::NoTarget, "notarget ON", "notarget OFF"},
        {"chase", Cheat::ChaseCamera, "chasecam ON", "chasecam OFF"},
        {"fly", Cheat::Fly, "You feel lighter", "Gravity weighs you down"},
    };
    // Typing a command twice leaves the bits clear for the next case, which compares the whole set
    // with its own single bit. Take empties the captured text, so each comparison sees one
    // message.
    for (const auto& [command, bit, on, off] : cases) {
        game.Type(command);
        EXPECT_EQ(Players[0].cheats, bit) << command;
        EXPECT_EQ(game.printed.Take(), on + "\n");
        game.Type(command);
        EXPECT_TRUE(Players[0].cheats.None()) << command;
        EXPECT_EQ(game.printed.Take(), off + "\n");
    }
    Cheat_Apply(Players[0], 16);
    EXPECT_EQ(game.printed.Take(), "");
}

TEST(Cheats, GodModeHealsOnlyWhenItIsTurnedOn) {
    TestLevel level;
    P_InflictDamage(level.Player(), nullptr, nullptr, 60);
    // The first blow left 40 of 100 health. Switching on brings it back to 100, and the second
    // blow of 60 then takes nothing.
    Apply(CheatCode::HealthAndGod);
    P_InflictDamage(level.Player(), nullptr, nullptr, 60);
    EXPECT_EQ(level.Player().health, 100);

    // The gift adds to the present health, 100 + 5. Switching god mode off must leave the 105
    // alone instead of setting 100 again.
    Cheat_GiveItems(level.Record(), "health 5");
    Apply(CheatCode::HealthAndGod);
    EXPECT_EQ(level.Record().health, 105);
    EXPECT_FALSE(level.Record().cheats.Has(Cheat::God));
}

TEST(Cheats, ArsenalsAndTheChainsaw) {
    TestLevel level;
    PlayerRecord& player = level.Record();
    // These settings are read when the cheat is applied. 70 and 1 differ from the 200 and 2
    // expected of AmmoAndKeys below, so the two codes cannot be confused.
    Misc.ammoCheatArmor = 70;
    Misc.ammoCheatArmorClass = 1;

    Apply(CheatCode::Chainsaw);
    EXPECT_TRUE(player.weaponOwned[Weapon::Chainsaw]);
    EXPECT_EQ(player.powers[Power::Invulnerability], 1);

    Apply(CheatCode::Ammo);
    EXPECT_THAT(player.weaponOwned, Each(true));
    EXPECT_THAT(player.ammo, ElementsAre(400, 100, 600, 100));
    EXPECT_THAT(player.keys, Each(false));
    EXPECT_EQ(std::pair(player.armorPoints, player.armorType), std::pair(70, 1));

    // Ammo is full already and must keep the same totals; the keys and the better armor are what
    // this code adds.
    Apply(CheatCode::AmmoAndKeys);
    EXPECT_THAT(player.ammo, ElementsAre(400, 100, 600, 100));
    EXPECT_THAT(player.keys, Each(true));
    EXPECT_EQ(std::pair(player.armorPoints, player.armorType), std::pair(200, 2));
}

TEST(Cheats, PowersComeAndGo) {
    TestLevel level;
    const auto toggleAll = [] {
        for (int power = 0; power < PowerCount; ++power) TogglePower(Power{power});
    };
    toggleAll();
    level.Run(5);
    EXPECT_THAT(level.Record().powers, Each(testing::Gt(0)));
    EXPECT_TRUE(level.Player().Has(ActorFlag::SHADOW));

    toggleAll();
    // Strength has to be zero at once, before another tic. The other powers are read only after
    // the level has run again.
    EXPECT_EQ(level.Record().powers[Power::Strength], 0);
    level.Run();
    EXPECT_THAT(level.Record().powers, ElementsAre(0, 0, 0, 0, 1, 0));  // a map cannot be unseen
    EXPECT_FALSE(level.Player().Has(ActorFlag::SHADOW));
}

TEST(Cheats, TheMassacreLeavesNoMonsterAndNoWispBehind) {
    TestLevel level;
    PrintedText printed;
    level.PlacePlayer({32, 32});
    // Both flags would normally shield or idle the Sentry; the massacre has to kill it all the
    // same.
    level.Spawn(ActorType::Sentry, {448, 64}).flags2.Set(ActorFlag2::INVULNERABLE | ActorFlag2::DORMANT);
    level.Spawn(ActorType::Hive, {256, 256});
    const AActor& barrel = level.Spawn(ActorType::Barrel, {64, 448});

    Apply(CheatCode::Massacre);
    // Two monsters were placed but five are counted, because whatever the Hive lets out as it dies
    // has to be killed too. The barrel is not a monster and is neither counted nor harmed.
    EXPECT_THAT(printed.Take(), HasSubstr("5 Monsters Killed\n"));
    // Three seconds let the deaths play out, so that a Wisp released late would still be found.
    level.Run(Seconds(3));
    EXPECT_LE(level.First(ActorType::Sentry).health, 0);
    EXPECT_EQ(level.Count(ActorType::Wisp), 0);
    EXPECT_GT(barrel.health, 0);

    level.Spawn(ActorType::Wisp, {256, 448});
    Apply(CheatCode::Massacre);
    EXPECT_THAT(printed.Take(), HasSubstr("1 Monster Killed\n"));
}

TEST(Cheats, GiveKnowsBundlesAndItems) {
    TestGame game;
    PlayerRecord& player = Players[0];
    // The values are references, so each row reads the field after its own command. They need
    // fields of exactly this type, since a const reference to another type would bind to a
    // converted copy. The rows build on each other: shells go 4, 8, 12 with the second backpack,
    // then 20 with the shotgun. Adding 2147483647 to 125 health stops at the largest value instead
    // of wrapping.
    const struct {
        const char* items;
        const std::int32_t& value;
        int expected;
    } cases[] = {
        {"health 25", player.health, 125},
        {"health 2147483647", player.body->health, INT32_MAX},
        {"HEALTH", player.health, 100},
        {"shells", player.ammo[AmmoType::Shells], 4},
        {"backpack", player.ammo[AmmoType::Shells], 8},
        {"backpack", player.maxAmmo[AmmoType::Shells], 100},
        {"weapon_shotgun", player.ammo[AmmoType::Shells], 20},
        {"ammo", player.ammo[AmmoType::Shells], 100},
        {"basic armor", player.armorPoints, 100},
        {"armor", player.armorPoints, 200},
        {"item_allmap", player.powers[Power::ComputerMap], 1},
    };
    for (const auto& [items, value, expected] : cases) {
        game.Type(std::string("give ") + items);
        EXPECT_EQ(value, expected) << items;
    }
    game.Type("give Red Keycard");
    EXPECT_THAT(player.keys, ElementsAre(false, false, true, false, false, false));
    // Nothing has been taken from the capture until now, so this covers every successful gift
    // above as well.
    EXPECT_EQ(game.printed.Take(), "");
    game.Type("give nothing");
    EXPECT_EQ(game.printed.Take(), "Unknown item\n");
}

TEST(Cheats, GiveAllKeepsTheWeaponInHand) {
    TestGame game;
    const PlayerRecord& player = Players[0];
    // Health drops to 40 so that "give all" has something to restore.
    P_InflictDamage(*player.body, nullptr, nullptr, 60);
    game.Type("give weapons; give all");
    // Two seconds are enough for a pending weapon change to show itself in readyWeapon.
    game.Run(Seconds(2));
    EXPECT_EQ(player.readyWeapon, Weapon::Pistol);
    EXPECT_THAT(player.weaponOwned, Each(true));
    EXPECT_THAT(player.keys, Each(true));
    EXPECT_THAT(player.ammo, ElementsAre(400, 100, 600, 100));
    EXPECT_EQ(std::pair(player.health, player.armorPoints), std::pair(100, 200));
}

TEST(Cheats, OtherPlayersAreDenounced) {
    TestLevel level({.players = 2});
    PrintedText printed;
    level.Record(1).userInfo.name = "Ada";
    Cheat_Apply(level.Record(1), static_cast<int>(CheatCode::NoTarget));
    // The item text must reach the console as it stands, not as a format. The denouncement is all
    // that is printed, although "%s" names no item.
    Cheat_GiveItems(level.Record(1), "%s");
    EXPECT_EQ(printed.Take(), "Ada is a cheater: notarget ON\nAda is a cheater: give %s\n");
}

TEST(Cheats, KillMonstersIsACheatAndPlainKillIsNot) {
    TestGame game;
    const AActor& sentry = *new AActor(Units(448), Units(64), SPAWNZ_FLOOR, ActorType::Sentry);
    game.Type("kill monsters");
    EXPECT_TRUE(game.printed.Contains("1 Monster Killed\n"));
    EXPECT_LE(sentry.health, 0);
    EXPECT_GT(Players[0].health, 0);

    // SetAtOnce makes the skill count immediately, whereas a typed value would wait for a new
    // game.
    skill.SetAtOnce("4");
    G_StartGameOnMap("MAP01");
    const AActor& another = *new AActor(Units(448), Units(64), SPAWNZ_FLOOR, ActorType::Sentry);
    game.Type("kill monsters");
    EXPECT_TRUE(game.printed.Contains("sv_cheats 1"));
    EXPECT_GT(another.health, 0);
    game.Type("kill");
    EXPECT_EQ(Players[0].playerState, PlayerState::Dead);
}

TEST(Cheats, SuicideKillsGodsButGivesUpWhereNobodyCanDie) {
    TestLevel level;
    // Health is now 100 + 50000. God mode and the cleared SHOOTABLE flag add two more obstacles
    // that Cheat_KillSelf has to overcome.
    Cheat_GiveItems(level.Record(), "health 50000");
    Apply(CheatCode::God);
    level.Player().flags.Clear(ActorFlag::SHOOTABLE);

    Sector& sector = level.Player().CurrentSector();
    sector.special = static_cast<int>(SectorKind::HurtAndExit);
    Cheat_KillSelf(level.Record());
    // The attempt has brought 50100 down to 100, but the player is still alive.
    EXPECT_EQ(level.Record().health, 100);  // the last blow is too weakened to hurt a god

    sector.special = 0;
    Cheat_KillSelf(level.Record());
    EXPECT_EQ(level.Record().playerState, PlayerState::Dead);
}

TEST(Cheats, NeedNoLevel) {
    StartTestEngine();
    // The loop covers all values of a byte, whether or not a cheat belongs to them.
    for (int code = 0; code < 256; ++code) Cheat_Apply(Players[0], code);
    for (const ItemRecord& item : ItemTable) Cheat_GiveItems(Players[0], item.className);
    Cheat_GiveItems(Players[0], "all");
    Cheat_GiveItems(Players[0], "health 7");
    Cheat_KillSelf(Players[0]);
    // 100 plus the last gift of 7: with no level, Cheat_KillSelf takes nothing away.
    EXPECT_EQ(Players[0].health, 107);
}

}  // namespace

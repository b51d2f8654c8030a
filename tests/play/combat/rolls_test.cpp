// How many rolls each action draws from which stream. Demos and network peers depend on both.

#include <gtest/gtest.h>

#include <map>

#include "core/math/random.h"
#include "play/tables/code_pointers.h"
#include "support/arena.h"

namespace {

using enum Action;
using Rolls = std::map<int, int>;  // by stream number

struct Case {
    Action action;
    Rolls rolls;
};

// Finds out by drawing again from where the streams stood before.
Rolls RollsOf(FunctionRef<void()> act) {
    const auto before = RandomSeeds;
    act();
    const auto after = std::exchange(RandomSeeds, before);
    Rolls rolls;
    for (int stream = 0; stream < RandomStreamCount; ++stream) {
        while (RandomSeeds[stream] != after[stream] && ++rolls[stream] < 1000) {
            M_NextRandom(static_cast<RandomStream>(stream));
        }
    }
    return rolls;
}

// Any spawn draws once from 30, blood three times from 33, a puff from 32, and a missile's start once from 34.
TEST(Rolls, OfMonsterActions) {
    const Case cases[] = {
        {PosAttack, {{9, 3}, {30, 1}, {33, 3}}},
        {SPosAttack, {{10, 9}, {30, 3}, {33, 9}}},
        {CPosAttack, {{11, 3}, {30, 1}, {33, 3}}},
        {CPosRefire, {{12, 1}}},
        {SpidRefire, {{13, 1}}},
        {TroopAttack, {{14, 1}}},
        {SargAttack, {{15, 1}}},
        {HeadAttack, {{16, 1}}},
        {BruisAttack, {{17, 1}}},
        {SkelFist, {{19, 1}}},
        {Tracer, {{18, 1}, {30, 2}, {32, 3}}},
        {BrainScream, {{21, 65 * 3}, {30, 65}}},
        {BrainExplode, {{22, 5}, {30, 1}}},
        {Die, {{24, 1}, {30, 1}}},
        {BspiAttack, {{26, 1}, {28, 1}, {30, 1}, {34, 1}}},
    };
    for (const auto& each : cases) {
        TestLevel level(Arena());
        level.Record().cheats = Cheat::God;  // so that no pain is rolled
        AActor& monster = level.Spawn(ActorType::Warden, {150, 512});
        monster.target = &level.Player();
        EXPECT_EQ(RollsOf([&] { P_RunActorAction(each.action, monster); }), each.rolls)
            << static_cast<int>(each.action);
    }
}

TEST(Rolls, OfWeaponActions) {
    const Case cases[] = {
        {Punch, {{36, 3}}},
        {Saw, {{37, 3}}},
        {FirePistol, {{39, 1}, {30, 1}, {32, 3}}},
        {FireShotgun, {{39, 7 * 3}, {30, 7}, {32, 7 * 3}}},
        {FireShotgun2, {{40, 20 * 5}, {30, 20}, {32, 20 * 3}}},
        {FireMissile, {{30, 1}, {34, 1}}},
        {FirePlasma, {{38, 1}, {30, 1}, {34, 1}}},
        {FireRailgun, {{38, 1}}},
    };
    for (const auto& each : cases) {
        TestLevel level(Arena());
        PlayerRecord& player = level.Record();
        const auto fire = [&] { P_RunWeaponAction(each.action, player, player.weaponSprites[WeaponLayer::Weapon]); };
        EXPECT_EQ(RollsOf(fire), each.rolls) << static_cast<int>(each.action);
    }
}

}  // namespace

// The rules that the built-in actors must obey for the engine to treat them as intended.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "play/tables/code_pointers.h"
#include "play/tables/spawn_numbers.h"
#include "world/items.h"
#include "world/weapons.h"

namespace {

using enum ActorType;

// The states from `id` until the chain ends or comes round again.
std::vector<StateId> Chain(StateId id) {
    // A state met a second time stops the walk, so a loop ends it and no state is listed twice: 7,
    // 8, 9, 8 gives {7, 8, 9}. A start of None gives an empty chain.
    std::vector<StateId> chain;
    while (id != StateId::None && std::count(chain.begin(), chain.end(), id) == 0) {
        chain.push_back(id);
        // Such a state is never left, so its next is not followed.
        if (ActorStateTable[id].tics == TicsForever) break;
        id = ActorStateTable[id].next;
    }
    return chain;
}

// The start counts as reached, since the chain begins with it. A start of None reaches nothing,
// which lets callers pass an attack that a type lacks.
bool Reaches(StateId from, StateId wanted) {
    const auto chain = Chain(from);
    return std::count(chain.begin(), chain.end(), wanted) > 0;
}

bool Runs(StateId from, Action action) {
    const auto chain = Chain(from);
    return std::any_of(chain.begin(), chain.end(), [&](StateId id) { return ActorStateTable[id].action == action; });
}

// Needs a start other than None, because back() on an empty chain is undefined. In a loop the
// result is the state whose next leads back into the chain.
const ActorState& LastOf(StateId from) { return ActorStateTable[Chain(from).back()]; }
// True when the chain stops in a state that holds forever or when it loops; false when it runs out
// to None.
bool Lasts(StateId from) { return LastOf(from).tics == TicsForever || LastOf(from).next != StateId::None; }

// A failed ASSERT inside the check leaves only that call, so the remaining types are still
// examined; the trace tells which type a failure belongs to.
template <class Check>
void ForEveryType(Check check) {
    for (int number = 0; number < ActorTypeCount; ++number) {
        SCOPED_TRACE(testing::Message() << "type " << number);
        check(ActorType{number}, ActorTypeInfoTable[ActorType{number}]);
    }
}

TEST(Tables, EveryStateLeadsSomewhereAndNoLoopIsInstant) {
    // Settled for the whole table first, and with ASSERT, because the walks below index the table
    // with these links.
    for (const ActorState& state : ActorStateTable) ASSERT_TRUE(ActorStateTable.Has(state.next)) << int(IdOf(state));
    for (const ActorState& state : ActorStateTable) {
        const auto chain = Chain(state.next);
        // The empty chain has to be ruled out before Lasts, which needs a last state. A chain that
        // runs out may be instant throughout. A loop of zero-tic states cannot hide behind a
        // slower lead-in, since the loop's own states take their turn as starting points.
        if (chain.empty() || !Lasts(state.next)) continue;
        EXPECT_TRUE(std::any_of(chain.begin(), chain.end(), [](StateId id) { return ActorStateTable[id].tics != 0; }));
    }
}

TEST(Tables, EveryTypeIsFitToSpawn) {
    ForEveryType([](ActorType, const ActorTypeInfo& info) {
        ASSERT_NE(info.initialState, StateId::None);
        EXPECT_NE(ActorStateTable[info.initialState].tics, 0);
        EXPECT_GT(info.hitPoints, 0);
        EXPECT_GT(info.mass, 0);
        EXPECT_LE(info.radius, Units(32));
        EXPECT_TRUE(info.painChance == 0 || info.painState != StateId::None);
        EXPECT_TRUE(!info.flags.Has(ActorFlag::SHOOTABLE) || info.deathState != StateId::None);
        EXPECT_EQ(info.speed >= FixedOne, info.flags.Has(ActorFlag::MISSILE));
    });
}

TEST(Tables, MonstersReturnToTheChaseAndFallWhenTheyDie) {
    ForEveryType([](ActorType type, const ActorTypeInfo& info) {
        if (!info.flags2.Has(ActorFlag2::MCROSS)) return;
        EXPECT_TRUE(Runs(info.initialState, Action::Look));
        // The chase must close on its very first state. A loop with a lead-in would pass through
        // seeState once and never come back to it.
        EXPECT_EQ(LastOf(info.seeState).next, info.seeState);
        for (const StateId detour : {info.painState, info.meleeState, info.raiseState}) {
            EXPECT_TRUE(detour == StateId::None || Reaches(detour, info.seeState));
        }
        for (const StateId death : {info.deathState, info.extremeDeathState}) {
            if (death == StateId::None) continue;
            EXPECT_TRUE(Runs(death, Action::Fall) || Runs(death, Action::PainDie));
            // The comparison works both ways: Wisp must not come to rest in a lasting state, and
            // the others must.
            EXPECT_EQ(LastOf(death).tics == TicsForever, type != Wisp);
            for (const StateId id : Chain(death)) {
                EXPECT_EQ(ActorStateTable[id].sprite, ActorStateTable[info.seeState].sprite);
            }
        }
    });
    for (const ActorType boss : {Boiler, Colossus, Dreadnought, Skitter, Juggernaut}) {
        EXPECT_TRUE(Runs(ActorTypeInfoTable[boss].deathState, Action::BossDeath));
    }
}

TEST(Tables, TheNumberedAttackStatesBelongToTheirMonsters) {
    // The numbers are positions in the state table, so a state inserted above them can shift a row
    // out of its monster's attack.
    const std::map<ActorType, std::vector<int>> attacks = {
        {Player, {154}},
        {Sentry, {185}},
        {Warden, {218}},
        {Mender, {256}},
        {Brinekin, {454}},
        {Strider, {336, 338, 340}},
        {Boiler, {377, 380, 383}},
        {Gunner, {417, 418, 419}},
        {Snapper, {486}},
        {Drifter, {505}},
        {Colossus, {538}},
        {Golem, {567}},
        {Wisp, {590}},
        {Dreadnought, {616, 617}},
        {Skitter, {648}},
        {Juggernaut, {685, 687, 689}},
        {Hive, {710}},
    };
    for (const auto& [type, rows] : attacks) {
        const ActorTypeInfo& info = ActorTypeInfoTable[type];
        for (const int row : rows) {
            EXPECT_TRUE(Reaches(info.meleeState, StateId{row}) || Reaches(info.missileState, StateId{row})) << row;
        }
    }
}

TEST(Tables, TheOtherNumberedStatesKeepTheirPromises) {
    for (int row = 477; row <= 489; ++row) {
        // An even duration from 2 up can be halved exactly without becoming zero: 2 gives 1.
        EXPECT_TRUE(ActorStateTable[row].tics >= 2 && ActorStateTable[row].tics % 2 == 0) << row;
        EXPECT_EQ(ActorStateTable[row].sprite, SpriteId::SARG) << row;
    }
    EXPECT_TRUE(Reaches(StateId::PlayerAttackFlash, StateId::PlayerStand));
    EXPECT_TRUE(Reaches(StateId::MenderHeal, ActorTypeInfoTable[Mender].seeState));
    EXPECT_FALSE(Runs(StateId::HiveCollapse, Action::PainDie));
    EXPECT_TRUE(Runs(StateId::HeartExplosion, Action::BrainExplode));
    for (const WeaponTypeInfo& weapon : WeaponTypeInfoTable) {
        EXPECT_TRUE(Reaches(weapon.attackState, weapon.readyState));
        EXPECT_TRUE(weapon.flashState == StateId::None || LastOf(weapon.flashState).action == Action::Light0);
    }
}

TEST(Tables, WhateverAMapPlacesStaysAndHasANumberOfItsOwn) {
    std::set<int> taken = {0, 1, 2, 3, 4, 11, 3000, 3001, 3002};
    ForEveryType([&](ActorType type, const ActorTypeInfo& info) {
        if (info.editorNumber == NoEditorNumber) return;
        EXPECT_TRUE(Lasts(info.initialState));
        // insert reports false for a number already in the set. That is demanded of BotNode alone,
        // so the type sharing its number must come earlier in the table, or the number must be one
        // of those put in above.
        EXPECT_EQ(taken.insert(info.editorNumber).second, type != BotNode);
    });
    const std::pair<int, int> typesByNumber[] = {
        {3006, 18},  {71, 22},    {87, 27},    {14, 41},    {5, 47},      {13, 48},    {2022, 56},
        {2024, 58},  {34, 98},    {9001, 158}, {9013, 159}, {9024, 163},  {9044, 165}, {9025, 166},
        {9026, 167}, {9045, 171}, {9046, 172}, {101, 175},  {14065, 164}, {102, 176},
    };
    for (const auto& [number, type] : typesByNumber) EXPECT_EQ(P_TypeByEditorNumber(number), ActorType{type});
    EXPECT_FALSE(P_TypeByEditorNumber(NoEditorNumber));
}

TEST(Tables, LookUpsRefuseWhatIsNotThere) {
    EXPECT_EQ(P_ItemByPickupName("super SHOTGUN"), P_ItemByClassName("weapon_supershotgun"));
    EXPECT_EQ(P_ItemByIndex(8)->index, static_cast<int>(Weapon::SuperShotgun));
    EXPECT_FALSE(P_ItemByPickupName("") || P_ItemByIndex(0) || P_ItemByIndex(ItemCount));
    EXPECT_FALSE(P_TypeBySpawnNumber(0) || P_TypeBySpawnNumber(SpawnNumberCount));
    // Whether the A_ prefix may be left out depends on the action: mushroom is found without it,
    // while GunFlash is refused without it.
    EXPECT_EQ(P_ActionByName("mushroom"), Action::Mushroom);
    EXPECT_EQ(P_ActionByName("A_GunFlash"), Action::GunFlash);
    EXPECT_FALSE(P_ActionByName("GunFlash") || P_ActionByName("AmbientSoundStep"));
}

}  // namespace

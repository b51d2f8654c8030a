// Assembles the state and type tables from the built-in actors.

#include <algorithm>

#include "play/tables/builtin_effects.h"
#include "play/tables/builtin_monsters.h"
#include "play/tables/builtin_things.h"
#include "play/tables/builtin_weapons.h"
#include "play/tables/spawn_numbers.h"

namespace {

// The order is that of the numbered rows.
constexpr TableBuilder BuildTables() {
    TableBuilder b;
    builtin::DefineWeapons(b);
    builtin::DefineEffects(b);
    builtin::DefinePlayerMissiles(b);
    builtin::DefineMonsterMissiles(b);
    builtin::DefinePlayer(b);
    builtin::DefineMonsters(b);
    builtin::DefineTorches(b);
    builtin::DefineHeart(b);
    builtin::DefineBarrel(b);
    builtin::DefineThings(b);
    // The types left over are spare: inert markers until a patch makes something of them.
    for (int number = 0; number < ActorTypeCount; ++number) {
        const ActorType type{number};
        if (b.types[type].initialState == StateId::None) b.DefineLike(type, ActorType::MapSpot, NoEditorNumber);
    }
    return b;
}

constexpr TableBuilder Builtin = BuildTables();

constexpr auto ActionsUpTo(StateId last) {
    return std::count_if(Builtin.states.data(), &Builtin.states[last] + 1,
                         [](const ActorState& state) { return state.action != Action::None; });
}

// Patch files count the states that have an action, and expect 448 of them up to this row.
static_assert(ActionsUpTo(StateId::LastPatchPointer) == 448);
static_assert(Builtin.states[StateId::LastPatchPointer].action != Action::None);

static_assert(static_cast<int>(ActorType::RedFlag) == ActorTypeCount - 1);
static_assert(Builtin.types[ActorType::Player].initialState == StateId::PlayerStand);
static_assert(Builtin.types[ActorType::Player].seeState == StateId::PlayerRun);
static_assert(Builtin.types[ActorType::Snapper].seeState == StateId::FirstFast);
static_assert(Builtin.types[ActorType::UnknownThing].initialState == StateId::UnknownThing);
static_assert(Builtin.states[StateId::Gibs].tics == TicsForever);

}  // namespace

constinit EnumArray<StateId, ActorState, StateCount> ActorStateTable = Builtin.states;
constinit EnumArray<ActorType, ActorTypeInfo, ActorTypeCount> ActorTypeInfoTable = Builtin.types;

std::optional<ActorType> P_TypeByEditorNumber(int editorNumber) {
    if (editorNumber == NoEditorNumber) return std::nullopt;
    for (int number = 0; number < ActorTypeCount; ++number) {
        if (ActorTypeInfoTable[ActorType{number}].editorNumber == editorNumber) return ActorType{number};
    }
    return std::nullopt;
}

std::optional<ActorType> P_TypeBySpawnNumber(int spawnNumber) {
    if (spawnNumber < 1 || spawnNumber >= SpawnNumberCount) return std::nullopt;
    return ActorType{spawnNumber};
}

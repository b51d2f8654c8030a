/*
 * Looks up an action in a compile-time table and calls the function bound to it. Each row pairs an
 * action with its name and, but for None, a function for actors or for weapons; the two run
 * functions index the table by action and take their own column, while the name search walks it
 * from the top. Indexing works only while the rows stand in enum order, which a static_assert
 * checks.
 */
#include "play/tables/code_pointers.h"

#include "core/text/strings.h"
#include "play/effects/ambient.h"
#include "play/monsters/heart.h"
#include "play/monsters/monster_actions.h"
#include "play/player/weapon_actions.h"
#include "world/player.h"

namespace {

// At most one of the two functions is set and the other stays null, which the run functions take
// to mean do nothing.
struct CodePointer {
    Action action;
    std::string_view name;
    void (*onActor)(AActor&) = nullptr;
    void (*onWeapon)(PlayerRecord&, WeaponSprite&) = nullptr;
};

// clang-format off
#define ACTOR(name) {Action::name, #name, action::name}
// GunFlash is written out below because its name starts with A_, which #name would not give.
#define WEAPON(name) {Action::name, #name, nullptr, action::name}
constexpr EnumArray<Action, CodePointer, CodePointerCount> CodePointerTable = {{{
    {Action::None, "NULL"},
    ACTOR(MonsterRail),
    WEAPON(FireRailgun),
    WEAPON(FireRailgunLeft),
    WEAPON(FireRailgunRight),
    WEAPON(RailWait),
    WEAPON(Light0),
    WEAPON(WeaponReady),
    WEAPON(Lower),
    WEAPON(Raise),
    WEAPON(Punch),
    WEAPON(ReFire),
    WEAPON(FirePistol),
    WEAPON(Light1),
    WEAPON(FireShotgun),
    WEAPON(Light2),
    WEAPON(FireShotgun2),
    WEAPON(CheckReload),
    WEAPON(OpenShotgun2),
    WEAPON(LoadShotgun2),
    WEAPON(CloseShotgun2),
    WEAPON(FireCGun),
    {Action::GunFlash, "A_GunFlash", nullptr, action::GunFlash},
    WEAPON(FireMissile),
    WEAPON(Saw),
    WEAPON(FirePlasma),
    WEAPON(BFGsound),
    WEAPON(FireBFG),
    ACTOR(BFGSpray),
    ACTOR(Explode),
    ACTOR(Pain),
    ACTOR(PlayerScream),
    ACTOR(Fall),
    ACTOR(XScream),
    ACTOR(Look),
    ACTOR(Chase),
    ACTOR(FaceTarget),
    ACTOR(PosAttack),
    ACTOR(Scream),
    ACTOR(SPosAttack),
    ACTOR(VileChase),
    ACTOR(VileStart),
    ACTOR(VileTarget),
    ACTOR(VileAttack),
    ACTOR(StartFire),
    ACTOR(Fire),
    ACTOR(FireCrackle),
    ACTOR(Tracer),
    ACTOR(SkelWhoosh),
    ACTOR(SkelFist),
    ACTOR(SkelMissile),
    ACTOR(FatRaise),
    ACTOR(FatAttack1),
    ACTOR(FatAttack2),
    ACTOR(FatAttack3),
    ACTOR(BossDeath),
    ACTOR(CPosAttack),
    ACTOR(CPosRefire),
    ACTOR(TroopAttack),
    ACTOR(SargAttack),
    ACTOR(HeadAttack),
    ACTOR(BruisAttack),
    ACTOR(SkullAttack),
    ACTOR(Metal),
    ACTOR(SpidRefire),
    ACTOR(BabyMetal),
    ACTOR(BspiAttack),
    ACTOR(Hoof),
    ACTOR(CyberAttack),
    ACTOR(PainAttack),
    ACTOR(PainDie),
    ACTOR(VoskDie),
    ACTOR(BrainPain),
    ACTOR(BrainScream),
    ACTOR(BrainDie),
    ACTOR(BrainAwake),
    ACTOR(BrainSpit),
    ACTOR(SpawnSound),
    ACTOR(SpawnFly),
    ACTOR(BrainExplode),
    ACTOR(Die),
    ACTOR(Detonate),
    ACTOR(Mushroom),
}}};
#undef ACTOR
#undef WEAPON
// clang-format on

constexpr bool InOrderOfActions() {
    // A row left out, doubled or swapped makes the count and the action differ, so the build
    // stops.
    int expected = 0;
    for (const CodePointer& row : CodePointerTable) {
        if (static_cast<int>(row.action) != expected++) return false;
    }
    return true;
}
static_assert(InOrderOfActions());

}  // namespace

void P_RunActorAction(Action action, AActor& actor) {
    // This action has no row, so it must be caught before the table is indexed.
    if (action == Action::AmbientSoundStep) {
        AmbientSoundStep(actor);
    } else if (const auto run = CodePointerTable[action].onActor) {
        run(actor);
    }
}

void P_RunWeaponAction(Action action, PlayerRecord& player, WeaponSprite& sprite) {
    // Has turns away actions beyond the table, such as AmbientSoundStep, and for a player without
    // a body nothing runs.
    if (!CodePointerTable.Has(action) || !player.body) return;
    if (const auto run = CodePointerTable[action].onWeapon) run(player, sprite);
}

std::optional<Action> P_ActionByName(std::string_view name) {
    // AmbientSoundStep cannot be found by name, as it has no row.
    for (const CodePointer& row : CodePointerTable) {
        if (EqualsNoCase(row.name, name)) return row.action;
    }
    return std::nullopt;
}

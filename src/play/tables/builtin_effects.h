// Blood, puffs, fog, and the missiles that more than one kind of shooter uses.
#pragma once

#include "play/tables/table_builder.h"

namespace builtin {

// Fills table rows, at compile time, for short-lived effects and for shared missiles. Each Define
// starts a type, and the chains after it add its states, one for each letter, with At tying a name
// to the state that follows. Missile completes a projectile's properties before Define takes them.
// The definitions follow the numbered rows, so they must keep their order.
inline constexpr ActorFlags Weightless = F::NOBLOCKMAP | F::NOGRAVITY;

// Adds what all missiles have in common.
constexpr ActorTypeInfo Missile(ActorTypeInfo info) {
    // Replaces any height from the caller, whereas the flags below are added to the caller's own.
    info.height = Units(8);
    info.flags.Set(Weightless | F::MISSILE | F::DROPOFF);
    info.flags2.Set(F2::PCROSS | F2::IMPACT);
    return info;
}

// clang-format off
constexpr void DefineEffects(TableBuilder& b) {
    b.Define(ActorType::Blood, BLUD, {.flags = F::NOBLOCKMAP});
    // A later entry gives a briefer splash: 21 tics from the start, 15 from BloodMedium and 8 from
    // BloodSmall.
    b.OnSpawn().Show("C", 6).At(StateId::BloodMedium).Show("B", 7).At(StateId::BloodSmall).Show("A", 8).Vanish();

    b.Define(ActorType::Puff, PUFF, {.flags = Weightless, .alpha = MostlyOpaque});
    // Entering at MeleePuff skips the glowing flash and leaves 10 of the 17 tics.
    b.OnSpawn().Glow("A", 4).Show("B", 3).At(StateId::MeleePuff).Show("CD", 5).Vanish();

    b.Define(ActorType::TeleportFog, TFOG, {.flags = Weightless, .alpha = MostlyOpaque});
    b.OnSpawn().Glow("ABCDEF", 7).Vanish();

    b.Define(ActorType::ItemFog, IFOG, {.flags = Weightless, .alpha = MostlyOpaque});
    b.OnSpawn().Glow("ABCD", 7).Vanish();

    b.Define(ActorType::BlastSpray, BFE2, {.flags = Weightless, .alpha = MostlyOpaque});
    b.OnSpawn().Glow("ABCD", 6).Vanish();
}

constexpr void DefinePlayerMissiles(TableBuilder& b) {
    b.Define(ActorType::Rocket, MISL, Missile({
        .alertSound = "weapons/rocklf", .deathSound = "weapons/rocklx",
        .speed = Units(22), .radius = Units(10), .damage = 18}));
    b.OnSpawn().Glow("A", 2).Loop();
    // Explode sits on the first death state, so the blast comes at the moment of impact.
    b.OnDeath().Glow("B", 6, Explode).Glow("CD", 6).Vanish();

    b.Define(ActorType::PlasmaBall, PLSS, Missile({
        .alertSound = "weapons/plasmaf", .deathSound = "weapons/plasmahit",
        .speed = Units(26), .radius = Units(11), .damage = 5}));
    b.OnSpawn().Glow("AB", 4).Loop();
    // The burst has a sprite of its own, so its letters begin again at A; the rocket's burst goes
    // on with B of the sprite it flew with.
    b.OnDeath().Sprite(PLSE).Glow("ABCD", 4).Vanish();

    // Names no alertSound, and P_SpawnProjectilesAtSpots plays nothing when that is empty.
    b.Define(ActorType::BlastBall, BFS1, Missile({
        .deathSound = "weapons/blasthit", .speed = Units(22), .radius = Units(14), .damage = 90}));
    b.OnSpawn().Glow("AB", 3).Loop();
    // BFGSpray runs 12 tics after the impact, once the two 6-tic states before it are over.
    b.OnDeath().Sprite(BFE1).Glow("AB", 6).Glow("C", 6, BFGSpray).Glow("DE", 7).Vanish();
}

constexpr void DefineMonsterMissiles(TableBuilder& b) {
    b.Define(ActorType::BrinekinBall, BAL1, Missile({
        .alertSound = "imp/attack", .deathSound = "misc/boltburst",
        .speed = Units(10), .radius = Units(7), .damage = 3}));
    b.OnSpawn().Glow("AB", 5).Loop();
    // A and B of this sprite are the flight, so the burst starts at C.
    b.OnDeath().Glow("CDE", 5).Vanish();

    b.Define(ActorType::DrifterBall, BAL2, Missile({
        .alertSound = "caco/attack", .deathSound = "misc/boltburst",
        .speed = Units(10), .radius = Units(8), .damage = 4}));
    b.OnSpawn().Glow("AB", 5).Loop();
    b.OnDeath().Glow("CDE", 5).Vanish();

    b.Define(ActorType::ColossusBolt, BAL7, Missile({
        .alertSound = "caco/attack", .deathSound = "misc/boltburst",
        .speed = Units(15), .radius = Units(8), .damage = 7}));
    b.OnSpawn().Glow("AB", 3).Loop();
    b.OnDeath().Glow("CDE", 5).Vanish();
}
// clang-format on

}  // namespace builtin

// Hurting and killing actors.
#pragma once

#include <cstdint>

class AActor;

// What the damage was; obituaries are chosen by it.
enum class MeansOfDeath : std::int32_t {
    Unknown,
    Fist,
    Pistol,
    Shotgun,
    Chaingun,
    Rocket,
    RocketSplash,
    Plasma,
    BlastBall,
    BlastSplash,
    Chainsaw,
    SuperShotgun,
    Drowning,
    Slime,
    Lava,
    Crushing,
    Telefrag,
    Falling,
    Suicide,
    Barrel,
    Exit,
    Splash,
    Melee,
    Rail,
};

struct DeathCause {
    MeansOfDeath means = MeansOfDeath::Unknown;
    bool byTeamMate = false;
};

enum class Armor { Absorbs, Bypassed };

// Enough to kill anything, gods included.
inline constexpr int TelefragDamage = 10000;

// The inflictor is what struck (it gives the push), the source who is to blame; the world has neither.
// Any of the three may have been removed when this returns.
void P_InflictDamage(AActor& target, AActor* inflictor, AActor* source, int damage,
                     MeansOfDeath means = MeansOfDeath::Unknown, Armor armor = Armor::Absorbs);

void P_HandleDeath(AActor* source, AActor& target, AActor* inflictor, DeathCause cause = {});

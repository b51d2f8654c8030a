// The two flag words of an actor. The enumerators bear the mnemonics by which patch files know the bits.
#pragma once

#include <cstdint>

#include "core/flags.h"

enum class ActorFlag : std::uint32_t {
    SPECIAL = 1u << 0,       // a pickup
    SOLID = 1u << 1,         // blocks movement
    SHOOTABLE = 1u << 2,     // can be damaged
    NOSECTOR = 1u << 3,      // not in its sector's thing list, so never drawn
    NOBLOCKMAP = 1u << 4,    // not in the blockmap, so never collided with
    AMBUSH = 1u << 5,        // deaf: wakes only on sight
    JUSTHIT = 1u << 6,       // was just hurt and will strike back at once
    JUSTATTACKED = 1u << 7,  // takes a step before it attacks again
    SPAWNCEILING = 1u << 8,  // spawns hanging from the ceiling
    NOGRAVITY = 1u << 9,
    DROPOFF = 1u << 10,   // may step off high ledges
    PICKUP = 1u << 11,    // takes the items it touches
    NOCLIP = 1u << 12,    // passes through walls and things
    FLOAT = 1u << 14,     // flies toward its target's height
    TELEPORT = 1u << 15,  // ignores the step and drop-off rules
    MISSILE = 1u << 16,
    DROPPED = 1u << 17,  // left by a dying monster; never respawns
    SHADOW = 1u << 18,   // partly invisible: aim against it wavers
    NOBLOOD = 1u << 19,  // puffs instead of bleeding
    CORPSE = 1u << 20,   // slides off ledges
    INFLOAT = 1u << 21,  // a floater that is changing height
    COUNTKILL = 1u << 22,
    COUNTITEM = 1u << 23,
    SKULLFLY = 1u << 24,      // charging
    NOTDMATCH = 1u << 25,     // not spawned in deathmatch
    TRANSLATION1 = 1u << 26,  // with the next bit, one of three fixed colour remaps
    TRANSLATION2 = 1u << 27,
    STEALTH = 1u << 28,  // carried only; it is the bit below that fades
    TRANSLUC25 = 1u << 29,
    TRANSLUC50 = 1u << 30,  // a fading monster, seen only while it stands, attacks or is hurt
    RESERVED = 1u << 31,
};

enum class ActorFlag2 : std::uint32_t {
    LOGRAV = 1u << 0,  // low gravity
    WINDTHRUST = 1u << 1,
    FLOORBOUNCE = 1u << 2,  // bounces off floors and walls
    BLASTED = 1u << 3,
    FLY = 1u << 4,  // a flying player
    FLOORCLIP = 1u << 5,
    SPAWNFLOAT = 1u << 6,  // spawns at a random height
    NOTELEPORT = 1u << 7,
    RIP = 1u << 8,
    PUSHABLE = 1u << 9,
    CANSLIDE = 1u << 10,  // slides along walls when blocked
    ONMOBJ = 1u << 11,    // stands on another actor
    PASSMOBJ = 1u << 12,  // may pass over and under other actors
    CANNOTPUSH = 1u << 13,
    DROPPED = 1u << 14,
    BOSS = 1u << 15,  // heard everywhere; immune to splash damage
    FIREDAMAGE = 1u << 16,
    NODMGTHRUST = 1u << 17,
    TELESTOMP = 1u << 18,
    FLOATBOB = 1u << 19,  // bobs over the floor
    DONTDRAW = 1u << 20,
    IMPACT = 1u << 21,    // works the impact lines it hits
    PUSHWALL = 1u << 22,  // works the push lines it bumps
    MCROSS = 1u << 23,    // works the monster lines it crosses
    PCROSS = 1u << 24,    // works the projectile lines it crosses
    CANTLEAVEFLOORPIC = 1u << 25,
    NONSHOOTABLE = 1u << 26,
    INVULNERABLE = 1u << 27,
    DORMANT = 1u << 28,  // does not think until activated
    ICEDAMAGE = 1u << 29,
    SEEKERMISSILE = 1u << 30,
    REFLECTIVE = 1u << 31,
};

template <>
inline constexpr bool IsFlagEnum<ActorFlag> = true;
template <>
inline constexpr bool IsFlagEnum<ActorFlag2> = true;

using ActorFlags = Flags<ActorFlag>;
using ActorFlags2 = Flags<ActorFlag2>;

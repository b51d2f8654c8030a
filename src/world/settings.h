// The rules of the game that all nodes share.
#pragma once

#include <cstdint>

#include "core/console/cvar.h"
#include "core/flags.h"

enum class DmFlag : std::uint32_t {
    NoHealth = 0x1,
    NoPowerUps = 0x2,
    WeaponsStay = 0x4,
    FallingDamage = 0x8,
    NoFriendlyFire = 0x10,
    SameLevel = 0x40,
    SpawnFarthest = 0x80,
    ForceRespawn = 0x100,
    NoArmor = 0x200,
    NoExit = 0x400,
    InfiniteAmmo = 0x800,
    NoMonsters = 0x1000,
    MonstersRespawn = 0x2000,
    ItemsRespawn = 0x4000,
    FastMonsters = 0x8000,
    NoJump = 0x10000,
    NoFreeLook = 0x20000,
    SpheresRespawn = 0x40000,
    SoundsReplaceOwnChannel = 0x80000,
};
template <>
inline constexpr bool IsFlagEnum<DmFlag> = true;

enum class Skill { Easiest, Easy, Normal, Hard, Nightmare };

extern FConsoleVariable skill;
extern FConsoleVariable deathmatch;
extern FConsoleVariable teamplay;
extern FConsoleVariable dmflags;
extern FConsoleVariable alwaysapplydmflags;
extern FConsoleVariable fraglimit;
extern FConsoleVariable timelimit;  // minutes
extern FConsoleVariable sv_cheats;
extern FConsoleVariable var_friction;
extern FConsoleVariable var_pushers;
extern FConsoleVariable chasedemo;  // local: watch demos from the chase camera

// The value of the dmflags cvar.
inline Flags<DmFlag> DmFlags;

// Both follow from the skill and the dmflags at the start of a game.
inline bool RespawnMonsters = false;
inline bool FastMonsters = false;

Skill CurrentSkill();
bool IsDeathmatch();
bool IsTeamplay();

// True in deathmatch, and everywhere while alwaysapplydmflags is set.
bool DeathmatchRulesApply();

// The flag is set and DeathmatchRulesApply().
bool DeathmatchRule(DmFlag flag);

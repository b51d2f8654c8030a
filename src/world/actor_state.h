// The state table: what an actor or a weapon in hand shows, for how long, and which action runs.
#pragma once

#include <cstdint>

#include "core/enum_array.h"
#include "world/sprite_id.h"

// The rows that code or patch files know by number; every other row is reached through a table.
// clang-format off
enum class StateId : std::int32_t {
    None = 0,  // entering it removes the actor; in a table's column, "has no such state"

    FistReady = 2, FistLower, FistRaise, FistAttack,
    PistolReady = 10, PistolLower, PistolRaise, PistolAttack, PistolFlash = 17,
    ShotgunReady = 18, ShotgunLower, ShotgunRaise, ShotgunAttack, ShotgunFlash = 30,
    SuperShotgunReady = 32, SuperShotgunLower, SuperShotgunRaise, SuperShotgunAttack, SuperShotgunFlash = 47,
    ChaingunReady = 49, ChaingunLower, ChaingunRaise, ChaingunAttack, ChaingunAttack2,
    ChaingunFlash = 55, ChaingunFlash2,
    LauncherReady = 57, LauncherLower, LauncherRaise, LauncherAttack, LauncherFlash = 63,
    ChainsawReady = 67, ChainsawLower = 69, ChainsawRaise, ChainsawAttack,
    PlasmaGunReady = 74, PlasmaGunLower, PlasmaGunRaise, PlasmaGunAttack, PlasmaGunFlash = 79, PlasmaGunFlash2,
    BlastCannonReady = 81, BlastCannonLower, BlastCannonRaise, BlastCannonAttack, BlastCannonFlash = 88,

    BloodMedium = 91,
    BloodSmall = 92,
    MeleePuff = 95,

    PlayerStand = 149,
    PlayerRun = 150,
    PlayerRunLast = 153,
    PlayerAttack = 154,
    PlayerAttackFlash = 155,

    // The blows and shots to which the cast call plays a sound.
    SentryShot = 185,
    WardenShot = 218,
    MenderInvoke = 256,
    StriderSwing = 336, StriderKick = 338, StriderShot = 340,
    BoilerShot1 = 377, BoilerShot2 = 380, BoilerShot3 = 383,
    GunnerShot1 = 417, GunnerShot2, GunnerShot3,
    BrinekinStrike = 454,
    SnapperBite = 486,
    DrifterStrike = 505,
    ColossusStrike = 538,
    GolemStrike = 567,
    WispCharge = 590,
    DreadnoughtShot1 = 616, DreadnoughtShot2,
    SkitterShot = 648,
    JuggernautShot1 = 685, JuggernautShot2 = 687, JuggernautShot3 = 689,
    HiveSpit = 710,

    MenderHeal = 266,
    FirstFast = 477,  // from here to LastFast the durations are halved for fast monsters
    LastFast = 489,
    HiveCollapse = 719,  // the Hive's death from after its PainDie
    HeartExplosion = 799,
    LastPatchPointer = 811,  // the 448th row with an action
    Gibs = 895,
    UnknownThing = 977,
};
// clang-format on

inline constexpr int StateCount = 983;

// What a state does when it is entered, numbered as the rows of the code-pointer table.
// clang-format off
enum class Action : std::uint8_t {
    None, MonsterRail, FireRailgun, FireRailgunLeft, FireRailgunRight, RailWait, Light0, WeaponReady, Lower, Raise,
    Punch, ReFire, FirePistol, Light1, FireShotgun, Light2, FireShotgun2, CheckReload, OpenShotgun2, LoadShotgun2,
    CloseShotgun2, FireCGun, GunFlash, FireMissile, Saw, FirePlasma, BFGsound, FireBFG, BFGSpray, Explode, Pain,
    PlayerScream, Fall, XScream, Look, Chase, FaceTarget, PosAttack, Scream, SPosAttack, VileChase, VileStart,
    VileTarget, VileAttack, StartFire, Fire, FireCrackle, Tracer, SkelWhoosh, SkelFist, SkelMissile, FatRaise,
    FatAttack1, FatAttack2, FatAttack3, BossDeath, CPosAttack, CPosRefire, TroopAttack, SargAttack, HeadAttack,
    BruisAttack, SkullAttack, Metal, SpidRefire, BabyMetal, BspiAttack, Hoof, CyberAttack, PainAttack, PainDie, VoskDie,
    BrainPain, BrainScream, BrainDie, BrainAwake, BrainSpit, SpawnSound, SpawnFly, BrainExplode, Die, Detonate,
    Mushroom,
    AmbientSoundStep,  // has no row, so patches cannot name it
};
// clang-format on

inline constexpr std::int32_t FrameFullBright = 0x8000;
inline constexpr std::int32_t FrameNumberMask = FrameFullBright - 1;
inline constexpr std::int32_t TicsForever = -1;

struct ActorState {
    SpriteId sprite{};
    std::int32_t frame = 0;  // 0 is the letter A; may carry FrameFullBright
    std::int32_t tics = TicsForever;
    Action action = Action::None;
    StateId next = StateId::None;
    std::int32_t param1 = 0;  // for a weapon in hand, when not 0: its x offset, and then param2 its y offset
    std::int32_t param2 = 0;
};

// Patches may write any number into any column, so whoever follows one checks it with Has().
extern EnumArray<StateId, ActorState, StateCount> ActorStateTable;

inline StateId IdOf(const ActorState& state) { return static_cast<StateId>(&state - ActorStateTable.data()); }

// The row so many places on. Wraps rather than overflows, like all our arithmetic.
constexpr StateId operator+(StateId id, int rows) { return static_cast<StateId>(static_cast<int>(id) + rows); }

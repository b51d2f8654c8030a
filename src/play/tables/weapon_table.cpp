// The weapons' states and ammunition.

#include "world/weapons.h"

using enum StateId;

// clang-format off
constinit EnumArray<Weapon, WeaponTypeInfo, WeaponCount> WeaponTypeInfoTable = {{{
    {AmmoType::None, FistRaise, FistLower, FistReady, FistAttack, None, ActorType::Player},
    {AmmoType::Bullets, PistolRaise, PistolLower, PistolReady, PistolAttack, PistolFlash, ActorType::Clip},
    {AmmoType::Shells, ShotgunRaise, ShotgunLower, ShotgunReady, ShotgunAttack, ShotgunFlash, ActorType::Shotgun},
    {AmmoType::Bullets, ChaingunRaise, ChaingunLower, ChaingunReady, ChaingunAttack, ChaingunFlash,
     ActorType::Chaingun},
    {AmmoType::Rockets, LauncherRaise, LauncherLower, LauncherReady, LauncherAttack, LauncherFlash,
     ActorType::RocketLauncher},
    {AmmoType::Cells, PlasmaGunRaise, PlasmaGunLower, PlasmaGunReady, PlasmaGunAttack, PlasmaGunFlash,
     ActorType::PlasmaGun},
    {AmmoType::Cells, BlastCannonRaise, BlastCannonLower, BlastCannonReady, BlastCannonAttack, BlastCannonFlash,
     ActorType::BlastCannon},
    {AmmoType::None, ChainsawRaise, ChainsawLower, ChainsawReady, ChainsawAttack, None, ActorType::Chainsaw},
    {AmmoType::Shells, SuperShotgunRaise, SuperShotgunLower, SuperShotgunReady, SuperShotgunAttack, SuperShotgunFlash,
     ActorType::SuperShotgun},
}}};
// clang-format on

constinit EnumArray<AmmoType, std::int32_t, AmmoTypeCount> AmmoMaximums = {{200, 50, 300, 50}};
// Values are placed by AmmoType's numeric order, so a reordered or added type needs a matching
// change here and in the maximums, or counts land on the wrong ammunition. A maximum need not be a
// whole number of clips: the second pair is 50 and 4, so twelve clips make 48 and a thirteenth
// would make 52. Code that adds clips therefore has to clamp to the maximum rather than wait for
// the count to equal it.
constinit EnumArray<AmmoType, std::int32_t, AmmoTypeCount> AmmoClipSizes = {{10, 4, 20, 1}};

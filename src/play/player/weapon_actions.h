// What the weapons do: the actions of their states.
#pragma once

#include "world/weapons.h"

class AActor;
struct PlayerRecord;

// The slope for a bullet: to the target that autoaim finds, else along the actor's pitch.
FixedPoint P_AutoaimSlope(AActor& shooter);
// The slope is a parameter, not found here, so a caller can aim once with P_AutoaimSlope and give
// several bullets the same slope.
void P_FireBullet(AActor& shooter, FixedPoint bulletSlope, bool accurate);
void P_FireSuperShotgunPellets(AActor& shooter, FixedPoint bulletSlope);

namespace action {

// This and the actions after it share one signature: when P_SetWeaponSprite enters a state, it
// hands the state's action to P_RunWeaponAction with the player and the sprite that entered. By
// then sprite.state and sprite.tics already hold the new state's values. An action may change
// both, as by entering another state, because the caller reads them again afterwards. It stops if
// the state has become null or the tics are not 0, and otherwise goes on to the next state at
// once.
void WeaponReady(PlayerRecord& player, WeaponSprite& sprite);
void ReFire(PlayerRecord& player, WeaponSprite& sprite);
void CheckReload(PlayerRecord& player, WeaponSprite& sprite);
void Lower(PlayerRecord& player, WeaponSprite& sprite);
void Raise(PlayerRecord& player, WeaponSprite& sprite);
void GunFlash(PlayerRecord& player, WeaponSprite& sprite);
void Light0(PlayerRecord& player, WeaponSprite& sprite);
void Light1(PlayerRecord& player, WeaponSprite& sprite);
void Light2(PlayerRecord& player, WeaponSprite& sprite);
void Punch(PlayerRecord& player, WeaponSprite& sprite);
void Saw(PlayerRecord& player, WeaponSprite& sprite);
void FirePistol(PlayerRecord& player, WeaponSprite& sprite);
void FireShotgun(PlayerRecord& player, WeaponSprite& sprite);
void FireShotgun2(PlayerRecord& player, WeaponSprite& sprite);
void OpenShotgun2(PlayerRecord& player, WeaponSprite& sprite);
void LoadShotgun2(PlayerRecord& player, WeaponSprite& sprite);
void CloseShotgun2(PlayerRecord& player, WeaponSprite& sprite);
void FireCGun(PlayerRecord& player, WeaponSprite& sprite);
void FireMissile(PlayerRecord& player, WeaponSprite& sprite);
void FirePlasma(PlayerRecord& player, WeaponSprite& sprite);
void BFGsound(PlayerRecord& player, WeaponSprite& sprite);
void FireBFG(PlayerRecord& player, WeaponSprite& sprite);
void FireRailgun(PlayerRecord& player, WeaponSprite& sprite);
void FireRailgunLeft(PlayerRecord& player, WeaponSprite& sprite);
void FireRailgunRight(PlayerRecord& player, WeaponSprite& sprite);
void RailWait(PlayerRecord& player, WeaponSprite& sprite);

// Runs on the blast cannon's ball as it bursts.
void BFGSpray(AActor& ball);

}  // namespace action

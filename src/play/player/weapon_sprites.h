// The state machine of the weapon in a player's hands and of its muzzle flash.
#pragma once

#include "world/weapons.h"

class FObjectArchive;
struct PlayerRecord;

// Enters the state and runs on through those that last no time.
void P_SetWeaponSprite(PlayerRecord& player, WeaponLayer layer, StateId state);

void P_InitWeaponSprites(PlayerRecord& player);
void P_TickWeaponSprites(PlayerRecord& player);
void P_RaiseNewWeapon(PlayerRecord& player);
void P_LowerWeapon(PlayerRecord& player);
void P_DropWeaponOnDeath(PlayerRecord& player);

// The count of the ready weapon's ammunition; null when it uses none, or a type that does not exist.
std::int32_t* P_ReadyAmmo(PlayerRecord& player);

// When the ready weapon cannot fire, starts the change to the best one that can and returns false.
bool P_HasAmmoForWeapon(PlayerRecord& player);
void P_TriggerWeapon(PlayerRecord& player);

// Saves or loads, by the archive's direction.
void TransferWeaponSprite(FObjectArchive& archive, WeaponSprite& sprite);

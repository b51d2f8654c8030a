// The archive form of a player record.
#include "core/archive/object_archive.h"
#include "play/player/weapon_sprites.h"
#include "render/textures/skins.h"
#include "world/player.h"

namespace {

// The console player keeps the local settings. In a network game everybody keeps what the nodes exchanged, or they
// would disagree about teams and aim.
void TransferUserInfo(FObjectArchive& archive, PlayerRecord& player) {
    if (archive.IsWriting()) return Archive_StoreUserInfo(archive, player.userInfo);

    UserInfo stored;
    Archive_LoadUserInfo(archive, stored);
    archive.Check(stored.skin >= 0, "skin");
    if (stored.skin >= SkinCount()) stored.skin = 0;  // its file has been taken away since
    if (!NetGame && IndexOf(player) != ConsolePlayer) player.userInfo = stored;
}

// Read into copies, so that a damaged archive never leaves a value that would index outside a table.
template <class T, class Field, class IsValid>
void TransferChecked(FObjectArchive& archive, T& value, Field field, const char* what, IsValid isValid) {
    T copy = value;
    archive.Transfer(field(copy));
    archive.Check(archive.IsWriting() || isValid(copy), what);
    value = copy;
}

bool IsPlayerState(PlayerState state) { return state <= PlayerState::Reborn; }
bool IsWeapon(Weapon weapon) { return WeaponTypeInfoTable.Has(weapon); }
bool IsPendingWeapon(Weapon weapon) { return IsWeapon(weapon) || weapon == Weapon::NoChange; }
bool IsForcedColormap(std::int32_t colormap) { return colormap >= FC_None && colormap <= FC_Invulnerable; }

}  // namespace

void PlayerRecord::Persist(FObjectArchive& archive) {
    archive.Transfer(body);
    TransferChecked(archive, playerState, AsByte<PlayerState>, "player state", IsPlayerState);
    PersistTicCommand(archive, command);
    TransferUserInfo(archive, *this);
    archive.Transfer(viewZ, viewHeight, viewHeightDelta, bob, bobVelX, bobVelY, health, armorPoints, armorType,
                     backpack, fragCount);
    TransferChecked(archive, readyWeapon, AsByte<Weapon>, "ready weapon", IsWeapon);
    TransferChecked(archive, pendingWeapon, AsByte<Weapon>, "pending weapon", IsPendingWeapon);
    archive.Transfer(attackDown, useDown, cheats, refire, inconsistency, killCount, itemCount, secretCount, damageCount,
                     bonusCount, attacker, extraLight);
    TransferChecked(archive, fixedColormap, AsLong<std::int32_t>, "fixed colormap", IsForcedColormap);
    archive.Transfer(quakeIntensity, jumpTics, respawnTime, airSupply, powers);
    for (bool& key : keys) archive.Transfer(AsByte(key));
    archive.Transfer(frags, weaponOwned);
    for (int type = 0; type < AmmoTypeCount; ++type) archive.Transfer(ammo[type], maxAmmo[type]);
    for (WeaponSprite& sprite : weaponSprites) TransferWeaponSprite(archive, sprite);
    archive.Transfer(lastVelocity.x, lastVelocity.y, lastVelocity.z);
    if (archive.IsLoading()) camera = body;
}

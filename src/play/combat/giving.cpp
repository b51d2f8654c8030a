// Gives players ammunition, weapons, health, armour, keys and powers.

#include <algorithm>

#include "core/errors.h"
#include "core/math/tics.h"
#include "play/actors/states.h"
#include "play/combat/pickups.h"
#include "render/textures/sprites.h"
#include "sound/sound.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

// The ammunition that comes with a weapon.
constexpr int WeaponClips = 2;
constexpr int DroppedWeaponClips = 1;
constexpr int DeathmatchWeaponClips = 5;  // of one that stays

// A player who had run out of this ammunition puts a weaker weapon away for one that uses it.
void ReachForBetterWeapon(PlayerRecord& player, AmmoType type) {
    const bool bareHanded = player.readyWeapon == Weapon::Fist;
    const bool lightlyArmed = bareHanded || player.readyWeapon == Weapon::Pistol;
    const auto reachFor = [&](Weapon weapon) {
        if (player.weaponOwned[weapon]) player.pendingWeapon = weapon;
    };

    if (type == AmmoType::Bullets && bareHanded) {
        player.pendingWeapon = player.weaponOwned[Weapon::Chaingun] ? Weapon::Chaingun : Weapon::Pistol;
    } else if (type == AmmoType::Shells && lightlyArmed) {
        reachFor(Weapon::Shotgun);
    } else if (type == AmmoType::Cells && lightlyArmed) {
        reachFor(Weapon::PlasmaGun);
    } else if (type == AmmoType::Rockets && bareHanded) {
        reachFor(Weapon::RocketLauncher);
    }
}

// A weapon whose ready sprite or frame is missing from the loaded data could not be drawn, so it
// is not given. R_IsSprite is asked first because its answer guards the index into SpriteTable.
bool GameDataHas(Weapon weapon) {
    const ActorState& ready = P_StateRow(WeaponTypeInfoTable[weapon].readyState);
    const int sprite = static_cast<int>(ready.sprite);
    return R_IsSprite(sprite) && (ready.frame & FrameNumberMask) < std::ssize(SpriteTable[sprite].frames);
}

// Multiplayer without deathmatch rules leaves weapons lying regardless of the flag; with those
// rules the flag decides; outside multiplayer they never stay.
bool WeaponsStay() { return Multiplayer && (!DeathmatchRulesApply() || DmFlags.Has(DmFlag::WeaponsStay)); }

bool GiveAmmoFor(PlayerRecord& player, Weapon weapon, int clips) {
    const AmmoType type = WeaponTypeInfoTable[weapon].ammoType;
    return player.ammo.Has(type) && P_GiveAmmo(player, type, clips);
}

void HandOver(PlayerRecord& player, Weapon weapon) {
    player.weaponOwned[weapon] = true;
    if (!player.userInfo.neverSwitchWeapon) player.pendingWeapon = weapon;
}

void GiveCopyOf(PlayerRecord& player, Weapon weapon) {
    // P_AwardWeapon returns false even after this, so the flash and the noise are made here.
    player.bonusCount = PickupFlashTics;
    player.weaponOwned[weapon] = true;  // first, since ammunition makes a player reach for what is owned
    GiveAmmoFor(player, weapon, IsDeathmatch() ? DeathmatchWeaponClips : WeaponClips);
    HandOver(player, weapon);
    if (player.body) S_PlayFromActor(*player.body, EntityChannel::Auto, "misc/w_pkup");
}

}  // namespace

bool P_GiveAmmo(PlayerRecord& player, AmmoType type, int clips) {
    if (type == AmmoType::None) return false;
    if (!player.ammo.Has(type)) I_ThrowRecoverable("P_GiveAmmo: bad type %i", static_cast<int>(type));
    const int before = player.ammo[type];
    if (before == player.maxAmmo[type]) return false;

    // No clips means half a clip. With 10 to the clip, 2 clips give 20 and 0 give 5, and the
    // skills Easiest and Nightmare double either.
    int amount = clips != 0 ? clips * AmmoClipSizes[type] : AmmoClipSizes[type] / 2;
    if (CurrentSkill() == Skill::Easiest || CurrentSkill() == Skill::Nightmare) amount *= 2;
    // Both bounds count: from 190 of 200, 20 more stop at 200, and a negative sum becomes 0.
    player.ammo[type] = std::max(std::min(before + amount, player.maxAmmo[type]), 0);
    if (before == 0) ReachForBetterWeapon(player, type);
    return true;
}

bool P_AwardWeapon(PlayerRecord& player, Weapon weapon, bool dropped) {
    if (!GameDataHas(weapon)) return false;
    const bool isNew = !player.weaponOwned[weapon];
    if (!dropped && WeaponsStay()) {
        // A weapon that stays gives nothing to a player who already owns it, or its ammunition
        // could be drawn again and again.
        if (isNew) GiveCopyOf(player, weapon);
        return false;
    }

    const bool gaveAmmo = GiveAmmoFor(player, weapon, dropped ? DroppedWeaponClips : WeaponClips);
    if (isNew) HandOver(player, weapon);
    return isNew || gaveAmmo;
}

// Health is held both in the record and on the body, and damage lowers each; writing one alone
// would let them drift apart.
void P_SetPlayerHealth(PlayerRecord& player, int health) {
    player.health = health;
    if (player.body) player.body->health = health;
}

bool P_AwardHealth(PlayerRecord& player, int amount) {
    if (player.health >= FullHealth) return false;
    P_SetPlayerHealth(player, std::min(player.health + amount, FullHealth));
    return true;
}

bool P_AwardArmor(PlayerRecord& player, int armorClass) {
    const int points = armorClass * ArmorPointsPerClass;
    // Compares points, not class: a worn suit of the better class is swapped for a full one of the
    // lower as soon as it holds fewer points.
    if (player.armorPoints >= points) return false;
    player.armorType = armorClass;
    player.armorPoints = points;
    return true;
}

void P_AwardBackpack(PlayerRecord& player) {
    if (!player.backpack) {
        // The flag keeps a second backpack from doubling again. The maxima rise first so that a
        // player who was full has room for the clips below.
        for (std::int32_t& maximum : player.maxAmmo) maximum *= 2;
        player.backpack = true;
    }
    for (int type = 0; type < AmmoTypeCount; ++type) P_GiveAmmo(player, AmmoType{type}, 1);
}

void P_AwardKey(PlayerRecord& player, Key key) {
    if (player.keys[key]) return;
    player.bonusCount = PickupFlashTics;
    player.keys[key] = true;
}

bool P_AwardPower(PlayerRecord& player, Power power) {
    // Strength counts upwards from 1 and the map stays at 1; the others run down.
    constexpr EnumArray<Power, int, PowerCount> StartValues = {
        {Seconds(30), 1, Seconds(60), Seconds(60), 1, Seconds(120)}};

    if (power == Power::ComputerMap && player.powers[power] != 0) return false;
    // The result is ignored: a player in full health still gets the strength.
    if (power == Power::Strength) P_AwardHealth(player, FullHealth);
    if (power == Power::Invisibility && player.body) player.body->flags.Set(ActorFlag::SHADOW);
    // Set, not added: a second pickup with 10 seconds left starts again at the full time.
    player.powers[power] = StartValues[power];
    return true;
}

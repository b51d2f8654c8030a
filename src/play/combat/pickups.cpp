/*
 * Handles a player's touch on an item. P_SpecialThing checks the reach, then tells the item by its
 * sprite: a flag, a key or a row of Pickups. The row's giver changes the player's record and
 * answers whether the item is used up; if not, the item stays and nothing more happens. Otherwise
 * the message is shown and UseUp runs the item's special, counts it, removes it and plays the
 * sound. Keys take their own path, because in a multiplayer game they are given without being used
 * up.
 */
#include "play/combat/pickups.h"

#include <algorithm>

#include "core/console/print.h"
#include "core/errors.h"
#include "core/text/string_table.h"
#include "play/bots/capture_the_flag.h"
#include "play/specials/line_handlers.h"
#include "sound/sound.h"
#include "world/bot_record.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

using enum SpriteId;
using enum StringId;

constexpr FixedPoint ReachBelowFeet = Units(8);

// Returns whether the item is used up.
using Giver = bool (*)(PlayerRecord& player, const AActor& item);

// The armour class is read from Misc at each touch, and a refusal leaves the armour lying.
bool GreenArmor(PlayerRecord& player, const AActor&) { return P_AwardArmor(player, Misc.greenArmorClass); }
bool BlueArmor(PlayerRecord& player, const AActor&) { return P_AwardArmor(player, Misc.blueArmorClass); }

// Used up even at the maximum, where it adds nothing.
bool ArmorBonus(PlayerRecord& player, const AActor&) {
    player.armorPoints = std::min(player.armorPoints + 1, Misc.maxArmor);
    // Points need an armour class to go with them; a class already worn is kept.
    if (player.armorType == 0) player.armorType = Misc.greenArmorClass;
    return true;
}

bool HealthBonus(PlayerRecord& player, const AActor&) {
    P_SetPlayerHealth(player, std::min(player.health + 1, Misc.maxHealth));
    return true;
}

// With a soulsphereHealth of 100 and a maxHealth of 200, a player at 150 ends at 200. The sphere
// is used up even if it adds nothing.
bool HealthSphere(PlayerRecord& player, const AActor&) {
    P_SetPlayerHealth(player, std::min(player.health + Misc.soulsphereHealth, Misc.maxHealth));
    return true;
}

// Sets the health rather than adding to it, and is used up whatever P_AwardArmor answers.
bool MegaSphere(PlayerRecord& player, const AActor&) {
    P_SetPlayerHealth(player, Misc.megasphereHealth);
    P_AwardArmor(player, Misc.blueArmorClass);
    return true;
}

bool Berserk(PlayerRecord& player, const AActor&) {
    // The fist comes up whatever P_AwardPower answers; that answer decides only whether the item
    // is used up.
    if (player.readyWeapon != Weapon::Fist) player.pendingWeapon = Weapon::Fist;
    return P_AwardPower(player, Power::Strength);
}

bool Clip(PlayerRecord& player, const AActor& item) {
    // The 0 makes a dropped clip worth half a placed one.
    return P_GiveAmmo(player, AmmoType::Bullets, item.Has(ActorFlag::DROPPED) ? 0 : 1);
}

bool Backpack(PlayerRecord& player, const AActor&) {
    P_AwardBackpack(player);
    return true;
}

// The amount is a template argument so that each size becomes a plain function that fits Giver and
// can stand in the table.
template <int Amount>
bool Health(PlayerRecord& player, const AActor&) {
    return P_AwardHealth(player, Amount);
}

template <Power Which>
bool PowerUp(PlayerRecord& player, const AActor&) {
    return P_AwardPower(player, Which);
}

template <AmmoType Type, int Clips>
bool Ammo(PlayerRecord& player, const AActor&) {
    return P_GiveAmmo(player, Type, Clips);
}

// Where the weapon stays, the false returned here also keeps P_SpecialThing from showing its
// message and UseUp from playing the sound.
template <Weapon Which>
bool Arm(PlayerRecord& player, const AActor& item) {
    return P_AwardWeapon(player, Which, item.Has(ActorFlag::DROPPED));
}

struct Pickup {
    SpriteId sprite;
    Giver give;
    StringId message;
    // Last and with a default, so that ordinary rows can leave it out. UseUp also judges by it how
    // far the sound carries.
    std::string_view sound = ItemPickupSound;
};

// Items are told by their sprite, so that a patch can make any actor into any of them.
constexpr Pickup Pickups[] = {
    {ARM1, GreenArmor, GOTARMOR},
    {ARM2, BlueArmor, GOTMEGA},
    {BON1, HealthBonus, GOTHTHBONUS},
    {BON2, ArmorBonus, GOTARMBONUS},
    {STIM, Health<10>, GOTSTIM},
    {MEDI, Health<25>, GOTMEDIKIT},
    {SOUL, HealthSphere, GOTSUPER, PowerPickupSound},
    {MEGA, MegaSphere, GOTMSPHERE, PowerPickupSound},
    {PINV, PowerUp<Power::Invulnerability>, GOTINVUL, PowerPickupSound},
    {PSTR, Berserk, GOTBERSERK, PowerPickupSound},
    {PINS, PowerUp<Power::Invisibility>, GOTINVIS, PowerPickupSound},
    {SUIT, PowerUp<Power::RadiationSuit>, GOTSUIT, PowerPickupSound},
    {PMAP, PowerUp<Power::ComputerMap>, GOTMAP, PowerPickupSound},
    {PVIS, PowerUp<Power::LightVisor>, GOTVISOR, PowerPickupSound},
    {CLIP, Clip, GOTCLIP},
    {AMMO, Ammo<AmmoType::Bullets, 5>, GOTCLIPBOX},
    {ROCK, Ammo<AmmoType::Rockets, 1>, GOTROCKET},
    {BROK, Ammo<AmmoType::Rockets, 5>, GOTROCKBOX},
    {CELL, Ammo<AmmoType::Cells, 1>, GOTCELL},
    {CELP, Ammo<AmmoType::Cells, 5>, GOTCELLBOX},
    {SHEL, Ammo<AmmoType::Shells, 1>, GOTSHELLS},
    {SBOX, Ammo<AmmoType::Shells, 5>, GOTSHELLBOX},
    {BPAK, Backpack, GOTBACKPACK},
    {BFUG, Arm<Weapon::BlastCannon>, GOTBFG9000, WeaponPickupSound},
    {MGUN, Arm<Weapon::Chaingun>, GOTCHAINGUN, WeaponPickupSound},
    {CSAW, Arm<Weapon::Chainsaw>, GOTCHAINSAW, WeaponPickupSound},
    {LAUN, Arm<Weapon::RocketLauncher>, GOTLAUNCHER, WeaponPickupSound},
    {PLAS, Arm<Weapon::PlasmaGun>, GOTPLASMA, WeaponPickupSound},
    {SHOT, Arm<Weapon::Shotgun>, GOTSHOTGUN, WeaponPickupSound},
    {SGN2, Arm<Weapon::SuperShotgun>, GOTSHOTGUN2, WeaponPickupSound},
};

struct KeyPickup {
    SpriteId sprite;
    Key key;
    StringId message;
};

// In capture the flag BKEY and RKEY are flags, and P_SpecialThing takes them before it looks here.
constexpr KeyPickup KeyPickups[] = {
    {BKEY, Key::BlueCard, GOTBLUECARD},  {YKEY, Key::YellowCard, GOTYELWCARD},  {RKEY, Key::RedCard, GOTREDCARD},
    {BSKU, Key::BlueSkull, GOTBLUESKUL}, {YSKU, Key::YellowSkull, GOTYELWSKUL}, {RSKU, Key::RedSkull, GOTREDSKUL},
};

// The result points into the table, or is null when no row has the sprite.
template <class Row, std::size_t Count>
const Row* FindBySprite(const Row (&table)[Count], SpriteId sprite) {
    const Row* const row = std::find_if(table, table + Count, [&](const Row& each) { return each.sprite == sprite; });
    return row != table + Count ? row : nullptr;
}

// Goes by the camera, not the player, so whoever is being watched through it counts.
bool IsWatched(const AActor& actor) { return &actor == LocalPlayer().Camera(); }

void UseUp(AActor& item, AActor& toucher, std::string_view sound) {
    // Fetched before the special runs, since that may remove the toucher's body; the record is
    // still needed afterwards.
    PlayerRecord& player = *toucher.player;
    if (item.special != LineSpecial::None) {
        // Must run while the item still exists. Clearing the special afterwards keeps it from
        // being run again for the same item.
        P_RunThingSpecial(item, &toucher);
        item.special = LineSpecial::None;
    }
    if (item.Has(ActorFlag::COUNTITEM)) {
        ++player.itemCount;
        ++FoundItems;
    }
    item.Remove();
    player.bonusCount = PickupFlashTics;

    if (IsWatched(toucher)) {
        // The watched player hears the sound without a position, and the power sound with its own
        // attenuation.
        S_PlayLocal(EntityChannel::Item, sound, 1, sound == PowerPickupSound ? ATTEN_SURROUND : ATTEN_NORMAL);
    } else if (toucher.IsLive()) {
        S_PlayFromActor(toucher, EntityChannel::Item, sound);
    }
}

// In a multiplayer game a key stays for the others.
void TakeKey(const KeyPickup& pickup, AActor& item, AActor& toucher) {
    // Asked before the key is given, or the message would never show. A key that stays is touched
    // again and again, and only the first touch should speak.
    if (!toucher.player->keys[pickup.key]) P_ShowPickupMessage(toucher, D_String(pickup.message));
    P_AwardKey(*toucher.player, pickup.key);
    if (!Multiplayer) UseUp(item, toucher, ItemPickupSound);
}

}  // namespace

bool P_CanTouchItem(const AActor& toucher, const AActor& item) {
    // Positive when the item lies higher than the toucher's feet. For a toucher 56 units tall,
    // items from 8 below its feet to 56 above them are within reach, both ends included.
    const FixedPoint above = item.z - toucher.z;
    return toucher.health > 0 && item.IsLive() && above >= -ReachBelowFeet && above <= toucher.height;
}

void P_SpecialThing(AActor& item, AActor& toucher) {
    // Bots have their own way of picking things up.
    if (!toucher.player || !P_CanTouchItem(toucher, item)) return;

    // Comes before the key table, which has rows for the same two sprites.
    if (CtfMode && (item.sprite == BKEY || item.sprite == RKEY)) {
        CTF_PlayerTouchesFlag(*toucher.player, item);
    } else if (const KeyPickup* const key = FindBySprite(KeyPickups, item.sprite)) {
        TakeKey(*key, item, toucher);
    } else if (const Pickup* const pickup = FindBySprite(Pickups, item.sprite)) {
        // Nothing was used, so the item stays with its special and count untouched.
        if (!pickup->give(*toucher.player, item)) return;
        P_ShowPickupMessage(toucher, D_String(pickup->message));
        UseUp(item, toucher, pickup->sound);
    } else {
        // Any touchable actor whose sprite is in neither table ends up here, as a patched one
        // might.
        I_ThrowRecoverable("P_SpecialThing: Unknown gettable thing");
    }
}

void P_ShowPickupMessage(const AActor& toucher, std::string_view text) {
    // Remembers only the last message shown: two clips taken in one tic print one line, but
    // another text between them lets the first print again. The -1 keeps the first message from
    // passing for a repeat.
    static std::string lastText;
    static int lastTic = -1;
    if (!IsWatched(toucher) || (gametic == lastTic && text == lastText)) return;
    lastText = text;
    lastTic = gametic;
    // Prints the stored copy, because a string_view need not end in a null character.
    C_Print(PL_PICKUP, "%s\n", lastText.c_str());
}

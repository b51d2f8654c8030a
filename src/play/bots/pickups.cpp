/*
 * Lets a bot take the items its body overlaps, judging each by its sprite and writing the gain
 * into its record or body. BOT_TouchItems filters the surroundings, BOT_PickUpItem handles what
 * the items share, and Take applies the effect and says whether the item is used up. Flags in
 * capture the flag go to their own code, and weapons go through the table that BOT_WeaponItem
 * searches.
 */
#include "play/bots/pickups.h"

#include <algorithm>

#include "core/math/tics.h"
#include "play/bots/bots.h"
#include "play/bots/capture_the_flag.h"
#include "play/bots/surroundings.h"
#include "play/bots/weapons.h"
#include "play/combat/pickups.h"
#include "sound/sound.h"
#include "world/settings.h"

namespace {

using enum SpriteId;

// A limit of 0 marks a weapon that gives no ammunition. Its ammunition field is filled in even so,
// as TakeWeapon binds to it regardless.
constexpr BotWeaponItem WeaponItems[] = {
    {CSAW, &FBotRecord::hasChainsaw, &FBotRecord::bullets, 0, 0, 0, false},
    {SHOT, &FBotRecord::hasShotgun, &FBotRecord::shells, 16, 40, 50, false},
    {SGN2, &FBotRecord::hasSuperShotgun, &FBotRecord::shells, 16, 40, 50, true},
    {MGUN, &FBotRecord::hasChaingun, &FBotRecord::bullets, 40, 100, 200, false},
    {LAUN, &FBotRecord::hasLauncher, &FBotRecord::rockets, 4, 10, 50, true},
    {PLAS, &FBotRecord::hasPlasma, &FBotRecord::cells, 80, 200, 300, true},
    {BFUG, &FBotRecord::hasBFG, &FBotRecord::cells, 80, 200, 300, true},
};

constexpr SpriteId Powers[] = {SOUL, MEGA, PINV, PSTR, PINS};
constexpr SpriteId Supplies[] = {ARM1, ARM2, BON1, BON2, STIM, MEDI, CLIP, AMMO, ROCK,
                                 BROK, CELL, CELP, SHEL, SBOX, BPAK, BKEY, RKEY};

bool IsAmong(std::span<const SpriteId> sprites, SpriteId sprite) { return std::ranges::count(sprites, sprite) != 0; }

bool IsItem(SpriteId sprite) { return IsAmong(Supplies, sprite) || IsAmong(Powers, sprite) || BOT_WeaponItem(sprite); }

// Compares squares, not circles, and ignores height. Edges that just meet count as touching.
bool Touches(const AActor& body, const AActor& item) {
    const FixedPoint reach = body.radius + item.radius;
    return Abs(item.x - body.x) <= reach && Abs(item.y - body.y) <= reach;
}

// Returns whether there was room for any of it.
bool TopUp(std::int32_t& value, int amount, int limit) {
    // At 95 of 100, a gain of 25 ends at 100. At the limit or beyond the value is left alone, so a
    // bot with 150 health is not cut down to 100.
    if (value >= limit) return false;
    value = std::min(value + amount, limit);
    return true;
}

void BOT_GivePower(AActor& body, Power power) {
    const bool invisibility = power == Power::Invisibility;
    // Sets the time afresh rather than adding to what is left.
    BotOf(body).powers[power] = Seconds(invisibility ? 60 : 30);
    if (invisibility) body.flags.Set(ActorFlag::SHADOW);
}

// This and the next return whether the item is used up.
bool TakeWeapon(AActor& body, const BotWeaponItem& item) {
    FBotRecord& bot = BotOf(body);
    const bool stays = DmFlags.Has(DmFlag::WeaponsStay);
    // A weapon that stays is taken once. Without this, a bot standing on it would gain ammunition
    // over and over.
    if (stays && bot.*item.owned) return false;

    bot.*item.owned = true;
    std::int32_t& ammo = bot.*item.ammo;
    // With 45 shells, a SHOT that gives 16 leaves 50, not 61.
    if (item.mostAmmo != 0) ammo = std::min(ammo + (stays ? item.ammoGivenIfItStays : item.ammoGiven), item.mostAmmo);
    BOT_ChooseWeapon(body);
    S_PlayFromActor(body, EntityChannel::Item, WeaponPickupSound);
    if (stays) S_PlayFromActor(body, EntityChannel::Item, WeaponPickupSound);
    return !stays;
}

bool Take(AActor& body, SpriteId sprite) {
    FBotRecord& bot = BotOf(body);
    if (const BotWeaponItem* const weapon = BOT_WeaponItem(sprite)) return TakeWeapon(body, *weapon);
    switch (sprite) {
        case ARM1: return TopUp(bot.armor, BotLowLimit, BotLowLimit);
        case ARM2: return TopUp(bot.armor, BotHighLimit, BotHighLimit);
        case STIM: return TopUp(body.health, 10, BotLowLimit);
        case MEDI: return TopUp(body.health, 25, BotLowLimit);
        // From here on TopUp's answer is dropped, so these are used up even by a bot that is at
        // the limit.
        case BON1: TopUp(body.health, 1, BotHighLimit); break;
        case BON2: TopUp(bot.armor, 1, BotHighLimit); break;
        case SOUL: TopUp(body.health, 100, BotHighLimit); break;
        case PSTR: TopUp(body.health, BotLowLimit, BotLowLimit); break;
        case MEGA: body.health = bot.armor = BotHighLimit; break;
        case PINV: BOT_GivePower(body, Power::Invulnerability); break;
        case PINS: BOT_GivePower(body, Power::Invisibility); break;
        case ROCK: ++bot.rockets; break;
        default: break;  // taken all the same, so that nobody else gets it
    }
    return true;
}

void BOT_PickUpItem(AActor& item, AActor& body) {
    if (!P_CanTouchItem(body, item)) return;
    // Cleared even if the item turns out to be of no use, so that the bot does not keep making for
    // it.
    BotOf(body).hasGoal = false;
    if (CtfMode && (item.sprite == BKEY || item.sprite == RKEY)) return CTF_BotTouchesFlag(body, item);
    if (!Take(body, item.sprite)) return;
    S_PlayFromActor(body, EntityChannel::Item, IsAmong(Powers, item.sprite) ? PowerPickupSound : ItemPickupSound);
    item.Remove();
}

}  // namespace

const BotWeaponItem* BOT_WeaponItem(SpriteId sprite) {
    const auto found = std::ranges::find(WeaponItems, sprite, &BotWeaponItem::sprite);
    return found != std::end(WeaponItems) ? found : nullptr;
}

void BOT_TouchItems(AActor& body) {
    for (AActor* const item : BOT_Surroundings()) {
        // An item taken earlier in this loop, or removed since the listing, reads as null.
        if (item && Touches(body, *item) && IsItem(item->sprite)) BOT_PickUpItem(*item, body);
    }
}

// Bots pick things up by rules of their own, into their records.
#pragma once

#include "world/bot_record.h"
#include "world/sprite_id.h"

// For both health and armour: where ordinary items stop, and where the best ones do.
inline constexpr int BotLowLimit = 100;
inline constexpr int BotHighLimit = 200;

struct BotWeaponItem {
    SpriteId sprite;
    bool FBotRecord::*owned;
    std::int32_t FBotRecord::*ammo;
    int ammoGiven;
    int ammoGivenIfItStays;
    int mostAmmo;
    bool worthAJourney;
};

// Null unless the sprite is a weapon's.
const BotWeaponItem* BOT_WeaponItem(SpriteId sprite);

// Takes whatever the body touches. Items are known by their sprites.
void BOT_TouchItems(AActor& body);

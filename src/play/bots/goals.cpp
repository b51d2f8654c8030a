/*
 * Decides which item or flag a bot goes for. MostWanted asks NeedFor how pressing each thing in
 * the surroundings is and returns the first available one of the highest rank. BOT_FindItemGoal
 * keeps its choice in the record's `goal`, for BOT_CheckGoal to steer by later, while
 * BOT_FindRouteGoal only returns one.
 */
#include "play/bots/goals.h"

#include "core/scratch_list.h"
#include "play/bots/bots.h"
#include "play/bots/capture_the_flag.h"
#include "play/bots/movement.h"
#include "play/bots/nodes.h"
#include "play/bots/pickups.h"
#include "play/bots/surroundings.h"
#include "world/settings.h"

namespace {

// The most pressing first.
enum class Need { OwnFlag, Weapon, EnemyFlag, Sphere, Armor, Health, None };

// `Anywhere` serves the choice of a route's end and is stricter: health and weapons not worth a
// journey are left out.
enum class Range { InSight, Anywhere };

bool WantsWeapon(const FBotRecord& bot, SpriteId sprite, Range range) {
    constexpr int FewShells = 6;
    const BotWeaponItem* const item = BOT_WeaponItem(sprite);
    // Two things that are not weapons rank with them, but only in sight.
    if (!item) return range == Range::InSight && (sprite == SpriteId::PINV || sprite == SpriteId::PINS);
    if (range == Range::Anywhere && !item->worthAJourney) return false;
    // With the super shotgun and 6 shells this one is left lying; with 5 the rule below decides.
    if (sprite == SpriteId::SHOT && bot.hasSuperShotgun && bot.shells >= FewShells) return false;
    // A weapon already owned is wanted only for its ammunition, and only where picking it up is
    // not barred by weapons that stay.
    return !(bot.*item->owned) || (!DmFlags.Has(DmFlag::WeaponsStay) && bot.*item->ammo < item->mostAmmo);
}

Need NeedForFlag(const FBotRecord& bot, const AActor& flag) {
    const std::optional<ActorType> own = CTF_FlagOfTeam(bot.team);
    if (!CtfMode || !own) return Need::None;
    // Its own flag is of use to a carrier, who captures by touching it; the enemy's only to a bot
    // that has none yet.
    if (flag.type == own) return bot.carriesFlag ? Need::OwnFlag : Need::None;
    return bot.carriesFlag ? Need::None : Need::EnemyFlag;
}

Need NeedFor(const AActor& body, const AActor& item, Range range) {
    using enum ActorType;
    const FBotRecord& bot = BotOf(body);
    const auto when = [](bool wanted, Need need) { return wanted ? need : Need::None; };

    if (item.type == BlueFlag || item.type == RedFlag) return NeedForFlag(bot, item);
    if (WantsWeapon(bot, item.sprite, range)) return Need::Weapon;
    if (item.type == MegaSphere || item.sprite == SpriteId::SOUL) {
        return when(body.health < BotHighLimit || bot.armor < BotHighLimit, Need::Sphere);
    }
    switch (item.type) {
        case BlueArmor: return when(bot.armor < BotHighLimit, Need::Armor);
        case GreenArmor: return when(bot.armor < BotLowLimit, Need::Armor);
        case SmallHealth:
        case LargeHealth:
        case Berserk: return when(range == Range::InSight && body.health < BotLowLimit, Need::Health);
        default: return Need::None;
    }
}

// The oldest of the actors that meet the most pressing need, among those that `isAvailable`.
template <class Available>
AActor* MostWanted(const AActor& body, Range range, Available isAvailable) {
    // Needs are worked out once for each item. `isAvailable`, which may trace a whole path, is
    // left to the search below and stops being asked at the first success.
    ScratchList<std::pair<Need, AActor*>> wanted;
    for (AActor* const item : BOT_Surroundings()) {
        const Need need = item ? NeedFor(body, *item, range) : Need::None;
        if (need != Need::None) wanted->emplace_back(need, item);
    }
    // Counts up through the ranks, so `None` has to stay the last of them.
    for (int rank = 0; Need{rank} != Need::None; ++rank) {
        for (const auto& [need, item] : *wanted) {
            if (need == Need{rank} && isAvailable(*item)) return item;
        }
    }
    return nullptr;
}

}  // namespace

bool BOT_FindItemGoal(AActor& body) {
    AActor* const goal =
        MostWanted(body, Range::InSight, [&](const AActor& item) { return BOT_SeesWayTo(body, item); });
    // Stored even when null, which clears an earlier goal.
    BotOf(body).goal = goal;
    return goal != nullptr;
}

bool BOT_CheckGoal(AActor& body) {
    const AActor* const goal = BotOf(body).goal;
    // Leaves `goal` and the heading untouched on failure.
    if (!goal || !BOT_SeesWayTo(body, *goal)) return false;
    BOT_HeadFor(body, *goal);
    return true;
}

// Only a route can take the bot to what it does not see.
const AActor* BOT_FindRouteGoal(const AActor& body) {
    if (BotNodeCount() == 0) return nullptr;
    return MostWanted(body, Range::Anywhere, [](const AActor&) { return true; });
}

/*
 * Changes a player's state for a cheat code, a request for items or a suicide. Cheat_Apply lets
 * CarryOut both act and choose the message, then prints it plainly for the local player or with
 * the name of anyone else. Cheat_GiveItems tries health, then "all", then the bundles, and last a
 * single item by name; the ammo cheats go through it too. Nothing here asks whether cheats are
 * allowed, so that must be settled before the call.
 */
#include "game/flow/cheats.h"

#include <optional>
#include <string>

#include "core/console/print.h"
#include "core/math/convert.h"
#include "core/text/string_table.h"
#include "core/text/strings.h"
#include "game/flow/cheat_commands.h"
#include "play/actors/states.h"
#include "play/combat/damage.h"
#include "play/combat/pickups.h"
#include "play/monsters/monster_actions.h"
#include "world/player.h"

namespace {

constexpr int GivenArmorClass = 2;
constexpr int LastPowerTic = 1;

bool IsLocal(const PlayerRecord& player) { return &player == &LocalPlayer(); }

void SetArmor(PlayerRecord& player, int points, int armorClass) {
    player.armorPoints = points;
    player.armorType = armorClass;
}

// Without an amount, restores the health that god mode begins with.
void GiveHealth(PlayerRecord& player, int amount) {
    // The body's health counts while there is a body, and the record's otherwise. The sum is made
    // in 64 bits, so an amount near the largest int cannot overflow before it is narrowed. Zero or
    // a negative amount selects god mode's health.
    const std::int64_t health = player.body ? player.body->health : player.health;
    P_SetPlayerHealth(player, amount > 0 ? SaturateToInt(health + amount) : Misc.godModeHealth);
}

void GiveWeapons(PlayerRecord& player) {
    // The pending weapon is put back afterwards, so whatever switch the awards ask for is dropped
    // and the player keeps the weapon in use.
    const Weapon pending = player.pendingWeapon;
    for (int weapon = 0; weapon < WeaponCount; ++weapon) P_AwardWeapon(player, Weapon{weapon}, false);
    player.pendingWeapon = pending;
}

// A name that can be given and the function that gives it. Single requests and "all" both run
// through the one table, so a new entry joins both.
struct Bundle {
    std::string_view name;
    void (*give)(PlayerRecord&);
};

// In the order in which "all" gives them, after health.
constexpr Bundle Bundles[] = {
    {"backpack", P_AwardBackpack},
    {"weapons", GiveWeapons},
    {"ammo", [](PlayerRecord& player) { player.ammo = player.maxAmmo; }},
    {"armor", [](PlayerRecord& player) { SetArmor(player, GivenArmorClass * ArmorPointsPerClass, GivenArmorClass); }},
    {"keys", [](PlayerRecord& player) { player.keys.fill(true); }},
};

void GiveItem(PlayerRecord& player, const ItemRecord& item) {
    switch (item.kind) {
        case ItemKind::Ammo: P_GiveAmmo(player, AmmoType{item.index}, item.amount); break;
        case ItemKind::Weapon: P_AwardWeapon(player, Weapon{item.index}, false); break;
        case ItemKind::Key: P_AwardKey(player, Key{item.index}); break;
        case ItemKind::Power: P_AwardPower(player, Power{item.index}); break;
        case ItemKind::Armor: P_AwardArmor(player, item.index); break;
        case ItemKind::None: break;
    }
}

void GiveNamedItem(PlayerRecord& player, std::string_view name) {
    // A pickup name wins over a class name where both would match.
    const ItemRecord* item = P_ItemByPickupName(name);
    if (!item) item = P_ItemByClassName(name);
    if (item) {
        GiveItem(player, *item);
    } else if (IsLocal(player)) {
        C_Print("Unknown item\n");
    }
}

void GiveArsenal(PlayerRecord& player) {
    // Ammo comes last because it fills up to `maxAmmo` as it stands by then, after the backpack
    // has been given.
    for (const char* bundle : {"backpack", "weapons", "ammo"}) Cheat_GiveItems(player, bundle);
}

std::string Toggle(PlayerRecord& player, Cheat cheat, const std::string& whenOn, const std::string& whenOff) {
    // The flag is flipped first, so the message describes the new state.
    player.cheats.Toggle(cheat);
    return player.cheats.Has(cheat) ? whenOn : whenOff;
}

// A power is left its last tic, in which it undoes its effects. Strength counts upwards and has none to undo.
void TogglePower(PlayerRecord& player, Power power) {
    if (player.powers[power] == 0) {
        P_AwardPower(player, power);
    } else {
        player.powers[power] = power == Power::Strength ? 0 : LastPowerTic;
    }
}

int KillMonsters() {
    if (GamePhase != GP_Level) return 0;
    int killed = 0;
    for (AActor& actor : FActorScan()) {
        if (!actor.Has(ActorFlag::COUNTKILL) && actor.type != ActorType::Wisp) continue;
        // Noted before the damage, which can change both health and flags. A Hive that was already
        // dead but still solid counts as standing too: it is made to collapse, but not added to
        // the total.
        const bool standing = actor.health > 0 || actor.Has(ActorFlag::SOLID);
        if (actor.health > 0) {
            // Cleared first, so that neither state can spare the monster.
            actor.flags2.Clear(ActorFlag2::INVULNERABLE | ActorFlag2::DORMANT);
            P_InflictDamage(actor, nullptr, nullptr, TelefragDamage);
            ++killed;
        }
        // A Hive that has yet to fall lets its Wisps out now, so that this scan meets them.
        if (actor.type == ActorType::Hive && standing && actor.IsLive()) {
            action::PainDie(actor);
            P_EnterActorState(actor, StateId::HiveCollapse);
        }
    }
    return killed;
}

// Returns the message, or nothing for a code without a meaning.
std::optional<std::string> CarryOut(PlayerRecord& player, int code) {
    using enum StringId;
    // Codes 6 to 11 become powers 0 to 5, so code 8 is power 2. Other codes land outside that
    // range, as God does at -6 and HealthAndGod at 6, and go on to the switch.
    const Power power{code - static_cast<int>(CheatCode::FirstPower)};
    if (player.powers.Has(power)) {
        TogglePower(player, power);
        return D_String(STSTR_BEHOLDX);
    }

    switch (static_cast<CheatCode>(code)) {
        case CheatCode::HealthAndGod:
            // Health is set only when god mode is about to go on. Switching it off by the same
            // code leaves the health as it is.
            if (!player.cheats.Has(Cheat::God)) P_SetPlayerHealth(player, Misc.godModeHealth);
            [[fallthrough]];
        case CheatCode::God: return Toggle(player, Cheat::God, D_String(STSTR_DQDON), D_String(STSTR_DQDOFF));
        case CheatCode::NoClip: return Toggle(player, Cheat::NoClip, D_String(STSTR_NCON), D_String(STSTR_NCOFF));
        case CheatCode::NoTarget: return Toggle(player, Cheat::NoTarget, "notarget ON", "notarget OFF");
        case CheatCode::ChaseCamera: return Toggle(player, Cheat::ChaseCamera, "chasecam ON", "chasecam OFF");
        case CheatCode::LowGravity: return Toggle(player, Cheat::Fly, "You feel lighter", "Gravity weighs you down");
        case CheatCode::Chainsaw:
            player.weaponOwned[Weapon::Chainsaw] = true;
            player.powers[Power::Invulnerability] = LastPowerTic;
            return D_String(STSTR_CHOPPERS);
        case CheatCode::AmmoAndKeys:
            GiveArsenal(player);
            Cheat_GiveItems(player, "keys");
            // Armor is overwritten, not added to, so a player who had more ends up with the
            // cheat's amount.
            SetArmor(player, Misc.keysCheatArmor, Misc.keysCheatArmorClass);
            return D_String(STSTR_KFAADDED);
        case CheatCode::Ammo:
            GiveArsenal(player);
            SetArmor(player, Misc.ammoCheatArmor, Misc.ammoCheatArmorClass);
            return D_String(STSTR_FAADDED);
        case CheatCode::Massacre: {
            const int killed = KillMonsters();
            return Format("%d Monster%s Killed", killed, killed == 1 ? "" : "s");
        }
        // An unknown code yields no message, and Cheat_Apply then prints nothing.
        default: return std::nullopt;
    }
}

}  // namespace

void Cheat_Apply(PlayerRecord& player, int code) {
    const std::optional<std::string> message = CarryOut(player, code);
    if (!message) return;
    if (IsLocal(player)) {
        C_Print("%s\n", message->c_str());
    } else {
        C_Print("%s is a cheater: %s\n", Printable(player.userInfo.name).c_str(), message->c_str());
    }
}

void Cheat_GiveItems(PlayerRecord& player, std::string_view items) {
    constexpr std::string_view Health = "health";
    if (!IsLocal(player))
        C_Print("%s is a cheater: give %s\n", Printable(player.userInfo.name).c_str(), Printable(items).c_str());

    // Only the beginning is compared, and the rest is read as the amount: "health 25" passes on "
    // 25". This must come before the other names, which have to match in full.
    if (StartsWithNoCase(items, Health)) return GiveHealth(player, TextToInt(items.substr(Health.size())));
    if (EqualsNoCase(items, "all")) {
        GiveHealth(player, 0);
        for (const Bundle& bundle : Bundles) bundle.give(player);
        return;
    }
    for (const Bundle& bundle : Bundles) {
        if (EqualsNoCase(items, bundle.name)) return bundle.give(player);
    }
    GiveNamedItem(player, items);
}

void Cheat_KillSelf(PlayerRecord& player) {
    if (GamePhase != GP_Level || !player.body) return;
    AActor& body = *player.body;
    // Set so that the damage can reach a body that is not shootable at the moment.
    body.flags.Set(ActorFlag::SHOOTABLE);
    // One blow need not be enough, so it is repeated as long as each one lowers the health. The
    // first that does not ends the loop, which would otherwise run forever.
    while (player.health > 0) {
        const int before = player.health;
        P_InflictDamage(body, &body, &body, TelefragDamage, MeansOfDeath::Suicide);
        if (player.health >= before) break;  // there are sectors in which nobody can die
    }
}

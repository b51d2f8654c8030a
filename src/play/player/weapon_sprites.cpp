/*
 * Steps a player's weapon and muzzle flash through the rows of the state table, one tic at a time,
 * and changes, raises, lowers and fires the weapon by entering states. Every change goes through
 * P_SetWeaponSprite, which copies a row into the sprite and runs its action; that action may
 * change states again from inside the call. P_TriggerWeapon checks the ammunition first, and a
 * failed check starts the change to another weapon instead of the shot. That change is only noted
 * in pendingWeapon, which P_RaiseNewWeapon later reads and clears.
 */
#include "play/player/weapon_sprites.h"

#include "core/archive/object_archive.h"
#include "core/console/print.h"
#include "play/actors/actor_archive.h"
#include "play/actors/states.h"
#include "play/monsters/noise.h"
#include "play/tables/code_pointers.h"
#include "sound/sound.h"
#include "world/player.h"

namespace {

// Patched states may form a loop that takes no time, directly or through their actions. One change of state, with all
// the changes nested in it, may therefore enter only so many states.
class StateBudget {
public:
    // Only the outermost change resets the count. One started from within an action finds depth
    // above 0 and goes on spending the same budget, so a loop that runs through actions is caught
    // too.
    StateBudget() {
        if (depth++ == 0) entered = 0;
    }
    ~StateBudget() { --depth; }

    // The warning prints only as the count first passes the limit. After that every call in the
    // same outermost change is refused silently, so the enclosing loops stop as well when control
    // returns to them.
    bool Spend() {
        if (++entered == StateCount + 1) C_Print("Warning: State Cycle Detected\n");
        return entered <= StateCount;
    }

private:
    static inline int depth = 0;
    static inline int entered = 0;
};

// Used for the check before a shot, not to take the ammunition away. The blast cannon's cost is
// read from Misc on each call, not fixed here.
int AmmoPerShot(Weapon weapon) {
    if (weapon == Weapon::BlastCannon) return Misc.bfgCellsPerShot;
    return weapon == Weapon::SuperShotgun ? 2 : 1;
}

// The first row that is owned and loaded wins, so the order is the preference. With 2 shells the
// super shotgun is passed over, since it asks for 3 here although a shot needs 2, and the shotgun
// is taken if no bullets feed an owned chaingun. The pistol counts as owned without a look at
// weaponOwned, and the fist is left when nothing else fits.
Weapon BestLoadedWeapon(const PlayerRecord& player) {
    struct Choice {
        Weapon weapon;
        AmmoType ammo;
        int atLeast;
    };
    // The ones that can hurt their owner come last.
    constexpr Choice Preferences[] = {
        {Weapon::PlasmaGun, AmmoType::Cells, 1},        {Weapon::SuperShotgun, AmmoType::Shells, 3},
        {Weapon::Chaingun, AmmoType::Bullets, 1},       {Weapon::Shotgun, AmmoType::Shells, 1},
        {Weapon::Pistol, AmmoType::Bullets, 1},         {Weapon::Chainsaw, AmmoType::None, 0},
        {Weapon::RocketLauncher, AmmoType::Rockets, 1}, {Weapon::BlastCannon, AmmoType::Cells, 41},
    };
    for (const auto& [weapon, ammo, atLeast] : Preferences) {
        const bool owned = weapon == Weapon::Pistol || player.weaponOwned[weapon];
        if (owned && (ammo == AmmoType::None || player.ammo[ammo] >= atLeast)) return weapon;
    }
    return Weapon::Fist;
}

}  // namespace

void P_SetWeaponSprite(PlayerRecord& player, WeaponLayer layer, StateId state) {
    WeaponSprite& sprite = player.weaponSprites[layer];
    for (StateBudget budget; state != StateId::None; state = sprite.state->next) {
        if (!budget.Spend()) return;
        const ActorState& row = P_StateRow(state);
        sprite.state = &row;
        sprite.tics = row.tics;
        // A first parameter of 0 means the row sets no position, and the sprite stays where it
        // was.
        if (row.param1 != 0) {
            sprite.x = Units(row.param1);
            sprite.y = Units(row.param2);
        }
        P_RunWeaponAction(row.action, player, sprite);
        // Read from the sprite again, not from the row, because the action may have entered
        // another state or cleared this one. For the same reason the loop takes its next state
        // from sprite.state.
        if (!sprite.state || sprite.tics != 0) return;
    }
    sprite.state = nullptr;
}

// The ready weapon is made the pending one, so the usual way of raising a new weapon also brings
// up the first.
void P_InitWeaponSprites(PlayerRecord& player) {
    for (WeaponSprite& sprite : player.weaponSprites) sprite.state = nullptr;
    player.pendingWeapon = player.readyWeapon;
    P_RaiseNewWeapon(player);
}

void P_TickWeaponSprites(PlayerRecord& player) {
    for (const WeaponLayer layer : {WeaponLayer::Weapon, WeaponLayer::Flash}) {
        WeaponSprite& sprite = player.weaponSprites[layer];
        // A count of 1 drops to 0 and the next state is entered within this same tic. A state with
        // TicsForever is never counted and leaves only when something else changes it.
        if (sprite.state && sprite.tics != TicsForever && --sprite.tics == 0) {
            P_SetWeaponSprite(player, layer, sprite.state->next);
        }
    }
    const WeaponSprite& weapon = player.weaponSprites[WeaponLayer::Weapon];
    WeaponSprite& flash = player.weaponSprites[WeaponLayer::Flash];
    // Copied after both layers have stepped, so the flash follows where the weapon is now, and any
    // position set by the flash's own states is overwritten.
    flash.x = weapon.x;
    flash.y = weapon.y;
}

void P_RaiseNewWeapon(PlayerRecord& player) {
    const Weapon weapon = player.pendingWeapon != Weapon::NoChange ? player.pendingWeapon : player.readyWeapon;
    if (weapon == Weapon::Chainsaw && player.body) {
        S_PlayFromActor(*player.body, EntityChannel::Weapon, "weapons/sawup");
    }
    player.pendingWeapon = Weapon::NoChange;
    // Set before the state is entered, because the raise state's row or action may already move
    // the sprite.
    player.weaponSprites[WeaponLayer::Weapon].y = WeaponBottom;
    P_SetWeaponSprite(player, WeaponLayer::Weapon, WeaponTypeInfoTable[weapon].raiseState);
}

void P_LowerWeapon(PlayerRecord& player) {
    P_SetWeaponSprite(player, WeaponLayer::Weapon, WeaponTypeInfoTable[player.readyWeapon].lowerState);
}

void P_DropWeaponOnDeath(PlayerRecord& player) { P_LowerWeapon(player); }

std::int32_t* P_ReadyAmmo(PlayerRecord& player) {
    const AmmoType type = WeaponTypeInfoTable[player.readyWeapon].ammoType;
    return player.ammo.Has(type) ? &player.ammo[type] : nullptr;
}

bool P_HasAmmoForWeapon(PlayerRecord& player) {
    const std::int32_t* const ammo = P_ReadyAmmo(player);
    // A weapon without ammunition can always fire. A super shotgun with 1 shell cannot, since 1 is
    // less than 2.
    if (!ammo || *ammo >= AmmoPerShot(player.readyWeapon)) return true;
    player.pendingWeapon = BestLoadedWeapon(player);
    P_LowerWeapon(player);
    return false;
}

void P_TriggerWeapon(PlayerRecord& player) {
    // The body is tested first because the ammunition check has a side effect: when it fails it
    // has already begun to lower the weapon.
    if (!player.body || !P_HasAmmoForWeapon(player)) return;
    AActor& body = *player.body;
    P_EnterActorState(body, StateId::PlayerAttack);
    P_SetWeaponSprite(player, WeaponLayer::Weapon, WeaponTypeInfoTable[player.readyWeapon].attackState);
    P_RaiseAlarm(body, body);
}

void TransferWeaponSprite(FObjectArchive& archive, WeaponSprite& sprite) {
    TransferStateRef(archive, sprite.state);
    archive.Transfer(sprite.tics, sprite.x, sprite.y);
}

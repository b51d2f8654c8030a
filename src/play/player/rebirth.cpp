/*
 * Decides where a player begins a new life and resets the record for it. G_PlacePlayer follows the
 * rules of the game to a team, deathmatch or cooperative start and hands the choice to
 * P_SpawnPlayerAtStart. The old body links the steps: candidate spots are probed with it, and it
 * joins the corpse queue once one fits. The record must therefore keep it until the search is
 * over.
 */
#include "play/player/rebirth.h"

#include <algorithm>
#include <limits>

#include "core/archive/object_archive.h"
#include "core/errors.h"
#include "core/math/random.h"
#include "core/math/trig.h"
#include "core/text/strings.h"
#include "play/actors/teams.h"
#include "play/level/save_sections.h"
#include "play/movement/line_geometry.h"
#include "play/movement/position.h"
#include "play/player/player_starts.h"
#include "world/actor.h"
#include "world/bot_record.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

constexpr int RandomStartTries = 20;

// The corpses that respawned players have left. Each new one displaces the oldest.
struct BodyQueue {
    std::array<ActorRef, 32> bodies;
    std::uint32_t count = 0;

    // The count keeps growing and picks the slot by remainder, so the 33rd corpse takes slot 0
    // from the first. The reference may be empty by then if that corpse has gone some other way.
    void Add(AActor& body) {
        ActorRef& slot = bodies[count++ % bodies.size()];
        if (slot) slot->Remove();
        slot = &body;
    }
};

BodyQueue Corpses;

// The count is saved with the bodies because it alone tells which slot holds the oldest corpse.
const SaveSection corpseSection("BODY", [](FObjectArchive& archive) {
    archive.Transfer(Corpses.count);
    TransferActorsByPlace(archive, Corpses.bodies);
});

// Looks only at lower player numbers, which suits players being placed in turn. The comparison is
// exact, so a body counts only while it still stands right on the start.
bool TakenByEarlierPlayer(int player, const MapThing& start) {
    for (int other = 0; other < player; ++other) {
        const AActor* body = Players[other].body;
        if (PlayerInGame[other] && body != nullptr && body->x == start.X() && body->y == start.Y()) return true;
    }
    return false;
}

// With no living player in the level every start gets the same largest distance, and the farthest
// search then settles on the first one. Coordinates are widened before subtracting, so opposite
// ends of a map cannot overflow.
MapDistance DistanceToLivingPlayers(const MapThing& start) {
    MapDistance nearest = std::numeric_limits<MapDistance>::max();
    for (const PlayerRecord& player : Players) {
        if (!PlayerInGame[IndexOf(player)] || !player.body || player.health <= 0) continue;
        nearest = std::min(
            nearest, P_QuickDistance(MapDistance{player.body->x} - start.X(), MapDistance{player.body->y} - start.Y()));
    }
    return nearest;
}

// The list must not be empty, or there would be no element to dereference; G_PlaceDeathmatchPlayer
// checks that beforehand.
const MapThing* G_MostDistantDMStart() {
    return &*std::ranges::max_element(DeathmatchStarts, {}, DistanceToLivingPlayers);
}

const MapThing* G_TryRandomDMStarts(int player) {
    for (int i = 0; i < RandomStartTries; ++i) {
        const MapThing& start = DeathmatchStarts[M_NextRandom(RandomStream::PlayerStart) % DeathmatchStarts.size()];
        if (G_SpawnSpotUsable(player, start)) return &start;
    }
    return nullptr;
}

// Tries the player's own start, then the others in order. If all are blocked, P_StartForPlayer
// gives one anyway, and whatever stands there is killed by the spawn.
const MapThing& ChooseCooperativeStart(int player) {
    if (G_SpawnSpotUsable(player, PlayerStarts[player])) return PlayerStarts[player];
    for (const MapThing& start : PlayerStarts) {
        if (G_SpawnSpotUsable(player, start)) return start;
    }
    return P_StartForPlayer(player);
}

}  // namespace

void G_RespawnPlayer(int player) {
    if (!Multiplayer) {
        PendingAction = PA_LoadLevel;
        return;
    }
    // The player keeps the corpse until he has a new body: it is what the spots are tested with.
    if (AActor* corpse = Players[player].body) corpse->player = nullptr;
    G_PlacePlayer(player);
}

void G_PlacePlayer(int player) {
    // Only the blue team uses the team starts; everybody else in capture the flag begins at a
    // deathmatch start.
    if (CtfMode && EqualsNoCase(Players[player].userInfo.team, BlueTeam)) {
        P_SpawnPlayerAtTeamStart(player);
    } else if (CtfMode || IsDeathmatch()) {
        G_PlaceDeathmatchPlayer(player);
    } else {
        P_SpawnPlayerAtStart(player, ChooseCooperativeStart(player));
    }
}

// Call this only for a spot that will be taken if the answer is true, and stop at the first
// success: a second one would queue the same corpse twice. A player without a body has nothing to
// probe with, so only the starts of earlier players are checked, and no fog appears.
bool G_SpawnSpotUsable(int player, const MapThing& start) {
    if (!start.Exists()) return false;
    AActor* const corpse = Players[player].body;
    if (corpse == nullptr) return !TakenByEarlierPlayer(player, start);
    if (!P_ProbePosition(*corpse, start.X(), start.Y())) return false;

    Corpses.Add(*corpse);
    P_SpawnArrivalFog(start, LocalPlayer().viewZ != ViewNeverRan);
    return true;
}

void G_PlaceDeathmatchPlayer(int player) {
    if (DeathmatchStarts.empty()) I_ThrowRecoverable("No deathmatch starts");
    const bool farthest = DmFlags.Has(DmFlag::SpawnFarthest) && Players[player].body;
    const MapThing* start = farthest ? G_MostDistantDMStart() : G_TryRandomDMStarts(player);
    P_SpawnPlayerAtStart(player, start != nullptr ? *start : P_StartForPlayer(player));
}

void G_RenewPlayer(PlayerRecord& player) {
    // Fields that are not named fall back to their defaults, the body among them, so any spot must
    // be tested before this runs. The right-hand side is built in full before the assignment,
    // which lets it read the old record.
    player = {
        .userInfo = player.userInfo,
        .health = Misc.initialHealth,
        .frags = player.frags,
        .fragCount = player.fragCount,
        .readyWeapon = Weapon::Pistol,
        .pendingWeapon = Weapon::Pistol,
        .maxAmmo = AmmoMaximums,
        .attackDown = true,  // so that the button that asked for the new life does nothing more
        .useDown = true,
        .killCount = player.killCount,
        .itemCount = player.itemCount,
        .secretCount = player.secretCount,
    };
    player.weaponOwned[Weapon::Fist] = player.weaponOwned[Weapon::Pistol] = true;
    player.ammo[AmmoType::Bullets] = Misc.initialBullets;
}

void G_StripPlayerForExit(PlayerRecord& player) {
    player.powers = {};
    player.keys = {};
    player.extraLight = 0;
    player.fixedColormap = FC_None;
    player.damageCount = 0;
    player.bonusCount = 0;
    // TickPowers clears this flag only as the invisibility count runs out. The count has just been
    // wiped, so the flag has to go here.
    if (player.body) player.body->flags.Clear(ActorFlag::SHADOW);
}

void G_EmptyBodyQueue() { Corpses = {}; }

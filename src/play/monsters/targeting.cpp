// How a monster finds a target and decides to attack it.

#include <optional>

#include "core/math/random.h"
#include "core/math/trig.h"
#include "play/actors/teams.h"
#include "play/combat/attacks.h"
#include "play/monsters/hunting.h"
#include "play/movement/line_geometry.h"
#include "play/movement/sight.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

constexpr FixedPoint ArmsLength = Units(44);  // beyond the target's radius
constexpr int PlayersPerSearch = 2;

// The roll, out of 256, that a monster must reach to shoot from this far; nothing when it will not shoot at all.
std::optional<int> ReluctanceToFire(const AActor& actor, const AActor& target) {
    constexpr int MenderReach = 896;
    constexpr int StriderKickingDistance = 196;
    constexpr int MostReluctant = 200;
    constexpr int JuggernautMostReluctant = 160;

    MapDistance beyondComfort = P_QuickDistance(actor, target) - MeleeRange;
    // A monster without a melee state has 128 units taken off, which makes it readier to shoot.
    // The limits below are compared with this reduced distance, not the real one.
    if (actor.info->meleeState == StateId::None) beyondComfort -= Units(128);
    int distance = static_cast<int>(WholeUnits(beyondComfort));
    switch (actor.type) {
        case ActorType::Mender:
            if (distance > MenderReach) return std::nullopt;
            break;
        case ActorType::Strider:
            if (distance < StriderKickingDistance) return std::nullopt;
            // Halving the distance halves the roll needed: a Strider at 300 must reach 150.
            distance >>= 1;
            break;
        case ActorType::Juggernaut: return std::min(distance >> 1, JuggernautMostReluctant);
        case ActorType::Dreadnought:
        case ActorType::Wisp: distance >>= 1; break;
        default: break;
    }
    // The cap leaves a chance at any range: 56 of the 256 rolls reach 200. A negative distance is
    // reached by every roll.
    return std::min(distance, MostReluctant);
}

bool IsUnnoticedBehind(const AActor& actor, const AActor& body) {
    // Relative to the monster's facing, 0 is straight ahead, so the range between 90 and 270
    // degrees lies behind it. A body within MeleeRange is noticed even there.
    const BinaryAngle bearing = R_AngleBetweenPoints(actor.x, actor.y, body.x, body.y) - actor.angle;
    return bearing > Angle90 && bearing < Angle270 && P_QuickDistance(actor, body) > MeleeRange;
}

bool Notices(const AActor& actor, const PlayerRecord& player, bool allAround) {
    const AActor* const body = player.body;
    if (!body || player.health <= 0 || player.cheats.Has(Cheat::NoTarget)) return false;
    if (IsTeamplay() && P_OnSameTeam(*body, &actor)) return false;
    if (!allAround && IsUnnoticedBehind(actor, *body)) return false;
    return P_TestLineOfSight(actor, *body);
}

// Goes round the slots from `lookIndex`, where the next search will take up.
AActor* FindPlayer(AActor& actor, bool allAround) {
    // This is the slot just before the first one; adding MaxPlayers keeps the sum from going
    // negative when `lookIndex` is 0.
    const int stop = (actor.lookIndex + MaxPlayers - 1) % MaxPlayers;
    int examined = 0;
    int emptySlots = 0;
    int rejected = NoIndex;  // a lone player's turn comes twice, and sight is dear
    for (; emptySlots < MaxPlayers; actor.lookIndex = (actor.lookIndex + 1) % MaxPlayers) {
        const int slot = actor.lookIndex;
        if (!PlayerInGame[slot]) {
            ++emptySlots;
            continue;
        }
        // The third player in the game, or the one in the stop slot, ends the search unexamined.
        // Breaking off skips the increment, so the next search begins with that player.
        if (examined++ == PlayersPerSearch || slot == stop) break;
        if (slot != rejected && Notices(actor, Players[slot], allAround)) return Players[slot].body;
        rejected = slot;
        emptySlots = 0;
    }
    return nullptr;
}

}  // namespace

bool P_TargetInReach(AActor& actor) {
    const AActor* const target = actor.target;
    // A target of radius 16 is out of reach from 60 units on.
    if (!target || P_QuickDistance(*target, actor) >= target->info->radius + ArmsLength) return false;
    // A path goal counts as reached by distance alone, whatever its height and without a line of
    // sight.
    if (target == actor.goal) return true;
    return target->z <= actor.Top() && target->Top() >= actor.z && P_TestLineOfSight(actor, *target);
}

bool P_ShouldFireMissile(AActor& actor) {
    const AActor* const target = actor.target;
    if (!target) return false;
    // A monster that was just hit may fire back regardless of `reactionTime`, range and chance.
    // The flag stays set until the target is in sight.
    if (actor.Has(ActorFlag::JUSTHIT)) {
        if (!P_TestLineOfSight(actor, *target)) return false;
        actor.flags.Clear(ActorFlag::JUSTHIT);
        return true;
    }
    if (actor.reactionTime != 0) return false;
    const std::optional<int> reluctance = ReluctanceToFire(actor, *target);
    // The random number is drawn last, so a monster that cannot see its target takes none; drawing
    // it earlier would shift the later rolls of this stream.
    return reluctance && P_TestLineOfSight(actor, *target) && M_NextRandom(RandomStream::MissileRange) >= *reluctance;
}

bool P_SeekPlayers(AActor& actor, bool allAround) {
    if (AActor* const body = FindPlayer(actor, allAround)) {
        // P_ShouldFireMissile refuses while `reactionTime` runs, so a monster that leaves its path
        // for a player is freed from the wait.
        if (actor.goal && actor.target.Get() == actor.goal) actor.reactionTime = 0;
        actor.target = body;
        return true;
    }
    // The goal is only a fallback: a monster that already has a target keeps it, and the answer is
    // false because nothing new was chosen.
    if (actor.target || !actor.goal) return false;
    actor.target = actor.goal;
    return true;
}

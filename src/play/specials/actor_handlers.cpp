// The specials that act on actors and players, end the level, or control scripts.
#include <algorithm>

#include "core/math/convert.h"
#include "core/math/trig.h"
#include "play/actors/thing_ids.h"
#include "play/combat/damage.h"
#include "play/combat/pickups.h"
#include "play/scripts/scripts.h"
#include "play/specials/earthquakes.h"
#include "play/specials/handler_rows.h"
#include "play/specials/line_activation.h"
#include "play/specials/teleports.h"
#include "play/specials/thing_specials.h"
#include "play/upcalls.h"
#include "world/actor.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

// The exit function is passed in, so normal and secret exits share one permission check. Both
// arrive at position 0.
bool ExitBy(AActor* actor, void (*leave)(int position)) {
    if (!P_CanExitLevel(actor)) return false;
    leave(0);
    return true;
}

bool ExitTo(AActor* actor, const std::string& map, int position) {
    // Refuses activation from the back of a line, and a level number that yielded no map name.
    if (LineActivationSide == BackSide || map.empty() || !P_CanExitLevel(actor)) return false;
    // Has to be set before leaving, because G_LeaveToNextMap is given only the position.
    Level.nextMap = map;
    G_LeaveToNextMap(position);
    return true;
}

bool Fling(AActor* actor, BinaryAngle angle, int speed) {
    if (!actor) return false;
    // Replaces the horizontal velocity instead of adding to it; vertical motion is left alone.
    actor->velX = speed * Cosine(angle);
    actor->velY = speed * Sine(angle);
    return true;
}

bool Hurt(AActor* actor, int damage) {
    if (!actor) return false;
    // An amount of 0 stands for TelefragDamage. Neither null argument is replaced by the
    // activator, unlike in Kill, which passes it on.
    P_InflictDamage(*actor, nullptr, nullptr, damage != 0 ? damage : TelefragDamage);
    return true;
}

bool Heal(AActor* actor, int amount) {
    if (!actor) return false;
    if (actor->player) {
        P_AwardHealth(*actor->player, amount);
    } else {
        // The sum is made in 64 bits and saturated, so a huge amount can't wrap round. The type's
        // hitPoints are the ceiling: 90 plus 50 with 100 hitPoints gives 100. Players go through
        // P_AwardHealth instead.
        actor->health = std::min(SaturateToInt(std::int64_t{actor->health} + amount), actor->info->hitPoints);
    }
    return true;
}

void Rouse(int tid, AActor* activator) {
    ForEachThingWithTid(tid, [&](AActor& thing) { P_RouseThing(thing, activator); });
}

void Lull(int tid) {
    ForEachThingWithTid(tid, [](AActor& thing) { P_MakeThingDormant(thing); });
}

void RemoveAll(int tid) {
    // Each thing is removed while the walk is under way, so ForEachThingWithTid has to find the
    // next one without relying on the one just visited.
    ForEachThingWithTid(tid, [](AActor& thing) { thing.Remove(); });
}

void Kill(int tid, AActor* activator) {
    ForEachThingWithTid(tid, [&](AActor& thing) {
        // The damage equals the thing's present health. Things that can't be shot are passed over,
        // even when they share the identifier.
        if (thing.Has(ActorFlag::SHOOTABLE)) P_InflictDamage(thing, nullptr, activator, thing.health);
    });
}

void SetGoal(int tid, int goalTid, int delay) {
    // Looked up once and shared by all the things. If no such node exists the goal is null, which
    // clears any earlier one.
    AActor* const goal = P_FindThingByTidAndType(nullptr, goalTid, ActorType::PathNode);
    ForEachThingWithTid(tid, [&](AActor& thing) {
        if (!thing.Has(ActorFlag::SHOOTABLE)) return;
        thing.goal = goal;
        // This is a point in level time, not a countdown: at time 700 a delay of 70 gives 770.
        // Things that already have a target keep their reactionTime.
        if (!thing.target) thing.reactionTime = LevelTime + delay;  // on a patrol it is the time to set off
    });
}

// Gives null for no actor as well as for one that isn't a player, so callers need a single test.
PlayerRecord* PlayerOf(const AActor* actor) { return actor ? actor->player : nullptr; }

void ForEachPlayer(FunctionRef<void(PlayerRecord&)> visit) {
    for (PlayerRecord& player : Players) {
        // Players has a record for each slot, so slots not in the game must be skipped.
        if (PlayerInGame[IndexOf(player)]) visit(player);
    }
}

void LookThrough(int cameraTid, AActor* activator, bool everybody, bool untilMoved) {
    AActor* const camera = P_FindThingByTidAndType(nullptr, cameraTid, ActorType::Camera);
    const auto setCamera = [&](PlayerRecord& player, AActor* ownView) {
        // Without a matching camera the view returns to the player's own, which is how a script
        // undoes an earlier switch.
        player.camera = camera ? camera : ownView;
        // The flag is set for a camera that lasts until the player moves and cleared when the own
        // view returns. A camera without untilMoved leaves the flag as it was.
        if (!camera || untilMoved) player.cheats.Set(Cheat::ResetCamera, camera != nullptr);
    };
    // An activator that isn't a player, or none at all, affects everybody, even if that wasn't
    // asked for.
    if (PlayerOf(activator) && !everybody) return setCamera(*activator->player, activator);
    ForEachPlayer([&](PlayerRecord& player) { setCamera(player, player.body); });
}

bool SetPlayerProperty(const AActor* activator, bool everybody, bool on, unsigned property) {
    constexpr std::array Properties{Cheat::Frozen, Cheat::NoTarget};
    // As property is unsigned, a negative argument turns into a huge value and fails the same
    // range test. 0 is Frozen and 1 is NoTarget.
    if (property >= Properties.size() || (!everybody && !PlayerOf(activator))) return false;
    const auto set = [&](PlayerRecord& player) { player.cheats.Set(Properties[property], on); };
    if (everybody) {
        ForEachPlayer(set);
    } else {
        set(*activator->player);
    }
    return true;
}

// The current map for 0, and for a number that names none.
std::string ScriptMap(int levelNumber) {
    // Falling back to the current map means that a bad level number acts here at once instead of
    // being deferred.
    const std::string name = levelNumber != 0 ? G_MapNameByLevelNumber(levelNumber) : "";
    return name.empty() ? Level.mapName : name;
}

bool Script(const SpecialCall& call, const ScriptArgs& args, bool always) {
    // The first two arguments of the special name the script and its map, which leaves at most
    // three to hand on as args.
    return P_StartScript(call.actor, call.line, call.args[0], ScriptMap(call.args[1]), LineActivationSide, args,
                         always);
}

// Each row pairs a special with the expression that carries it out, where a0 to a4 are its
// arguments. StartLockedScript uses a4 for the lock, so its script gets 0 as third argument; the
// key is tested first, and a failed test starts nothing.
constexpr HandlerRow Rows[] = {
    SPECIAL(Teleport, P_TeleportToDest(a0, LineActivationSide, call.actor)),
    SPECIAL(SilentTeleport, P_TeleportSilently(a0, call.line, LineActivationSide, call.actor)),
    SPECIAL(LineTeleport, P_TeleportLineToLine(call.line, LineActivationSide, call.actor, a1, a2)),

    SPECIAL(Exit, ExitBy(call.actor, G_LeaveToNextMap)),
    SPECIAL(SecretExit, ExitBy(call.actor, G_LeaveToSecretMap)),
    SPECIAL(ExitToMap, ExitTo(call.actor, G_MapNameByLevelNumber(a0), a1)),
    SPECIAL(ExitToEnding, ExitTo(call.actor, "EndGameC", 0)),

    SPECIAL(FlingActivator, Fling(call.actor, ByteAngle(a0), a1)),
    SPECIAL(HurtActivator, Hurt(call.actor, a0)),
    SPECIAL(HealActivator, Heal(call.actor, a0)),
    SPECIAL(SwitchCamera, LookThrough(a0, call.actor, a1, a2)),
    SPECIAL(PlayerProperty, SetPlayerProperty(call.actor, a0, a1, a2)),

    SPECIAL(RouseThings, Rouse(a0, call.actor)),
    SPECIAL(LullThings, Lull(a0)),
    SPECIAL(RemoveThings, RemoveAll(a0)),
    SPECIAL(KillThings, Kill(a0, call.actor)),
    SPECIAL(SendToGoal, SetGoal(a0, a1, Seconds(a2))),
    SPECIAL(Spawn, P_SpawnThingsAtSpots(a0, a1, ByteAngle(a2), false)),
    SPECIAL(SpawnInFog, P_SpawnThingsAtSpots(a0, a1, ByteAngle(a2), true)),
    SPECIAL(Launch, P_SpawnProjectilesAtSpots(a0, a1, ByteAngle(a2), Speed(a3), Speed(a4), false)),
    SPECIAL(Lob, P_SpawnProjectilesAtSpots(a0, a1, ByteAngle(a2), Speed(a3), Speed(a4), true)),
    SPECIAL(Earthquake, P_StartEarthquake(a4, a0, a1, a2, a3)),

    SPECIAL(StartScript, Script(call, {a2, a3, a4}, false)),
    SPECIAL(StartScriptAlways, Script(call, {a2, a3, a4}, true)),
    SPECIAL(StartLockedScript, P_TestKeyLock(PlayerOf(call.actor), a4, true) && Script(call, {a2, a3, 0}, false)),
    SPECIAL(SuspendScript, P_PauseScript(a0, ScriptMap(a1))),
    SPECIAL(EndScript, P_EndScript(a0, ScriptMap(a1))),
};

}  // namespace

// Rows has static storage, so the span stays valid for the whole run.
std::span<const HandlerRow> ActorHandlers() { return Rows; }

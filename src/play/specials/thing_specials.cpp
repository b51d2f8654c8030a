/*
 * Spawns things at the spots that share an identifier, and wakes or lulls things already in the
 * level. A spawn number becomes a type in SpawnableType, ForEachThingWithTid goes through the
 * spots, and SpawnDropped makes the new thing; a fit test then keeps or removes it. P_RouseThing
 * and P_MakeThingDormant instead change one actor in place, by flags for monsters and by type for
 * the few other things that react.
 */
#include "play/specials/thing_specials.h"

#include <vector>

#include "core/math/random.h"
#include "core/math/trig.h"
#include "core/text/strings.h"
#include "play/actors/missiles.h"
#include "play/actors/thing_ids.h"
#include "play/effects/particles.h"
#include "play/movement/position.h"
#include "play/movement/velocity.h"
#include "play/specials/teleports.h"
#include "play/tables/spawn_numbers.h"
#include "play/upcalls.h"
#include "sound/sound.h"
#include "world/actor.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

// P_MakeThingDormant sets these together and P_RouseThing clears them together, so the two stay in
// step.
constexpr ActorFlags2 Asleep = ActorFlag2::DORMANT | ActorFlag2::INVULNERABLE;

// Gives nothing for a number without a type, nor for a COUNTKILL type while NoMonsters is set.
// Both spawners ask this before they look for spots.
std::optional<ActorType> SpawnableType(int spawnNumber) {
    const std::optional<ActorType> type = P_TypeBySpawnNumber(spawnNumber);
    const bool isMonster = type && ActorTypeInfoTable[*type].flags.Has(ActorFlag::COUNTKILL);
    return isMonster && DmFlags.Has(DmFlag::NoMonsters) ? std::nullopt : type;
}

// It has no spawn spot to return to, so it must never respawn.
AActor& SpawnDropped(const AActor& spot, FixedPoint z, ActorType type) {
    AActor& thing = *new AActor(spot.x, spot.y, z, type);
    thing.flags.Set(ActorFlag::DROPPED);
    return thing;
}

// The thing must be in place before the test. After a false result it has been removed, so the
// caller must not go on using it.
bool KeepIfItFits(AActor& thing) {
    if (P_TestActorPosition(thing)) return true;
    thing.Remove();
    return false;
}

bool SpawnThingAt(const AActor& spot, ActorType type, BinaryAngle angle, bool fog) {
    const bool bobs = ActorTypeInfoTable[type].flags2.Has(ActorFlag2::FLOATBOB);
    // A bobbing type is passed its height above the floor, not an absolute one: a spot at 40 over
    // a floor at 8 passes 32.
    AActor& thing = SpawnDropped(spot, bobs ? spot.z - spot.floorZ : spot.z, type);
    if (!KeepIfItFits(thing)) return false;
    thing.angle = angle;
    // Comes after the fit test, so a thing without room leaves no fog.
    if (fog) P_SpawnTeleportFog(spot.x, spot.y, spot.z);
    if (bobs) thing.miscA = thing.z - thing.floorZ;
    return true;
}

void SetFountainColor(AActor& fountain, std::uint32_t color) {
    // Three bits wide, so a larger color loses its upper bits: 9 is stored as 1.
    constexpr std::uint32_t ColorBits = 7 << FountainColorShift;
    fountain.effects = (fountain.effects & ~ColorBits) | (color << FountainColorShift & ColorBits);
}

void ThrowSparks(const AActor& spot) {
    constexpr int UsualCount = 32;
    constexpr int SoundCount = 3;
    P_SparkParticles(spot.args[0] != 0 ? spot.args[0] : UsualCount, spot.x, spot.y, spot.z, spot.angle);
    // The remainder is 0 to 2, and the added 1 turns it into the sound numbers 1 to 3.
    const int sound = M_NextRandom(RandomStream::General) % SoundCount + 1;
    S_PlayFromActor(spot, EntityChannel::Auto, Format("world/spark%d", sound), 1, ATTEN_STATIC);
}

void RevealSecret(AActor& trigger, const AActor* activator) {
    enum Notice { MessageAndSound, MessageOnly, SoundOnly };
    // The notice is for the one whose view is on this screen, and a null activator gives none. The
    // count and the removal below happen in either case.
    if (activator && activator == LocalPlayer().Camera()) {
        const int notice = trigger.args[0];
        if (notice == MessageAndSound || notice == MessageOnly) C_CenterMessage("A secret is revealed!");
        if (notice == MessageAndSound || notice == SoundOnly) {
            S_PlayFromActor(*activator, EntityChannel::Auto, "misc/secret");
        }
    }
    ++FoundSecrets;
    trigger.Remove();
}

}  // namespace

void ForEachThingWithTid(int tid, FunctionRef<void(AActor&)> visit) {
    // Gathered before the first visit, so that a visitor can spawn or remove things without
    // upsetting the search. Removed things are still asked IsLive, so their memory must last until
    // the loop ends.
    std::vector<AActor*> things;
    for (AActor* thing = nullptr; (thing = P_NextThingByTid(thing, tid));) things.push_back(thing);
    for (AActor* thing : things) {
        if (thing->IsLive()) visit(*thing);
    }
}

bool P_SpawnThingsAtSpots(int tid, int spawnNumber, BinaryAngle angle, bool fog) {
    const std::optional<ActorType> type = SpawnableType(spawnNumber);
    if (!type) return false;
    bool spawned = false;
    ForEachThingWithTid(tid, [&](const AActor& spot) { spawned = SpawnThingAt(spot, *type, angle, fog); });
    return spawned;
}

bool P_SpawnProjectilesAtSpots(int tid, int spawnNumber, BinaryAngle angle, FixedPoint speed, FixedPoint verticalSpeed,
                               bool gravity) {
    const std::optional<ActorType> type = SpawnableType(spawnNumber);
    if (!type) return false;
    bool launched = false;
    ForEachThingWithTid(tid, [&](AActor& spot) {
        // Other things may share the identifier; they launch nothing and leave the result as it
        // was.
        if (spot.type != ActorType::MapSpot && spot.type != ActorType::MapSpotGravity) return;
        AActor& thing = SpawnDropped(spot, spot.z, *type);
        if (!thing.info->alertSound.empty()) S_PlayFromActor(thing, EntityChannel::Voice, thing.info->alertSound);
        thing.flags.Set(ActorFlag::NOGRAVITY, !gravity);
        if (gravity && !thing.Has(ActorFlag::COUNTKILL)) thing.flags2.Set(ActorFlag2::LOGRAV);
        // By Doom's convention a missile's target is its shooter, so the spot counts as the one
        // who fired.
        thing.target = &spot;
        P_SetCourse(thing, angle, speed);
        thing.velZ = verticalSpeed;
        if (thing.Has(ActorFlag::MISSILE)) {
            launched = P_CheckMissileStart(thing);
        } else {
            KeepIfItFits(thing);
        }
    });
    return launched;
}

bool P_RouseThing(AActor& actor, AActor* activator) {
    if (actor.Has(ActorFlag::COUNTKILL)) {
        actor.flags2.Clear(Asleep);
        return true;
    }
    if (actor.type == ActorType::SparkSpot) ThrowSparks(actor);
    if (actor.type == ActorType::ParticleFountain) SetFountainColor(actor, actor.args[0]);
    // This removes the actor, so neither the code after it nor the caller may go on using it.
    if (actor.type == ActorType::SecretTrigger) RevealSecret(actor, activator);
    return false;
}

bool P_MakeThingDormant(AActor& actor) {
    if (actor.Has(ActorFlag::COUNTKILL)) {
        actor.flags2.Set(Asleep);
        return true;
    }
    // Color 0 switches it off. The color in args[0] is left alone, so rousing the fountain brings
    // it back.
    if (actor.type == ActorType::ParticleFountain) SetFountainColor(actor, 0);
    return false;
}

// An actor's life: its spawn, its think and its removal.
#include "world/actor.h"

#include <algorithm>

#include "core/errors.h"
#include "core/math/random.h"
#include "play/actors/respawn.h"
#include "play/actors/states.h"
#include "play/actors/thing_ids.h"
#include "play/bots/bots.h"
#include "play/bots/capture_the_flag.h"
#include "play/movement/linking.h"
#include "play/movement/motion.h"
#include "play/movement/sector_nodes.h"
#include "sound/sound.h"
#include "world/game_state.h"
#include "world/settings.h"

namespace {

const FClassEnroller<AActor> actorClass;

// Checks everything that could make a spawn fail.
const ActorTypeInfo& SpawnableInfo(ActorType type) {
    if (!ActorTypeInfoTable.Has(type)) I_ThrowRecoverable("Tried to spawn actor type %d\n", static_cast<int>(type));
    // Called for its check alone; the row it returns is not used.
    P_StateRow(ActorTypeInfoTable[type].initialState);
    return ActorTypeInfoTable[type];
}

FixedPoint RandomHeight(const AActor& actor) {
    constexpr FixedPoint LeastSpace = Units(48);
    constexpr FixedPoint LowestHeight = Units(40);
    const FixedPoint space = actor.ceilingZ - actor.height - actor.floorZ;
    // With 48 units of room or less, the actor starts on the floor and no random number is drawn.
    if (space <= LeastSpace) return actor.floorZ;
    const std::int64_t roll = M_NextRandom(RandomStream::ActorSpawn);
    // The 64-bit roll widens the product before the division. With 104 units of room, a roll of
    // 128 gives 40 + 64 * 128 / 256 = 72 units above the floor.
    return actor.floorZ + LowestHeight + static_cast<FixedPoint>((space - LowestHeight) * roll / 256);
}

FixedPoint SpawnHeight(const AActor& actor, FixedPoint requested) {
    switch (requested) {
        case SPAWNZ_FLOOR: return actor.floorZ;
        case SPAWNZ_CEILING: return actor.ceilingZ - actor.height;
        case SPAWNZ_RANDOM: return RandomHeight(actor);
        // For a bobbing actor the requested value is a height above the floor, for others an
        // absolute z.
        default: return actor.Has(ActorFlag2::FLOATBOB) ? actor.floorZ + requested : requested;
    }
}

void Pulse(AActor& actor) {
    constexpr FixedPoint Step = 0x800;
    constexpr FixedPoint Faintest = FixedOne / 4;
    // miscB is the direction: above zero the actor grows more solid, otherwise fainter. The
    // clamping makes alpha land exactly on each limit, so the equality tests catch it and turn the
    // direction round.
    if (actor.miscB > 0) {
        actor.alpha = std::min(actor.alpha + Step, FixedOne);
        if (actor.alpha == FixedOne) actor.miscB = -1;
    } else {
        actor.alpha = std::max(actor.alpha - Step, Faintest);
        if (actor.alpha == Faintest) actor.miscB = 1;
    }
}

void Fade(AActor& actor) {
    constexpr FixedPoint InStep = 0xEA0;
    constexpr FixedPoint OutStep = 0xAF8;
    const bool in = actor.fadeDir > 0;
    actor.alpha += in ? InStep : -OutStep;
    // The limit has to be passed, not just reached, before alpha is pulled back to it and fadeDir
    // is cleared, which stops further calls from RunTic. With these steps, fading in takes about
    // three quarters as long as fading out.
    if (in ? actor.alpha > FixedOne : actor.alpha < 0) {
        actor.alpha = in ? FixedOne : 0;
        actor.fadeDir = 0;
    }
}

void MoveVertically(AActor& actor) {
    if (actor.Has(ActorFlag2::FLOATBOB)) {
        // Height is set outright from the floor and ignores velZ. Here health serves as the bob's
        // phase, advancing by one each tic, and not as hit points.
        actor.z = actor.floorZ + actor.miscA + FloatBobOffset(actor.health++);
        return;
    }
    if (actor.z == actor.floorZ && actor.velZ == 0) return;

    if (!actor.Has(ActorFlag2::PASSMOBJ)) {
        P_MoveActorZ(actor);
    } else if (const AActor* below = P_FindThingBelow(actor)) {
        // Held up by another thing, the actor skips the vertical move; only players have a landing
        // to handle.
        if (actor.player) P_LandOnThing(actor, *below);
    } else {
        P_MoveActorZ(actor);
        if (actor.player) actor.flags2.Clear(ActorFlag2::ONMOBJ);
    }
}

// Water fills a whole sector, or lies below the floor and above the ceiling of its height source.
WaterLevel DepthInWater(const AActor& actor) {
    const Sector& sector = actor.CurrentSector();
    if (sector.waterZone) return WaterLevel::Head;
    if (!sector.heightSource || !sector.heightSource->waterZone) return WaterLevel::Dry;

    // With the surface at 64 and an actor 56 tall, z = 0 is Head, z = 20 is Waist (middle 48, top
    // 76), z = 40 is Feet (middle 68) and z = 64 is Dry, unless its top rises above the source's
    // ceiling into the upper water.
    const FixedPoint surface = sector.heightSource->floorHeight;
    const bool upInWater = actor.Top() > sector.heightSource->ceilingHeight;
    if (actor.z >= surface) return upInWater ? WaterLevel::Head : WaterLevel::Dry;
    if (actor.z + actor.height / 2 >= surface) return WaterLevel::Feet;
    return actor.Top() <= surface ? WaterLevel::Head : WaterLevel::Waist;
}

void AdvanceState(AActor& actor) {
    // A state lasting TicsForever does not advance by itself; a COUNTKILL actor in one waits here
    // for its respawn, if monsters respawn.
    if (actor.tics != TicsForever) {
        if (--actor.tics == 0) P_EnterActorState(actor, actor.state->next);
    } else if (RespawnMonsters && actor.Has(ActorFlag::COUNTKILL)) {
        P_AwaitMonsterRespawn(actor);
    }
}

}  // namespace

AActor::AActor() = default;

// SpawnableInfo runs before the other constructor starts, so a bad type throws while nothing is
// linked yet.
AActor::AActor(FixedPoint atX, FixedPoint atY, FixedPoint atZ, ActorType kind)
    : AActor(atX, atY, atZ, kind, SpawnableInfo(kind)) {}

AActor::AActor(FixedPoint atX, FixedPoint atY, FixedPoint atZ, ActorType kind, const ActorTypeInfo& row)
    : x(atX),
      y(atY),
      radius(row.radius),
      height(row.height),
      flags(row.flags),
      flags2(row.flags2),
      type(kind),
      info(&row),
      state(&ActorStateTable[row.initialState]),
      alpha(row.alpha),
      health(row.hitPoints),
      damage(row.damage) {
    if (type == ActorType::Rocket) effects = FX_RocketTrail;
    if (type == ActorType::Invisibility) {
        effects = FX_Pulse;
        miscB = -1;
    }
    // On Nightmare the field keeps its default instead of the type's delay.
    if (CurrentSkill() != Skill::Nightmare) reactionTime = row.reactionTime;
    // Draws from the same random stream as RandomHeight, so swapping the two draws would change
    // the result of both.
    lookIndex = M_NextRandom(RandomStream::ActorSpawn) % MaxPlayers;
    tics = state->tics;
    sprite = state->sprite;
    frame = state->frame;

    // The sector heights are read through CurrentSector, so the thing is linked first. z comes
    // last because SpawnHeight measures from floorZ and ceilingZ.
    P_LinkThing(*this);
    floorZ = CurrentSector().floorHeight;
    ceilingZ = CurrentSector().ceilingHeight;
    z = SpawnHeight(*this, atZ);
}

void AActor::RunTic() {
    if (countdown != 0) --countdown;
    if (effects & FX_Pulse) Pulse(*this);
    if (fadeDir != 0) Fade(*this);

    if (velX != 0 || velY != 0 || Has(ActorFlag::SKULLFLY)) P_MoveActorXY(*this);
    // A move can end in the actor's removal, which clears state, so liveness is tested again
    // before the steps that follow; AdvanceState would otherwise follow a null pointer.
    if (IsLive()) MoveVertically(*this);
    if (!IsLive()) return;
    waterLevel = DepthInWater(*this);
    // A dormant actor still moves, fades and has its water level kept up, but neither thinks nor
    // changes state.
    if (Has(ActorFlag2::DORMANT)) return;

    if (type == ActorType::Bot && botActive) BOT_Think(*this);
    if (type == ActorType::BlueFlag || type == ActorType::RedFlag) CTF_ReturnIdleFlag(*this);
    if (IsLive()) AdvanceState(*this);
}

void AActor::OnRemove() {
    // Comes first, while the actor is still linked and has its state.
    P_QueueItemRespawn(*this);
    P_RemoveFromTidHash(*this);
    P_UnlinkThing(*this);
    P_DelSeclist(touchingSectors);
    // The list was just deleted, so the pointer must not go on referring to it.
    touchingSectors = nullptr;
    // Takes the actor out of its sounds, so that they do not refer to it after its removal.
    S_ReattachSounds(*this, nullptr);
    state = nullptr;
    DThinker::OnRemove();
}

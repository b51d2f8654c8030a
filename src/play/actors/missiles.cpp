/*
 * Creates missiles, sets them flying and bursts them. Both kinds of launch spawn the missile, give
 * it a velocity through SendAlong and end in P_CheckMissileStart, which needs that velocity for
 * its first half step. A missile that is blocked there goes straight on to P_DetonateMissile.
 */
#include "play/actors/missiles.h"

#include "core/math/convert.h"
#include "core/math/float3.h"
#include "core/math/random.h"
#include "core/math/trig.h"
#include "play/actors/states.h"
#include "play/combat/attacks.h"
#include "play/movement/linking.h"
#include "play/movement/position.h"
#include "play/movement/velocity.h"
#include "sound/sound.h"
#include "world/actor.h"

namespace {

constexpr FixedPoint LaunchHeight = Units(32);

// Gives the missile its type's speed along a direction of any length.
void SendAlong(AActor& missile, FixedPoint dx, FixedPoint dy, FixedPoint dz) {
    // Only the direction counts, not the distance: (3, 4, 0) at a speed of 10 units gives a
    // velocity of (6, 8, 0). The speed is already in fixed point, so the results are converted to
    // integers without further scaling.
    Float3 direction{FixedToFloat(dx), FixedToFloat(dy), FixedToFloat(dz)};
    VM_NormalizeInPlace(direction);
    const Float3 velocity = direction * static_cast<float>(missile.info->speed);
    missile.velX = FloatToInt(velocity.x);
    missile.velY = FloatToInt(velocity.y);
    missile.velZ = FloatToInt(velocity.z);
}

}  // namespace

AActor& P_SpawnMissileFrom(AActor& source, ActorType type) {
    AActor& missile = *new AActor(source.x, source.y, source.z + LaunchHeight, type);
    S_PlayFromActor(missile, EntityChannel::Voice, missile.info->alertSound);
    // In a missile this field holds who fired it, not what it is aimed at.
    missile.target = &source;
    return missile;
}

bool P_CheckMissileStart(AActor& missile) {
    constexpr int FreshTics = 10;
    P_ShortenState(missile, M_NextRandom(RandomStream::MissileStart));
    missile.countdown = FreshTics;
    // A script or a patch may give a speed that would carry the missile past the largest coordinate.
    missile.x = SaturatingSum(missile.x, missile.velX >> 1);
    missile.y = SaturatingSum(missile.y, missile.velY >> 1);
    missile.z = SaturatingSum(missile.z, missile.velZ >> 1);
    // The coordinates have already changed, so this tries the very place where the missile now
    // stands. A move that succeeds may still have ended the missile, hence the test for IsLive.
    if (P_AttemptMove(missile, missile.x, missile.y)) return missile.IsLive();

    // It bursts as seen from the shooter's sector. Only then is it linked where it lies, as loading a game would.
    P_DetonateMissile(missile);
    P_SetThingPosition(missile, missile.x, missile.y, missile.z);
    return false;
}

AActor& P_LaunchMissile(AActor& source, const AActor& destination, ActorType type) {
    const MissileAim aim{destination.x, destination.y, destination.z, destination.Has(ActorFlag::SHADOW)};
    return P_LaunchMissile(source, aim, type);
}

AActor& P_LaunchMissile(AActor& source, const MissileAim& destination, ActorType type) {
    constexpr int ShadowErrorShift = 20;
    AActor& missile = P_SpawnMissileFrom(source, type);
    // Measured from the source's own z, not from the raised missile: if both actors stand at
    // height 0, the missile flies level at 32 units.
    SendAlong(missile, destination.x - source.x, destination.y - source.y, destination.z - source.z);
    if (destination.wavering) {
        P_TurnVelocity(missile, static_cast<BinaryAngle>(M_RandomSpread(RandomStream::MissileAim)) << ShadowErrorShift);
    }
    // Read from the velocity after any wavering, so that the missile faces the way it really
    // flies.
    missile.angle = R_AngleBetweenPoints(0, 0, missile.velX, missile.velY);
    P_CheckMissileStart(missile);
    return missile;
}

bool P_LaunchPlayerMissile(AActor& source, ActorType type) {
    const Heading heading = P_Autoaim(source);
    AActor& missile = P_SpawnMissileFrom(source, type);
    missile.angle = heading.angle;
    // Cosine and sine form a step of length one and the slope is the rise over it. SendAlong evens
    // out the length, so a steep shot is no faster than a level one.
    SendAlong(missile, Cosine(heading.angle), Sine(heading.angle), heading.slope);
    return P_CheckMissileStart(missile);
}

void P_DetonateMissile(AActor& missile) {
    constexpr FixedPoint BurstAlpha = FixedOne * 2 / 3;
    missile.velX = missile.velY = missile.velZ = 0;
    // False means that the actor was removed, and nothing below may touch it then.
    if (!P_EnterActorState(missile, missile.info->deathState)) return;

    // A missile that was already translucent keeps its own alpha.
    if (missile.alpha == FixedOne) missile.alpha = BurstAlpha;
    P_ShortenState(missile, M_NextRandom(RandomStream::Detonation));
    missile.flags.Clear(ActorFlag::MISSILE);
    S_PlayFromActor(missile, EntityChannel::Voice, missile.info->deathSound);
    missile.effects = 0;
}

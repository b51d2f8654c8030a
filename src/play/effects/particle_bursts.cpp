// The particles that are thrown all at once: splashes, sparks, the rail's trail and a leaving player.

#include <cmath>

#include "core/math/convert.h"
#include "core/math/random.h"
#include "core/math/trig.h"
#include "play/effects/particle_colors.h"
#include "play/effects/particles.h"
#include "sound/sound.h"
#include "world/player.h"

namespace {

using enum ParticleColor;

constexpr float RailSpacing = 3;  // units between particles, and the spiral's radius
constexpr FixedPoint FaintGravity = 16;

int Roll() { return M_PresentationRandom(); }
// From -128 to 127, so it leans very slightly to the negative side.
int CentredRoll() { return Roll() - 128; }
int EitherColor(ParticleColor low, ParticleColor high) { return P_PaletteIndexOf(Roll() < 128 ? low : high); }
// Rolls from 128 up give `set`, the opposite way round from EitherColor, where the low half gives
// the first colour.
int ByTopBit(ParticleColor set, ParticleColor clear) { return P_PaletteIndexOf((Roll() & 0x80) != 0 ? set : clear); }

int SplashColor(SplashKind kind) {
    if (kind == SplashKind::Blood) return ByTopBit(Red, DarkRed);
    return ByTopBit(DarkGray, kind == SplashKind::Puff ? MidGray : Gray);
}

// Up to `reach` units out along the angle, a power of two less one.
void Scatter(Particle& particle, FixedPoint x, FixedPoint y, BinaryAngle angle, int reach) {
    // The reach works as a bit mask, hence the power of two less one: with 31, a roll of 200
    // becomes 8. Each axis takes its own roll, so the particles cover a patch and not just a line
    // along the angle.
    particle.x = x + (Roll() & reach) * Cosine(angle);
    particle.y = y + (Roll() & reach) * Sine(angle);
}

// Dust flies out within a half turn about the angle, and gathers speed.
void Billow(Particle& particle, BinaryAngle angle) {
    // The shift by 23 turns -128 into a quarter turn one way, and 127 into just under a quarter
    // turn the other way.
    const BinaryAngle direction = angle + (CentredRoll() << 23);
    // The largest roll gives 255/2048 of a unit per tic, about an eighth.
    particle.velX = (Roll() * Cosine(direction)) >> 11;
    particle.velY = (Roll() * Sine(direction)) >> 11;
    // Age adds this sixteenth of the first velocity at each tic, so the speed would double after
    // 16 tics.
    particle.accX = particle.velX >> 4;
    particle.accY = particle.velY >> 4;
}

void Place(Particle& particle, Float3 point) {
    particle.x = FloatToFixed(point.x);
    particle.y = FloatToFixed(point.y);
    particle.z = FloatToFixed(point.z);
}

// The whole length of the rail sounds, so it is heard from its nearest point.
void SoundRail(Float3 start, Float3 span, float length) {
    constexpr std::string_view Sound = "weapons/railgf";
    constexpr float PointBlank = 20;
    const AActor* const camera = LocalPlayer().Camera();
    if (!camera) return;

    Float3 toCamera = VM_ActorPosition(*camera) - start;
    // Height is left out, so the test below and the projection go by the distance on the map.
    toCamera.z = 0;
    // Within 20 units of the start on both axes the sound is played from the camera itself.
    if (std::abs(toCamera.x) < PointBlank && std::abs(toCamera.y) < PointBlank) {
        S_PlayFromActor(*camera, EntityChannel::Weapon, Sound);
        return;
    }
    // The span is not of unit length, so the dot product is divided by the length squared to give
    // a share of the span: with a span of 100 units and a camera 25 along it, 2500 / 10000 = 0.25.
    // P_RailTrail has already turned away a length of 0.
    const Float3 nearest = VM_AddScaled(start, span, VM_Dot(toCamera, span) / (length * length));
    S_PlayAtCoords(FloatToFixed(nearest.x), FloatToFixed(nearest.y), EntityChannel::Weapon, Sound);
}

ParticleColor SpiralColor() {
    // One roll serves all the tests: of 256 values, 155 give RailBlue, 33 RailLight, 34 RailDark
    // and 34 RailDarkest.
    const int roll = Roll();
    if (roll < 155) return RailBlue;
    if (roll < 188) return RailLight;
    return roll < 222 ? RailDark : RailDarkest;
}

void RailSpiral(Float3 point, Float3 direction, int steps) {
    constexpr int FirstDegrees = 270;
    constexpr int DegreesPerStep = 14;
    // The offset from the rail's axis to the first particle's circle, which is then turned about
    // the axis at each step.
    const Float3 ring = VM_AnyPerpendicular(direction) * RailSpacing;
    for (int step = 0; step < steps; ++step, point = VM_AddScaled(point, direction, RailSpacing)) {
        Particle* const particle = P_AllocParticle();
        if (!particle) return;
        // Step 7 gives 270 + 98 = 368, which wraps to 8 degrees. A full turn takes about 26 steps,
        // or 77 units of rail.
        const int degrees = (FirstDegrees + step * DegreesPerStep) % 360;
        const Float3 out = VM_RotateAboutAxis(direction, ring, static_cast<float>(degrees));
        Place(*particle, point + out);
        // The spiral widens by a sixteenth of its radius per tic. No acceleration is set, because
        // P_TickParticles clears a particle when it gives it back.
        particle->velX = FloatToFixed(out.x) >> 4;
        particle->velY = FloatToFixed(out.y) >> 4;
        particle->velZ = FloatToFixed(out.z) >> 4;
        particle->trans = OpaqueParticle;
        particle->ttl = 35;
        // The particle is moved and faded 34 times before its ttl runs out, which brings 255 down
        // to 17, so it is nearly invisible when it goes.
        particle->fade = 7;
        particle->size = 3;
        particle->color = P_PaletteIndexOf(SpiralColor());
    }
}

void RailCore(Float3 point, Float3 direction, int steps) {
    for (int step = 0; step < steps; ++step, point = VM_AddScaled(point, direction, RailSpacing)) {
        Particle* const particle = P_JitterParticle(33);
        if (!particle) return;
        Place(*particle, point);
        // Subtracted and not assigned, so that the jitter from P_JitterParticle is kept.
        particle->accZ -= FaintGravity;
        particle->size = 2;
        Roll();  // each core particle takes one roll more than its jitter, and leaves it unused
        particle->color = P_PaletteIndexOf(White);
    }
}

}  // namespace

void P_SplashParticles(int count, FixedPoint x, FixedPoint y, FixedPoint z, BinaryAngle angle, SplashSpread spread,
                       SplashKind kind) {
    // Above a floor, below a ceiling, and to both sides on a wall.
    const FixedPoint risePerRoll = spread == SplashSpread::Floor ? 6000 : -6000;
    // On a wall the roll runs from -128 to 127, which puts particles up to about 11.7 units above
    // or below z. Without the bias they reach about 23 units, all on one side.
    const int rollBias = spread == SplashSpread::Wall ? -128 : 0;
    for (int i = 0; i < count; ++i) {
        Particle* const particle = P_AllocParticle();
        if (!particle) return;
        particle->trans = OpaqueParticle;
        particle->ttl = 12;
        // Matches the ttl of 12: after 11 fades 255 has come down to 24.
        particle->fade = 21;
        particle->size = 4;
        particle->color = SplashColor(kind);
        // Downward, at up to just under half a unit per tic.
        particle->velZ = Roll() * -128;
        particle->accZ = -2978;
        // Blood gets no sideways velocity and so falls straight down from where it was scattered.
        if (kind != SplashKind::Blood) Billow(*particle, angle);
        particle->z = z + (Roll() + rollBias) * risePerRoll;
        // The shift by 22 spreads the particles over an eighth of a turn to either side of the
        // angle, up to 31 units out.
        Scatter(*particle, x, y, angle + (CentredRoll() << 22), 31);
    }
}

void P_SparkParticles(int count, FixedPoint x, FixedPoint y, FixedPoint z, BinaryAngle angle) {
    for (int i = 0; i < count; ++i) {
        Particle* const particle = P_JitterParticle(10);
        if (!particle) return;
        particle->size = 2;
        particle->color = ByTopBit(Orange, Amber);
        // Adds up to about 2 units per tic of fall to the jitter.
        particle->velZ -= Roll() << 9;
        particle->accZ -= FixedOne / 8;
        particle->accX += CentredRoll() * 8;
        particle->accY += CentredRoll() * 8;
        particle->z = z - (Roll() << 10);
        // This roll is not centred, so the sparks lie between the angle itself and an eighth of a
        // turn to one side of it.
        Scatter(*particle, x, y, angle + (Roll() << 21), 15);
    }
}

void P_RailTrail(const Float3& start, const Float3& end) {
    constexpr float StepsPerUnit = 0.3333f;
    Float3 direction = end - start;
    // Leaves the direction with unit length and returns the length it had. Points that coincide
    // have no direction, so there is nothing to draw or play.
    const float length = VM_NormalizeInPlace(direction);
    if (length == 0) return;

    // The span is worked out again because `direction` has been normalized by now.
    SoundRail(start, end - start, length);
    // One step for each RailSpacing of 3 units, so the two constants must change together. A rail
    // of 100 units takes 33 steps.
    const int steps = FloatToInt(length * StepsPerUnit);
    // The spiral takes its particles first, so when the pool runs low it is the core that is cut
    // short.
    RailSpiral(start, direction, steps);
    RailCore(start, direction, steps);
}

void P_ActorParticleBurst(const AActor& actor) {
    constexpr int Count = 64;
    for (int i = 0; i < Count; ++i) {
        Particle* const particle = P_JitterParticle(70);
        if (!particle) return;
        // The shift by 9 makes the centred roll a fixed-point share from -1 to just under 1, so a
        // radius of 16 spreads the particles 16 units to either side. The height below uses a
        // shift by 8 for a share from 0 to just under 1.
        particle->x = actor.x + (CentredRoll() << 9) * WholeUnits(actor.radius);
        particle->y = actor.y + (CentredRoll() << 9) * WholeUnits(actor.radius);
        particle->z = actor.z + (Roll() << 8) * WholeUnits(actor.height);
        particle->accZ -= FaintGravity;
        particle->size = 4;
        particle->color = EitherColor(Flesh, DarkFlesh);
    }
}

// The particles that actors give off tic by tic: the trails of rockets and grenades, and fountains.

#include "core/console/cvar.h"
#include "core/math/random.h"
#include "core/math/trig.h"
#include "play/effects/particle_colors.h"
#include "play/effects/particles.h"
#include "play/movement/sight.h"
#include "world/level_state.h"
#include "world/player.h"

FConsoleVariable cl_rockettrails("cl_rockettrails", "1", CVF_CONFIG);

namespace {

using enum ParticleColor;

int Roll() { return M_PresentationRandom(); }
// A fixed-point share from 0 to 255/256, so it never reaches a whole.
FixedPoint RandomFraction() { return Roll() << 8; }

// Where a missile's exhaust comes out, and which way the missile flies.
struct Tail {
    FixedPoint x, y, z;
    BinaryAngle course;
};

Tail TailOf(const AActor& actor) {
    // Taken from the velocity and not from the way the actor faces.
    const BinaryAngle course = R_AngleBetweenPoints(0, 0, actor.velX, actor.velY);
    // The tail lies two radii back along the course. Its height starts at two thirds of the
    // actor's and drops by an eighth for each whole unit of climb: with a height of 8 and a climb
    // of 5, it is 5.33 - 5 = 0.33 above the actor's z.
    return {actor.x - FixedProduct(2 * actor.radius, Cosine(course)),
            actor.y - FixedProduct(2 * actor.radius, Sine(course)),
            actor.z - (actor.height >> 3) * WholeUnits(actor.velZ) + 2 * actor.height / 3, course};
}

// Somewhere on the stretch just flown, smoke a little higher, drifting to one side.
Particle* Exhaust(const AActor& rocket, const Tail& tail, bool isSmoke) {
    // Lives from 3 to 34 tics. The 3 also keeps the ttl from being 0, by which P_JitterParticle
    // would divide.
    Particle* const particle = P_JitterParticle((Roll() & 31) + 3);
    if (!particle) return nullptr;
    // One share serves all three axes, which keeps the particle on the line of flight.
    const FixedPoint behind = RandomFraction();
    particle->x = tail.x - FixedProduct(rocket.velX, behind);
    particle->y = tail.y - FixedProduct(rocket.velY, behind);
    particle->z = tail.z - FixedProduct(rocket.velZ, behind);
    if (isSmoke) particle->z += Roll() << 10;
    // Up to about 0.64 units per tic to either side; the quarter turn added below sets it across
    // the course.
    const FixedPoint drift = (Roll() - 128) * (FixedOne / 200);
    particle->velX += FixedProduct(drift, Cosine(tail.course + Angle90));
    particle->velY += FixedProduct(drift, Sine(tail.course + Angle90));
    return particle;
}

// One spark that falls and six puffs of smoke that rise.
void RocketTrail(const AActor& rocket) {
    const Tail tail = TailOf(rocket);
    if (Particle* const spark = Exhaust(rocket, tail, false)) {
        spark->velZ -= FixedOne / 36;
        spark->accZ -= FixedOne / 20;
        spark->size = 2;
        spark->color = P_PaletteIndexOf(Yellow);
    }
    // The spark has gone first, so a pool that runs dry costs smoke before it costs the spark.
    for (int i = 0; i < 6; ++i) {
        Particle* const smoke = Exhaust(rocket, tail, true);
        if (!smoke) return;
        smoke->velZ += FixedOne / 80;
        smoke->accZ += FixedOne / 40;
        smoke->size = 3;
        smoke->color = P_PaletteIndexOf(Roll() % 8 != 0 ? LightGray : Gray);
    }
}

void GrenadeTrail(const AActor& grenade) {
    const Tail tail = TailOf(grenade);
    // The half turn sends the smoke back the way the grenade came, and the wall spread puts it
    // both above and below the tail.
    P_SplashParticles(6, tail.x, tail.y, tail.z, tail.course + Angle180, SplashSpread::Wall, SplashKind::Smoke);
}

struct ColorPair {
    ParticleColor main, second;
};

// By a fountain's colour number, from 1.
constexpr ColorPair FountainColors[] = {{Red, LightRed},       {Green, LightGreen},   {Blue, LightBlue},
                                        {Yellow, LightYellow}, {Purple, LightPurple}, {Black, DarkGray},
                                        {PaleGray, White}};

// A drop that leaps from the actor's top, highest near the middle.
void P_ColourTrail(const AActor& actor, ColorPair colors) {
    // A drop comes at odd tics alone, which halves the number of particles a fountain takes from
    // the pool.
    if (LevelTime % 2 == 0) return;
    Particle* const drop = P_JitterParticle(51);
    if (!drop) return;
    const BinaryAngle angle = ByteAngle(Roll());
    // Less than the radius, because the share stays below 1.
    const FixedPoint out = FixedProduct(actor.radius, RandomFraction());
    drop->x = actor.x + FixedProduct(out, Cosine(angle));
    drop->y = actor.y + FixedProduct(out, Sine(angle));
    drop->z = actor.Top() + Units(1);
    // Drops from the inner eighth of the radius leap at 3.33 units per tic and the others at 3.
    // With the pull below they turn after some 33 to 37 of their 51 tics.
    drop->velZ += out < actor.radius / 8 ? Units(10) / 3 : Units(3);
    drop->accZ -= FixedOne / 11;
    // About 30 drops in 256 take the second colour, and these are smaller.
    const bool highlight = Roll() < 30;
    drop->size = highlight ? 4 : 6;
    drop->color = P_PaletteIndexOf(highlight ? colors.second : colors.main);
}

}  // namespace

void P_SpawnActorEffect(const AActor& actor) {
    // The setting governs the two trails; fountains run whatever its value.
    if (cl_rockettrails.IsOn()) {
        if (actor.effects & FX_RocketTrail) RocketTrail(actor);
        if (actor.effects & FX_GrenadeTrail) GrenadeTrail(actor);
    }
    // Three bits hold 0 for no fountain or a number from 1 to 7, which fits the seven pairs of the
    // table. The number 3 picks entry 2, the blue pair.
    const std::uint32_t color = (actor.effects >> FountainColorShift) & 7;
    if (color != 0) P_ColourTrail(actor, FountainColors[color - 1]);
}

void P_TickActorEffects() {
    const AActor* const camera = LocalPlayer().Camera();
    for (const AActor& actor : FActorScan()) {
        // Skips actors in sectors that the reject check rules out from the camera's. With no
        // camera, the effects of all actors run.
        if (actor.effects == 0 || (camera && IsRejected(camera->CurrentSector(), actor.CurrentSector()))) continue;
        P_SpawnActorEffect(actor);
    }
}

// Trails, splashes and sparks. Particles are presentation: they draw nothing from the simulation's random streams.
#pragma once

#include "core/math/angle.h"
#include "core/math/fixed.h"
#include "core/math/float3.h"
#include "world/particles.h"

class AActor;

// What a shot struck, which decides the way its splash spreads.
enum class SplashSpread { Floor, Ceiling, Wall };
enum class SplashKind { Blood, Puff, Smoke };

inline constexpr int ImpactParticleCount = 32;
inline constexpr std::uint8_t OpaqueParticle = 255;

void P_InitParticleColors();

// Null when the pool is used up.
Particle* P_AllocParticle();
// An opaque particle with a slight random drift that fades over `ttl` tics.
Particle* P_JitterParticle(int ttl);

void P_TickParticles();
// Runs the effects of the actors that the console player might see.
void P_TickActorEffects();
void P_SpawnActorEffect(const AActor& actor);

void P_SplashParticles(int count, FixedPoint x, FixedPoint y, FixedPoint z, BinaryAngle angle, SplashSpread spread,
                       SplashKind kind);
void P_SparkParticles(int count, FixedPoint x, FixedPoint y, FixedPoint z, BinaryAngle angle);
// The spiral, core and sound of a rail shot; the points are in map units.
void P_RailTrail(const Float3& start, const Float3& end);
// What remains of a player who leaves the game.
void P_ActorParticleBurst(const AActor& actor);

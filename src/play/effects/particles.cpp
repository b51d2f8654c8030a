// The life of a particle: taken from the pool, moved each tic, and given back when it has faded.

#include "play/effects/particles.h"

#include "core/math/random.h"

namespace {

// Returns whether the particle lives on.
bool Age(Particle& particle) {
    // The fade is compared before it is subtracted, so trans cannot drop below 0. The ttl counts
    // down first, so a particle with 1 left goes without another move.
    if (particle.fade > particle.trans || --particle.ttl == 0) return false;
    particle.trans -= particle.fade;
    // Moves by the velocity of the last tic; the acceleration counts from the next one.
    particle.x += particle.velX;
    particle.y += particle.velY;
    particle.z += particle.velZ;
    particle.velX += particle.accX;
    particle.velY += particle.accY;
    particle.velZ += particle.accZ;
    return true;
}

}  // namespace

// Moves the head of the inactive list to the head of the active one. Both lists run through `next`
// as indexes into Particles, so callers must leave that field alone.
Particle* P_AllocParticle() {
    const std::int32_t index = InactiveParticles;
    if (index == NoParticle) return nullptr;
    Particle& particle = Particles[index];
    InactiveParticles = particle.next;
    particle.next = ActiveParticles;
    ActiveParticles = index;
    return &particle;
}

Particle* P_JitterParticle(int ttl) {
    Particle* const particle = P_AllocParticle();
    if (!particle) return nullptr;
    for (FixedPoint* velocity : {&particle->velX, &particle->velY, &particle->velZ}) {
        *velocity = (M_PresentationRandom() - 128) * 16;
    }
    for (FixedPoint* acceleration : {&particle->accX, &particle->accY, &particle->accZ}) {
        *acceleration = (M_PresentationRandom() - 128) * 4;
    }
    particle->trans = OpaqueParticle;
    particle->ttl = static_cast<std::uint8_t>(ttl);
    // Rounded down: a ttl of 33 gives a fade of 7. The ttl must be from 1 to 255, to divide by it
    // and to fit its byte.
    particle->fade = static_cast<std::uint8_t>(OpaqueParticle / ttl);
    return particle;
}

void P_TickParticles() {
    // `link` is the place that holds the current index, either the list's head or the `next` of
    // the particle before, so unlinking is the same for both.
    for (std::int32_t* link = &ActiveParticles; *link != NoParticle;) {
        const std::int32_t index = *link;
        Particle& particle = Particles[index];
        if (Age(particle)) {
            link = &particle.next;
        } else {
            *link = particle.next;
            // Clears the other fields for the next user. It must follow the unlinking above, which
            // still needs the old `next`.
            particle = {.next = InactiveParticles};
            InactiveParticles = index;
        }
    }
}

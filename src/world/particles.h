// The particle pool: the renderer sizes and draws it, the play tic fills and moves it. Nothing in it is archived.
#pragma once

#include <cstdint>
#include <vector>

#include "core/math/fixed.h"

inline constexpr std::int32_t NoParticle = -1;

struct Particle {
    FixedPoint x = 0, y = 0, z = 0;
    FixedPoint velX = 0, velY = 0, velZ = 0;
    FixedPoint accX = 0, accY = 0, accZ = 0;
    std::uint8_t ttl = 0;    // tics left
    std::uint8_t trans = 0;  // opacity
    std::uint8_t size = 0;
    std::uint8_t fade = 0;   // opacity lost each tic
    std::int32_t color = 0;  // palette index
    std::int32_t next = NoParticle;
};

inline std::vector<Particle> Particles;

// The heads of the two lists that thread the pool by index.
inline std::int32_t ActiveParticles = NoParticle;
inline std::int32_t InactiveParticles = NoParticle;

/*
 * Sizes the particle array from the command line and links its entries by index into one free
 * list.
 */
#include "render/view/particle_pool.h"

#include <algorithm>

#include "core/config/command_line.h"
#include "core/math/convert.h"
#include "world/particles.h"

void R_AllocParticles() {
    constexpr int DefaultCount = 4000;
    constexpr int Fewest = 100;
    constexpr int Most = 1000000;
    const int wanted = TextToInt(CommandLine.SwitchValue("-numparticles").value_or("0"));
    // A missing switch counts as 0 and gives the default, while 50 is raised to 100.
    Particles.resize(wanted == 0 ? DefaultCount : std::clamp(wanted, Fewest, Most));
    R_ResetParticles();
}

void R_ResetParticles() {
    ActiveParticles = NoParticle;
    InactiveParticles = NoParticle;
    // Goes backwards so that the free list begins with particle 0.
    for (int i = static_cast<int>(Particles.size()) - 1; i >= 0; --i) {
        Particles[i] = {.next = InactiveParticles};
        InactiveParticles = i;
    }
}

// The making and emptying of the particle pool.
#pragma once

// Sizes the pool by "-numparticles".
void R_AllocParticles();

// Puts every particle on the free list.
void R_ResetParticles();

// Ambient sound things: invisible actors that play a sound defined in SNDINFO.
#pragma once

class AActor;

// Sets the new actor's first countdown, which is always at least 1.
void S_InitAmbientThing(AActor& actor, int definition);

// The action of the ambient thing's one state.
void AmbientSoundStep(AActor& actor);

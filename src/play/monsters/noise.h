// How a noise travels through the level and tells the monsters who made it.
#pragma once

class AActor;

// The target becomes the sound target of every sector that the noise reaches from the emitter's.
void P_RaiseAlarm(AActor& target, const AActor& emitter);

/*
 * Plays the sounds of ambient things, with the actor's own tics as the countdown to the next
 * sound. S_InitAmbientThing sets the first countdown, and AmbientSoundStep then plays the sound
 * and sets the next one. Both read the shared AmbientDefs table, and the first may also write a
 * period there, so one actor's start can settle the timing for later ones.
 */
#include "play/effects/ambient.h"

#include <algorithm>

#include "core/math/convert.h"
#include "core/math/random.h"
#include "core/math/tics.h"
#include "sound/ambient_definitions.h"
#include "sound/channels.h"
#include "sound/sound_table.h"
#include "world/actor.h"

namespace {

using Timing = AmbientDef::Timing;

// The cast keeps the low 8 bits, so an index of 256 reads definition 0.
AmbientDef& DefinitionOf(int index) { return AmbientDefs[static_cast<std::uint8_t>(index)]; }

// From 0 to 1.
double RandomShare() {
    constexpr int Most = 32767;
    // Held in a variable so that the order of the two rolls is fixed; within one expression it
    // would be unspecified.
    const int high = M_PresentationRandom();
    return static_cast<double>((high << 8 | M_PresentationRandom()) & Most) / Most;
}

int S_NextAmbientDelay(const AmbientDef& ambient) {
    // One tic, so that the step comes round again at once and can restart a sound that has ended.
    if (ambient.Type == Timing::Continuous) return 1;
    double delay = ambient.PeriodMin;
    // With a minimum of 35, a maximum of 105 and a share of 0.5, the delay is 35 + 0.5 * 70 = 70
    // tics.
    if (ambient.Type == Timing::Random) delay += RandomShare() * (ambient.PeriodMax - delay);
    return std::max(FloatToInt(delay), 1);
}

// A sound without a timing repeats as soon as it is over.
void TakePeriodFromSound(AmbientDef& ambient) {
    const int sound = S_LookupSound(ambient.Sound);
    if (sound == NoSound) return;
    I_EnsureEffectLoaded(sound);
    // Widened to 64 bits because the product could overflow an int. At a TicRate of 35, a sound of
    // 2000 ms gives 70 tics.
    ambient.PeriodMin = SaturateToInt(std::int64_t{SoundTable[sound].LengthMs} * TicRate / 1000);
}

}  // namespace

void S_InitAmbientThing(AActor& actor, int definition) {
    AmbientDef& ambient = DefinitionOf(definition);
    const bool timed = ambient.Type != Timing::Unknown;
    if (!timed && ambient.PeriodMin == 0) TakePeriodFromSound(ambient);
    // A thing with nothing to play removes itself at its first step, which must come at the same tic on every node.
    actor.tics = timed && !ambient.Sound.empty() ? S_NextAmbientDelay(ambient) : 1;
}

void AmbientSoundStep(AActor& actor) {
    const AmbientDef& ambient = DefinitionOf(actor.args[0]);
    const bool continuous = ambient.Type == Timing::Continuous;
    if (ambient.Sound.empty()) return actor.Remove();
    if (continuous && S_IsActorPlaying(&actor, S_LookupSound(ambient.Sound))) return;
    S_EmitByName(RequestFrom(actor, EntityChannel::Body, ambient.Volume, ambient.Attenuation, continuous), &actor,
                 ambient.Sound);
    actor.tics = S_NextAmbientDelay(ambient);
}

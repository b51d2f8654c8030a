// The sound channels: which effects play, and how loud and from where.
#pragma once

#include <span>

#include "sound/output.h"
#include "sound/sound.h"

// 0 is heard everywhere from the centre, below 0 from all around; above 0 it multiplies the distance.
float AttenuationFactor(SoundAttenuation attenuation);

struct SoundRequest {
    SoundOrigin origin;
    bool atCoords = false;  // without an origin, it comes from (x, y)
    FixedPoint x = 0;
    FixedPoint y = 0;
    EntityChannel entityChannel = EntityChannel::Auto;
    float volume = 1;
    float factor = 0;
    bool looping = false;
};

// A request for a sound that follows the actor; of a removed one, for a sound where it last was.
SoundRequest RequestFrom(const AActor& actor, EntityChannel channel, float volume, float factor, bool looping);

void S_EmitByIndex(SoundRequest request, int sound);

// The actor, which may be null, gives its voice to a player sound.
void S_EmitByName(const SoundRequest& request, const AActor* actor, std::string_view name);

struct SoundChannel {
    SoundOrigin Origin;
    FixedPoint X = 0;  // where it is while it has no origin
    FixedPoint Y = 0;
    int Entry = NoSound;  // the sound whose data play
    int Voice = NoVoice;
    int RequestedIndex = NoSound;  // before a link was followed
    ::EntityChannel EntityChannel{};
    int BasePriority = 0;
    float AttenuationFactor = 0;
    float Volume = 0;
    int Pitch = EffectMix::OwnPitch;
    int Priority = 0;
    bool Looping = false;

    bool IsBusy() const { return Entry != NoSound; }
    FixedPoint CurrentX() const { return Origin ? *Origin.x : X; }
    FixedPoint CurrentY() const { return Origin ? *Origin.y : Y; }
};

std::span<const SoundChannel> SoundChannels();

// Roughly, in whole units; 0 from nobody.
int S_OriginDistance(const AActor* from, FixedPoint x, FixedPoint y);

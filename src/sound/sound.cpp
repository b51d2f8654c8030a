// The many ways to ask for a sound, brought down to one.

#include "sound/sound.h"

#include "core/console/print.h"
#include "render/textures/skins.h"
#include "sound/channels.h"
#include "sound/sound_table.h"
#include "world/actor.h"
#include "world/player.h"

namespace {

// Tries the skin's own sound, then the one for the player's gender, then the male one. An actor
// that is null or has no player goes straight to the male voice. The result is still `NoSound`
// when that lacks the name too.
int PlayerSound(const AActor* actor, std::string_view name) {
    int sound = NoSound;
    if (actor != nullptr && actor->player != nullptr) {
        const UserInfo& info = actor->player->userInfo;
        // A skin number past the table leaves `sound` at `NoSound`, so the gender is tried next.
        if (info.skin < SkinCount()) sound = S_LookupPlayerSound(SkinTable[info.skin].Name, name);
        if (sound == NoSound) sound = S_LookupPlayerSound(UserInfo_GenderName(info.gender), name);
    }
    return sound != NoSound ? sound : S_LookupPlayerSound("male", name);
}

SoundRequest RequestAt(SoundOrigin point, EntityChannel channel, float volume, SoundAttenuation attenuation,
                       bool looping = false) {
    return {.origin = point,
            .entityChannel = channel,
            .volume = volume,
            .factor = AttenuationFactor(attenuation),
            .looping = looping};
}

}  // namespace

float AttenuationFactor(SoundAttenuation attenuation) {
    switch (attenuation) {
        case ATTEN_NONE: return 0;
        case ATTEN_STATIC: return 3;
        case ATTEN_SURROUND: return -1;
        // `ATTEN_NORMAL`, `ATTEN_IDLE` and values outside the enum share this factor.
        default: return 1;
    }
}

// An origin points at the actor's own x and y, so an actor that is not live gets an empty one; the
// request then places the sound by the coordinates read here.
SoundRequest RequestFrom(const AActor& actor, EntityChannel channel, float volume, float factor, bool looping) {
    return {.origin = actor.IsLive() ? SoundOrigin(actor) : SoundOrigin(),
            .atCoords = true,
            .x = actor.x,
            .y = actor.y,
            .entityChannel = channel,
            .volume = volume,
            .factor = factor,
            .looping = looping};
}

// The named starts below all pass through here. An empty name is dropped without a message.
void S_EmitByName(const SoundRequest& request, const AActor* actor, std::string_view name) {
    if (name.empty()) return;
    // "*death" is looked up as "death" in the voice of `actor`; other names are taken as they
    // stand.
    const int sound = name.starts_with('*') ? PlayerSound(actor, name.substr(1)) : S_LookupSound(name);
    // A `string_view` need not end in a null character, so its length goes along. The unknown
    // index is still passed on, and starts nothing.
    if (sound == NoSound) C_DevPrint("Unknown sound %.*s\n", static_cast<int>(name.size()), name.data());
    S_EmitByIndex(request, sound);
}

void S_PlayLocal(EntityChannel channel, std::string_view name, float volume, SoundAttenuation attenuation) {
    // The empty origin ties the sound to no place on the map.
    S_PlayAtPoint({}, channel, name, volume, attenuation);
}

void S_PlayFromActor(const AActor& actor, EntityChannel channel, std::string_view name, float volume,
                     SoundAttenuation attenuation) {
    // The actor serves twice: for the place in the request and for the voice of a '*' name.
    S_EmitByName(RequestFrom(actor, channel, volume, AttenuationFactor(attenuation), false), &actor, name);
}

void S_LoopFromActor(const AActor& actor, EntityChannel channel, std::string_view name, float volume,
                     SoundAttenuation attenuation) {
    S_EmitByName(RequestFrom(actor, channel, volume, AttenuationFactor(attenuation), true), &actor, name);
}

void S_PlayAtPoint(SoundOrigin point, EntityChannel channel, std::string_view name, float volume,
                   SoundAttenuation attenuation) {
    // With no actor to ask, a '*' name gets the male voice.
    S_EmitByName(RequestAt(point, channel, volume, attenuation), nullptr, name);
}

void S_PlayAtCoords(FixedPoint x, FixedPoint y, EntityChannel channel, std::string_view name, float volume,
                    SoundAttenuation attenuation) {
    const float factor = AttenuationFactor(attenuation);
    // The request has coordinates but no origin to watch, so the sound does not follow whatever
    // stood there.
    S_EmitByName({.atCoords = true, .x = x, .y = y, .entityChannel = channel, .volume = volume, .factor = factor},
                 nullptr, name);
}

void S_PlayIndexLocal(EntityChannel channel, int sound, float volume, SoundAttenuation attenuation) {
    S_PlayIndexAtPoint({}, channel, sound, volume, attenuation);
}

void S_PlayIndexFromActor(const AActor& actor, EntityChannel channel, int sound, float volume,
                          SoundAttenuation attenuation) {
    // An index bypasses the '*' step, so the caller must have chosen the player's voice already.
    S_EmitByIndex(RequestFrom(actor, channel, volume, AttenuationFactor(attenuation), false), sound);
}

void S_LoopIndexFromActor(const AActor& actor, EntityChannel channel, int sound, float volume,
                          SoundAttenuation attenuation) {
    S_EmitByIndex(RequestFrom(actor, channel, volume, AttenuationFactor(attenuation), true), sound);
}

void S_PlayIndexAtPoint(SoundOrigin point, EntityChannel channel, int sound, float volume,
                        SoundAttenuation attenuation) {
    S_EmitByIndex(RequestAt(point, channel, volume, attenuation), sound);
}

void S_LoopIndexAtPoint(SoundOrigin point, EntityChannel channel, int sound, float volume,
                        SoundAttenuation attenuation) {
    S_EmitByIndex(RequestAt(point, channel, volume, attenuation, true), sound);
}

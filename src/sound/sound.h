// Starting and stopping sound effects.
#pragma once

#include <string_view>

#include "core/math/fixed.h"

class AActor;

enum SoundAttenuation : int { ATTEN_NONE, ATTEN_NORMAL, ATTEN_IDLE, ATTEN_STATIC, ATTEN_SURROUND };

// A source plays one sound on each of its eight entity channels; `Auto` picks an unused one.
enum class EntityChannel : int { Auto, Weapon, Voice, Item, Body };

// The index of a name that is not in the sound table; starting it does nothing.
constexpr int NoSound = -1;

// A live position on the map. It is also the identity of a source: two origins are one when they watch the same place.
struct SoundOrigin {
    const FixedPoint* x = nullptr;
    const FixedPoint* y = nullptr;

    SoundOrigin() = default;

    // Watches anything with an x and a y: an actor, a sector's sound origin, a polyobject's start spot.
    template <class Place>
    requires requires(const Place& place) { place.x + place.y; }
    SoundOrigin(const Place& place) : x(&place.x), y(&place.y) {}

    explicit operator bool() const { return x != nullptr; }
    bool operator==(const SoundOrigin&) const = default;
};

// Starts by logical name. A name that begins with '*' is a player sound, chosen by skin and gender.
// Before `S_Init` nothing is started.
void S_PlayLocal(EntityChannel channel, std::string_view name, float volume = 1,
                 SoundAttenuation attenuation = ATTEN_NONE);
void S_PlayFromActor(const AActor& actor, EntityChannel channel, std::string_view name, float volume = 1,
                     SoundAttenuation attenuation = ATTEN_NORMAL);
void S_LoopFromActor(const AActor& actor, EntityChannel channel, std::string_view name, float volume = 1,
                     SoundAttenuation attenuation = ATTEN_NORMAL);
void S_PlayAtPoint(SoundOrigin point, EntityChannel channel, std::string_view name, float volume = 1,
                   SoundAttenuation attenuation = ATTEN_NORMAL);
void S_PlayAtCoords(FixedPoint x, FixedPoint y, EntityChannel channel, std::string_view name, float volume = 1,
                    SoundAttenuation attenuation = ATTEN_NORMAL);

// Starts by index into the sound table.
void S_PlayIndexLocal(EntityChannel channel, int sound, float volume, SoundAttenuation attenuation);
void S_PlayIndexFromActor(const AActor& actor, EntityChannel channel, int sound, float volume,
                          SoundAttenuation attenuation);
void S_LoopIndexFromActor(const AActor& actor, EntityChannel channel, int sound, float volume,
                          SoundAttenuation attenuation);
void S_PlayIndexAtPoint(SoundOrigin point, EntityChannel channel, int sound, float volume,
                        SoundAttenuation attenuation);
void S_LoopIndexAtPoint(SoundOrigin point, EntityChannel channel, int sound, float volume,
                        SoundAttenuation attenuation);

void S_StopActorChannel(const AActor& actor, EntityChannel channel);
void S_StopOriginChannel(SoundOrigin origin, EntityChannel channel);
void S_HaltEveryChannel();

// Hands an actor's sounds to its successor; with none they play on where the actor last was.
void S_ReattachSounds(const AActor& from, const AActor* to);

// The answers differ from node to node, so they may decide what is heard but never what happens.
bool S_IsActorPlaying(const AActor* actor, int sound);
bool S_IsOriginPlaying(SoundOrigin origin, int sound);

// Lists the channels over the view while the cvar `noise` is set.
void S_DrawSoundDebug();

// Takes the levels of `snd_sfxvolume` and `snd_musicvolume`.
void S_Init();

// Silences every effect and starts the current level's music.
void S_ResetForLevel();

// Once per pass of the main loop: places every sound anew around the listener, then advances the sequences.
void S_RefreshSound(const AActor* listener);

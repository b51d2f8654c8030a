/*
 * Keeps a fixed pool of sound channels and decides which sounds get one. S_EmitByIndex takes a
 * request through range checks, audible distance, priority and the limit on copies, then picks an
 * idle channel or takes a less important one and starts a voice there. S_RefreshSound later frees
 * the channels whose voices have ended and adjusts the others to the listener's place. S_Init has
 * to run first, since it sizes the pool and loads the volume curve; until then requests are
 * dropped because the pool is empty.
 */
#include "sound/channels.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <ranges>

#include "core/config/command_line.h"
#include "core/console/cvar.h"
#include "core/console/print.h"
#include "core/math/convert.h"
#include "core/math/random.h"
#include "core/math/trig.h"
#include "sound/music/music.h"
#include "sound/sequences.h"
#include "sound/sound_table.h"
#include "world/actor.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

constexpr int MostChannels = 256;
// Must stay a power of two, because Normalize masks with this value less one, and at most 8,
// because HighestUnusedEntityChannel keeps one bit for each in a byte.
constexpr int EntityChannelCount = 8;
constexpr int ClippingDistance = 1200;
constexpr int HighestEffectsLevel = 127;

// Until the first refresh has placed it.
constexpr int Unplaced = -2;

std::vector<SoundChannel> Channels;
// Kept between calls, so that thefts move round the pool instead of hitting the same channel again
// and again.
std::size_t StealingCursor = 0;
std::vector<std::uint8_t> SoundCurve;  // the volume at each distance

void S_SetEffectsLevel(int level) {
    if (level < 0 || level > HighestEffectsLevel) {
        C_Print("Attempt to set sfx volume at %d", level);
    } else {
        I_EffectVolumeFactor(level);
    }
}

FConsoleVariable snd_channels("snd_channels", "8", CVF_CONFIG);
FConsoleVariable snd_surround("snd_surround", "0", CVF_CONFIG);
FConsoleVariable snd_sfxvolume("snd_sfxvolume", "8", CVF_CONFIG,
                               [](FConsoleVariable& self) { S_SetEffectsLevel(self.Int()); });

void S_FreeChannel(SoundChannel& channel) {
    // The voice has to be halted before the reset below, which forgets its handle.
    if (channel.IsBusy()) I_HaltEffect(channel.Voice);
    channel = {};
}

// Nothing when it is too far to hear.
std::optional<int> HeardDistance(const AActor* listener, FixedPoint x, FixedPoint y, float factor) {
    // The factor scales the distance before the cut-off: at factor 2, a sound 700 units away
    // counts as 1400 and is not heard.
    const int distance = FloatToInt(S_OriginDistance(listener, x, y) * static_cast<double>(factor));
    if (distance >= ClippingDistance && !Level.flags.Has(LevelFlag::NoSoundClipping)) return {};
    // On a level without sound clipping a far sound is held at 1200, the last index of SoundCurve.
    return std::clamp(distance, 0, ClippingDistance);
}

// The distance indexes the curve unchecked, so it must already lie in 0 to ClippingDistance, as
// HeardDistance leaves it. A curve value of 100 at volume 0.5 gives 100.
int VolumeAt(int distance, float volume) { return FloatToInt(SoundCurve[distance] * volume * 2); }
int PriorityAt(int distance, int basePriority) { return basePriority * (10 - distance / ClippingDistance); }

int BasePriorityOf(const SoundRequest& request, const SoundEntry& entry, int distance) {
    constexpr int OfSilence = -1000, HeardEverywhere = 200;
    constexpr int NormalReachBonus = 50, AtListenerBonus = 30;
    constexpr int OfEntityChannel[EntityChannelCount] = {50, 100, 75, 25, 50, 50, 50, 50};
    // Tested before the factor, so that an empty sound ranks below the others even when it would
    // be heard everywhere.
    if (entry.Lump == SpecialSounds.emptyLump) return OfSilence;
    if (request.factor <= 0) return HeardEverywhere;
    // On entity channel 1, a sound with factor 1 at distance 0 gets 100 + 50 + 30 = 180. The index
    // must be below 8, which Normalize sees to.
    return OfEntityChannel[static_cast<int>(request.entityChannel)] + (request.factor == 1 ? NormalReachBonus : 0) +
           (distance == 0 ? AtListenerBonus : 0);
}

// Makes room for one more copy of the sound, if it may have one.
bool S_CheckSoundLimit(int sound, int priority) {
    // A pool of 8 channels allows 5 copies of a rapid-fire sound and 2 of another one.
    const std::size_t limit = std::ranges::count(SpecialSounds.rapidFire, sound) > 0 ? Channels.size() / 2 + 1 : 2;
    std::size_t copies = 0;
    SoundChannel* weakest = nullptr;
    for (SoundChannel& channel : Channels) {
        // Compares the index as requested, so two sounds linked to the same data are counted
        // apart.
        if (channel.RequestedIndex != sound) continue;
        ++copies;
        // The first candidate must not outrank the new sound, and a later one must not outrank the
        // weakest so far. On a tie the later channel wins.
        if (channel.Priority <= (weakest ? weakest->Priority : priority)) weakest = &channel;
    }
    if (copies < limit) return true;
    // If all the copies outrank the new sound, `weakest` is still null, nothing is freed and the
    // new sound is refused.
    if (weakest) S_FreeChannel(*weakest);
    return weakest != nullptr;
}

// The origin's channel that a new sound on that entity channel cuts off.
SoundChannel* ReplacedChannel(SoundOrigin origin, EntityChannel wanted) {
    const bool replacesOwn = CommandLine.HasSwitch("-hear") || DeathmatchRule(DmFlag::SoundsReplaceOwnChannel);
    const auto found = std::ranges::find_if(Channels, [&](const SoundChannel& channel) {
        return channel.Origin == origin && channel.EntityChannel == (replacesOwn ? wanted : EntityChannel::Weapon);
    });
    return found != Channels.end() ? &*found : nullptr;
}

// Expects an origin that is set. Idle channels have a null one, so they do not mark entity
// channels as used.
std::optional<EntityChannel> HighestUnusedEntityChannel(SoundOrigin origin) {
    std::uint8_t used = 0;
    for (const SoundChannel& channel : Channels) {
        if (channel.Origin == origin) used |= 1 << static_cast<int>(channel.EntityChannel);
    }
    // Counts the unbroken run of used entity channels from 7 downwards. With 7 and 6 in use the
    // byte is 11000000, the run is 2 and the answer is 5. With all eight in use the result is -1,
    // so there is nothing to return.
    const int highest = EntityChannelCount - 1 - std::countl_one(used);
    return highest >= 0 ? std::optional(EntityChannel{highest}) : std::nullopt;
}

// Takes forward or reverse iterators, so the caller chooses the end of the pool at which the
// search starts.
SoundChannel* FirstIdleOf(auto first, auto last) {
    const auto found = std::ranges::find_if_not(first, last, &SoundChannel::IsBusy);
    return found != last ? &*found : nullptr;
}

SoundChannel* LessImportantChannel(int priority) {
    // Each call starts one channel further on and wraps at the end: with 8 channels, 7 is followed
    // by 0.
    StealingCursor = (StealingCursor + 1) % Channels.size();
    for (std::size_t offset = 0; offset < Channels.size(); ++offset) {
        SoundChannel& channel = Channels[(StealingCursor + offset) % Channels.size()];
        // Takes the first channel that does not outrank the new sound, which need not be the least
        // important one.
        if (channel.Priority <= priority) return &channel;
    }
    return nullptr;
}

// Also settles the entity channel of a request that left it open.
SoundChannel* ChooseChannel(SoundRequest& request, int priority) {
    // The result may still be playing something, so the caller has to free it before use. Null
    // means that the sound is dropped.
    SoundChannel* chosen = nullptr;
    if (request.origin && request.entityChannel == EntityChannel::Auto) {
        const std::optional<EntityChannel> unused = HighestUnusedEntityChannel(request.origin);
        // An origin that already uses all eight entity channels gets no ninth sound, even if the
        // pool has idle channels.
        if (!unused) return nullptr;
        request.entityChannel = *unused;
        // Sounds that left the entity channel open fill the pool from its end, the others from its
        // start.
        chosen = FirstIdleOf(Channels.rbegin(), Channels.rend());
    } else if (request.origin) {
        chosen = ReplacedChannel(request.origin, request.entityChannel);
    }
    if (!chosen) chosen = FirstIdleOf(Channels.begin(), Channels.end());
    return chosen ? chosen : LessImportantChannel(priority);
}

// Fills in the place, and brings the other fields into their ranges.
void Normalize(SoundRequest& request) {
    if (request.origin) {
        request.x = *request.origin.x;
        request.y = *request.origin.y;
    } else if (!request.atCoords) {
        // Without an origin or coordinates there is no distance to scale, so a factor of 1 becomes
        // 0, while -1 stays as it is.
        request.factor = std::min(request.factor, 0.0f);
    }
    // Wraps the value into the range of the tables indexed by it: 9 becomes 1.
    request.entityChannel = EntityChannel{static_cast<int>(request.entityChannel) & (EntityChannelCount - 1)};
    request.volume = std::min(request.volume, 1.0f);
}

int PitchOf(int sound) {
    if (sound == SpecialSounds.itemPickup || sound == SpecialSounds.chat) return EffectMix::OwnPitch;
    const int spread = sound == SpecialSounds.sawUp ? 16 : 32;
    // Varies the pitch a little around the original. With a spread of 32, a remainder of 0 adds 16
    // and one of 31 takes away 15; for the `sawUp` sound the limits are 8 and 7.
    return EffectMix::OwnPitch + spread / 2 - M_PresentationRandom() % spread;
}

int SeparationOf(const AActor& listener, FixedPoint x, FixedPoint y) {
    constexpr FixedPoint StereoSwing = Units(96);
    const AActor* camera = LocalPlayer().Camera();
    // The direction of view comes from the camera, while the bearing below is measured from the
    // listener's position.
    const BinaryAngle facing = (camera ? camera : &listener)->angle;
    const BinaryAngle bearing = R_AngleBetweenPoints(listener.x, listener.y, x, y);
    const BinaryAngle relative = bearing > facing ? bearing - facing : bearing + (UINT32_MAX - facing);
    // The sine makes the shift greatest for a sound at right angles to the view, about 96 steps to
    // one side or the other, and none straight ahead or behind.
    return EffectMix::Centre - (FixedProduct(StereoSwing, Sine(relative)) >> 16);
}

void Place(SoundChannel& channel, const AActor& listener) {
    // The listener's own sounds, and those without falloff, do not depend on distance, so they
    // keep the priority they started with.
    if (channel.Origin == SoundOrigin(listener) || channel.AttenuationFactor <= 0) return;
    const FixedPoint x = channel.CurrentX(), y = channel.CurrentY();
    const std::optional<int> distance = HeardDistance(&listener, x, y, channel.AttenuationFactor);
    // A sound that moves out of reach loses its channel for good; a looping one has to be
    // requested again.
    if (!distance) return S_FreeChannel(channel);
    // At distance 0 a bearing would say nothing useful, so the sound is centred.
    const int separation = distance == 0 ? EffectMix::Centre : SeparationOf(listener, x, y);
    I_AdjustEffect(channel.Voice, {VolumeAt(*distance, channel.Volume), separation, channel.Pitch});
    channel.Priority = PriorityAt(*distance, channel.BasePriority);
}

}  // namespace

// The span views the pool itself, so it must not be kept across another S_Init, which may
// reallocate it.
std::span<const SoundChannel> SoundChannels() { return Channels; }

int S_OriginDistance(const AActor* from, FixedPoint x, FixedPoint y) {
    if (from == nullptr) return 0;
    // Widened to 64 bits because the difference of two far apart coordinates may not fit a
    // FixedPoint.
    const std::int64_t dx = std::abs(std::int64_t{x} - from->x), dy = std::abs(std::int64_t{y} - from->y);
    // Adds half the shorter side to the longer one, which avoids a square root: sides of 300 and
    // 400 give 550, where the true distance is 500.
    return static_cast<int>((dx + dy - std::min(dx, dy) / 2) / FixedOne);
}

void S_EmitByIndex(SoundRequest request, int sound) {
    if (sound == NoSound || request.volume <= 0 || Channels.empty()) return;
    Normalize(request);

    // With a factor of 0 or less the distance counts as 0, so the sound cannot be out of reach.
    const std::optional<int> distance =
        request.factor > 0 ? HeardDistance(LocalPlayer().Camera(), request.x, request.y, request.factor) : 0;
    if (!distance) return;
    // Has to come before Link is read, because loading may link this sound to another one that has
    // the same lump.
    I_EnsureEffectLoaded(sound);
    const int entry = SoundTable[sound].Link != NoSound ? SoundTable[sound].Link : sound;
    const int basePriority = BasePriorityOf(request, SoundTable[entry], *distance);
    const int priority = PriorityAt(*distance, basePriority);
    // Runs before a channel is chosen, so that the channel of a dropped copy is idle again and can
    // be picked.
    if (!S_CheckSoundLimit(sound, priority)) return;
    SoundChannel* channel = ChooseChannel(request, priority);
    if (channel == nullptr) return;
    // Ends the old voice first, since the new one is started under the same channel index.
    S_FreeChannel(*channel);

    const int separation =
        request.factor == 0 ? EffectMix::Centre : (request.factor < 0 ? EffectMix::AllAround : Unplaced);
    const EffectMix mix{VolumeAt(*distance, request.volume), separation, PitchOf(sound)};
    *channel = {.Origin = request.origin,
                .X = request.x,
                .Y = request.y,
                .Entry = entry,
                .Voice = I_PlayEffect(entry, mix, static_cast<int>(channel - Channels.data()), request.looping),
                .RequestedIndex = sound,
                .EntityChannel = request.entityChannel,
                .BasePriority = basePriority,
                .AttenuationFactor = request.factor,
                .Volume = request.volume,
                .Pitch = mix.pitch,
                .Priority = priority,
                .Looping = request.looping};
}

void S_StopOriginChannel(SoundOrigin origin, EntityChannel entityChannel) {
    for (SoundChannel& channel : Channels) {
        // Goes on after a match, as several channels can share an origin and an entity channel.
        if (channel.Origin == origin && channel.EntityChannel == entityChannel) S_FreeChannel(channel);
    }
}

void S_StopActorChannel(const AActor& actor, EntityChannel channel) { S_StopOriginChannel(actor, channel); }

void S_HaltEveryChannel() {
    for (SoundChannel& channel : Channels) S_FreeChannel(channel);
}

// Lets sounds outlast their actor. With no new owner they stay where `from` is now, because
// CurrentX and CurrentY fall back on X and Y. Call it while `from` still exists, since its
// position is read here.
void S_ReattachSounds(const AActor& from, const AActor* to) {
    for (SoundChannel& channel : Channels) {
        if (channel.Origin != SoundOrigin(from)) continue;
        channel.Origin = to ? SoundOrigin(*to) : SoundOrigin();
        channel.X = from.x;
        channel.Y = from.y;
    }
}

bool S_IsOriginPlaying(SoundOrigin origin, int sound) {
    return std::ranges::any_of(Channels, [&](const SoundChannel& channel) {
        // Expects the index that was given to S_EmitByIndex, not the linked one. A null origin
        // finds sounds that have none.
        return channel.IsBusy() && channel.Origin == origin && channel.RequestedIndex == sound;
    });
}

bool S_IsActorPlaying(const AActor* actor, int sound) {
    return S_IsOriginPlaying(actor ? SoundOrigin(*actor) : SoundOrigin(), sound);
}

void S_RefreshSound(const AActor* listener) {
    for (SoundChannel& channel : Channels) {
        // Ended voices are cleared first, so that Place does not adjust them. Without a listener
        // this is all that happens to the channels.
        if (!I_EffectActive(channel.Voice)) S_FreeChannel(channel);
        if (channel.IsBusy() && listener != nullptr) Place(channel, *listener);
    }
    S_RunSequences();
}

void S_Init() {
    SoundCurve = W_ReadLump(W_GetNumForName("SNDCURVE"));
    // Makes every distance from 0 to 1200 a valid index. A shorter lump is filled up with zeros,
    // which are silent.
    SoundCurve.resize(ClippingDistance + 1);
    C_Print("S_Init: default sfx volume %d\n", snd_sfxvolume.Int());
    S_ParseSndSeq();
    S_SetEffectsLevel(snd_sfxvolume.Int());
    S_SetMusicLevel(snd_musicvolume.Int());
    // The cvar is read here and not on a change, so a new channel count takes effect at the next
    // S_Init.
    Channels.assign(std::clamp(snd_channels.Int(), 1, MostChannels), {});
    // One voice for each channel, because S_EmitByIndex passes the channel's index when it starts
    // an effect.
    I_AllocEffectVoices(static_cast<int>(Channels.size()));
}

void S_ResetForLevel() {
    if (Channels.empty()) return;
    S_HaltEveryChannel();
    // Needed before the switch: if the level has the song that is already loaded, S_SwitchMusic
    // returns at once and a held song would stay silent.
    S_ContinueMusic();
    S_SwitchMusic(Level.music, true);
}

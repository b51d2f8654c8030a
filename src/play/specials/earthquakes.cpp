/*
 * Runs timed quakes, each a thinker started at a thing found by its identifier. Its two square
 * areas are fixed at the start and do not follow the thing. Each tic it tests the players against
 * both: the damage area hurts and shoves at intervals, the tremor area passes on the intensity. A
 * countdown then ends it.
 */
#include "play/specials/earthquakes.h"

#include <algorithm>

#include "core/archive/object_archive.h"
#include "core/math/convert.h"
#include "core/math/random.h"
#include "play/combat/damage.h"
#include "play/specials/thing_specials.h"
#include "sound/sound.h"
#include "world/actor.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

constexpr int Weakest = 1;
constexpr int Strongest = 9;
constexpr int RumblePeriod = 48;  // tics
constexpr int JoltPeriod = 8;

// The low edges belong to it, the high ones do not.
struct Area {
    FixedPoint lowY = 0;
    FixedPoint highY = 0;
    FixedPoint lowX = 0;
    FixedPoint highX = 0;

    bool Holds(const AActor& actor) const {
        return actor.x >= lowX && actor.x < highX && actor.y >= lowY && actor.y < highY;
    }
};

// The 1 added to the low edges makes both sides alike: a body counts only while less than the
// reach away on each axis. A radius of 2 reaches 128 units. With no radius the area holds nobody,
// since no coordinate is both at least 0 and below 0.
Area AreaAround(const AActor& spot, int radius) {
    if (radius <= 0) return {};
    const std::int64_t reach = std::int64_t{radius} * Units(64);
    return {SaturateToInt(spot.y - reach + 1), SaturateToInt(spot.y + reach), SaturateToInt(spot.x - reach + 1),
            SaturateToInt(spot.x + reach)};
}

class DEarthquake final : public DThinker {
    RUNTIME_CLASS(DEarthquake, DThinker);

public:
    DEarthquake(AActor& centre, int strength, int duration, int damageRadius, int tremorRadius)
        : spot(&centre),
          tremor(AreaAround(centre, tremorRadius)),
          damage(AreaAround(centre, damageRadius)),
          intensity(std::clamp(strength, Weakest, Strongest)),
          countdown(std::max(duration, 0)) {}

    void RunTic() override {
        // Only the sound needs the spot, so the quake goes on silently once the reference is null.
        if (spot && LevelTime % RumblePeriod == 0) S_PlayFromActor(*spot, EntityChannel::Body, "world/quake");
        for (PlayerRecord& player : Players) {
            AActor* const body = player.body;
            if (!PlayerInGame[IndexOf(player)] || !body || player.cheats.Has(Cheat::NoClip)) continue;
            if (LevelTime % JoltPeriod == 0 && damage.Holds(*body)) Jolt(*body);
            if (tremor.Holds(*body)) player.quakeIntensity = intensity;
        }
        // Counting before testing lets a duration of 0 run for one tic, just like a duration of 1.
        if (--countdown <= 0) Remove();
    }

    // The stored form has no DThinker part.
    void Persist(FObjectArchive& archive) override {
        archive.Transfer(spot, intensity, countdown, tremor.lowY, damage.lowY, tremor.highY, damage.highY, tremor.lowX,
                         damage.lowX, tremor.highX, damage.highX);
        archive.Check(intensity >= Weakest && intensity <= Strongest, "earthquake intensity");
    }

private:
    DEarthquake() = default;

    void Jolt(AActor& body) const {
        // The halving rounds down, so an intensity of 1 shoves for a damage of 0.
        P_InflictDamage(body, nullptr, nullptr, intensity / 2);
        // A draw of 192 at intensity 4 gives (192 - 128) * 4 / 64, or 4 units a tic; draws below
        // 128 push the other way.
        const auto shove = [&] { return (M_NextRandom(RandomStream::Earthquake) - 128) * intensity * (FixedOne / 64); };
        body.velX += shove();
        body.velY += shove();
    }

    ActorRef spot;
    Area tremor;
    Area damage;
    std::int32_t intensity = Weakest;
    std::int32_t countdown = 0;
};

const FClassEnroller<DEarthquake> earthquakeClass;

}  // namespace

bool P_StartEarthquake(int tid, int intensity, int duration, int damageRadius, int tremorRadius) {
    bool started = false;
    ForEachThingWithTid(tid, [&](AActor& spot) {
        new DEarthquake(spot, intensity, duration, damageRadius, tremorRadius);
        started = true;
    });
    return started;
}

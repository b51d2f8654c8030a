/*
 * Runs the last fight of the game. The target spots are gathered once the level's actors exist;
 * BrainSpit throws a seed at each in turn, and SpawnFly counts the seed's flight down and hatches
 * a random monster at the spot that the seed keeps as its target. The round is shared through
 * BrainTargets, of which a savegame holds only the index and the skip flag, since the spots are
 * gathered anew on loading.
 */
#include "play/monsters/heart.h"

#include <algorithm>
#include <vector>

#include "core/archive/object_archive.h"
#include "core/math/random.h"
#include "play/actors/missiles.h"
#include "play/actors/states.h"
#include "play/monsters/hunting.h"
#include "play/monsters/monster_actions.h"
#include "play/movement/position.h"
#include "sound/sound.h"
#include "world/actor.h"
#include "world/settings.h"

namespace {

struct {
    std::vector<ActorRef> spots;
    std::uint32_t next = 0;
    bool oddThrow = false;  // on the easy skills only these are made
} BrainTargets;

void Roar(const AActor& actor, EntityChannel channel, std::string_view sound) {
    S_PlayFromActor(actor, channel, sound, 1, ATTEN_SURROUND);
}

// Its height is one in the world, not above the floor.
void SpawnExplosion(FixedPoint x, FixedPoint y, RandomStream stream) {
    constexpr FixedPoint LowestHeight = 128;
    constexpr FixedPoint RisePerRoll = 512;
    constexpr int LongestHeadStart = 7;
    // The 128 is a raw fixed-point amount, not units, so the roll decides: 100 puts the blast some
    // 200 units up.
    AActor& rocket = *new AActor(x, y, LowestHeight + M_NextRandom(stream) * Units(2), ActorType::Rocket);
    rocket.velZ = M_NextRandom(stream) * RisePerRoll;
    P_EnterActorState(rocket, StateId::HeartExplosion);
    // Takes up to 7 tics off the first state so that a row does not burst in step, yet leaves at
    // least 1.
    rocket.tics = std::max(rocket.tics - (M_NextRandom(stream) & LongestHeadStart), 1);
}

// How many of the seed's states its flight lasts, judged along the axis on which it is faster.
int StatesOfFlight(const AActor& seed, const AActor& sower, const AActor& spot) {
    const int tics = Abs(seed.velY) >= Abs(seed.velX) ? P_FlightTics(Abs(spot.y - sower.y), Abs(seed.velY))
                                                      : P_FlightTics(Abs(spot.x - sower.x), Abs(seed.velX));
    // A flight of 90 tics in states of 3 lasts 30 states. The inner bound keeps the divisor above
    // 0, and the outer one gives even the nearest spot one state.
    return std::max(tics / std::max(seed.state->tics, 1), 1);
}

ActorType RollHatchling() {
    struct Odds {
        int below;
        ActorType type;
    };
    using enum ActorType;
    // The bounds are cumulative and must rise: a roll of 50 to 89 gives a Snapper, only 160 and
    // 161 a Mender, and 246 or more the Colossus.
    constexpr Odds Brood[] = {{50, Brinekin}, {90, Snapper},  {120, PaleSnapper}, {130, Hive},   {160, Drifter},
                              {162, Mender},  {172, Strider}, {192, Skitter},     {222, Boiler}, {246, Golem}};
    const int roll = M_NextRandom(RandomStream::SpawnFly);
    for (const auto& [below, type] : Brood) {
        if (roll < below) return type;
    }
    return Colossus;
}

void Hatch(const AActor& spot) {
    const AActor& fire = *new AActor(spot.x, spot.y, spot.z, ActorType::SeedFire);
    S_PlayFromActor(fire, EntityChannel::Body, "misc/teleport");

    AActor& monster = *new AActor(spot.x, spot.y, spot.z, RollHatchling());
    if (P_SeekPlayers(monster, true) && !P_EnterActorState(monster, monster.info->seeState)) return;
    P_RelocateThing(monster, monster.x, monster.y, monster.z, true);
}

}  // namespace

void P_GatherBrainTargets() {
    BrainTargets = {};
    for (AActor& actor : FActorScan()) {
        if (actor.type == ActorType::SowerTarget) BrainTargets.spots.push_back(&actor);
    }
}

void P_TransferBrainProgress(FObjectArchive& archive) { archive.Transfer(BrainTargets.next, BrainTargets.oddThrow); }

namespace action {

void BrainAwake(AActor& actor) { Roar(actor, EntityChannel::Voice, "brain/sight"); }
void BrainPain(AActor& actor) { Roar(actor, EntityChannel::Voice, "brain/pain"); }

// A wall of explosions to the south.
void BrainScream(AActor& actor) {
    constexpr int WestEnd = -196;  // all in units from the Heart
    constexpr int EastEnd = 320;
    constexpr int Spacing = 8;
    constexpr int Distance = 320;
    for (int east = WestEnd; east < EastEnd; east += Spacing) {
        SpawnExplosion(actor.x + Units(east), actor.y - Units(Distance), RandomStream::BrainScream);
    }
    Roar(actor, EntityChannel::Voice, "brain/death");
}

void BrainExplode(AActor& actor) {
    constexpr FixedPoint Scatter = FixedOne / 32;
    const FixedPoint x = actor.x + M_RandomSpread(RandomStream::BrainExplode) * Scatter;
    SpawnExplosion(x, actor.y, RandomStream::BrainExplode);
}

void BrainDie(AActor&) { P_EndLevelByBoss(); }

void BrainSpit(AActor& actor) {
    auto& [spots, next, oddThrow] = BrainTargets;
    // A savegame gathers only the spots that are left, so the round must not count the others either.
    std::erase_if(spots, [](const ActorRef& spot) { return !spot; });
    if (spots.empty()) return;
    // Flips before the skill test, so that on the easy skills the first call throws, the second
    // does not, and so on.
    oddThrow = !oddThrow;
    if (CurrentSkill() <= Skill::Easy && !oddThrow) return;

    // The modulo is needed because spots may have gone since the last throw: a next of 5 with 4
    // left picks number 1.
    AActor& spot = *spots[next % spots.size()];
    next = static_cast<std::uint32_t>((next + 1) % spots.size());
    AActor& seed = P_LaunchMissile(actor, spot, ActorType::Seed);
    if (seed.IsLive()) {
        seed.target = &spot;
        seed.reactionTime = StatesOfFlight(seed, actor, spot);
    }
    Roar(actor, EntityChannel::Weapon, "brain/spit");
}

void SpawnSound(AActor& actor) {
    S_PlayFromActor(actor, EntityChannel::Body, "brain/cube", 1, ATTEN_IDLE);
    SpawnFly(actor);
}

void SpawnFly(AActor& actor) {
    if (--actor.reactionTime > 0) return;
    // A seed whose spot has gone hatches nothing but is still removed.
    if (actor.target) Hatch(*actor.target);
    actor.Remove();
}

}  // namespace action

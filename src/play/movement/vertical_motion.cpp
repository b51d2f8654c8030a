// An actor's motion up and down in one tic: gravity, floating, water and landing.
#include <algorithm>
#include <cstdlib>

#include "core/console/cvar.h"
#include "core/math/convert.h"
#include "core/math/trig.h"
#include "play/actors/missiles.h"
#include "play/movement/line_geometry.h"
#include "play/movement/motion.h"
#include "play/movement/position.h"
#include "render/view/sky.h"
#include "sound/sound.h"
#include "world/level_state.h"
#include "world/player.h"

FConsoleVariable sv_gravity("sv_gravity", "800", CVF_SHAREDINFO);

namespace {

using enum ActorFlag;

// Speeds for each unit of `sv_gravity`. At the default of 800 they are 1, 1/8 and 8 units a tic.
constexpr double NormalPull = 81.92;
constexpr double LowPull = 10.24;
constexpr double HardLandingSpeed = 655.36;

constexpr FixedPoint SinkSpeed = FixedOne / 2;
constexpr int JumpDelayAfterLanding = 7;

// clang-format off
constexpr std::array<FixedPoint, 64> FloatBobOffsets{
    0,       51389,   102283,  152192,  200636,  247147,  291278,  332604,
    370727,  405280,  435929,  462380,  484378,  501712,  514213,  521763,
    524287,  521763,  514213,  501712,  484378,  462380,  435929,  405280,
    370727,  332604,  291278,  247147,  200636,  152192,  102283,  51389,
    -1,      -51390,  -102284, -152193, -200637, -247148, -291279, -332605,
    -370728, -405281, -435930, -462381, -484380, -501713, -514215, -521764,
    -524288, -521764, -514214, -501713, -484379, -462381, -435930, -405280,
    -370728, -332605, -291279, -247148, -200637, -152193, -102284, -51389,
};
// clang-format on

// In double precision: in single precision the default pull would come out one short of a unit.
FixedPoint ScaledByGravity(const AActor& actor, double speed) {
    return FloatToInt(static_cast<double>(sv_gravity.Number()) * actor.CurrentSector().gravity * speed);
}

// Lets the view dip when a player comes down hard.
void FeelLanding(AActor& body, SoundAttenuation attenuation) {
    if (body.velZ >= -ScaledByGravity(body, HardLandingSpeed) || body.Has(ActorFlag2::FLY)) return;
    body.player->viewHeightDelta = body.velZ >> 3;
    S_PlayFromActor(body, EntityChannel::Auto, "*land1", 1, attenuation);
}

// The body takes a step at once; the view stays behind and then catches up.
void SmoothStep(PlayerRecord& player, FixedPoint rise) {
    player.viewHeight -= rise;
    player.viewHeightDelta = (StandingViewHeight - player.viewHeight) >> 3;
}

// A floating monster makes for its target's height once it is near.
FixedPoint FloatTowardTarget(const AActor& actor, FixedPoint z) {
    if (!actor.Has(FLOAT) || actor.Has(SKULLFLY | INFLOAT) || !actor.target) return 0;
    const MapDistance rise = MapDistance{actor.target->z} + (actor.height >> 1) - z;
    if (rise == 0 || P_QuickDistance(actor, *actor.target) >= 3 * std::abs(rise)) return 0;
    return rise < 0 ? -FloatSpeed : FloatSpeed;
}

// Where this tic takes the actor if no floor or ceiling is in the way.
struct FreeMove {
    FixedPoint z;
    bool flying;
};

// The sum is taken in 64 bits and kept where the actor's top is still a height, since a script may give a speed
// near the largest one: a thing flung up hits the ceiling, not the floor.
FixedPoint HeightWithin(const AActor& actor, std::int64_t z) {
    return static_cast<FixedPoint>(std::clamp<std::int64_t>(z, FixedMin, FixedMax - std::max(actor.height, 0)));
}

FreeMove MoveFreely(const AActor& actor) {
    constexpr int BobStep = 0x66;  // fine angles a tic
    FixedPoint z = HeightWithin(actor, std::int64_t{actor.z} + actor.velZ);
    z = HeightWithin(actor, std::int64_t{z} + FloatTowardTarget(actor, z));
    const bool flying = actor.player && actor.Has(ActorFlag2::FLY) && z > actor.floorZ;
    if (flying) z = HeightWithin(actor, std::int64_t{z} + SineTable[LevelTime * BobStep & FineAngleMask] / 8);
    return {z, flying};
}

void P_BounceOffFloor(AActor& missile) {
    constexpr FixedPoint Rebound = -0xB333;  // -0.7
    constexpr FixedPoint LastBounceSpeed = Units(3);
    missile.velZ = FixedProduct(missile.velZ, Rebound);
    missile.velX = missile.velX * 2 / 3;
    missile.velY = missile.velY * 2 / 3;
    S_PlayFromActor(missile, EntityChannel::Voice, missile.info->alertSound, 1, ATTEN_IDLE);
    if (!missile.Has(NOGRAVITY) && missile.velZ < LastBounceSpeed) missile.flags2.Clear(ActorFlag2::FLOORBOUNCE);
}

bool BurstsOnContact(const AActor& actor) { return actor.Has(MISSILE) && !actor.Has(NOCLIP); }

void StrikePlane(AActor& missile, int flat) {
    if (flat == SkyFlat) {
        missile.Remove();
    } else {
        P_DetonateMissile(missile);
    }
}

void MissileMeetsFloor(AActor& missile) {
    if (missile.Has(ActorFlag2::FLOORBOUNCE)) {
        P_BounceOffFloor(missile);
    } else {
        StrikePlane(missile, missile.CurrentSector().floorFlat);
    }
}

void Land(AActor& actor) {
    if (actor.velZ < 0) {
        if (actor.player) {
            actor.player->jumpTics = JumpDelayAfterLanding;
            FeelLanding(actor, ATTEN_NORMAL);
        }
        actor.velZ = 0;
    }
    if (actor.Has(SKULLFLY)) actor.velZ = -actor.velZ;
}

FixedPoint PullOfGravity(const AActor& actor) {
    // In water only a player who has stopped swimming is pulled down.
    if (actor.waterLevel != WaterLevel::Dry && (!actor.player || actor.player->WantsToWalk())) return 0;
    const bool low = actor.Has(ActorFlag2::LOGRAV);
    if (!low && actor.Has(NOGRAVITY)) return 0;
    const double pull = low ? LowPull : NormalPull;
    return ScaledByGravity(actor, actor.velZ == 0 ? 2 * pull : pull);
}

void Fall(AActor& actor) {
    const FixedPoint before = actor.velZ;
    actor.velZ -= PullOfGravity(actor);
    if (actor.waterLevel < WaterLevel::Waist) return;
    actor.velZ = actor.velZ < -SinkSpeed ? std::min(before, -SinkSpeed) : before + ((actor.velZ - before) >> 3);
}

void MeetCeiling(AActor& actor) {
    constexpr FixedPoint Rebound = -FixedOne * 3 / 4;
    actor.z = actor.ceilingZ - actor.height;
    if (actor.Has(ActorFlag2::FLOORBOUNCE)) {
        actor.velZ = FixedProduct(actor.velZ, Rebound);
        S_PlayFromActor(actor, EntityChannel::Body, actor.info->alertSound, 1, ATTEN_IDLE);
        return;
    }
    actor.velZ = std::min(actor.velZ, 0);
    if (actor.Has(SKULLFLY)) actor.velZ = -actor.velZ;
    if (BurstsOnContact(actor)) StrikePlane(actor, actor.CurrentSector().ceilingFlat);
}

}  // namespace

void P_MoveActorZ(AActor& actor) {
    if (actor.player && actor.z < actor.floorZ) SmoothStep(*actor.player, actor.floorZ - actor.z);

    const FreeMove move = MoveFreely(actor);
    actor.z = move.z;
    if (move.flying) actor.velZ = FixedProduct(actor.velZ, FlyingFriction);
    if (actor.waterLevel != WaterLevel::Dry && !actor.Has(NOGRAVITY)) {
        actor.velZ = FixedProduct(actor.velZ, actor.CurrentSector().friction);
    }

    if (actor.z > actor.floorZ) {
        Fall(actor);
    } else {
        actor.z = actor.floorZ;
        if (BurstsOnContact(actor)) return MissileMeetsFloor(actor);
        Land(actor);
    }
    if (actor.Top() > actor.ceilingZ) MeetCeiling(actor);
}

AActor* P_FindThingBelow(const AActor& actor) {
    if (actor.Has(NOCLIP)) return nullptr;
    const FixedPoint z = std::min(std::max(MoveFreely(actor).z, actor.floorZ), actor.ceilingZ - actor.height);
    return P_FindThingAtHeight(actor, z);
}

void P_LandOnThing(AActor& body, const AActor& below) {
    FeelLanding(body, ATTEN_IDLE);
    const FixedPoint rise = below.Top() - body.z;
    if (rise <= MaxStepHeight) {
        SmoothStep(*body.player, rise);
        body.z = below.Top();
        body.flags2.Set(ActorFlag2::ONMOBJ);
    }
    body.velZ = 0;
}

FixedPoint FloatBobOffset(int phase) { return FloatBobOffsets[phase & (FloatBobOffsets.size() - 1)]; }

// Explosions: damage and thrust that fall off with distance.

#include "core/console/cvar.h"
#include "core/math/float3.h"
#include "play/combat/attacks.h"
#include "play/movement/cells.h"
#include "play/movement/sight.h"

// Scales the damage that one's own explosions do to oneself, and divides their thrust.
FConsoleVariable splashfactor("splashfactor", "1.0", CVF_SHAREDINFO, [](FConsoleVariable& self) {
    if (self.Number() <= 0) self.SetAtOnce("1.0");
});

namespace {

constexpr float ThrustPerPoint = 35000;

struct Blast {
    AActor& spot;
    AActor* source;
    int damage;
    MeansOfDeath means;
    Float3 centre = VM_ActorPosition(spot);
};

float SelfSplashFactor() { return splashfactor.Number() > 0 ? splashfactor.Number() : 1; }

// Barrels go by the larger of the two axis distances and push nothing, so that a row of them goes off reliably.
void HitSquarely(const Blast& blast, AActor& actor) {
    const FixedPoint apart = std::max(Abs(actor.x - blast.spot.x), Abs(actor.y - blast.spot.y));
    const int distance = std::max(WholeUnits(apart - actor.radius), 0);
    if (distance >= blast.damage || !P_TestLineOfSight(actor, blast.spot)) return;
    P_InflictDamage(actor, &blast.spot, blast.source, blast.damage - distance, blast.means);
}

void HitAndPush(const Blast& blast, AActor& actor) {
    Float3 middle = VM_ActorPosition(actor);
    middle.z += FixedToFloat(actor.height) / 2;
    const Float3 away = middle - blast.centre;
    const bool own = &actor == blast.source;
    float points = static_cast<float>(blast.damage) - VM_Length(away);
    if (own) points *= SelfSplashFactor();
    if (points <= 0 || !P_TestLineOfSight(actor, blast.spot)) return;

    // The blast's thrust takes the place of the push that any damage gives.
    const FixedPoint oldVelX = actor.velX;
    const FixedPoint oldVelY = actor.velY;
    P_InflictDamage(actor, &blast.spot, blast.source, FloatToInt(points), blast.means);
    if (actor.info->mass <= 0) return;

    Float3 thrust = away * (points * ThrustPerPoint / static_cast<float>(actor.info->mass));
    if (own) {
        thrust = thrust * (1 / SelfSplashFactor());
    } else {
        thrust.z /= 2;
    }
    actor.velX = oldVelX + FloatToInt(thrust.x);
    actor.velY = oldVelY + FloatToInt(thrust.y);
    actor.velZ += FloatToInt(thrust.z);
}

// The first and last column or row within `reach` units. A patched blast may reach further than a FixedPoint can.
std::pair<int, int> CellsWithin(int reach, FixedPoint fromOrigin, int cellCount) {
    const std::int64_t distance = std::int64_t{reach} * FixedOne;
    return {std::max(static_cast<int>((fromOrigin - distance) >> CellShift), 0),
            std::min(static_cast<int>((fromOrigin + distance) >> CellShift), cellCount - 1)};
}

}  // namespace

void P_SplashDamage(AActor& spot, AActor* source, int damage, MeansOfDeath means) {
    const Blast blast{spot, source, damage, means};
    const auto vulnerable = [](const AActor& actor) {
        return actor.Has(ActorFlag::SHOOTABLE) && !actor.Has(ActorFlag2::BOSS);
    };
    const auto hit = [&](AActor& actor) {
        if (spot.type == ActorType::Barrel || actor.type == ActorType::Barrel) {
            HitSquarely(blast, actor);
        } else {
            HitAndPush(blast, actor);
        }
        return true;
    };

    const auto [firstColumn, lastColumn] = CellsWithin(damage, spot.x - Blockmap.originX, Blockmap.columns);
    const auto [firstRow, lastRow] = CellsWithin(damage, spot.y - Blockmap.originY, Blockmap.rows);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            P_ForThingsInBlock({column, row}, vulnerable, hit);
        }
    }
}

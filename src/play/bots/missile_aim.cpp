// How a bot aims its missiles. Trial flights are real moves: what they run into is hurt, fired or not.

#include <algorithm>

#include "core/math/convert.h"
#include "core/math/trig.h"
#include "play/actors/missiles.h"
#include "play/bots/weapons.h"
#include "play/movement/line_geometry.h"
#include "play/movement/linking.h"
#include "play/movement/position.h"
#include "play/movement/velocity.h"

namespace {

constexpr int TrialSteps = 6;

void SendTowards(AActor& missile, BinaryAngle angle) { P_SetCourse(missile, angle, missile.info->speed); }

// Where the target will be, from the shooter. A long flight leads a fast target far, even off the map.
struct Lead {
    MapDistance dx;
    MapDistance dy;
};

Lead LeadAfter(const AActor& shooter, const AActor& target, int tics) {
    return {MapDistance{target.x} - shooter.x + MapDistance{tics} * target.velX,
            MapDistance{target.y} - shooter.y + MapDistance{tics} * target.velY};
}

// Halving both offsets keeps the direction of one that lies off the map.
BinaryAngle DirectionOf(Lead lead) {
    const auto fits = [](MapDistance offset) { return offset >= FixedMin && offset <= FixedMax; };
    while (!fits(lead.dx) || !fits(lead.dy)) lead = {lead.dx / 2, lead.dy / 2};
    return R_AngleBetweenPoints(0, 0, static_cast<FixedPoint>(lead.dx), static_cast<FixedPoint>(lead.dy));
}

AActor& SpawnLeadingMissile(AActor& body, const AActor& target, ActorType type) {
    AActor& missile = P_SpawnMissileFrom(body, type);
    const FixedPoint speed = missile.info->speed;
    const auto ticsTo = [&](Lead lead) {
        return speed > 0 ? SaturateToInt(P_QuickDistance(lead.dx, lead.dy) / speed) : 0;
    };
    const int roughTics = ticsTo(LeadAfter(body, target, 0));
    const int flightTics = ticsTo(LeadAfter(body, target, roughTics));
    SendTowards(missile, DirectionOf(LeadAfter(body, target, flightTics)));
    missile.velZ = (target.z - body.z) / std::max(flightTics, 1);
    return missile;
}

bool TryStep(AActor& missile) {
    return P_AttemptMove(missile, missile.x + missile.velX, missile.y + missile.velY) && missile.IsLive();
}

}  // namespace

bool BOT_FireRocket(AActor& body, const AActor& target, ActorType type) {
    AActor& rocket = SpawnLeadingMissile(body, target, type);
    const FixedPoint launchHeight = rocket.z;
    // A line crossed on the trial may act on the rocket, but the shot keeps the course it was aimed on.
    const FixedPoint velX = rocket.velX;
    const FixedPoint velY = rocket.velY;
    const FixedPoint velZ = rocket.velZ;
    for (int step = 0; step < TrialSteps; ++step) {
        if (!TryStep(rocket)) {
            rocket.Remove();
            return false;
        }
        rocket.velX = velX;
        rocket.velY = velY;
        rocket.velZ = velZ;
    }
    P_SetThingPosition(rocket, body.x, body.y, launchHeight);
    P_CheckMissileStart(rocket);
    return true;
}

void BOT_FirePlasma(AActor& body, const AActor& target) {
    P_CheckMissileStart(SpawnLeadingMissile(body, target, ActorType::PlasmaBall));
}

void BOT_LaunchBlastBall(AActor& body) {
    constexpr std::array TrialDegrees{-35, -25, -15, -5, 5, 15, 25};
    AActor& ball = P_SpawnMissileFrom(body, ActorType::BlastBall);
    BinaryAngle best = body.angle;
    MapDistance least = Units(1000);
    for (const int degrees : TrialDegrees) {
        SendTowards(ball, body.angle + Degrees(degrees));
        for (int step = 0; step < TrialSteps; ++step) {
            if (TryStep(ball) || P_QuickDistance(ball, body) >= least) continue;
            best = ball.angle;
            least = P_QuickDistance(ball, body);
            break;
        }
        if (!ball.IsLive()) return;
        P_SetThingPosition(ball, body.x, body.y, ball.z);
    }
    SendTowards(ball, best);
    P_CheckMissileStart(ball);
}

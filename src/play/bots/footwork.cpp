// A bot's movement in a fight.

#include <algorithm>
#include <limits>

#include "core/math/random.h"
#include "play/bots/bots.h"
#include "play/bots/movement.h"
#include "play/bots/surroundings.h"
#include "play/movement/line_geometry.h"

namespace {

int Roll() { return M_NextRandom(RandomStream::BotCombat); }

// Always ends at running speed: a walk to the right becomes a run to the left, and 0 becomes a run
// forward or to the right.
void TurnAround(std::int32_t& move) { move = move > 0 ? -BotRun : BotRun; }

// Relies on the order of BotWeapon, in which the hand-to-hand weapons come first.
bool FightsHandToHand(const FBotRecord& bot) { return bot.weapon <= BotWeapon::Chainsaw; }

const AActor* NearestIncomingMissile(const AActor& body) {
    const AActor* nearest = nullptr;
    MapDistance least = std::numeric_limits<MapDistance>::max();
    for (const AActor* const actor : BOT_Surroundings()) {
        // The list may hold null entries. A missile's `target` is its shooter, so the bot's own
        // missiles are passed over.
        if (!actor || !actor->Has(ActorFlag::MISSILE) || actor->target == &body) continue;
        const AActor& missile = *actor;
        const MapDistance distance = P_QuickDistance(body, missile);
        // Steps the missile one tic back; if that brings it nearer, it is flying away. From 100
        // units west and flying east at 20, the step back gives 120, so it is still coming.
        const bool leaving = P_QuickDistance(MapDistance{body.x} + missile.velX - missile.x,
                                             MapDistance{body.y} + missile.velY - missile.y) < distance;
        if (leaving || distance >= least) continue;
        nearest = &missile;
        least = distance;
    }
    return nearest;
}

// If both keep their course.
bool WillPassClose(const AActor& body, const AActor& missile) {
    constexpr int Foresight = 300;
    constexpr int SafeRadii = 5;
    // A missile of radius 10 and a body of radius 16 give 10 * 5 + 16 = 66 units.
    const FixedPoint margin = missile.radius * SafeRadii + body.radius;
    for (int tic = 1; tic < Foresight; ++tic) {
        // Widened before subtracting, since offsets summed over up to 299 tics could overflow a
        // FixedPoint.
        const MapDistance dx = MapDistance{body.x} - missile.x + tic * (MapDistance{body.velX} - missile.velX);
        const MapDistance dy = MapDistance{body.y} - missile.y + tic * (MapDistance{body.velY} - missile.velY);
        if (P_QuickDistance(dx, dy) <= margin) return true;
    }
    return false;
}

const AActor* BOT_FindThreat(const AActor& body) {
    const AActor* const missile = NearestIncomingMissile(body);
    return missile && WillPassClose(body, *missile) ? missile : nullptr;
}

void BOT_Dodge(AActor& body, const AActor& missile) {
    FBotRecord& bot = BotOf(body);
    // Course and side are chosen once, when the dodge begins; choosing anew each tic would swap
    // sides and get nowhere. With `moveAngle` along the missile's flight, a side move leads
    // straight out of its path.
    if (!bot.dodging) {
        body.moveAngle = missile.angle;
        bot.sideMove = bot.sideMove < 0 ? BotRun : -BotRun;
        bot.dodging = true;
    }
    if (!BOT_Move(body)) TurnAround(bot.sideMove);
}

struct FightingRange {
    FixedPoint nearest;
    FixedPoint farthest;
    int hesitation;  // the roll to beat before closing in
};

FightingRange RangeFor(const FBotRecord& bot) {
    // With both limits at 0 the bot closes in from any distance and never backs off.
    if (FightsHandToHand(bot)) return {0, 0, 40};
    return {Units(50), bot.weapon == BotWeapon::SuperShotgun ? Units(150) : Units(300), 50};
}

// Needs a target. Between the two limits the moves stay as they were. With the super shotgun at
// 200 units, beyond its 150, a roll of 51 or more sends the bot forward.
void KeepRange(const AActor& body, FBotRecord& bot) {
    constexpr int RetreatChance = 100;
    const FightingRange range = RangeFor(bot);
    const MapDistance distance = P_QuickDistance(body, *body.target);
    if (distance > range.farthest && Roll() > range.hesitation) {
        bot.forwardMove = BotRun;
        bot.sideMove = BotWalk;
    } else if (distance < range.nearest && Roll() < RetreatChance) {
        bot.forwardMove = -BotRun;
        bot.sideMove = BotWalk;
    }
}

bool BOT_IsHurtFloor(FixedPoint x, FixedPoint y) {
    using enum SectorKind;
    // Without the secret bit, so that a hurting floor that is also a secret is recognised.
    const int special = SectorAtPoint(x, y).special & ~SECTOR_Secret;
    return std::ranges::any_of(std::array{HurtingStrobe, Hurt10, Hurt5, Hurt20},
                               [&](SectorKind kind) { return special == static_cast<int>(kind); });
}

void ShunHurtFloors(const AActor& body, FBotRecord& bot) {
    constexpr std::array ThrustsAhead{40, 120, 200};
    constexpr int RetreatTics = 30;
    const Vertex thrust = BOT_Thrust(body);
    const auto hurts = [&](int ahead) { return BOT_IsHurtFloor(body.x + ahead * thrust.x, body.y + ahead * thrust.y); };
    // Turns back only if all three points ahead hurt, so a narrow strip does not stop the bot. One
    // already standing on such a floor is left to walk off it.
    if (hurts(0) || !std::ranges::all_of(ThrustsAhead, hurts)) return;

    // A bot on a route keeps its forward move, as the route may lead across. Otherwise
    // `strafeTics` holds off KeepRange for 30 tics, which could send it forward again at once.
    if (bot.forwardMove != 0 && !bot.onRoute) {
        TurnAround(bot.forwardMove);
        bot.strafeTics = RetreatTics;
    }
    TurnAround(bot.sideMove);
}

}  // namespace

void BOT_CombatMove(AActor& body) {
    constexpr int EvenChance = 128;
    constexpr int MeanStrafeTics = 10;
    constexpr int StraightChargeChance = 220;

    FBotRecord& bot = BotOf(body);
    // Dodging replaces the rest of the footwork for this tic.
    if (const AActor* const missile = BOT_FindThreat(body)) return BOT_Dodge(body, *missile);
    bot.dodging = false;

    if (bot.strafeTics != 0) {
        --bot.strafeTics;
    } else {
        KeepRange(body, bot);
    }
    if (bot.sideMove == 0) bot.sideMove = Roll() < EvenChance ? BotRun : -BotRun;
    ShunHurtFloors(body, bot);

    const bool feints = Roll() % MeanStrafeTics == 0;
    // Changes sides when blocked, and otherwise on about one roll in ten.
    if (!BOT_Move(body) || feints) TurnAround(bot.sideMove);
    if (Roll() < StraightChargeChance && FightsHandToHand(bot)) bot.sideMove = 0;
}

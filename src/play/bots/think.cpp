// What a bot does with each tic: it chooses a goal and an enemy, steers, fires and picks things up.

#include "core/math/random.h"
#include "play/actors/teams.h"
#include "play/bots/bots.h"
#include "play/bots/capture_the_flag.h"
#include "play/bots/goals.h"
#include "play/bots/movement.h"
#include "play/bots/nodes.h"
#include "play/bots/pickups.h"
#include "play/bots/routes.h"
#include "play/bots/weapons.h"
#include "play/monsters/hunting.h"
#include "play/movement/sight.h"
#include "world/settings.h"

namespace {

int Roll() { return M_NextRandom(RandomStream::BotThink); }

bool IsAlive(const AActor& actor) { return actor.IsLive() && actor.health > 0; }

// An item goal comes first and takes the bot off its route. Failing that, a route is planned,
// unless there is a destination already or the bot has a target and better than a pistol.
void ChooseGoal(AActor& body, FBotRecord& bot) {
    bot.hasGoal = BOT_FindItemGoal(body);
    if (bot.hasGoal) return BOT_ResetRoute(body);
    if (!NodesEnabled || bot.destinationNode != 0 || (body.target && bot.weapon > BotWeapon::Pistol)) return;

    bot.destinationNode = BOT_FindGoalNode(body, BOT_FindRouteGoal(body));
    if (bot.destinationNode == 0) return;
    BOT_ChooseRouteStart(body, bot.destinationNode);
    // Cleared only now, because BOT_ChooseRouteStart skips the nodes around currentNode.
    bot.currentNode = 0;
}

void ReviewGoals(AActor& body, FBotRecord& bot) {
    constexpr int Contentment = 100;
    constexpr int ShortCutChance = 50;
    // The roll comes first, so a random number is drawn whether or not there is a goal.
    if (Roll() > Contentment && !bot.hasGoal) ChooseGoal(body, bot);
    if (bot.hasGoal && !BOT_CheckGoal(body)) bot.hasGoal = false;
    if (bot.destinationNode != 0 && Roll() < ShortCutChance) BOT_ChooseRouteStart(body, bot.destinationNode);
    // With nothing to make for, the bot walks the way it looks.
    if (!bot.hasGoal && !bot.onRoute) body.moveAngle = body.angle;
}

// Takes the first bot in the list that is alive, in sight and no team-mate, not the nearest. The
// target is cleared first, so a return of false leaves none.
bool BOT_SeekBots(AActor& body) {
    body.target = nullptr;
    for (const FBotRecord& bot : BotsInGame()) {
        AActor* const other = bot.actor;
        if (!other || other == &body || other->health <= 0) continue;
        if ((IsTeamplay() && P_OnSameTeam(*other, &body)) || !P_TestLineOfSight(body, *other)) continue;
        body.target = other;
        return true;
    }
    return false;
}

void BOT_FindEnemy(AActor& body) {
    constexpr int BotsFirstChance = 100;
    const AActor* const target = body.target;
    // A living target in sight is kept. Otherwise the roll settles whether bots or players are
    // looked for first, and the other kind is tried only if the first search finds none.
    if (!target || target->health <= 0 || !P_TestLineOfSight(body, *target)) {
        if (Roll() <= BotsFirstChance) {
            if (!BOT_SeekBots(body)) P_SeekPlayers(body, false);
        } else if (!P_SeekPlayers(body, false)) {
            BOT_SeekBots(body);
        }
    }
    if (TestingNodes) body.target = nullptr;
}

// A bot that is hurt or poorly armed, or has a flag to think of, keeps to its route and fires as it goes.
bool StandsAndFights(const AActor& body, const FBotRecord& bot) {
    constexpr int LowHealth = 30;
    const bool wellArmed = bot.weapon != BotWeapon::Fist && bot.weapon != BotWeapon::Pistol;
    return body.target && wellArmed && body.health > LowHealth && !CtfMode;
}

void Steer(AActor& body, FBotRecord& bot) {
    constexpr int JoinRouteChance = 30;
    if (bot.guarding) {
        bot.forwardMove = 0;
        return;
    }
    if (StandsAndFights(body, bot)) {
        // Leaving the route lets Advance choose BOT_CombatMove, unless the bot has an item to
        // reach.
        BOT_ResetRoute(body);
    } else if (!bot.onRoute && !bot.hasGoal && BotNodeCount() != 0 && Roll() < JoinRouteChance) {
        bot.nextNode = BOT_FindRouteNode(body);
        bot.onRoute = bot.nextNode != 0;
    }
    if (bot.onRoute) {
        BOT_FollowRoute(body);
    } else if (!body.target || bot.hasGoal) {
        // A bot that has only a target does not get here, since BOT_CombatMove sees to its moves.
        bot.forwardMove = BotRun;
    }
}

void Advance(AActor& body, FBotRecord& bot) {
    if (body.target && !bot.hasGoal && !bot.onRoute) {
        BOT_CombatMove(body);
    } else if (!BOT_Move(body)) {
        BOT_RandomDirection(body);
        // Given up along with the old direction, or the bot would push on towards the same
        // obstacle.
        bot.hasGoal = false;
    }
}

void WearOffPowers(AActor& body, FBotRecord& bot) {
    std::int32_t& invulnerability = bot.powers[Power::Invulnerability];
    std::int32_t& invisibility = bot.powers[Power::Invisibility];
    if (invulnerability != 0) --invulnerability;
    // The flag goes only in the tic that brings the count to 0; at other times SHADOW is left
    // alone.
    if (invisibility != 0 && --invisibility == 0) body.flags.Clear(ActorFlag::SHADOW);
}

// A line that the bot works, or its own rocket, may be the end of it part way through.
void Live(AActor& body, FBotRecord& bot) {
    ReviewGoals(body, bot);
    BOT_FindEnemy(body);
    Steer(body, bot);
    // A shot already under way goes on after the target is lost.
    if (IsAlive(body) && (body.target || bot.superShotgunFiring || bot.bfgCharging)) BOT_FireWeapon(body);
    if (IsAlive(body)) Advance(body, bot);
    if (!IsAlive(body)) return;

    WearOffPowers(body, bot);
    BOT_TouchItems(body);
    if (!body.target) bot.strafeTics = 0;
    // Wiped so that Steer must set it anew in the next tic; while strafeTics runs, it carries
    // over.
    if (bot.strafeTics == 0) bot.forwardMove = 0;
    BOT_SawIdle(body);
}

void LieDead(AActor& body, FBotRecord& bot) {
    if (CtfMode) CTF_DropFlag(body, bot.team, bot.carriesFlag);
    // One countdown serves all the bots: each dead one takes a tic off it, and the one that brings
    // it to 0 is spawned.
    if (--BotRespawnTics > 0) return;
    BotRespawnTics = BotRespawnDelay;
    body.botActive = false;
    // Makes a new body and points the record at it; this one stays behind as an inactive corpse.
    BOT_Spawn(body.botIndex);
}

}  // namespace

void BOT_Think(AActor& body) {
    FBotRecord& bot = BotOf(body);
    if (body.health > 0) {
        Live(body, bot);
    } else {
        LieDead(body, bot);
    }
    if (TestingNodes) BOT_ReportNodes(bot);
}

/*
 * Tells whether two actors are on the same side; outside deathmatch, all players and bots are.
 */
#include "play/actors/teams.h"

#include "core/text/strings.h"
#include "world/bot_record.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

// Null for whatever is neither a player nor a bot.
const std::string* TeamOf(const AActor& actor) {
    if (actor.type == ActorType::Bot) return &Bots[actor.botIndex].team;
    return actor.player ? &actor.player->userInfo.team : nullptr;
}

}  // namespace

bool P_OnSameTeam(const AActor& a, const AActor* b) {
    if (!b || !TeamOf(a) || !TeamOf(*b)) return false;
    if (!IsDeathmatch()) return true;
    // Without this test, two players who have no team would match by their equal, empty names.
    if (!IsTeamplay() || (a.player && b->player && TeamOf(*b)->empty())) return false;
    return EqualsNoCase(*TeamOf(a), *TeamOf(*b));
}

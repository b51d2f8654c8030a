// Where a bot's body appears, and what it starts with.

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/math/random.h"
#include "play/actors/teams.h"
#include "play/bots/bots.h"
#include "play/bots/routes.h"
#include "play/bots/weapons.h"
#include "play/player/player_starts.h"
#include "render/palette/translations.h"
#include "world/level_state.h"

namespace {

void BOT_SpawnFog(const MapThing& spot) { P_SpawnArrivalFog(spot, LevelTime != 0); }

void BOT_SpawnBody(const MapThing& spot, int slot) {
    FBotRecord& bot = Bots[slot];
    // Settled before the translation below is worked out from it. The team overrides any preset
    // colour.
    if (CtfMode) bot.colorIndex = bot.team == BlueTeam ? BlueBotColor : RedBotColor;

    AActor& body = *new AActor(spot.X(), spot.Y(), SPAWNZ_FLOOR, ActorType::Bot);
    body.botIndex = slot;
    body.botActive = true;
    body.translation = FirstBotTranslation + bot.colorIndex;
    body.angle = spot.Facing();

    bot.actor = &body;
    // With currentNode at 0 the new body does not take up the route where the old one left it.
    bot.armor = bot.strafeTics = bot.currentNode = 0;
    bot.dodging = bot.guarding = bot.carriesFlag = false;
    BOT_ResetWeapons(bot);
    BOT_ResetRoute(body);
}

// Returns false when none of the starts exists.
bool SpawnAtOneOf(std::span<const MapThing> starts, int slot) {
    std::vector<MapThing> spots;
    std::ranges::copy_if(starts, std::back_inserter(spots), &MapThing::Exists);
    // Tells the caller to try other starts, and keeps the remainder below from dividing by zero.
    if (spots.empty()) return false;

    const MapThing& spot = spots[M_NextRandom(RandomStream::BotSpawn) % spots.size()];
    BOT_SpawnFog(spot);
    BOT_SpawnBody(spot, slot);
    return true;
}

// Falls back on the player starts when no deathmatch start exists.
bool BOT_SpawnAtDeathmatchStart(int slot) {
    return SpawnAtOneOf(DeathmatchStarts, slot) || SpawnAtOneOf(PlayerStarts, slot);
}

// Tries three sets in turn: the first TeamStartCount player starts, the deathmatch starts, then
// all the player starts.
bool BOT_SpawnAtTeamStart(int slot) {
    return SpawnAtOneOf(std::span(PlayerStarts).first(TeamStartCount), slot) || BOT_SpawnAtDeathmatchStart(slot);
}

}  // namespace

bool BOT_Spawn(int slot) {
    return CtfMode && Bots[slot].team == BlueTeam ? BOT_SpawnAtTeamStart(slot) : BOT_SpawnAtDeathmatchStart(slot);
}

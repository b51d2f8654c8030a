/*
 * Runs the flags of both teams: taking, returning, capturing and dropping them, with the scores,
 * messages and sounds. Touches by players and bots are both turned into a Toucher and handed to
 * Touch, which picks the outcome. A flag is either an actor in the level or a `carriesFlag` set in
 * somebody's record, and each step trades one for the other. Red and Blue hold what belongs to a
 * team, partly by reference to the variables in the header. CTF_InitLevel has to run before the
 * bases are set, since it clears them.
 */
#include "play/bots/capture_the_flag.h"

#include <algorithm>
#include <utility>

#include "core/archive/object_archive.h"
#include "core/console/print.h"
#include "core/math/random.h"
#include "core/text/strings.h"
#include "play/actors/teams.h"
#include "play/bots/bots.h"
#include "play/level/save_sections.h"
#include "play/upcalls.h"
#include "sound/sound.h"
#include "world/player.h"

namespace {

constexpr int LongestAbsence = 600;  // tics
constexpr int CapturePoints = 10;

// Exists twice, as Red and Blue, and is told apart by address, so it is passed by reference and
// not copied.
struct Team {
    std::string_view name;
    ActorType flag;
    std::optional<Vertex>& base;
    std::int32_t& awayTics;
    Vertex takenFrom{};  // where the flag goes back to if it has no base

    // A flag without a base does not count as away, so neither time nor a touch sends it home. The
    // exact comparison works because SpawnFlagAtHome uses the very coordinates of the base.
    bool IsAway(const AActor& actor) const { return base && (actor.x != base->x || actor.y != base->y); }
    bool IsConsolePlayers() const { return LocalPlayer().userInfo.team == name; }
};

constinit Team Red{RedTeam, ActorType::RedFlag, RedFlagBase, RedFlagAwayTics};
constinit Team Blue{BlueTeam, ActorType::BlueFlag, BlueFlagBase, BlueFlagAwayTics};

Team* TeamNamed(std::string_view name) {
    if (EqualsNoCase(name, RedTeam)) return &Red;
    return EqualsNoCase(name, BlueTeam) ? &Blue : nullptr;
}

// A player who is not blue is made red in his next tic.
const Team& SideOfPlayer(std::string_view team) { return team == BlueTeam ? Blue : Red; }

Team& EnemyOf(const Team& team) { return &team == &Red ? Blue : Red; }

// `takenFrom` matters only without a base. Callers that may lack one act for a carrier, and
// TakeFlag noted the place when he took the flag.
void SpawnFlagAtHome(Team& team) {
    const Vertex home = team.base.value_or(team.takenFrom);
    new AActor(home.x, home.y, SPAWNZ_FLOOR, ActorType::ItemFog);
    new AActor(home.x, home.y, SPAWNZ_FLOOR, team.flag);
    team.awayTics = 0;
}

// The actor passed is gone afterwards; a new one stands at the base.
void ReturnFlag(Team& team, AActor& flag) {
    flag.Remove();
    SpawnFlagAtHome(team);
}

// Every member gets the full points: a capture by a team of four adds 10 to each of the four. Bots
// are counted apart, from their own records.
void CTF_AddTeamScore(std::string_view team, int points) {
    for (PlayerRecord& player : Players) {
        if (PlayerInGame[IndexOf(player)] && EqualsNoCase(player.userInfo.team, team)) player.fragCount += points;
    }
    for (FBotRecord& bot : BotsInGame()) {
        if (EqualsNoCase(bot.team, team)) bot.frags += points;
    }
}

// A player or a bot.
struct Toucher {
    // Made for a single touch. `carriesFlag` refers to the player's or bot's own record, so
    // changing it here changes the carrier.
    const AActor& body;
    const char* name;
    std::string_view team;
    bool& carriesFlag;
    bool isLocal;
};

void TakeFlag(const Toucher& toucher, Team& owners, AActor& flag) {
    constexpr int RareSoundChance = 50;
    toucher.carriesFlag = true;
    // Noted before the actor is removed. For a flag that had been dropped, this is the place where
    // it lay.
    owners.takenFrom = {flag.x, flag.y};
    flag.Remove();

    if (toucher.isLocal) {
        C_Print("You got the enemy flag!\n");
        C_Print("Return to base!\n");
    } else if (owners.IsConsolePlayers()) {
        C_Print("Your flag was taken!\n");
    } else if (EnemyOf(owners).IsConsolePlayers()) {
        C_Print("Your team got the enemy flag!\n");
    }
    // Drawn outside the branches above, which depend on the local player, so that the random
    // stream advances alike on every machine.
    const bool rare = M_NextRandom(RandomStream::BotThink) <= RareSoundChance;
    S_PlayFromActor(toucher.body, EntityChannel::Voice, rare ? "varnbot/ctfunreal" : "varnbot/ctftaken");
}

// Expects a toucher who carries the enemy's flag. That flag reappears at its owners' home, ready
// to be taken again.
void Capture(const Toucher& toucher, const Team& winners) {
    constexpr std::string_view Fanfare = "varnbot/ctfcap";
    toucher.carriesFlag = false;
    SpawnFlagAtHome(EnemyOf(winners));
    CTF_AddTeamScore(winners.name, CapturePoints);

    if (toucher.isLocal) {
        C_CenterMessage("Touchdown!");
        S_PlayFromActor(toucher.body, EntityChannel::Voice, Fanfare);
    } else if (EnemyOf(winners).IsConsolePlayers()) {
        C_CenterMessage("Your flag was captured :-/");
        S_PlayLocal(EntityChannel::Voice, "varnbot/ctfzombie");
    } else if (winners.IsConsolePlayers()) {
        C_Print("%s captured the enemy flag!\n", Printable(toucher.name).c_str());
        S_PlayFromActor(toucher.body, EntityChannel::Voice, Fanfare);
    }
}

void Touch(const Toucher& toucher, AActor& flag) {
    Team* const team = TeamNamed(toucher.team);
    if (!team) return;
    // The enemy's flag is taken wherever it lies, at its base or dropped on the way.
    if (flag.type == EnemyOf(*team).flag) {
        TakeFlag(toucher, EnemyOf(*team), flag);
    } else if (flag.type == team->flag) {
        // A carrier who finds his own flag lying away returns it and captures in the same touch.
        // `flag` is gone after the return, and Capture does without it.
        if (team->IsAway(flag)) ReturnFlag(*team, flag);
        if (toucher.carriesFlag) Capture(toucher, *team);
    }
}

bool IsInPlay(const Team& owners) {
    for (const AActor& actor : FActorScan()) {
        if (actor.type == owners.flag) return true;
    }
    // Only the other side can carry this flag. Players go through SideOfPlayer, so that one not
    // yet made red counts as red.
    const Team* const enemy = &EnemyOf(owners);
    const auto playerHasIt = [&](const PlayerRecord& player) {
        return player.carriesFlag && &SideOfPlayer(player.userInfo.team) == enemy;
    };
    const auto botHasIt = [&](const FBotRecord& bot) { return bot.carriesFlag && TeamNamed(bot.team) == enemy; };
    return std::ranges::any_of(Players, playerHasIt) || std::ranges::any_of(BotsInGame(), botHasIt);
}

// A player keeps his present team when a game is loaded, and the flag only if that is still his enemy's.
void TransferCarrier(FObjectArchive& archive, PlayerRecord& player) {
    const ActorType enemyFlag = EnemyOf(SideOfPlayer(player.userInfo.team)).flag;
    // Saving writes the flag of the player's enemy. Loading may replace it: if he carried the red
    // flag as blue and is now red, `carried` is the red flag but `enemyFlag` the blue one, and he
    // loses it.
    ActorType carried = enemyFlag;
    archive.Transfer(AsByte(player.carriesFlag), AsByte(carried));
    if (carried != enemyFlag) player.carriesFlag = false;
}

// The bases come from the map, and the bots' section tells which of them are carriers.
const SaveSection flagSection("FLAG", [](FObjectArchive& archive) {
    for (Team* team : {&Red, &Blue}) archive.Transfer(team->awayTics, team->takenFrom.x, team->takenFrom.y);
    for (PlayerRecord& player : Players) TransferCarrier(archive, player);
});

}  // namespace

void CTF_InitLevel() {
    for (Team* team : {&Red, &Blue}) {
        team->base.reset();
        team->awayTics = 0;
        team->takenFrom = {};
    }
    for (PlayerRecord& player : Players) player.carriesFlag = false;
    // All slots, not only those of bots in the game.
    for (FBotRecord& bot : Bots) bot.carriesFlag = false;
}

std::optional<ActorType> CTF_FlagOfTeam(std::string_view name) {
    const Team* const team = TeamNamed(name);
    return team ? std::optional(team->flag) : std::nullopt;
}

void CTF_ReturnIdleFlag(AActor& flag) {
    // Whatever is not the red flag is taken for the blue one, so only flags may be passed.
    Team& team = flag.type == Red.flag ? Red : Blue;
    // Time at the base or on a carrier does not count, but does not reset the count either: a flag
    // that lay out for 400 tics, was taken and then dropped again has 200 left.
    if (team.IsAway(flag) && ++team.awayTics >= LongestAbsence) ReturnFlag(team, flag);
}

void CTF_PlayerTouchesFlag(PlayerRecord& player, AActor& flag) {
    const AActor* const body = player.body;
    if (!body) return;
    const UserInfo& info = player.userInfo;
    // The player whose view is on the screen counts as local.
    Touch({*body, info.name.c_str(), info.team, player.carriesFlag, body == LocalPlayer().Camera()}, flag);
}

void CTF_BotTouchesFlag(AActor& body, AActor& flag) {
    FBotRecord& bot = BotOf(body);
    Touch({body, BotNames[body.botIndex], bot.team, bot.carriesFlag, false}, flag);
}

void CTF_DropFlag(const AActor& body, std::string_view teamName, bool& carriesFlag) {
    constexpr FixedPoint ThrowSpeed = Units(10);
    // The mark is cleared even if the team turns out to be unknown and no flag appears.
    if (!std::exchange(carriesFlag, false)) return;
    if (const Team* const team = TeamNamed(teamName)) {
        AActor& flag = *new AActor(body.x, body.y, body.z, EnemyOf(*team).flag);
        flag.velZ += ThrowSpeed;
    }
}

void CTF_CarrierLeaves(std::string_view teamName, bool& carriesFlag) {
    // Without sectors there is no level to put a flag in, but the mark is still cleared.
    if (!std::exchange(carriesFlag, false) || Sectors.empty()) return;
    if (const Team* const team = TeamNamed(teamName)) SpawnFlagAtHome(EnemyOf(*team));
}

void CTF_PlayerChangesTeam(PlayerRecord& player, std::string_view newTeam) {
    const Team& oldSide = SideOfPlayer(player.userInfo.team);
    // Passes the side's name, not the player's own: a team called "green" plays as red, yet
    // TeamNamed would not find it.
    if (&oldSide != &SideOfPlayer(newTeam)) CTF_CarrierLeaves(oldSide.name, player.carriesFlag);
}

void CTF_RestoreMissingFlags() {
    for (Team* team : {&Red, &Blue}) {
        // A flag without a base has no place to be restored to.
        if (team->base && !IsInPlay(*team)) SpawnFlagAtHome(*team);
    }
}

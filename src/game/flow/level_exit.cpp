/*
 * Takes a player from a level's exit to the next map in stages joined by PendingAction. An exit
 * only records the position and kind in Exit; G_FinishLevel later gathers the results, keeps or
 * drops hub state, and shows the intermission or skips it. G_AfterIntermission asks for the next
 * map and may start a finale, and G_AdvanceToNextMap enters the map named in LevelEnd. Clusters
 * are told apart by the address of their records, so the lookups must give the same record for the
 * same number.
 */
#include "game/flow/level_exit.h"

#include "core/archive/object_archive.h"
#include "core/console/print.h"
#include "core/math/tics.h"
#include "core/wad/wad.h"
#include "game/flow/level_entry.h"
#include "game/saves/snapshots.h"
#include "game/ui/automap.h"
#include "game/ui/finale.h"
#include "game/ui/intermission.h"
#include "game/upcalls.h"
#include "play/level/save_sections.h"
#include "play/player/rebirth.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

constexpr int NoWipeFramesLeavingHub = 4;

// Filled when the exit is used and needed until the next map is entered, since the intermission
// and finale lie between.
struct {
    std::int32_t position = 0;
    bool secret = false;
} Exit;

const ClusterRecord& CurrentCluster() { return G_ClusterRecordByNumber(Level.cluster); }

const ClusterRecord& ClusterOfMap(std::string_view name) {
    const MapRecord* record = G_MapRecordByName(name);
    // A map without a record counts as belonging to cluster 0.
    return G_ClusterRecordByNumber(record != nullptr ? record->cluster : 0);
}

bool ChangedByNetCommand() { return Level.flags.Has(LevelFlag::ChangedByNetCommand); }

void G_BeginLevelExit(int position, bool secret) {
    Exit = {position, secret};
    PendingAction = PA_LevelCompleted;

    const ClusterRecord& cluster = CurrentCluster();
    // The picture appears where play goes on without an intermission: on a level that has none, or
    // between two maps of one hub.
    if (cluster.hub && (Level.flags.Has(LevelFlag::NoIntermission) || &ClusterOfMap(Level.nextMap) == &cluster)) {
        D_ShowCenteredPicture("TELEICON");
    }
}

const std::string& ChooseNextMap() {
    // In a deathmatch on the same level the map repeats, unless a net command has picked another.
    if (IsDeathmatch() && DmFlags.Has(DmFlag::SameLevel) && !ChangedByNetCommand()) return Level.mapName;
    // The flag itself is cleared, not just the choice here, so that G_AfterIntermission later
    // looks at the same map's cluster.
    if (Exit.secret && W_TryNumForName(Level.secretMap) == NoLump) Exit.secret = false;
    return Exit.secret ? Level.secretMap : Level.nextMap;
}

LevelEndInfo GatherResults() {
    const std::string& nextMap = ChooseNextMap();
    const MapRecord* next = G_MapRecordByName(nextMap);
    // Episodes count from 0 here, so cluster 1 becomes episode 0. A next map without a record
    // simply has no picture.
    LevelEndInfo results{
        .episode = Level.cluster - 1,
        .finishedMap = Level.mapName,
        .nextMap = nextMap,
        .finishedPicture = Level.titlePicture,
        .nextPicture = next != nullptr ? next->titlePicture : "",
        .totalKills = TotalKills,
        .totalItems = TotalItems,
        .totalSecrets = TotalSecrets,
        .parTime = Seconds(Level.parTime),
        .consolePlayer = ConsolePlayer,
    };
    // Every slot is filled, with inGame telling which ones count. The time is the level's and so
    // the same for all.
    for (const PlayerRecord& player : Players) {
        results.players[IndexOf(player)] = {
            .inGame = PlayerInGame[IndexOf(player)],
            .kills = player.killCount,
            .items = player.itemCount,
            .secrets = player.secretCount,
            .time = LevelTime,
            .frags = player.frags,
            .fragCount = player.fragCount,
        };
    }
    return results;
}

void LeaveForGood(const ClusterRecord& nextCluster) {
    for (PlayerRecord& player : Players) {
        if (PlayerInGame[IndexOf(player)]) G_StripPlayerForExit(player);
    }
    // Hub state is dropped on the way into a hub, so that the new one starts fresh; on the way to
    // an ordinary cluster it is left alone.
    if (nextCluster.hub) {
        WorldVariables = {};
        G_FreeDeferredScriptLists();
        G_FreeLevelSnapshots();
    }
}

void BeginFinale(const ClusterRecord& cluster, const std::string& text) { F_Begin(cluster.music, cluster.flat, text); }

// A game saved in the tic of its exit must still leave when it is loaded: the exit may not work twice.
const SaveSection exitSection("EXIT", [](FObjectArchive& archive) {
    // When no exit is under way only this one flag is stored. Otherwise Level.nextMap goes along
    // too, since G_ApplyMapRecord fills it with the record's value and a different choice would be
    // lost.
    bool leaving = PendingAction == PA_LevelCompleted;
    archive.Transfer(leaving);
    if (!leaving) return;
    archive.Transfer(Exit.position, Exit.secret, Level.nextMap);
    PendingAction = PA_LevelCompleted;
});

}  // namespace

void G_LeaveToNextMap(int position) { G_BeginLevelExit(position, false); }

void G_LeaveToSecretMap(int position) { G_BeginLevelExit(position, true); }

void G_FinishLevel() {
    PendingAction = PA_None;
    // Set in the record because Level is a copy that the next entry replaces.
    if (!ChangedByNetCommand()) Level.record->flags.Set(LevelFlag::Visited);
    if (AutomapActive) AM_Close();
    // Must come before the players are stripped and LevelTime is reset, as the results copy both
    // the time and the counts.
    LevelEnd = GatherResults();

    const ClusterRecord& cluster = CurrentCluster();
    const ClusterRecord& nextCluster = ClusterOfMap(LevelEnd.nextMap);
    // A deathmatch never counts as staying within a hub, so it keeps no snapshot and does get its
    // intermission.
    const bool withinHub = &cluster == &nextCluster && cluster.hub && !IsDeathmatch();
    if (withinHub) {
        G_StoreLevelSnapshot();
    } else {
        LeaveForGood(nextCluster);
    }
    // Time runs on only from hub to hub, even between different hubs; if either side is an
    // ordinary cluster it starts from 0.
    if (!cluster.hub || !nextCluster.hub) LevelTime = 0;
    if (cluster.hub && &cluster != &nextCluster) D_HoldOffWipes(NoWipeFramesLeavingHub);

    if (withinHub || (Level.flags.Has(LevelFlag::NoIntermission) && !IsDeathmatch())) return G_AfterIntermission();
    GamePhase = GP_Intermission;
    ViewActive = false;
    AutomapActive = false;
    WI_Begin(LevelEnd);
}

void G_AfterIntermission() {
    // Set ahead of the returns below, so that a level with no text to show still moves on.
    PendingAction = PA_NextMap;
    if (ChangedByNetCommand()) return;

    const ClusterRecord& cluster = CurrentCluster();
    if (Level.nextMap.starts_with("EndGame")) return BeginFinale(cluster, cluster.exitText);

    const ClusterRecord& nextCluster = ClusterOfMap(Exit.secret ? Level.secretMap : Level.nextMap);
    if (&nextCluster == &cluster || IsDeathmatch()) return;
    // At most one text is shown: the next cluster's entry text comes before this cluster's exit
    // text.
    if (!nextCluster.enterText.empty()) {
        BeginFinale(nextCluster, nextCluster.enterText);
    } else if (!cluster.exitText.empty()) {
        BeginFinale(cluster, cluster.exitText);
    }
}

void G_AdvanceToNextMap() {
    GamePhase = GP_Level;
    // Level.mapName then keeps its value, so the same map is entered again.
    if (LevelEnd.nextMap.empty()) {
        C_Print("No next map specified.\n");
    } else {
        Level.mapName = LevelEnd.nextMap;
    }
    G_EnterLevel(Exit.position);
    // Used up by this entry, so the position does not carry over to a later one.
    Exit.position = 0;
    ViewActive = true;
}

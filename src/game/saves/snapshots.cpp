/*
 * Packs the state of a level into a compressed file in memory, hangs it on the map's record and
 * unpacks it when the level is entered again. The same records also carry deferred scripts and
 * visited marks, and all of these go into savegames as lists keyed by map name. One function
 * handles a level's state in both directions, so writing and reading share one order. Lists from a
 * savegame are first read into separate containers and replace the running game's data only once
 * they are complete.
 */
#include "game/saves/snapshots.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/archive/object_archive.h"
#include "core/errors.h"
#include "core/files/bytes.h"
#include "core/files/lzo_file.h"
#include "core/wad/lump_name.h"
#include "game/flow/level_entry.h"
#include "play/level/level_archive.h"
#include "play/level/save_sections.h"
#include "play/scripts/scripts.h"
#include "render/palette/palette.h"
#include "world/level_state.h"

namespace {

// A list of maps is each one's name followed by its data, and ends with a zero where a name would begin.
template <class Filter, class Writer>
void WriteMapList(FObjectArchive& archive, Filter isListed, Writer writeData) {
    for (MapRecord* record : G_AllMapRecords()) {
        if (!isListed(*record)) continue;
        archive.PutBytes(BytesOf(LumpName(record->mapName).Padded()));
        writeData(*record);
    }
    archive.PutU8(0);
}

std::optional<LumpName> NextListedMap(FObjectArchive& archive) {
    // Only one byte is read at first, because the end mark is a single zero and not a whole padded
    // name. Reading the full length at once would run into the data after the list.
    std::array<std::uint8_t, MapNameLength> name{archive.GetU8()};
    if (name[0] == 0) return std::nullopt;
    archive.GetBytes(std::span(name).subspan(1));
    return TextOf(name);
}

// Only visited maps are listed, and loading only sets the flag; it does not clear it on maps that
// are missing from the list.
const SaveSection visitedSection("SEEN", [](FObjectArchive& archive) {
    if (archive.IsWriting()) {
        const auto visited = [](const MapRecord& map) { return map.flags.Has(LevelFlag::Visited); };
        return WriteMapList(archive, visited, [](const MapRecord&) {});
    }
    while (const auto name = NextListedMap(archive)) G_EnsureMapRecord(name->View()).flags.Set(LevelFlag::Visited);
});

// Play adds to the totals that the loader counted.
const SaveSection totalsSection("TOTL", [](FObjectArchive& archive) {
    archive.Transfer(TotalKills, TotalItems, TotalSecrets);
});

}  // namespace

void G_ArchiveLevelState(FObjectArchive& archive, bool hubTravel) {
    // The colour passes through a copy so that a loaded value is applied by G_SetLevelFade. When
    // writing, the call sets the present colour again.
    Rgb fadeColor = LevelFadeColor;
    archive.Transfer(Level.flags, fadeColor, FoundSecrets, FoundItems, KilledMonsters, MapVariables);
    G_SetLevelFade(fadeColor);
    if (hubTravel) Level.flags.Clear(LevelFlag::ChangedByNetCommand);  // that was the last visit's exit

    // The order of these calls is the layout of the data, for storing and restoring alike. Moving
    // one makes existing snapshots unreadable.
    P_SnapshotThinkers(archive, hubTravel);
    P_SnapshotWorld(archive);
    UnarchivePolyobjs(archive);
    P_SnapshotSoundSequences(archive);
    // Snapshots are stored with the players included. Hub travel leaves that part unread, which
    // works because it comes last; anything added after it would be read from the wrong place.
    if (!hubTravel) P_SnapshotPlayers(archive);
}

void G_StoreLevelSnapshot() {
    auto snapshot = std::make_unique<FLZOMemFile>();
    snapshot->OpenInMemory();
    FObjectArchive archive(*snapshot);
    G_ArchiveLevelState(archive, false);
    archive.ReleaseFile();
    // The record is changed only after the archive is complete, so a failure on the way leaves an
    // earlier snapshot in place.
    Level.record->snapshot = std::move(snapshot);
}

void G_RestoreLevelSnapshot(bool hubTravel) {
    // Takes the snapshot off the record, so it can be restored only once. Without one, the level
    // stays as it was loaded.
    const std::unique_ptr<FLZOMemFile> snapshot = std::move(Level.record->snapshot);
    if (!snapshot) return;

    snapshot->ReadKeptImage();
    FObjectArchive archive(*snapshot);
    if (hubTravel) archive.MarkHubTravel();
    G_ArchiveLevelState(archive, hubTravel);
}

void G_FreeLevelSnapshots() {
    for (MapRecord* record : G_AllMapRecords()) record->snapshot.reset();
}

void G_FreeDeferredScriptLists() {
    for (MapRecord* record : G_AllMapRecords()) record->deferredScripts.clear();
}

void G_ArchiveSnapshotList(FObjectArchive& archive) {
    // The list is read in full before the replacing function runs, so a fault while reading leaves
    // the present snapshots alone.
    if (archive.IsLoading()) return G_ReplaceLevelSnapshots(G_ReadSnapshotList(archive));
    const auto hasSnapshot = [](const MapRecord& map) { return map.snapshot != nullptr; };
    WriteMapList(archive, hasSnapshot, [&](MapRecord& map) { map.snapshot->Persist(archive); });
}

void G_ArchiveDeferredScripts(FObjectArchive& archive) {
    if (archive.IsWriting()) {
        const auto hasScripts = [](const MapRecord& map) { return !map.deferredScripts.empty(); };
        return WriteMapList(archive, hasScripts, [&](const MapRecord& map) { P_PutDeferredScripts(archive, map); });
    }
    G_ReplaceDeferredScripts(G_ReadDeferredScripts(archive));
}

SavedSnapshots G_ReadSnapshotList(FObjectArchive& archive) {
    SavedSnapshots snapshots;
    while (const std::optional<LumpName> name = NextListedMap(archive)) {
        snapshots.emplace_back(*name, std::make_unique<FLZOMemFile>()).second->Persist(archive);
    }
    return snapshots;
}

void G_ReplaceLevelSnapshots(SavedSnapshots snapshots) {
    G_FreeLevelSnapshots();
    // All old snapshots are gone by now, including those of maps that the list does not name. If a
    // name occurs twice, the later snapshot wins.
    for (auto& [name, snapshot] : snapshots) G_EnsureMapRecord(name.View()).snapshot = std::move(snapshot);
}

SavedDeferredScripts G_ReadDeferredScripts(FObjectArchive& archive) {
    SavedDeferredScripts scripts;
    while (const std::optional<LumpName> name = NextListedMap(archive)) {
        MapRecord* record = G_MapRecordByName(name->View());
        if (record == nullptr) I_ThrowRecoverable("Unknown map '%s' in savegame", name->c_str());
        // The scripts are read into a temporary record, because the map's own list must not change
        // until every list has been read.
        MapRecord scratch{MapDescription{}};
        P_GetDeferredScripts(archive, scratch);
        scripts.emplace_back(record, std::move(scratch.deferredScripts));
    }
    return scripts;
}

void G_ReplaceDeferredScripts(SavedDeferredScripts scripts) {
    // Clearing first makes maps without an entry lose their waiting scripts, as these belong to
    // the game being replaced.
    G_FreeDeferredScriptLists();
    for (auto& [record, list] : scripts) record->deferredScripts = std::move(list);
}

// Keeps the state of left hub levels, and of the current one while it is being saved.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/files/lzo_file.h"
#include "core/wad/lump_name.h"
#include "world/map_record.h"

class FObjectArchive;

// On hub travel the live players stay as they are.
void G_ArchiveLevelState(FObjectArchive& archive, bool hubTravel);

void G_StoreLevelSnapshot();

// Applies the current level's snapshot, if it has one, and drops it.
void G_RestoreLevelSnapshot(bool hubTravel);

void G_FreeLevelSnapshots();
void G_FreeDeferredScriptLists();

void G_ArchiveSnapshotList(FObjectArchive& archive);
void G_ArchiveDeferredScripts(FObjectArchive& archive);

// Both lists as a savegame holds them, read whole before they replace the running game's.
using SavedSnapshots = std::vector<std::pair<LumpName, std::unique_ptr<FLZOMemFile>>>;
using SavedDeferredScripts = std::vector<std::pair<MapRecord*, std::vector<FDeferredScript>>>;

SavedSnapshots G_ReadSnapshotList(FObjectArchive& archive);
void G_ReplaceLevelSnapshots(SavedSnapshots snapshots);

// An unknown map is a recoverable error.
SavedDeferredScripts G_ReadDeferredScripts(FObjectArchive& archive);
void G_ReplaceDeferredScripts(SavedDeferredScripts scripts);

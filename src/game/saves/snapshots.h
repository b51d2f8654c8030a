// Keeps the state of left hub levels, and of the current one while it is being saved.
#pragma once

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

// Stores what changes in a level during play, or applies it to the level freshly loaded from its map.
#pragma once

class FObjectArchive;

// Each works in the archive's direction. A value that does not fit the level is a recoverable error.
void P_SnapshotThinkers(FObjectArchive& archive, bool hubTravel);
void P_SnapshotWorld(FObjectArchive& archive);
void UnarchivePolyobjs(FObjectArchive& archive);
void P_SnapshotSoundSequences(FObjectArchive& archive);
void P_SnapshotPlayers(FObjectArchive& archive);

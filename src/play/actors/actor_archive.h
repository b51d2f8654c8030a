// The archive forms of references to states and players, and of a map thing.
#pragma once

class FObjectArchive;
struct ActorState;
struct MapThing;
struct PlayerRecord;

// A 16-bit index, 0xFFFF for none. Reading one outside the table is a recoverable error.
void PutStateRef(FObjectArchive& archive, const ActorState* state);
const ActorState* GetStateRef(FObjectArchive& archive);

// An 8-bit player number, 255 for none; checked likewise.
void PutPlayerRef(FObjectArchive& archive, const PlayerRecord* player);
PlayerRecord* GetPlayerRef(FObjectArchive& archive);

// Each writes or reads by the archive's direction.
void TransferStateRef(FObjectArchive& archive, const ActorState*& state);
void TransferMapThing(FObjectArchive& archive, MapThing& thing);

// Brings taken items and slain monsters back.
#pragma once

class AActor;
class FObjectArchive;

// Remembers a removed actor if it is an item of the kind that returns.
void P_QueueItemRespawn(const AActor& item);
void P_ClearItemRespawnQueue();

// Once per tic: brings back the oldest item when its time has come.
void P_RespawnQueuedItem();

// Once per tic for a corpse while monsters respawn: after twelve seconds it may do so at any time.
void P_AwaitMonsterRespawn(AActor& corpse);

// Replaces the corpse by a new monster, unless its spawn spot is taken.
void P_RespawnMonster(AActor& corpse);

// Stores or loads the queue. It is no part of a level's snapshot; savegames keep it in their tail.
void P_PersistItemRespawnQueue(FObjectArchive& archive);

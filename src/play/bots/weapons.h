// A bot's weapons: no sprites or states, only count-downs in its record.
#pragma once

#include "world/actor_type.h"

class AActor;
struct FBotRecord;

// Back to the pistol and its bullets. A chainsaw is kept.
void BOT_ResetWeapons(FBotRecord& bot);

// At random among those with ammunition, favouring the strong ones.
void BOT_ChooseWeapon(const AActor& body);

// One tic of holding the trigger. Without a target it only finishes a reload or a charge.
void BOT_FireWeapon(AActor& body);

// The chainsaw's noise while it has nothing to cut.
void BOT_SawIdle(const AActor& body);

// Both aim ahead of a moving target. The rocket is held back, and false returned, when it would burst close by.
bool BOT_FireRocket(AActor& body, const AActor& target, ActorType type);
void BOT_FirePlasma(AActor& body, const AActor& target);

// At the nearest obstacle ahead, so that the ball's spray comes soon; straight on if there is none.
void BOT_LaunchBlastBall(AActor& body);

// What a sector does to the player inside it: damage, secrets and team traps.
#pragma once

struct PlayerRecord;

// Runs every tic on which the player's sector has a special or a damage value.
void P_SectorSpecialEffects(PlayerRecord& player);

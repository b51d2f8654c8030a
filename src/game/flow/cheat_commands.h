// Asking for cheats: whether they are allowed, and sending them round as net commands.
#pragma once

#include <cstdint>

enum class CheatCode : std::uint8_t {
    God = 0,
    NoClip = 1,
    NoTarget = 2,
    Chainsaw = 3,
    AmmoAndKeys = 4,
    Ammo = 5,
    FirstPower = 6,  // one code for each Power
    HealthAndGod = 12,
    Massacre = 13,
    ChaseCamera = 14,
    LowGravity = 15,
};

// Whether the shared settings allow cheats. Every node holds them alike, so every node judges a cheat alike.
bool C_CheatsAllowed();

// True, after telling the player so, when this game allows no cheats.
bool C_CheatsRefused();

// Whether a player may send this cheat code: the rights that the commands and typed cheats ask for.
bool Cheat_CodeAllowed(int code);

// Every node applies it at the same tic. The permission is the caller's to check.
void Cheat_Queue(CheatCode code);

// Bots: computer-driven opponents, each a record here and a body in the level.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/enum_array.h"
#include "world/actor_ref.h"
#include "world/items.h"

constexpr int MaxBots = 16;
constexpr int MaxBotTeamLength = 15;

enum class BotWeapon : std::int32_t {
    Fist = -1,
    Chainsaw,
    Pistol,
    Shotgun,
    SuperShotgun,
    Chaingun,
    RocketLauncher,
    PlasmaGun,
    BlastCannon,
};

struct FBotRecord {
    ActorRef actor;
    std::int32_t forwardMove = 0;  // speed steps, thrust along the body's moveAngle
    std::int32_t sideMove = 0;     // positive is to the right
    std::int32_t armor = 0;
    std::int32_t frags = 0;
    EnumArray<Power, std::int32_t, PowerCount> powers{};
    std::string team = "red";
    std::int32_t colorIndex = 0;

    bool dodging = false;
    std::int32_t strafeTics = 0;  // how long the combat move keeps its moves
    std::int32_t lostTics = 0;    // -1 while following the route, else the count-down since losing it
    bool hasGoal = false;
    ActorRef goal;  // the item or flag being walked to
    bool guarding = false;
    std::int32_t currentNode = 0;  // node numbers; 0 is none
    bool onRoute = false;
    std::int32_t nextNode = 0;
    std::int32_t destinationNode = 0;
    bool carriesFlag = false;

    std::int32_t cells = 0;
    std::int32_t rockets = 0;
    std::int32_t bullets = 0;
    std::int32_t shells = 0;
    BotWeapon weapon = BotWeapon::Chainsaw;
    bool hasChainsaw = false;
    bool hasShotgun = false;
    bool hasSuperShotgun = false;
    bool hasChaingun = false;
    bool hasLauncher = false;
    bool hasPlasma = false;
    bool hasBFG = false;

    // Count-downs to the next shot.
    std::int32_t sawTics = 0;
    std::int32_t pistolTics = 0;
    std::int32_t plasmaTics = 0;
    std::int32_t rocketTics = 0;
    std::int32_t superShotgunPhase = 0;
    std::int32_t shotgunTics = 0;
    std::int32_t chaingunTics = 0;
    std::int32_t bfgCharge = 0;
    bool bfgCharging = false;
    bool superShotgunFiring = false;
};

// The first BotCount records are in the game; the others hold the team and colour of bots yet to be added.
extern std::array<FBotRecord, MaxBots> Bots;
extern int BotCount;

// Capture the flag is being played.
extern bool CtfMode;

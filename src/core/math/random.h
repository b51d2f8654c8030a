// Random bytes: 65 streams for the simulation, and one generator apart for whatever is only seen or heard.
#pragma once

#include <array>
#include <cstdint>

class FObjectArchive;

// Every draw names its stream, so that a change to one caller leaves the others' sequences alone. The numbers are part
// of the demo and savegame formats; streams 1, 20, 42, 49 to 51 and 58 are seeded and saved but have no user.
enum class RandomStream : std::uint8_t {
    General = 0,  // lights, floating bob, respawns, thing specials
    PlayerStart = 2,
    MissileRange = 3,
    MoveCount = 4,
    ChaseDirection = 5,
    MonsterVoice = 6,  // the variant of an alert or death sound
    ActiveSound = 7,
    FaceTarget = 8,
    PosAttack = 9,
    SPosAttack = 10,
    CPosAttack = 11,
    CPosRefire = 12,
    SpidRefire = 13,
    TroopAttack = 14,
    SargAttack = 15,
    HeadAttack = 16,
    BruisAttack = 17,
    Tracer = 18,
    SkelFist = 19,
    BrainScream = 21,
    BrainExplode = 22,
    SpawnFly = 23,
    Death = 24,
    Damage = 25,
    Impact = 26,  // the damage of a missile or a charging monster
    CrushBlood = 27,
    Detonation = 28,
    MonsterRespawn = 29,
    ActorSpawn = 30,
    MapThing = 31,
    Puff = 32,
    Blood = 33,
    MissileStart = 34,
    MissileAim = 35,
    Punch = 36,
    Saw = 37,
    MuzzleFlash = 38,
    Bullet = 39,
    SuperShotgun = 40,
    BFGSpray = 41,
    SectorDamage = 43,
    FireFlicker = 44,
    LightFlash = 45,
    LightFlashStart = 46,
    StrobeStart = 47,
    Plat = 48,
    Script = 52,
    LevelSpecials = 53,
    Obituary = 54,
    Earthquake = 55,
    PlayerScream = 56,
    PlayerPain = 57,
    OpenDoor = 59,
    BotCombat = 60,
    BotDirection = 61,
    BotSpawn = 62,
    BotWeapon = 63,
    BotThink = 64,
};

inline constexpr int RandomStreamCount = 65;

// What all streams are seeded from at each new game. Network peers and demos share it.
extern std::uint32_t GameSeed;
extern std::array<std::uint32_t, RandomStreamCount> RandomSeeds;

// A roll of 0 to 255. Never put two into one expression: C++ does not say which is drawn first.
int M_NextRandom(RandomStream stream);

// One roll minus the next: -255 to 255, most often near 0.
int M_RandomSpread(RandomStream stream);

void M_SeedRandom();
void M_PersistRandom(FObjectArchive& archive);

// The same for wipes, menus, particles, sounds and the like, which draw differently on every machine.
int M_PresentationRandom();
// Its state, which nothing saves or sends.
extern std::uint32_t PresentationSeed;

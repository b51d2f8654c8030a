// The player records, which outlive the players' bodies and levels.
#pragma once

#include <array>
#include <cstdint>

#include "core/enum_array.h"
#include "core/math/fixed.h"
#include "world/actor.h"
#include "world/game_state.h"
#include "world/items.h"
#include "world/tic_command.h"
#include "world/user_info.h"
#include "world/weapons.h"

class FObjectArchive;

enum class PlayerState : std::uint8_t { Alive, Dead, Reborn };  // the last: waiting to be

enum class Cheat : std::uint32_t {
    NoClip = 0x1,
    God = 0x2,
    NoMomentum = 0x4,
    NoTarget = 0x8,
    Fly = 0x10,
    ChaseCamera = 0x20,
    Frozen = 0x40,       // may only turn
    ResetCamera = 0x80,  // the next command puts the camera back on the body
};

template <>
inline constexpr bool IsFlagEnum<Cheat> = true;

constexpr FixedPoint StandingViewHeight = Units(41);
constexpr FixedPoint ViewNeverRan = 1;  // as viewZ
constexpr float DefaultFov = 90;

// The values of PlayerRecord::fixedColormap.
enum ForcedColormap : std::int32_t { FC_None = 0, FC_LightVisor = 1, FC_Invulnerable = 32 };

struct PlayerRecord {
    ActorRef body;  // null before the first spawn
    PlayerState playerState = PlayerState::Alive;
    TicCommand command;
    UserInfo userInfo;

    float fov = DefaultFov;
    FixedPoint viewZ = 0;            // the eye's height in the world
    FixedPoint viewHeight = 0;       // and above the feet
    FixedPoint viewHeightDelta = 0;  // per tic, while the view recovers from a landing or a step
    FixedPoint bob = 0;              // amplitude
    FixedPoint bobVelX = 0;
    FixedPoint bobVelY = 0;

    std::int32_t health = 0;  // copied to the body
    std::int32_t armorPoints = 0;
    std::int32_t armorType = 0;  // 0 for none
    EnumArray<Power, std::int32_t, PowerCount> powers{};
    EnumArray<Key, bool, KeyCount> keys{};
    bool backpack = false;
    std::array<std::int32_t, MaxPlayers> frags{};  // kills of each player
    std::int32_t fragCount = 0;

    Weapon readyWeapon = Weapon::Fist;
    Weapon pendingWeapon = Weapon::Fist;
    EnumArray<Weapon, bool, WeaponCount> weaponOwned{};
    EnumArray<AmmoType, std::int32_t, AmmoTypeCount> ammo{};
    EnumArray<AmmoType, std::int32_t, AmmoTypeCount> maxAmmo{};
    bool attackDown = false;  // the buttons were held last tic
    bool useDown = false;
    Flags<Cheat> cheats;
    std::int16_t refire = 0;  // shots in a row while attack is held
    std::int16_t inconsistency = 0;

    std::int32_t killCount = 0;
    std::int32_t itemCount = 0;
    std::int32_t secretCount = 0;

    std::int32_t damageCount = 0;  // the palette flashes
    std::int32_t bonusCount = 0;
    ActorRef attacker;
    std::int32_t extraLight = 0;
    std::int32_t fixedColormap = FC_None;
    std::int32_t quakeIntensity = 0;
    EnumArray<WeaponLayer, WeaponSprite, WeaponLayerCount> weaponSprites{};

    std::int32_t jumpTics = 0;     // before the next jump
    std::int32_t respawnTime = 0;  // the LevelTime from which a dead player may respawn
    struct {
        FixedPoint x = 0;
        FixedPoint y = 0;
        FixedPoint z = 0;
    } lastVelocity;              // the body's, at the end of the previous tic
    ActorRef camera;             // read it through Camera()
    std::int32_t airSupply = 0;  // the LevelTime at which drowning starts
    bool carriesFlag = false;

    // The actor the view is drawn from: the body when the camera is gone.
    AActor* Camera() const { return camera ? camera : body; }

    bool WantsToWalk() const { return command.forward != 0 || command.side != 0; }

    // Defined in play/player/.
    void Persist(FObjectArchive& archive);
};

inline std::array<PlayerRecord, MaxPlayers> Players;

inline int IndexOf(const PlayerRecord& player) { return static_cast<int>(&player - Players.data()); }

// The player at this machine.
inline PlayerRecord& LocalPlayer() { return Players[ConsolePlayer]; }

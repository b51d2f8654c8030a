// The kinds of actor, and the row that describes each. The rows themselves are in play/tables/.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/enum_array.h"
#include "core/math/fixed.h"
#include "world/actor_flags.h"
#include "world/actor_state.h"

// Savegames and patch files know the types by these numbers.
enum class ActorType : std::int32_t {
    Player = 0,
    Sentry,  // tin rifleman
    Warden,  // scatter gun
    Mender,  // lantern priest; raises corpses
    MenderFlame,
    Strider,  // walks on stilts
    Harpoon,  // the Strider's; homes
    HarpoonSmoke,
    Boiler,  // walking furnace
    BoilerFireball,
    Gunner = 10,
    Brinekin,  // fish-man
    Snapper,   // crab
    PaleSnapper,
    Drifter,  // floating jelly
    Colossus,
    ColossusBolt,  // also the Golem's
    Golem,
    Wisp,         // charges
    Dreadnought,  // great tripod
    Skitter = 20,
    Juggernaut,
    Hive,  // spits Wisps
    Diver,
    Chrysalis,  // hangs from the ceiling; the last to die opens the doors tagged 666
    Heart,      // the level ends when it dies
    Sower,      // unseen; throws Seeds at the SowerTargets
    SowerTarget,
    Seed,  // hatches a monster
    SeedFire,
    Barrel = 30,
    BrinekinBall,
    DrifterBall,
    Rocket,
    PlasmaBall,
    BlastBall,
    SkitterBolt,
    Puff,
    Blood,
    TeleportFog,
    ItemFog = 40,
    TeleportDestination,
    BlastSpray,

    // Pickups.
    GreenArmor = 43,
    BlueArmor,
    HealthBonus,
    ArmorBonus,
    BlueCard = 47,
    RedCard,
    YellowCard,
    BlueSkull,
    RedSkull,
    YellowSkull,
    SmallHealth = 53,
    LargeHealth,
    HealthSphere,
    Invulnerability = 56,
    Berserk,
    Invisibility,
    RadiationSuit,
    ComputerMap,
    LightVisor,
    MegaSphere = 62,
    Clip,
    BulletBox,
    RocketAmmo,
    RocketBox,
    Cell,
    CellPack,
    Shells,
    ShellBox,
    Backpack,
    BlastCannon = 72,
    Chaingun,
    Chainsaw,
    RocketLauncher,
    PlasmaGun,
    Shotgun,
    SuperShotgun,

    // Standing decorations.
    Brazier = 79,
    FloorLamp,
    TallArcLamp,
    ShortArcLamp,
    BasaltPillar,
    BrokenPillar,
    BrassPillar,
    Bollard,
    PressureGauge,
    ValveStand,
    Armillary,
    FloatingLens,
    TallBlueTorch,
    TallGreenTorch,
    TallRedTorch,
    ShortBlueTorch,
    ShortGreenTorch,
    ShortRedTorch,
    Dynamo,
    Candle,
    Candelabra,
    Telescope,

    // Hanging decorations; the loose ones do not block.
    HangingCage = 101,
    HangingChain,
    HangingCrucible,
    HangingHook,
    HangingLantern,
    LooseChain,
    LooseHook,
    LooseLantern,
    DarkLantern,
    LooseCage,

    // More standing decorations, and the dead.
    Anchor = 111,
    Anvil,
    GearStack,
    SteamVent,
    ScrapHeap,
    BasaltSpire,
    TubeWorms,
    KelpStalk,
    CoralTree,
    DeadSalvager,
    BurstSalvager,
    DeadSentry,
    DeadWarden,
    DeadBrinekin,
    DeadSnapper,
    DeadDrifter,
    DeadDiver,

    // More hanging decorations.
    KelpCurtain = 128,
    HangingNet,
    ShipsBell,
    HangingPlanet,
    Pulley,
    Stalactite,

    // Flat on the floor.
    OilSlick = 134,
    TidePool,
    Barnacles,

    // Monsters that fade from sight while they walk.
    FadingSkitter = 137,
    FadingMender,
    FadingColossus,
    FadingDrifter,
    FadingGunner,
    FadingSnapper,
    FadingGolem,
    FadingBrinekin,
    FadingBoiler,
    FadingStrider,
    FadingWarden,
    FadingSentry,

    // Litter.
    LitterCog = 149,
    LitterSpring,
    LitterRivets,
    LitterPlate,
    LitterPipe,
    LitterGlass,
    LitterShell,
    LitterFishbone,

    // Markers and the like; 169 and 170 are spare.
    UnknownThing = 157,
    MapSpot,
    MapSpotGravity,
    GlowMote,
    PushPoint = 161,
    PullPoint,
    PathNode,
    AmbientSound,
    HighTeleportDestination,  // keeps its height
    Camera,
    SparkSpot,
    ParticleFountain,
    WaterZone = 171,
    SecretTrigger,
    Bot,
    BotNode,
    BlueFlag,
    RedFlag,
};

inline constexpr int ActorTypeCount = 177;
inline constexpr int NoEditorNumber = -1;

// A state column holds StateId::None, and a sound column is empty, where the type has none.
struct ActorTypeInfo {
    std::int32_t editorNumber = NoEditorNumber;  // the map thing that spawns it
    StateId initialState{};
    std::int32_t hitPoints = 1000;
    StateId seeState{};
    std::string_view alertSound{};  // a missile's launch sound, a bouncer's bounce sound
    std::int32_t reactionTime = 8;
    std::string_view attackSound{};
    StateId painState{};
    std::int32_t painChance = 0;  // out of 256
    std::string_view painSound{};
    StateId meleeState{};
    StateId missileState{};
    StateId deathState{};
    StateId extremeDeathState{};
    std::string_view deathSound{};
    std::int32_t speed = 0;  // monsters: whole units a step; missiles: FixedPoint a tic
    FixedPoint radius = Units(20);
    FixedPoint height = Units(16);
    std::int32_t mass = 100;
    std::int32_t damage = 0;
    std::string_view activeSound{};
    ActorFlags flags{};
    ActorFlags2 flags2{};
    StateId raiseState{};
    FixedPoint alpha = FixedOne;
};

extern EnumArray<ActorType, ActorTypeInfo, ActorTypeCount> ActorTypeInfoTable;

// The lowest type with this editor number.
std::optional<ActorType> P_TypeByEditorNumber(int editorNumber);

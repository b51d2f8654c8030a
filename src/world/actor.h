// The actor: every object of a level that moves or is drawn, from player bodies and monsters to puffs and markers.
#pragma once

#include <array>
#include <cstdint>

#include "core/math/angle.h"
#include "core/math/fixed.h"
#include "core/object/thinker.h"
#include "world/actor_flags.h"
#include "world/actor_ref.h"
#include "world/actor_state.h"
#include "world/actor_type.h"
#include "world/geometry.h"
#include "world/map_thing.h"

struct PlayerRecord;

// In place of a height when spawning: on the floor, hanging from the ceiling, or anywhere between.
constexpr FixedPoint SPAWNZ_FLOOR = FixedMin;
constexpr FixedPoint SPAWNZ_CEILING = FixedMax;
constexpr FixedPoint SPAWNZ_RANDOM = SPAWNZ_CEILING - 1;

// The bits of AActor::effects. Those from FountainColorShift up hold a particle fountain's colour number.
enum ActorEffect : std::uint32_t { FX_RocketTrail = 0x1, FX_GrenadeTrail = 0x2, FX_Pulse = 0x40 };
constexpr int FountainColorShift = 16;

enum class WaterLevel : std::uint8_t { Dry, Feet, Waist, Head };

// Where a monster is walking.
enum class MoveDirection : std::uint8_t {
    East,
    NorthEast,
    North,
    NorthWest,
    West,
    SouthWest,
    South,
    SouthEast,
    None,
};

constexpr int NoTranslation = -1;

// Spawn one with `new`; it belongs to the thinker list until it is removed. Its behaviour is in play/actors/.
class AActor final : public DThinker {
    RUNTIME_CLASS(AActor, DThinker);

public:
    // For archives: in no sector, cell or identifier chain yet.
    AActor();

    // Links the actor into the world in its type's initial state, without running that state's action. `z` is a height
    // or one of the SPAWNZ_ markers. An unknown type is a recoverable error.
    AActor(FixedPoint x, FixedPoint y, FixedPoint z, ActorType type);

    void RunTic() override;
    void Persist(FObjectArchive& archive) override;

    Sector& CurrentSector() const { return *subsector->sector; }
    FixedPoint Top() const { return z + height; }
    bool OnGround() const { return z <= floorZ; }
    bool Has(ActorFlags any) const { return flags.Has(any); }
    bool Has(ActorFlags2 any) const { return flags2.Has(any); }

    // What a search through a cell reads comes first, to share a cache line.
    AActor* blockNext = nullptr;
    FixedPoint x = 0;  // the centre of the feet
    FixedPoint y = 0;
    FixedPoint z = 0;
    FixedPoint radius = 0;
    FixedPoint height = 0;
    ActorFlags flags;
    ActorFlags2 flags2;

    FixedPoint velX = 0;  // per tic
    FixedPoint velY = 0;
    FixedPoint velZ = 0;
    FixedPoint floorZ = 0;  // as the last position test found them
    FixedPoint ceilingZ = 0;
    Subsector* subsector = nullptr;

    ActorType type{};
    std::int32_t tics = 0;  // left in this state, or TicsForever
    const ActorTypeInfo* info = nullptr;
    const ActorState* state = nullptr;  // null once removed
    std::int32_t countdown = 0;         // runs down to 0; a new missile starts at 10
    std::uint32_t effects = 0;          // ActorEffect bits
    std::int8_t fadeDir = 0;            // +1 fading in, -1 fading out
    WaterLevel waterLevel = WaterLevel::Dry;
    bool botActive = false;  // the live body of a bot
    MoveDirection movedir = MoveDirection::East;
    std::int16_t moveCount = 0;  // a monster's steps; a corpse's tics towards its respawn
    std::int16_t tid = 0;        // thing identifier, 0 for none

    BinaryAngle angle = 0;
    BinaryAngle moveAngle = 0;  // where a bot steers, apart from where it faces
    std::int32_t pitch = 0;     // a signed binary angle; positive looks down
    std::int32_t roll = 0;

    SpriteId sprite{};       // a player's skin sprite lies beyond the named ones
    std::int32_t frame = 0;  // may carry FrameFullBright
    FixedPoint alpha = 0;
    std::int32_t translation = NoTranslation;  // index into ColorTranslations

    std::int32_t health = 0;  // for a FLOATBOB actor, the phase of its bob
    std::int32_t damage = 0;  // a missile's damage factor
    std::int32_t miscA = 0;   // for a FLOATBOB actor, its height above the floor
    std::int32_t miscB = 0;   // for a pulsing actor, the direction of the pulse

    ActorRef target;                // a monster's enemy; a missile's shooter
    ActorRef prevEnemy;             // kept when a monster switches targets
    ActorRef seekTarget;            // what a homing missile follows
    ActorRef goal;                  // the path node a monster walks to
    std::int32_t reactionTime = 0;  // tics before it may act
    std::int32_t targetLock = 0;    // tics a monster sticks to its target
    std::int32_t lookIndex = 0;     // the player a monster looks for next
    std::int32_t botIndex = 0;      // into Bots, for a bot's body
    PlayerRecord* player = nullptr;

    LineSpecial special = LineSpecial::None;  // runs on death or pickup
    std::array<std::uint8_t, 5> args{};
    MapThing spawnSpot;

    // A "previous link" is the pointer that points to this actor, or null while it is not in that list.
    AActor** blockPrevLink = nullptr;
    AActor* sectorNext = nullptr;
    AActor** sectorPrevLink = nullptr;
    AActor* tidNext = nullptr;
    AActor** tidPrevLink = nullptr;
    SectorTouchNode* touchingSectors = nullptr;

private:
    // Takes a row that has been checked, so that a failed spawn never enters the thinker list.
    AActor(FixedPoint x, FixedPoint y, FixedPoint z, ActorType type, const ActorTypeInfo& row);

    void OnRemove() override;
};

/*
 * Saves and loads an actor through one routine, so the order of its transfers is the stored layout
 * for both directions. States and players travel as table indices, with a reserved number for
 * null. After a load the plain values are checked before anything relies on them; then the type's
 * row is looked up and the actor is linked into the world.
 */
#include "play/actors/actor_archive.h"

#include "core/archive/object_archive.h"
#include "play/actors/thing_ids.h"
#include "play/movement/linking.h"
#include "play/player/player_think.h"
#include "render/palette/translations.h"
#include "render/textures/sprites.h"
#include "world/player.h"

namespace {

constexpr std::uint16_t NoStateRef = 0xFFFF;
constexpr std::uint8_t NoPlayerRef = 255;

void TransferPlayerRef(FObjectArchive& archive, PlayerRecord*& player) {
    if (archive.IsWriting()) {
        PutPlayerRef(archive, player);
    } else {
        player = GetPlayerRef(archive);
    }
}

// Stored as the table's offset in bytes.
void TransferTranslation(FObjectArchive& archive, std::int32_t& translation) {
    // Writing runs through the same lines: the table number is multiplied here and divided again
    // at the end, so the actor keeps the value it had.
    std::int32_t offset = translation == NoTranslation ? NoTranslation : translation * PaletteSize;
    archive.Transfer(offset);
    // The remainder test matters because the division below rounds down: an offset of PaletteSize
    // + 1 would otherwise pass as table 1.
    archive.Check(offset == NoTranslation ||
                      (offset >= 0 && offset % PaletteSize == 0 && offset / PaletteSize < TranslationCount),
                  "colour translation");
    translation = offset == NoTranslation ? NoTranslation : offset / PaletteSize;
}

// A monster's rail may point a little higher than a player can look.
bool HasPossiblePitch(const AActor& actor) {
    if (!actor.player) return Magnitude(actor.pitch) < Angle90;
    // Pitch grows downward, so the highest look is the smaller number.
    return actor.pitch >= HighestLookPitch && actor.pitch <= LowestLookPitch;
}

// Has to run before Persist uses the type as a table index and reads the sprite of the state.
void CheckLoaded(const FObjectArchive& archive, const AActor& actor) {
    archive.Check(ActorTypeInfoTable.Has(actor.type), "actor type");
    // GetStateRef accepts the mark for "none" and returns null, which is a valid reference but not
    // a valid state for an actor in play.
    archive.Check(actor.state != nullptr, "actor state");
    archive.Check(actor.movedir <= MoveDirection::None, "walking direction");
    archive.Check(actor.lookIndex >= 0 && actor.lookIndex < MaxPlayers, "player number");
    archive.Check(HasPossiblePitch(actor), "pitch");
}

}  // namespace

void PutStateRef(FObjectArchive& archive, const ActorState* state) {
    archive.PutU16(state ? static_cast<std::uint16_t>(IdOf(*state)) : NoStateRef);
}

const ActorState* GetStateRef(FObjectArchive& archive) {
    const std::uint16_t index = archive.GetU16();
    if (index == NoStateRef) return nullptr;
    archive.Check(index < StateCount, "state");
    return &ActorStateTable[index];
}

void PutPlayerRef(FObjectArchive& archive, const PlayerRecord* player) {
    archive.PutU8(player ? static_cast<std::uint8_t>(IndexOf(*player)) : NoPlayerRef);
}

PlayerRecord* GetPlayerRef(FObjectArchive& archive) {
    const std::uint8_t number = archive.GetU8();
    if (number == NoPlayerRef) return nullptr;
    archive.Check(number < MaxPlayers, "player number");
    return &Players[number];
}

void TransferStateRef(FObjectArchive& archive, const ActorState*& state) {
    if (archive.IsWriting()) {
        PutStateRef(archive, state);
    } else {
        state = GetStateRef(archive);
    }
}

void TransferMapThing(FObjectArchive& archive, MapThing& thing) {
    archive.Transfer(thing.tid, thing.x, thing.y, thing.z, thing.angle, thing.type, AsWord(thing.flags), thing.special,
                     thing.args);
}

void AActor::Persist(FObjectArchive& archive) {
    DThinker::Persist(archive);
    archive.Transfer(x, y, z, pitch, angle, roll, AsWord(sprite), frame, effects, floorZ, ceilingZ, radius, height,
                     velX, velY, velZ, AsWord(type), tics);
    TransferStateRef(archive, state);
    archive.Transfer(damage, flags, flags2, miscA, miscB, health, AsByte(movedir), fadeDir, moveCount, target,
                     prevEnemy, reactionTime, targetLock);
    TransferPlayerRef(archive, player);
    archive.Transfer(lookIndex, seekTarget, tid, AsByte(special), args, goal, countdown, alpha, AsByte(waterLevel));
    TransferTranslation(archive, translation);
    TransferMapThing(archive, spawnSpot);
    // Only a load goes on from here, to rebuild what is not stored: the info pointer and the
    // actor's links.
    if (archive.IsWriting()) return;

    CheckLoaded(archive, *this);
    info = &ActorTypeInfoTable[type];
    if (!R_IsSprite(static_cast<int>(sprite))) sprite = state->sprite;  // a skin that has been taken away since
    // Needs the position read above, as the hash needs the tid. These links must exist before the
    // "LIST" section is loaded, since that only reorders actors that are already linked.
    P_LinkThing(*this);
    P_AddToTidHash(*this);
}

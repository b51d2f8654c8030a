/*
 * Passes the changing state of a level through an archive, with the same functions for saving and
 * loading. Transfer either stores a value or replaces it with the stored one, so the order of the
 * calls is the format itself. Sectors, lines and sides are matched purely by their place in the
 * level's arrays, so loading needs the same map to be set up beforehand. Values that were read are
 * then checked or turned back into pointers, in steps that run on loading alone.
 */
#include "play/level/level_archive.h"

#include "core/archive/object_archive.h"
#include "core/errors.h"
#include "play/actors/respawn.h"
#include "play/level/save_sections.h"
#include "play/monsters/heart.h"
#include "play/polyobjects/polyobjects.h"
#include "play/specials/sector_effect.h"
#include "render/palette/tinted_colormaps.h"
#include "render/textures/colormaps.h"
#include "render/textures/flats.h"
#include "render/textures/textures.h"
#include "sound/sequences.h"
#include "world/actor.h"
#include "world/map_references.h"
#include "world/player.h"
#include "world/polyobject.h"

namespace {

// Stands ahead of the polyobjects, so that a reader that has lost its place in the archive notices
// it there.
constexpr std::int32_t PolyobjectMarker = 104;

const SaveSection itemQueueSection("ITEM", P_PersistItemRespawnQueue);
const SaveSection sowerSection("SOWR", P_TransferBrainProgress);

// A player's body, the actor that his record names, travels within a hub.
std::optional<int> PlayerOfBody(const DObject& object) {
    const AActor* const actor = ObjectAs<AActor>(&object);
    // The record must name this actor in return. An actor that still points to a player who has
    // another body is not a traveller.
    if (!actor || !actor->player || actor->player->body != actor) return std::nullopt;
    return IndexOf(*actor->player);
}

// The number may not fit this game, so one out of range gives null, as does a player without a
// body.
DObject* BodyOfPlayer(int player) { return player >= 0 && player < MaxPlayers ? Players[player].body.Get() : nullptr; }

const ArchiveTravellers playerBodies(PlayerOfBody, BodyOfPlayer);

// A set is stored as its two colours, since a pointer means nothing in another session, and is
// looked up again from them. The pointer must be valid on loading too, because the present colours
// are read first.
void TransferColormaps(FObjectArchive& archive, const TintedColormapSet*& set) {
    Rgb tint = set->Tint;
    Rgb fade = set->Fade;
    archive.Transfer(tint, fade);
    if (archive.IsLoading()) set = &V_GetTintedColormaps(tint & RgbWhite, fade & RgbWhite);
}

void TransferPlacements(FObjectArchive& archive, FlatPlacement& floor, FlatPlacement& ceiling) {
    archive.Transfer(floor.xOffset, floor.yOffset, ceiling.xOffset, ceiling.yOffset);
    archive.Transfer(floor.xScale, floor.yScale, ceiling.xScale, ceiling.yScale);
    archive.Transfer(floor.angle, ceiling.angle);
    // Here the ceiling comes before the floor, unlike above. Tidying the order would change the
    // format.
    archive.Transfer(ceiling.baseAngle, ceiling.baseYOffset, floor.baseAngle, floor.baseYOffset);
}

// Runs once the whole sector has been read, and turns away values that would later index past a
// table or tie the sector to the wrong object.
void CheckSector(const FObjectArchive& archive, const Sector& sector) {
    archive.Check(R_IsFlat(sector.floorFlat) && R_IsFlat(sector.ceilingFlat), "flat");
    for (const DSectorEffect* effect : {sector.floorEffect, sector.ceilingEffect, sector.lightingEffect}) {
        // An effect may be absent, but one that is present must be at work on this very sector.
        archive.Check(effect == nullptr || effect->Affects(sector), "sector effect");
    }
    for (const int step : {sector.previousStep, sector.nextStep}) {
        // NoIndex passes as the mark for no neighbouring step; other values must be indexes of
        // existing sectors.
        archive.Check(step >= NoIndex && step < std::ssize(Sectors), "stair step");
    }
    for (const std::uint32_t map : {sector.lowerColormap, sector.middleColormap, sector.upperColormap}) {
        // Numbers above LastColormapNumber are let through, as they are not indexes into the
        // colormaps. The comparison comes first, so the cast sees small values alone.
        archive.Check(map > LastColormapNumber || static_cast<int>(map) < ColormapCount, "colormap");
    }
}

void TransferSector(FObjectArchive& archive, Sector& sector) {
    archive.Transfer(sector.floorHeight, sector.ceilingHeight, sector.floorFlat, sector.ceilingFlat);
    archive.Transfer(sector.lightLevel, sector.special, sector.tag, sector.soundTraversal, sector.soundTarget);
    archive.Transfer(sector.sequenceKind, sector.friction, sector.moveFactor);
    archive.Transfer(sector.floorEffect, sector.ceilingEffect, sector.lightingEffect);
    archive.Transfer(sector.stairLock, sector.previousStep, sector.nextStep);
    TransferPlacements(archive, sector.floorPlacement, sector.ceilingPlacement);
    TransferSectorRef(archive, sector.heightSource);
    TransferSectorRef(archive, sector.floorLightSource);
    TransferSectorRef(archive, sector.ceilingLightSource);
    archive.Transfer(sector.lowerColormap, sector.middleColormap, sector.upperColormap);
    archive.Transfer(sector.gravity, sector.damage, sector.damageKind);
    TransferColormaps(archive, sector.floorColormaps);
    TransferColormaps(archive, sector.ceilingColormaps);
    archive.Transfer(AsByte(sector.alwaysUseHeightSource), sector.waterZone);
    if (archive.IsLoading()) CheckSector(archive, sector);
}

void TransferSide(FObjectArchive& archive, Side& side) {
    archive.Transfer(side.xOffset, side.rowOffset, side.upperTexture, side.lowerTexture, side.middleTexture);
    // Textures are checked on loading, as they will be used as indexes.
    if (archive.IsWriting()) return;
    for (const int texture : {side.upperTexture, side.lowerTexture, side.middleTexture}) {
        archive.Check(R_IsTexture(texture), "texture");
    }
}

void TransferLine(FObjectArchive& archive, Line& line) {
    // The format has this word of the identifier chains, which the loader has built already.
    auto chainWord = static_cast<std::uint16_t>(line.firstWithId);
    // On loading, chainWord receives the stored word and is dropped, so the chains built for this
    // level stay as they are.
    archive.Transfer(AsWord(line.flags), AsByte(line.special), line.translucency, line.id, line.args, chainWord);
    // The flags may just have come from the archive, and they must not promise a back sector that
    // the line does not have.
    if (line.backSector == nullptr) line.flags.Clear(LineFlag::TwoSided);

    for (const LineSide which : {FrontSide, BackSide}) {
        // A missing side stores nothing, so the amount of data depends on the map's own lines.
        if (Side* side = line.SideOn(which)) TransferSide(archive, *side);
    }
}

// Stores the value, or tells whether it is the stored one.
bool Matches(FObjectArchive& archive, std::int32_t value) {
    std::int32_t stored = value;
    // When writing, this leaves `stored` alone and the result is true, so callers can test it in
    // both directions and fail on loading alone.
    archive.Transfer(stored);
    return stored == value;
}

}  // namespace

void P_SnapshotThinkers(FObjectArchive& archive, bool hubTravel) {
    DThinker::PersistAll(archive, hubTravel);
    if (archive.IsLoading()) {
        // The targets are gathered anew because loading has replaced the actors.
        P_GatherBrainTargets();
        P_ClearItemRespawnQueue();  // the items that the stored ones replaced were not taken
    }
}

void P_SnapshotWorld(FObjectArchive& archive) {
    for (Sector& sector : Sectors) TransferSector(archive, sector);
    for (Line& line : Lines) TransferLine(archive, line);
}

// The marker, the count and each tag are compared with the level before anything is applied to
// that polyobject, so data for another map ends in a recoverable error.
void UnarchivePolyobjs(FObjectArchive& archive) {
    if (!Matches(archive, PolyobjectMarker)) I_ThrowRecoverable("Polyobject marker missing");
    if (!Matches(archive, static_cast<std::int32_t>(Polyobjects.size()))) {
        I_ThrowRecoverable("UnarchivePolyobjs: Bad polyobj count");
    }
    for (Polyobject& polyobject : Polyobjects) {
        if (!Matches(archive, polyobject.Tag)) I_ThrowRecoverable("UnarchivePolyobjs: Invalid polyobj tag");
        // Copies, so that the polyobject still holds its present angle and spot when
        // PO_RestorePolyobj moves it to the stored ones.
        BinaryAngle angle = polyobject.Angle;
        Vertex spot = polyobject.StartSpot;
        // Fills a word of the format: written as 0 and ignored on loading.
        FixedPoint unusedHeight = 0;
        archive.Transfer(angle, spot.x, spot.y, unusedHeight);
        if (archive.IsLoading()) PO_RestorePolyobj(polyobject, angle, spot.x, spot.y);
    }
}

void P_SnapshotSoundSequences(FObjectArchive& archive) { S_ArchiveSequenceList(archive); }

void P_SnapshotPlayers(FObjectArchive& archive) {
    // Goes first, because these flags tell the loop which records follow in the archive.
    archive.Transfer(PlayerInGame);
    for (PlayerRecord& player : Players) {
        if (PlayerInGame[IndexOf(player)]) player.Persist(archive);
    }
}

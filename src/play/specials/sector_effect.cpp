/*
 * Steps a sector's floor or ceiling towards a destination, and finds the sectors that an order is
 * meant for. StepFloor and StepCeiling keep the planes from crossing and pass on to StepPlane,
 * which changes the height, has the things in the sector checked and may take the move back. Its
 * result tells a mover whether to go on, finish or react to an obstacle. An effect is entered in
 * slots of its sector, and removal empties those that still point to it.
 */
#include "play/specials/sector_effect.h"

#include <algorithm>

#include "core/archive/object_archive.h"
#include "play/movement/sector_change.h"
#include "play/specials/tags.h"
#include "sound/sequences.h"
#include "world/map_references.h"

void DSectorEffect::Persist(FObjectArchive& archive) {
    DThinker::Persist(archive);
    TransferSectorRef(archive, sector);
    // The movers use the sector without a test, so an effect without one must not get through.
    archive.Check(sector != nullptr, "sector of an effect");
}

void DSectorEffect::OnRemove() {
    if (sector) {
        for (DSectorEffect** slot : {&sector->floorEffect, &sector->ceilingEffect, &sector->lightingEffect}) {
            // Another effect may hold a slot, so only those that point here are emptied.
            if (*slot == this) *slot = nullptr;
        }
    }
    DThinker::OnRemove();
}

StepResult DMover::StepFloor(FixedPoint speed, Course course, int crush) {
    // The course is a copy, so the limit lasts for this step only, and a floor can go further once
    // the ceiling has risen.
    if (course.direction == Direction::Up) course.destination = std::min(course.destination, sector->ceilingHeight);
    return StepPlane(Plane::Floor, speed, course, crush);
}

StepResult DMover::StepCeiling(FixedPoint speed, Course course, int crush) {
    if (course.direction == Direction::Down) course.destination = std::max(course.destination, sector->floorHeight);
    return StepPlane(Plane::Ceiling, speed, course, crush);
}

StepResult DMover::StepPlane(Plane plane, FixedPoint speed, Course course, int crush) {
    if (course.direction != Direction::Up && course.direction != Direction::Down) return StepResult::Moved;
    const bool rising = course.direction == Direction::Up;
    FixedPoint& height = plane == Plane::Floor ? sector->floorHeight : sector->ceilingHeight;
    const FixedPoint before = height;
    const auto goBack = [&] {
        height = before;
        // The second call fits the things to the restored height.
        P_SectorHeightChanged(*sector, crush);
    };

    // A negative speed would lead away from the destination for ever.
    speed = std::max(speed, 0);
    const std::int64_t left = (std::int64_t{course.destination} - height) * (rising ? 1 : -1);
    // With 5 left at a speed of 2, two full steps leave 1, and the third lands exactly on the
    // destination. A destination that already lies behind is reached in one jump.
    if (left < speed || left <= 0) {
        height = course.destination;
        // Arrival is reported even when the last step is undone, so a caller that needs the true
        // height must read it from the sector.
        if (P_SectorHeightChanged(*sector, crush)) goBack();
        return StepResult::Arrived;
    }

    height += rising ? speed : -speed;
    const bool blocked = P_SectorHeightChanged(*sector, crush);
    // A rising ceiling only widens the gap, so what the check reports does not hold it up.
    if (!blocked || (plane == Plane::Ceiling && rising)) return StepResult::Moved;
    // Closing means a rising floor or a sinking ceiling. Only then does a positive crush keep the
    // new height and press on; a sinking floor that is blocked goes back whatever the crush.
    const bool closing = rising == (plane == Plane::Floor);
    if (!closing || crush <= 0) goBack();
    return StepResult::Blocked;
}

void DMover::StartSound(std::string_view sequence) const {
    // A sequence set for the sector takes the place of the one the mover names.
    if (sector->sequenceKind >= 0) {
        S_StartSectorSequence(*sector, sector->sequenceKind, SEQKIND_PLATFORM);
    } else {
        S_StartNamedSectorSequence(*sector, sequence);
    }
}

void DMover::StopSound() const { S_StopSectorSequence(*sector); }

bool StartInTaggedSectors(int tag, FunctionRef<bool(Sector&)> start) {
    bool started = false;
    // The |= does not stop at the first success, so each tagged sector gets its turn.
    for (Sector& sector : SectorsTagged(tag)) started |= start(sector);
    return started;
}

bool StartInTargetSectors(const Line* line, int tag, FunctionRef<bool(Sector&)> start) {
    // The line matters only for tag 0, which means the sector behind it. With no line or a
    // one-sided one, nothing starts.
    if (tag != 0) return StartInTaggedSectors(tag, start);
    return line && line->backSector && start(*line->backSector);
}

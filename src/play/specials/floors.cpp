/*
 * Starts and runs moving floors. An order is first turned into a course, with its destination
 * fixed from the heights at that moment, and then into a DFloor that steps towards it each tic.
 * Any new flat and special are also picked at the start but, except for UpByAndChange, put on only
 * at arrival. The kind doubles as the state: stair steps go from building to waiting to returning,
 * and a change of look replaces the ordered kind.
 */
#include "play/specials/floors.h"

#include <algorithm>

#include "core/archive/object_archive.h"
#include "play/specials/neighbours.h"
#include "play/specials/stairs.h"
#include "play/specials/tags.h"
#include "render/textures/flats.h"

using enum FloorKind;

namespace {

const FClassEnroller<DFloor> floorClass;

// The sector's own ceiling counts too, so that a rising floor stops at it: with neighbours at 128
// and its own at 100, the result is 100.
FixedPoint LowestCeilingAround(const Sector& sector) {
    return std::min(P_LowestNeighbourCeiling(sector), sector.ceilingHeight);
}

Course CourseFor(const Sector& sector, FloorKind kind, FixedPoint height) {
    const FixedPoint floor = sector.floorHeight;
    switch (kind) {
        case DownBy:
        case DownAtOnce: return Course::DownTo(LoweredBy(floor, height));
        case UpBy:
        case UpAtOnce:
        case UpByAndChange: return Course::UpTo(RaisedBy(floor, height));
        case ToHeight: return height > floor ? Course::UpTo(height) : Course::DownTo(height);
        case DownToLowest:
        case DownAndChange: return Course::DownTo(P_LowestNeighbourFloor(sector));
        case UpToLowest: return Course::UpTo(P_LowestNeighbourFloor(sector));
        case DownToNext: return Course::DownTo(P_NextLowerNeighbourFloor(sector, floor));
        case UpToNext: return Course::UpTo(P_NextHigherNeighbourFloor(sector, floor));
        case DownToHighest: {
            const FixedPoint highest = P_HighestNeighbourFloor(sector);
            // From 128 with the highest neighbour at 64 and a height of 8, the floor stops at 72.
            // A floor already level with that neighbour stays put, without the height being added.
            return Course::DownTo(highest == floor ? floor : RaisedBy(highest, height));
        }
        case UpToHighest: return Course::UpTo(P_HighestNeighbourFloor(sector));
        case Crush: return Course::UpTo(LoweredBy(LowestCeilingAround(sector), CrusherGap));
        case DownToLowestCeiling: return Course::DownTo(P_LowestNeighbourCeiling(sector));
        case UpToLowestCeiling: return Course::UpTo(LowestCeilingAround(sector));
        case DownToCeiling: return Course::DownTo(sector.ceilingHeight);
        case UpToCeiling: return Course::UpTo(sector.ceilingHeight);
        case DownByTexture: return Course::DownTo(LoweredBy(floor, P_ShortestLowerTexture(sector)));
        case UpByTexture: return Course::UpTo(RaisedBy(floor, P_ShortestLowerTexture(sector)));
        // The kinds that cannot be ordered get a course that ends where the floor already is.
        default: return Course::DownTo(floor);
    }
}

const Sector* FrontOf(const Line* line) { return line ? line->frontSector : nullptr; }

// Finds the sector whose look is to be taken on, or null for no change. A neighbour is matched by
// the plane that set the destination: for the four ceiling kinds the destination is a ceiling's
// height, so a floor at that height would be the wrong thing to look for.
const Sector* ModelFor(const Sector& sector, const Line* line, const FloorOrder& order, FixedPoint destination) {
    if (order.change.what == LookChange::What::Nothing) return nullptr;
    if (!order.change.modelIsNeighbour) return FrontOf(line);
    const FloorKind kind = order.kind;
    const bool byCeiling =
        kind == UpToLowestCeiling || kind == UpToCeiling || kind == DownToLowestCeiling || kind == DownToCeiling;
    return byCeiling ? P_NeighbourWithCeilingAt(destination, sector) : P_NeighbourWithFloorAt(destination, sector);
}

FloorKind KindThatChanges(LookChange::What what) {
    if (what == LookChange::What::FlatAndSpecial) return ChangeFlatAndSpecial;
    return what == LookChange::What::Flat ? ChangeFlat : ChangeFlatAndClearSpecial;
}

void CopyFloorLook(Sector& sector, const Sector* model) {
    if (!model) return;
    sector.floorFlat = model->floorFlat;
    sector.special = model->special;
}

void StartFloor(Sector& sector, const Line* line, const FloorOrder& order) {
    const FloorKind kind = order.kind;
    const Course course = CourseFor(sector, kind, order.height);
    if (kind == UpByAndChange) CopyFloorLook(sector, FrontOf(line));

    const Sector* const model = ModelFor(sector, line, order, course.destination);
    // With a model, the kind now says what to change on arrival and no longer what was ordered, so
    // the speed and the crushing are chosen from the order. The kinds that move at once use the
    // height as their speed: 64 units are covered in one step of 64.
    auto* const floor = new DFloor(sector, model ? KindThatChanges(order.change.what) : kind, course,
                                   kind == DownAtOnce || kind == UpAtOnce ? order.height : order.speed,
                                   kind == Crush ? order.crush : NoCrush);
    floor->MakeSound();
    if (model) {
        floor->SetFinalLook(model->floorFlat, floor->Kind() == ChangeFlatAndSpecial ? model->special : 0);
    } else if (kind == DownAndChange) {
        const Sector* const level = P_NeighbourWithFloorAt(course.destination, sector);
        // With no neighbour at that height the sector's own look is stored, so that the arrival
        // changes nothing. Otherwise the flat and special would both become 0.
        const Sector& look = level ? *level : sector;
        floor->SetFinalLook(look.floorFlat, look.special);
    }
}

const Sector* OutsideOfRing(const Sector& ring, const Sector& pillar) {
    for (const Line* line : ring.lines) {
        if (line->flags.Has(LineFlag::TwoSided) && line->backSector != &pillar) return line->backSector;
    }
    return nullptr;
}

}  // namespace

DFloor::DFloor(Sector& affected, FloorKind floorKind, Course floorCourse, FixedPoint floorSpeed, int crushDamage)
    : DMovingFloor(affected),
      kind(floorKind),
      crush(crushDamage),
      course(floorCourse),
      speed(floorSpeed),
      startHeight(affected.floorHeight) {}

void DFloor::SetRhythm(const StepRhythm& rhythm) {
    stepTime = perStepTime = rhythm.moving;
    delay = rhythm.pause;
    resetCount = rhythm.reset;
}

void DFloor::SetFinalLook(std::int16_t flat, std::int16_t special) {
    newFlat = flat;
    newSpecial = special;
}

// Leaves the floor where it stands, without putting on the final look.
void DFloor::Halt() {
    StopSound();
    Remove();
}

// Counts down a stair step's timers. False while it pauses.
bool DFloor::KeepRhythm() {
    // The reset count runs on through moves, pauses and waiting. When it runs out, the new kind
    // takes the step out of this rhythm from the next tic on, so it goes back without pauses.
    if (resetCount != 0 && --resetCount == 0) {
        kind = StepReturning;
        course = {Opposite(course.direction), startHeight};
    }
    if (pauseTime != 0) {
        --pauseTime;
        return false;
    }
    // With 3 tics of moving and a pause of 2, the third call sets the pause but still lets the
    // floor move; the next two calls return false, and the cycle begins again. A moving time of 0
    // never pauses.
    if (stepTime != 0 && --stepTime == 0) {
        pauseTime = delay;
        stepTime = perStepTime;
    }
    return true;
}

void DFloor::RunTic() {
    if ((kind == StepBuilding || kind == StepWaiting) && !KeepRhythm()) return;
    if (kind == StepWaiting || StepFloor(speed, course, crush) != StepResult::Arrived) return;

    StopSound();
    // A step that is to return must stay alive after it arrives, as its reset count is what later
    // sends it back. The look and the stair lock are left until it has returned.
    if (kind == StepBuilding && resetCount != 0) {
        kind = StepWaiting;
        return;
    }
    ApplyFinalLook();
    Remove();
    ReleaseStairLock(*sector);
}

void DFloor::ApplyFinalLook() {
    // The direction picks which further kind counts: DonutRing only ever rises and DownAndChange
    // only ever sinks.
    const bool changesSpecial = kind == ChangeFlatAndClearSpecial || kind == ChangeFlatAndSpecial ||
                                kind == (course.direction == Direction::Up ? DonutRing : DownAndChange);
    if (changesSpecial) sector->special = newSpecial;
    if (changesSpecial || kind == ChangeFlat) sector->floorFlat = newFlat;
}

void DFloor::Persist(FObjectArchive& archive) {
    DMovingFloor::Persist(archive);
    archive.Transfer(AsByte(kind), crush, course.direction, newSpecial, newFlat, course.destination, speed, resetCount,
                     startHeight, delay, pauseTime, stepTime, perStepTime);
    archive.Check(newFlat == 0 || R_IsFlat(newFlat), "flat of a floor");
}

bool EV_BeginFloor(const Line* line, int tag, const FloorOrder& order) {
    return StartInTargetSectors(line, tag, [&](Sector& sector) {
        if (sector.floorEffect) return false;
        StartFloor(sector, line, order);
        return true;
    });
}

void EV_HaltFloorCrushers(int tag) {
    for (const Sector& sector : SectorsTagged(tag)) {
        DFloor* const floor = ObjectAs<DFloor>(sector.floorEffect);
        // The floor may be at rest or held by another sort of effect, hence the test for null.
        if (floor && floor->Kind() == Crush) floor->Halt();
    }
}

bool EV_TransferFloorLook(const Line* line, LookModel model, int tag) {
    return StartInTaggedSectors(tag, [&](Sector& sector) {
        const bool fromLine = model == LookModel::LineFront;
        CopyFloorLook(sector, fromLine ? FrontOf(line) : P_NeighbourWithFloorAt(sector.floorHeight, sector));
        return true;
    });
}

bool EV_BeginDonut(int tag, FixedPoint pillarSpeed, FixedPoint ringSpeed) {
    return StartInTaggedSectors(tag, [&](Sector& pillar) {
        if (pillar.floorEffect || pillar.lines.empty()) return false;
        Sector* const ring = P_SectorAcross(*pillar.lines.front(), pillar);
        // The ring is taken to be whatever lies across the pillar's first line. Both floors must
        // be free, as the two halves start together.
        if (!ring || ring == &pillar || ring->floorEffect) return false;

        if (const Sector* outside = OutsideOfRing(*ring, pillar)) {
            auto* const rising = new DFloor(*ring, DonutRing, Course::UpTo(outside->floorHeight), ringSpeed);
            // The ring takes the outer flat and loses its special on arrival, while the pillar,
            // being DownToNext, keeps its look.
            rising->SetFinalLook(outside->floorFlat, 0);
            rising->MakeSound();
            (new DFloor(pillar, DownToNext, Course::DownTo(outside->floorHeight), pillarSpeed))->MakeSound();
        }
        return true;
    });
}

/*
 * Moves a sector's floor and ceiling by the same distance as one effect. The starter turns the
 * ordered kind into a course for the floor, and the mover derives the ceiling's destination from
 * it. One object then holds both planes of the sector until the leading plane arrives, which is
 * why a sector with either plane busy is passed over.
 */
#include "play/specials/elevators.h"

#include "core/archive/object_archive.h"
#include "play/specials/neighbours.h"
#include "play/specials/sector_effect.h"

namespace {

Course FloorCourse(const Sector& sector, const Line* line, ElevatorKind kind, FixedPoint height) {
    const FixedPoint floor = sector.floorHeight;
    switch (kind) {
        case ElevatorKind::UpToNext: return Course::UpTo(P_NextHigherNeighbourFloor(sector, floor));
        case ElevatorKind::DownToNext: return Course::DownTo(P_NextLowerNeighbourFloor(sector, floor));
        case ElevatorKind::UpBy: return Course::UpTo(RaisedBy(floor, height));
        case ElevatorKind::DownBy: return Course::DownTo(LoweredBy(floor, height));
        case ElevatorKind::ToLineFront: break;
    }
    // Only ToLineFront gets here, and EV_BeginElevator has already refused that kind without a
    // line and a front sector.
    const FixedPoint landing = line->frontSector->floorHeight;
    return landing > floor ? Course::UpTo(landing) : Course::DownTo(landing);
}

class DElevator final : public DMover {
    RUNTIME_CLASS(DElevator, DMover);

public:
    // The ceiling keeps its distance from the floor: with the floor at 0, the ceiling at 128 and a
    // floor destination of 64, it goes to 192. The distance is taken in 64 bits, as the difference
    // of two heights can exceed the fixed-point range.
    DElevator(Sector& affected, ElevatorKind elevatorKind, Course floor, FixedPoint elevatorSpeed)
        : DMover(affected),
          kind(elevatorKind),
          direction(floor.direction),
          floorDestination(floor.destination),
          ceilingDestination(RaisedBy(floor.destination, std::int64_t{affected.ceilingHeight} - affected.floorHeight)),
          speed(elevatorSpeed) {
        affected.floorEffect = affected.ceilingEffect = this;
        StartSound("Floor");
    }

    // The plane that closes in on the riders goes first; the other follows only if it was not blocked.
    void RunTic() override {
        const bool rising = direction == Direction::Up;
        const StepResult result = rising ? MoveFloor() : MoveCeiling();
        // Nothing is undone or ended here, so the elevator tries again on the next tic.
        if (result == StepResult::Blocked) return;
        rising ? MoveCeiling() : MoveFloor();
        // The leading plane decides alone, since both have the same way to go at the same speed.
        if (result == StepResult::Arrived) {
            StopSound();
            Remove();
        }
    }

    void Persist(FObjectArchive& archive) override {
        DMover::Persist(archive);
        archive.Transfer(AsByte(kind), direction, floorDestination, ceilingDestination, speed);
    }

private:
    DElevator() = default;

    StepResult MoveFloor() { return StepFloor(speed, {direction, floorDestination}, NoCrush); }
    StepResult MoveCeiling() { return StepCeiling(speed, {direction, ceilingDestination}, NoCrush); }

    ElevatorKind kind{};
    Direction direction{};
    FixedPoint floorDestination = 0;
    FixedPoint ceilingDestination = 0;
    FixedPoint speed = 0;
};

const FClassEnroller<DElevator> elevatorClass;

}  // namespace

bool EV_BeginElevator(const Line* line, ElevatorKind kind, FixedPoint speed, FixedPoint height, int tag) {
    if (kind == ElevatorKind::ToLineFront && !(line && line->frontSector)) return false;
    return StartInTaggedSectors(tag, [&](Sector& sector) {
        if (sector.floorEffect || sector.ceilingEffect) return false;
        new DElevator(sector, kind, FloorCourse(sector, line, kind, height), speed);
        return true;
    });
}

/*
 * Closes or opens a sector by moving its floor and ceiling together, each at a speed chosen so
 * that both finish at about the same time. EV_BeginPillar picks the tagged sectors that are free
 * and in the right state, works out where both planes must end and creates a thinker for each
 * sector. The thinker steps both planes each tic until both report arrival in the same tic, then
 * removes itself. Until then it holds the sector's floor and ceiling slots, which EV_BeginPillar
 * checks before it starts another.
 */
#include "play/specials/pillars.h"

#include "core/archive/object_archive.h"
#include "play/specials/neighbours.h"
#include "play/specials/sector_effect.h"

namespace {

struct Targets {
    FixedPoint floor;
    FixedPoint ceiling;
};

// The gap is taken in 64 bits because the difference of two heights can pass the range of
// FixedPoint. With the floor at 0 and the ceiling at 128, a distance of 0 makes both planes meet
// at 64, and a distance of 40 makes them meet at 40.
Targets MeetingPoint(const Sector& sector, FixedPoint floorDistance) {
    const std::int64_t halfway = (std::int64_t{sector.ceilingHeight} - sector.floorHeight) / 2;
    const FixedPoint height = RaisedBy(sector.floorHeight, floorDistance != 0 ? floorDistance : halfway);
    return {height, height};
}

// Each distance is judged by itself, so one plane can go by its number while the other goes by the
// neighbours.
Targets OpenHeights(const Sector& sector, FixedPoint floorDistance, FixedPoint ceilingDistance) {
    return {
        floorDistance != 0 ? LoweredBy(sector.floorHeight, floorDistance) : P_LowestNeighbourFloor(sector),
        ceilingDistance != 0 ? RaisedBy(sector.ceilingHeight, ceilingDistance) : P_HighestNeighbourCeiling(sector),
    };
}

// The speed that covers `distance` in the time that `speed` takes for `longest`. The product and the quotient are
// both truncated, so even a distance equal to `longest` can give a little less than `speed`.
FixedPoint MatchedSpeed(FixedPoint speed, FixedPoint distance, FixedPoint longest) {
    return FixDivide(FixedProduct(speed, distance), longest);
}

class DPillar final : public DMover {
    RUNTIME_CLASS(DPillar, DMover);

public:
    DPillar(Sector& affected, PillarKind pillarKind, Targets targets, FixedPoint speed, int crushDamage)
        : DMover(affected),
          kind(pillarKind),
          floorTarget(targets.floor),
          ceilingTarget(targets.ceiling),
          crush(crushDamage) {
        // One thinker fills both slots, and DSectorEffect::OnRemove empties both again.
        affected.floorEffect = affected.ceilingEffect = this;
        const int inwards = static_cast<int>(FloorDirection());
        // The direction serves as a sign, so that a way towards the target is positive for
        // building and opening alike. Building from a floor at 0 and a ceiling at 96 to a height
        // of 32 gives ways of 32 and 64: the ceiling gets the full speed and the floor half of it.
        const FixedPoint floorWay = SaturateToInt((std::int64_t{floorTarget} - affected.floorHeight) * inwards);
        const FixedPoint ceilingWay = SaturateToInt((std::int64_t{affected.ceilingHeight} - ceilingTarget) * inwards);
        // The plane with further to go moves at the full speed; on a tie that is the ceiling.
        if (floorWay == 0 && ceilingWay == 0) {
            // This case also keeps MatchedSpeed from dividing by zero. Both planes then report
            // arrival on the first tic.
            floorSpeed = ceilingSpeed = 0;
        } else if (ceilingWay < floorWay) {
            floorSpeed = speed;
            ceilingSpeed = MatchedSpeed(speed, ceilingWay, floorWay);
        } else {
            ceilingSpeed = speed;
            floorSpeed = MatchedSpeed(speed, floorWay, ceilingWay);
        }
        StartSound("Floor");
    }

    void RunTic() override {
        // Both planes are stepped even when one is already there, since a step with nothing left
        // to go reports arrival again. A blocked plane just tries again on the next tic.
        const StepResult floor = StepFloor(floorSpeed, {FloorDirection(), floorTarget}, crush);
        const StepResult ceiling = StepCeiling(ceilingSpeed, {Opposite(FloorDirection()), ceilingTarget}, crush);
        if (floor == StepResult::Arrived && ceiling == StepResult::Arrived) {
            StopSound();
            Remove();
        }
    }

    void Persist(FObjectArchive& archive) override {
        DMover::Persist(archive);
        // The speeds are archived because they come from the heights at the start, which are lost
        // once the planes have moved.
        archive.Transfer(AsByte(kind), floorSpeed, ceilingSpeed, floorTarget, ceilingTarget, crush);
    }

private:
    DPillar() = default;

    Direction FloorDirection() const { return kind == PillarKind::Build ? Direction::Up : Direction::Down; }

    PillarKind kind{};
    FixedPoint floorSpeed = 0;
    FixedPoint ceilingSpeed = 0;
    FixedPoint floorTarget = 0;
    FixedPoint ceilingTarget = 0;
    std::int32_t crush = NoCrush;
};

const FClassEnroller<DPillar> pillarClass;

}  // namespace

bool EV_BeginPillar(PillarKind kind, int tag, FixedPoint speed, FixedPoint floorDistance, FixedPoint ceilingDistance,
                    int crush) {
    return StartInTaggedSectors(tag, [&](Sector& sector) {
        // Building needs a gap between the planes and opening needs none. Past the test below,
        // `shut` therefore also tells which of the two kinds was ordered.
        const bool shut = sector.floorHeight == sector.ceilingHeight;
        if (sector.floorEffect || sector.ceilingEffect || shut != (kind == PillarKind::Open)) return false;
        const Targets targets =
            shut ? OpenHeights(sector, floorDistance, ceilingDistance) : MeetingPoint(sector, floorDistance);
        new DPillar(sector, kind, targets, speed, crush);
        return true;
    });
}

/*
 * Raises or lowers a chain of sectors as a staircase, giving each a floor mover whose destination
 * lies one step beyond the last. EV_RaiseStairs runs a StairBuilder for each free base sector, and
 * the builder finds the further steps by flats or by sector kinds. The steps are linked through
 * sector indices and locked while they move. As floors finish, ReleaseStairLock follows those
 * links and opens the chain once no step in it is still moving.
 */
#include "play/specials/stairs.h"

#include <algorithm>
#include <vector>

#include "play/specials/floors.h"
#include "play/specials/neighbours.h"

namespace {

// Append sets StepMoving; ReleaseStairLock turns it into StepFinished and at last into Unlocked.
// Both locked values make IsFree refuse the sector.
enum StairLock : std::int32_t { Unlocked = 0, StepFinished = -1, StepMoving = -2 };

// Classic stairs crush at this one speed.
constexpr FixedPoint TurboSpeed = Units(4);
constexpr int TurboCrush = 10;

bool IsFree(const Sector& sector) { return !sector.floorEffect && sector.stairLock == Unlocked; }

// The running height is the destination of the next mover, so Advance must come before StartStep.
class StairBuilder {
public:
    StairBuilder(Sector& baseSector, const StairOrder& stairOrder)
        : order(stairOrder), base(baseSector), last(&baseSector), height(baseSector.floorHeight) {}

    void Build() {
        base.previousStep = base.nextStep = NoIndex;
        Advance();
        StartStep(base, order.speed);
        if (order.mode == StairMode::Classic) {
            while (Sector* next = NextClassicStep()) Append(*next);
        } else {
            FollowMarks();
        }
    }

private:
    int Sign() const { return static_cast<int>(order.direction); }
    // The product is taken in 64 bits, and RaisedBy then stops at the ends of the height range.
    void Advance() { height = RaisedBy(height, std::int64_t{order.step} * Sign()); }

    // A busy sector in the way still uses up a step's height.
    Sector* NextClassicStep() {
        for (const Line* line : last->lines) {
            if (!line->flags.Has(LineFlag::TwoSided) || line->frontSector != last) continue;
            if (!order.ignoreFlat && line->backSector->floorFlat != base.floorFlat) continue;
            // With steps of 8, a busy first candidate takes 8 and the next free one rises by 16.
            // Appended steps are locked and so no longer free, which brings the search to an end.
            Advance();
            if (IsFree(*line->backSector)) return line->backSector;
        }
        return nullptr;
    }

    void FollowMarks() {
        std::vector<bool> visited(Sectors.size());
        const Sector* previous = nullptr;
        for (const Sector* current = &base;;) {
            visited[IndexOf(*current)] = true;
            const bool onOdd = KindOfSectorSpecial(current->special) == SectorKind::StairOdd;
            Sector* next =
                P_NeighbourWithSpecial(*current, onOdd ? SectorKind::StairEven : SectorKind::StairOdd, previous);
            // Busy sectors are walked through without being appended, so their locks cannot end a
            // circular chain; the visited marks do.
            if (!next || visited[IndexOf(*next)]) return;
            Advance();
            if (IsFree(*next)) Append(*next);
            previous = current;
            current = next;
        }
    }

    // Scales the speed with the distance, so that the travel time stays step / speed: with steps
    // of 8, a sector 24 away moves three times as fast. The minimum of 1 covers sectors already at
    // or past their destination.
    FixedPoint SpeedFor(const Sector& sector) const {
        if (order.mode != StairMode::Together || order.step == 0) return order.speed;
        const std::int64_t distance = (std::int64_t{height} - sector.floorHeight) * Sign();
        return std::max(SaturateToInt(order.speed * distance / order.step), 1);
    }

    void Append(Sector& sector) {
        last->nextStep = IndexOf(sector);
        sector.previousStep = IndexOf(*last);
        sector.nextStep = NoIndex;
        sector.stairLock = StepMoving;
        StartStep(sector, SpeedFor(sector)).MakeSound();
        last = &sector;
    }

    DFloor& StartStep(Sector& sector, FixedPoint speed) const {
        const int crush = order.mode == StairMode::Classic && order.speed == TurboSpeed ? TurboCrush : NoCrush;
        auto* const step = new DFloor(sector, FloorKind::StepBuilding, {order.direction, height}, speed, crush);
        // The first value is the number of tics that one step's height takes: a step of 8 at speed
        // 2 gives 4.
        step->SetRhythm({WholeUnits(FixDivide(order.step, order.speed)), order.delay, order.reset});
        return *step;
    }

    const StairOrder& order;
    Sector& base;
    Sector* last;       // the newest step
    FixedPoint height;  // the running destination
};

// The bound keeps the links of a damaged savegame from leading round in a circle.
void CollectSteps(const Sector& from, std::int32_t Sector::*link, std::vector<Sector*>& steps) {
    for (int index = from.*link; index != NoIndex && steps.size() < Sectors.size(); index = Sectors[index].*link) {
        steps.push_back(&Sectors[index]);
    }
}

}  // namespace

bool EV_RaiseStairs(const Line* line, int tag, const StairOrder& order) {
    // StartStep divides by the speed.
    if (order.speed == 0) return false;
    return StartInTargetSectors(line, tag, [&](Sector& base) {
        // An earlier staircase of the same call may already have taken this sector as a step.
        if (!IsFree(base)) return false;
        StairBuilder(base, order).Build();
        return true;
    });
}

void ReleaseStairLock(Sector& sector) {
    // Floors that are not moving steps of a staircase leave here.
    if (sector.stairLock != StepMoving) return;
    sector.stairLock = StepFinished;

    std::vector<Sector*> steps{&sector};
    CollectSteps(sector, &Sector::previousStep, steps);
    CollectSteps(sector, &Sector::nextStep, steps);
    if (std::ranges::any_of(steps, [](const Sector* step) { return step->stairLock == StepMoving; })) return;
    for (Sector* step : steps) step->stairLock = Unlocked;
}

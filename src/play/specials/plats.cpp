/*
 * Runs floors that travel between a low and a high stop and pause there. EV_BeginPlat creates a
 * DPlat in each target sector whose floor is free, and the constructor fixes the stops and the
 * first direction. From then on the status decides what a tic does: Rise and Sink step the floor,
 * Arrive begins the wait, and the end of the wait sends the floor off again. Some kinds remove
 * themselves in Rise or Sink when their journey is over, while others go on until they are frozen
 * by tag and later resumed.
 */
#include "play/specials/plats.h"

#include <algorithm>
#include <utility>

#include "core/archive/object_archive.h"
#include "core/math/random.h"
#include "play/specials/neighbours.h"
#include "play/specials/sector_effect.h"
#include "sound/sequences.h"

namespace {

using enum PlatKind;

// With a crush above zero, a rising floor that is blocked keeps the height it gained instead of
// going back.
constexpr int ToggleCrush = 10;

class DPlat final : public DMovingFloor {
    RUNTIME_CLASS(DPlat, DMovingFloor);

public:
    DPlat(Sector& affected, int startTag, const PlatOrder& order);

    bool HasTag(int wanted) const { return tag == wanted; }
    void Freeze();
    void Resume();

    void RunTic() override;
    void Persist(FObjectArchive& archive) override;

private:
    enum class Status : std::uint8_t { Up, Down, Waiting, Frozen };

    DPlat() = default;

    Status SetStops(const PlatOrder& order);
    void MakeSound(std::string_view sequence) const;
    std::string_view FirstSound() const;
    void Rise();
    void Sink();
    void Arrive();

    FixedPoint speed = 0;
    FixedPoint low = 0;
    FixedPoint high = 0;
    // Copied to `count` at each arrival; `count` is what runs down.
    std::int32_t wait = 0;
    std::int32_t count = 0;
    Status status{};
    // What the plat was doing when it was frozen. It has a meaning only while the status is
    // Frozen.
    Status oldStatus{};
    std::int32_t crush = NoCrush;
    std::int32_t tag = 0;
    PlatKind kind{};
};

const FClassEnroller<DPlat> platClass;

DPlat::DPlat(Sector& affected, int startTag, const PlatOrder& order)
    : DMovingFloor(affected),
      speed(order.speed),
      low(affected.floorHeight),
      high(affected.floorHeight),
      wait(order.delay),
      crush(order.kind == Toggle ? ToggleCrush : NoCrush),
      tag(startTag),
      kind(order.kind) {
    status = SetStops(order);
    MakeSound(FirstSound());
}

// Moves one or both stops away from the floor, and returns the way to go first.
DPlat::Status DPlat::SetStops(const PlatOrder& order) {
    const FixedPoint floor = sector->floorHeight;
    // The lip can lift the stop above the floor, so it is cut back: with the floor at 64, the
    // lowest neighbour at 60 and a lip of 8, the sum of 68 becomes 64.
    const auto lowestStop = [&] { return std::min(RaisedBy(P_LowestNeighbourFloor(*sector), order.lip), floor); };
    // Without neighbours the search gives the least FixedPoint, and the floor itself becomes the
    // stop.
    const auto highestStop = [&] { return std::max(P_HighestNeighbourFloor(*sector), floor); };
    switch (kind) {
        case Endless:
            low = lowestStop();
            high = highestStop();
            return M_NextRandom(RandomStream::Plat) & 1 ? Status::Up : Status::Down;

        case UpToHighest: high = highestStop(); return Status::Up;
        case UpBy:
        case UpByAndStay: high = RaisedBy(floor, order.height); return Status::Up;
        case UpToNextAndStay: high = P_NextHigherNeighbourFloor(*sector, floor); return Status::Up;

        case DownToLowest: low = lowestStop(); break;
        case DownBy: low = LoweredBy(floor, order.height); break;
        case DownToNext: low = RaisedBy(P_NextLowerNeighbourFloor(*sector, floor), order.lip); break;
        case DownToLowestCeiling: low = std::min(P_LowestNeighbourCeiling(*sector), floor); break;
        // The ceiling serves as the low stop and the starting floor as the high one. With a floor
        // at 0 and a ceiling at 128, the first Sink puts the floor at 128 at once, and the Rise
        // after the next order puts it back at 0, unless something in the way undoes the move.
        case Toggle: low = sector->ceilingHeight; break;  // a stop on the wrong side is reached in one step
    }
    return Status::Down;
}

std::string_view DPlat::FirstSound() const {
    return kind == DownBy || kind == UpBy || kind == UpByAndStay || kind == UpToNextAndStay ? "Floor" : "Platform";
}

void DPlat::MakeSound(std::string_view sequence) const {
    if (kind == Toggle) {
        // This goes round StartSound, which would prefer the sector's own sequence to the name.
        S_StartNamedSectorSequence(*sector, "Silence");
    } else {
        StartSound(sequence);
    }
}

void DPlat::RunTic() {
    // A frozen plat matches none of these cases and so stays as it is.
    if (status == Status::Up) {
        Rise();
    } else if (status == Status::Down) {
        Sink();
    } else if (status == Status::Waiting && --count == 0) {
        // A delay of 3 counts 2, 1, 0 and leaves on the third tic. The way is judged by where the
        // floor stands: up from the low stop, down from anywhere else.
        status = sector->floorHeight == low ? Status::Up : Status::Down;
        MakeSound("Platform");
    }
}

void DPlat::Rise() {
    const StepResult result = StepFloor(speed, Course::UpTo(high), crush);
    // A blocked plat turns back at once, without a wait. A Toggle plat has a crush, so it keeps
    // pressing instead.
    if (result == StepResult::Blocked && crush == NoCrush) {
        count = wait;
        status = Status::Down;
        MakeSound(FirstSound());
    } else if (result == StepResult::Arrived) {
        Arrive();
        // For these kinds the top is the end, either because they have come back from below or
        // because they stay there. UpToHighest and UpBy are only halfway here and end in Sink;
        // DownBy and Endless go on.
        if (kind == DownToLowest || kind == DownToNext || kind == DownToLowestCeiling || kind == UpByAndStay ||
            kind == UpToNextAndStay) {
            Remove();
        }
    }
}

void DPlat::Sink() {
    if (StepFloor(speed, Course::DownTo(low), NoCrush) == StepResult::Arrived) {
        Arrive();
        if (kind == UpToHighest || kind == UpBy) Remove();
    }
    // These two only ever sink after being blocked, and then give up.
    if (kind == UpByAndStay || kind == UpToNextAndStay) {
        StopSound();
        Remove();
    }
}

void DPlat::Arrive() {
    StopSound();
    // This must come before the status becomes Waiting, because Freeze stores the direction of
    // travel, which Resume needs in order to reverse it.
    if (kind == Toggle) return Freeze();
    count = wait;
    status = Status::Waiting;
}

void DPlat::Freeze() {
    // Freezing twice must not store Frozen as the old status, or Resume could not set the plat
    // going again.
    if (status != Status::Frozen) oldStatus = std::exchange(status, Status::Frozen);
}

void DPlat::Resume() {
    if (status != Status::Frozen) return;
    if (kind == Toggle) {
        // A Toggle plat froze on arrival, so it has to leave in the other direction.
        status = oldStatus == Status::Down ? Status::Up : Status::Down;
    } else {
        status = oldStatus;
    }
}

void DPlat::Persist(FObjectArchive& archive) {
    DMovingFloor::Persist(archive);
    archive.Transfer(speed, low, high, wait, count, AsByte(status), AsByte(oldStatus), crush, tag, AsByte(kind));
}

void P_ResumeStoppedPlats(int tag) {
    for (DPlat& plat : Thinkers<DPlat>()) {
        if (plat.HasTag(tag)) plat.Resume();
    }
}

}  // namespace

bool EV_BeginPlat(const Line* line, int tag, const PlatOrder& order) {
    if (tag != 0 && (order.kind == Endless || order.kind == Toggle)) P_ResumeStoppedPlats(tag);
    const bool started = StartInTargetSectors(line, tag, [&](Sector& sector) {
        // Two thinkers on one floor would pull it towards different stops.
        if (sector.floorEffect) return false;
        if (order.change != PlatChange::Nothing && line && line->frontSector) {
            sector.floorFlat = line->frontSector->floorFlat;
        }
        // The special is cleared even when there is no line to take a flat from.
        if (order.change == PlatChange::FlatAndNoSpecial) sector.special = 0;
        new DPlat(sector, tag, order);
        return true;
    });
    // A tagged Toggle order counts as carried out even when nothing new starts, since it may have
    // resumed existing plats instead.
    return started || (tag != 0 && order.kind == Toggle);
}

void EV_FreezePlat(int tag) {
    for (DPlat& plat : Thinkers<DPlat>()) {
        if (plat.HasTag(tag)) plat.Freeze();
    }
}

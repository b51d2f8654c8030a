/*
 * Starts, moves, halts and resumes ceilings according to a CeilingOrder. EV_BeginCeiling creates a
 * DCeiling in each free target sector; its constructor has CourseFor turn the kind into a
 * direction and a destination, and ModelFor find the sector whose looks it will take on. RunTic
 * then makes one step per tic and, at the end of the course, calls Arrive, which either turns the
 * ceiling round through SetOff or applies the change and removes it. A halted ceiling stays in its
 * sector with direction None and is found again by its tag.
 */
#include "play/specials/ceilings.h"

#include <utility>

#include "core/archive/object_archive.h"
#include "play/specials/neighbours.h"
#include "render/textures/flats.h"

namespace {

using enum CeilingKind;

// Only a crusher that runs at this speed both ways slows down on meeting something.
constexpr FixedPoint SlowCrusherSpeed = FixedOne;
constexpr FixedPoint GrindingSpeed = FixedOne / 8;

// Joined to the sector's index, this is the tag of a ceiling started without one.
constexpr int UntaggedMark = 0x1000000;

Course CourseFor(const Sector& sector, CeilingKind kind, FixedPoint height) {
    const FixedPoint ceiling = sector.ceilingHeight;
    switch (kind) {
        case DownBy:
        case DownAtOnce: return Course::DownTo(LoweredBy(ceiling, height));
        case UpBy:
        case UpAtOnce: return Course::UpTo(RaisedBy(ceiling, height));
        // A height equal to the present one counts as a way up of no length.
        case ToHeight: return height < ceiling ? Course::DownTo(height) : Course::UpTo(height);
        case Crusher:
        case CrushAndStay:
        case CrushOnce: return Course::DownTo(RaisedBy(sector.floorHeight, CrusherGap));
        case DownToHighestFloor: return Course::DownTo(P_HighestNeighbourFloor(sector));
        case UpToHighestFloor: return Course::UpTo(P_HighestNeighbourFloor(sector));
        case DownToNext: return Course::DownTo(P_NextLowerNeighbourCeiling(sector, ceiling));
        case UpToNext: return Course::UpTo(P_NextHigherNeighbourCeiling(sector, ceiling));
        case DownToLowest: return Course::DownTo(P_LowestNeighbourCeiling(sector));
        case UpToLowest: return Course::UpTo(P_LowestNeighbourCeiling(sector));
        case DownToHighest: return Course::DownTo(P_HighestNeighbourCeiling(sector));
        case UpToHighest: return Course::UpTo(P_HighestNeighbourCeiling(sector));
        case DownToFloor: return Course::DownTo(sector.floorHeight);
        case UpToFloor: return Course::UpTo(sector.floorHeight);
        case DownByTexture: return Course::DownTo(LoweredBy(ceiling, P_ShortestUpperTexture(sector)));
        case UpByTexture: return Course::UpTo(RaisedBy(ceiling, P_ShortestUpperTexture(sector)));
        // This catches the Change kinds, which name no destination: the course ends where the
        // ceiling already is.
        default: return Course::UpTo(ceiling);
    }
}

const Sector* ModelFor(const Sector& sector, const Line* line, const CeilingOrder& order, FixedPoint destination) {
    // If the model is not a neighbour, it is the sector in front of the line. Without a line there
    // is none, and the constructor then leaves out the change altogether.
    if (!order.change.modelIsNeighbour) return line ? line->frontSector : nullptr;
    const CeilingKind kind = order.kind;
    const bool byFloor = kind == DownToFloor || kind == UpToHighest || kind == DownToHighest || kind == UpToFloor;
    return byFloor ? P_NeighbourWithFloorAt(destination, sector) : P_NeighbourWithCeilingAt(destination, sector);
}

class DCeiling final : public DMovingCeiling {
    RUNTIME_CLASS(DCeiling, DMovingCeiling);

public:
    DCeiling(Sector& affected, const Line* line, int startTag, const CeilingOrder& order);

    void RunTic() override;
    void Persist(FObjectArchive& archive) override;

    bool HasTag(int wanted) const { return tag == wanted; }
    bool Halt();
    void Resume();

private:
    DCeiling() = default;

    void PrepareChange(LookChange::What what, const Sector& model);
    void SetOff(Direction newDirection, FixedPoint newSpeed);
    void Arrive();

    CeilingKind kind{};
    FixedPoint bottomHeight = 0;
    FixedPoint topHeight = 0;
    FixedPoint speed = 0;
    FixedPoint downSpeed = 0;
    FixedPoint upSpeed = 0;
    std::int32_t crush = NoCrush;
    CeilingSound sound{};
    Direction direction{};  // None while halted
    std::int32_t newFlat = 0;
    std::int32_t newSpecial = 0;
    std::int32_t tag = 0;
    Direction oldDirection{};
};

const FClassEnroller<DCeiling> ceilingClass;

DCeiling::DCeiling(Sector& affected, const Line* line, int startTag, const CeilingOrder& order)
    : DMovingCeiling(affected),
      kind(order.kind),
      topHeight(affected.ceilingHeight),
      downSpeed(order.speed),
      upSpeed(order.upSpeed),
      sound(order.sound),
      tag(startTag) {
    // Only the end that the ceiling heads for is replaced. On a way down topHeight keeps the
    // starting height, which is where a crusher returns to: from a ceiling at 128 it sinks to
    // CrusherGap above the floor and rises to 128 again.
    const Course course = CourseFor(affected, kind, order.height);
    (course.direction == Direction::Up ? topHeight : bottomHeight) = course.destination;
    if (kind == Crusher || kind == CrushAndStay || kind == CrushOnce) crush = order.crush;
    // The kinds that move at once use the whole distance as their speed, so a ceiling lowered by
    // 64 covers it in a single step.
    SetOff(course.direction, kind == DownAtOnce || kind == UpAtOnce ? order.height : order.speed);

    if (order.change.what == LookChange::What::Nothing) return;
    // This has to come last, because PrepareChange overwrites the kind that the lines above test.
    // A crusher given a change is no longer a Crusher to Arrive, so it ends at the bottom instead
    // of going back up.
    if (const Sector* model = ModelFor(affected, line, order, course.destination)) {
        PrepareChange(order.change.what, *model);
    }
}

void DCeiling::PrepareChange(LookChange::What what, const Sector& model) {
    newFlat = model.ceilingFlat;
    if (what == LookChange::What::FlatAndSpecial) {
        kind = ChangeFlatAndSpecial;
        newSpecial = model.special;
    } else {
        // For ChangeFlatAndClearSpecial newSpecial keeps its initial 0, and writing that on
        // arrival is what clears the special.
        kind = what == LookChange::What::Flat ? ChangeFlat : ChangeFlatAndClearSpecial;
    }
}

void DCeiling::SetOff(Direction newDirection, FixedPoint newSpeed) {
    direction = newDirection;
    speed = newSpeed;
    switch (sound) {
        case CeilingSound::Silent: return StartSound("Silence");
        case CeilingSound::SemiSilent: return StartSound("CeilingSemiSilent");
        default: return StartSound("CeilingNormal");
    }
}

void DCeiling::RunTic() {
    if (direction == Direction::None) return;
    const StepResult result = direction == Direction::Up ? StepCeiling(speed, Course::UpTo(topHeight), NoCrush)
                                                         : StepCeiling(speed, Course::DownTo(bottomHeight), crush);
    if (direction == Direction::None) return;  // halted by the death of what it crushed
    if (result == StepResult::Arrived) {
        Arrive();
    } else if (result == StepResult::Blocked && (kind == Crusher || kind == CrushAndStay) &&
               downSpeed == SlowCrusherSpeed && upSpeed == SlowCrusherSpeed) {
        // The slow speed lasts until the next SetOff from Arrive, which restores the ordered one.
        // CrushOnce is not slowed, and on the way up nothing is crushed.
        speed = GrindingSpeed;
    }
}

void DCeiling::Arrive() {
    StopSound();
    // The old sound is stopped first because SetOff starts a new one. A CrushOnce turns round only
    // here; when it arrives at the top it falls through to the end and is removed, as a
    // CrushAndStay is at the bottom.
    if (direction == Direction::Down && (kind == Crusher || kind == CrushOnce)) return SetOff(Direction::Up, upSpeed);
    if (kind == Crusher) return SetOff(Direction::Down, downSpeed);

    const bool changesSpecial = kind == ChangeFlatAndClearSpecial || kind == ChangeFlatAndSpecial;
    if (changesSpecial) sector->special = static_cast<std::int16_t>(newSpecial);
    if (changesSpecial || kind == ChangeFlat) sector->ceilingFlat = static_cast<std::int16_t>(newFlat);
    Remove();
}

bool DCeiling::Halt() {
    // A second halt must not get past this point: it would store None as the old direction, and
    // Resume could no longer set the ceiling moving.
    if (direction == Direction::None) return false;
    StopSound();
    oldDirection = std::exchange(direction, Direction::None);
    return true;
}

void DCeiling::Resume() {
    // A moving ceiling is left alone, so callers need not check first. The speed is the one it had
    // when halted, so a crusher that was grinding goes on grinding.
    if (direction == Direction::None) SetOff(oldDirection, speed);
}

void DCeiling::Persist(FObjectArchive& archive) {
    DMovingCeiling::Persist(archive);
    archive.Transfer(AsByte(kind), bottomHeight, topHeight, speed, downSpeed, upSpeed, crush, sound, direction, newFlat,
                     newSpecial, tag, oldDirection);
    // A newFlat of 0 passes unchecked, since that is its value when no change was prepared.
    archive.Check(newFlat == 0 || R_IsFlat(newFlat), "flat of a ceiling");
}

void P_ResumeStoppedCeilings(int tag) {
    for (DCeiling& ceiling : Thinkers<DCeiling>()) {
        if (ceiling.HasTag(tag)) ceiling.Resume();
    }
}

}  // namespace

bool EV_BeginCeiling(const Line* line, int tag, const CeilingOrder& order) {
    if (tag != 0 && order.kind == Crusher) P_ResumeStoppedCeilings(tag);
    return StartInTargetSectors(line, tag, [&](Sector& sector) {
        // Sector 5 gets the tag 0x1000005, for example, so a later order without a tag finds that
        // sector's own ceiling and no other.
        const int ceilingTag = tag != 0 ? tag : IndexOf(sector) | UntaggedMark;
        // This comes before the test for a busy sector, because a halted ceiling still occupies
        // its sector: the order resumes it and then starts nothing new.
        if (tag == 0) P_ResumeStoppedCeilings(ceilingTag);
        if (sector.ceilingEffect) return false;
        new DCeiling(sector, line, ceilingTag, order);
        return true;
    });
}

bool EV_HaltCrushers(int tag) {
    bool halted = false;
    for (DCeiling& ceiling : Thinkers<DCeiling>()) {
        // Halt is called for each match, as |= does not short-circuit. It applies to all kinds
        // with the tag, not just crushers.
        if (ceiling.HasTag(tag)) halted |= ceiling.Halt();
    }
    return halted;
}

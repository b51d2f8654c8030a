// The base classes of everything that changes a sector over time, and the step by which movers shift a plane.
#pragma once

#include <string_view>

#include "core/function_ref.h"
#include "core/math/convert.h"
#include "core/object/thinker.h"
#include "world/geometry.h"

// As crush damage: the mover hurts nobody and gives way to what blocks it.
constexpr int NoCrush = -1;

// How far short of the other plane a crushing floor or ceiling stops.
inline constexpr FixedPoint CrusherGap = Units(8);

enum class Direction : std::int32_t { Down = -1, None = 0, Up = 1 };
enum class StepResult { Moved, Blocked, Arrived };

constexpr Direction Opposite(Direction direction) {
    return direction == Direction::Up ? Direction::Down : Direction::Up;
}

// Heights stop at the ends of their range, because the neighbour searches answer "none" with those very ends.
constexpr FixedPoint RaisedBy(FixedPoint height, std::int64_t distance) { return SaturateToInt(height + distance); }
constexpr FixedPoint LoweredBy(FixedPoint height, std::int64_t distance) { return SaturateToInt(height - distance); }

// Where a plane is going.
struct Course {
    Direction direction;
    FixedPoint destination;

    static constexpr Course UpTo(FixedPoint height) { return {Direction::Up, height}; }
    static constexpr Course DownTo(FixedPoint height) { return {Direction::Down, height}; }
};

// What a floor or ceiling takes over from a model sector when it arrives.
struct LookChange {
    enum class What { Nothing, FlatAndNoSpecial, FlatAndSpecial, Flat };

    What what = What::Nothing;
    bool modelIsNeighbour = false;  // one at the destination's height; otherwise the line's front sector
};

class DSectorEffect : public DThinker {
    RUNTIME_CLASS(DSectorEffect, DThinker);

public:
    void Persist(FObjectArchive& archive) override;

    bool Affects(const Sector& other) const { return sector == &other; }

protected:
    DSectorEffect() = default;
    explicit DSectorEffect(Sector& affected) : sector(&affected) {}

    // Frees those of the sector's slots that this effect still holds.
    void OnRemove() override;

    Sector* sector = nullptr;  // null only until it is loaded
};

class DMover : public DSectorEffect {
    RUNTIME_CLASS(DMover, DSectorEffect);

protected:
    using DSectorEffect::DSectorEffect;

    // A floor stops at the ceiling and a ceiling at the floor. A blocked plane goes back, unless it crushes.
    StepResult StepFloor(FixedPoint speed, Course course, int crush);
    StepResult StepCeiling(FixedPoint speed, Course course, int crush);

    // Starts the sector's own sound sequence if it has one, else the named one.
    void StartSound(std::string_view sequence) const;
    void StopSound() const;

private:
    enum class Plane { Floor, Ceiling };

    StepResult StepPlane(Plane plane, FixedPoint speed, Course course, int crush);
};

// These two claim the sector's floor or ceiling slot, which marks the plane as busy.
class DMovingFloor : public DMover {
    RUNTIME_CLASS(DMovingFloor, DMover);

protected:
    DMovingFloor() = default;
    explicit DMovingFloor(Sector& affected) : DMover(affected) { affected.floorEffect = this; }
};

class DMovingCeiling : public DMover {
    RUNTIME_CLASS(DMovingCeiling, DMover);

protected:
    DMovingCeiling() = default;
    explicit DMovingCeiling(Sector& affected) : DMover(affected) { affected.ceilingEffect = this; }
};

// Each offers sectors to `start` and returns whether it took any: the first those with the tag, the second likewise,
// but for tag 0 the sector behind the line.
bool StartInTaggedSectors(int tag, FunctionRef<bool(Sector&)> start);
bool StartInTargetSectors(const Line* line, int tag, FunctionRef<bool(Sector&)> start);

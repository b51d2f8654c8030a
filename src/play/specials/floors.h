// Floors that rise and sink, singly, as the steps of a staircase or as the two halves of a donut.
#pragma once

#include "play/specials/sector_effect.h"

// "Highest", "lowest" and "next" are among the sector's neighbours. The numbers are archived.
enum class FloorKind : std::uint8_t {
    DownToLowest,
    DownToNext,
    DownToHighest,  // and then up by the height
    DownBy,
    UpBy,
    UpToHighest,
    UpToNext,
    Crush,
    DownAtOnce = 9,
    UpAtOnce,
    ToHeight,
    UpToLowestCeiling,
    UpByTexture,
    DownAndChange,  // to the lowest floor, whose flat and special it takes on arrival
    UpByAndChange,  // takes the flat and special of the line's front sector at once
    UpToLowest,
    UpToCeiling,
    DownToLowestCeiling,
    DownByTexture,
    DownToCeiling,
    // The rest cannot be ordered.
    DonutRing,
    StepBuilding,
    StepWaiting,
    StepReturning,
    ChangeFlatAndClearSpecial,
    ChangeFlatAndSpecial,
    ChangeFlat,
};

struct FloorOrder {
    FloorKind kind;
    FixedPoint speed = 0;
    FixedPoint height = 0;  // a distance, or for ToHeight the destination
    int crush = NoCrush;
    LookChange change{};
};

class DFloor final : public DMovingFloor {
    RUNTIME_CLASS(DFloor, DMovingFloor);

public:
    // The timing of a stair step, in tics.
    struct StepRhythm {
        int moving = 0;  // between pauses
        int pause = 0;
        int reset = 0;  // until it returns to where it began; 0 for never
    };

    DFloor(Sector& affected, FloorKind floorKind, Course floorCourse, FixedPoint floorSpeed, int crushDamage = NoCrush);

    FloorKind Kind() const { return kind; }
    void MakeSound() const { StartSound("Floor"); }
    void SetRhythm(const StepRhythm& rhythm);

    // The look that the kinds which change it give the sector on arrival.
    void SetFinalLook(std::int16_t flat, std::int16_t special);

    void Halt();

    void RunTic() override;
    void Persist(FObjectArchive& archive) override;

private:
    DFloor() = default;

    bool KeepRhythm();
    void ApplyFinalLook();

    FloorKind kind{};
    std::int32_t crush = NoCrush;
    Course course{};
    std::int16_t newSpecial = 0;
    std::int16_t newFlat = 0;
    FixedPoint speed = 0;
    std::int32_t resetCount = 0;
    FixedPoint startHeight = 0;
    std::int32_t delay = 0;
    std::int32_t pauseTime = 0;
    std::int32_t stepTime = 0;
    std::int32_t perStepTime = 0;
};

// Returns whether any floor started.
bool EV_BeginFloor(const Line* line, int tag, const FloorOrder& order);

void EV_HaltFloorCrushers(int tag);

enum class LookModel { LineFront, LevelNeighbour };

// Copies the model's floor flat and special at once. Returns whether the tag has any sector.
bool EV_TransferFloorLook(const Line* line, LookModel model, int tag);

// The tagged pillar sinks and the ring around it rises, both to the floor outside the ring.
bool EV_BeginDonut(int tag, FixedPoint pillarSpeed, FixedPoint ringSpeed);

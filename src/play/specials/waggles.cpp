/*
 * Makes tagged floors rise and fall in a wave that swells, holds and dies away.
 * EV_BeginFloorWaggle starts a DFloorWaggle in each tagged sector whose floor has no effect yet.
 * Every tic, RunTic moves the scale on, then the phase, and sets the floor from both; once the
 * scale runs out, it puts the floor back and removes the effect.
 */
#include "play/specials/waggles.h"

#include <algorithm>

#include "core/archive/object_archive.h"
#include "core/math/tics.h"
#include "play/movement/motion.h"
#include "play/movement/sector_change.h"
#include "play/specials/sector_effect.h"

namespace {

constexpr int Endless = -1;
constexpr int WaggleCrush = 1;
constexpr FixedPoint SixtyFourth = FixedOne / 64;

// From one second for the smallest waves to four for the largest.
int TicsToGrow(int amplitude) { return std::max(TicRate + amplitude * Seconds(3) / 255, 1); }

class DFloorWaggle final : public DMovingFloor {
    RUNTIME_CLASS(DFloorWaggle, DMovingFloor);

public:
    DFloorWaggle(Sector& affected, int amplitude, int speed, int firstPhase, int seconds)
        : DMovingFloor(affected),
          startHeight(affected.floorHeight),
          phase(Units(firstPhase)),
          phaseStep(speed * SixtyFourth),
          targetScale(amplitude * SixtyFourth),
          scaleStep(targetScale / TicsToGrow(amplitude)),
          timer(seconds != 0 ? Seconds(seconds) : Endless) {}

    void RunTic() override {
        // Comes first, so that the last tic restores the exact starting height instead of showing
        // one more small wave.
        if (!AdvanceScale()) {
            SetFloor(startHeight);
            Remove();
            return;
        }
        // The fraction is kept here and dropped only for the lookup: at speed 16 the phase gains a
        // quarter each tic, so the lookup moves on every fourth tic.
        phase += phaseStep;
        // Measured from startHeight and not from the present floor, so rounding errors cannot add
        // up.
        SetFloor(RaisedBy(startHeight, FixedProduct(FloatBobOffset(WholeUnits(phase)), scale)));
    }

    void Persist(FObjectArchive& archive) override {
        DMovingFloor::Persist(archive);
        archive.Transfer(startHeight, phase, phaseStep, targetScale, scale, scaleStep, timer, state);
    }

private:
    enum class State : std::int32_t { Growing = 1, Steady, Shrinking };

    DFloorWaggle() = default;

    // False once the waves have died away.
    bool AdvanceScale() {
        switch (state) {
            case State::Growing:
                // The cap makes the equality test below come true even when the steps do not
                // divide the target evenly.
                scale = std::min(scale + scaleStep, targetScale);
                if (scale == targetScale) state = State::Steady;
                break;
            case State::Steady:
                // Counts down in this state alone, so the seconds leave out the growing and the
                // shrinking.
                if (timer != Endless && --timer == 0) state = State::Shrinking;
                break;
            case State::Shrinking: scale -= scaleStep; return scale > 0;
        }
        return true;
    }

    void SetFloor(FixedPoint height) {
        sector->floorHeight = height;
        P_SectorHeightChanged(*sector, WaggleCrush);
    }

    FixedPoint startHeight = 0;
    FixedPoint phase = 0;
    FixedPoint phaseStep = 0;
    // Must stay declared ahead of scaleStep, whose initializer divides it. An amplitude of 32
    // makes it one half.
    FixedPoint targetScale = 0;
    FixedPoint scale = 0;
    FixedPoint scaleStep = 0;
    std::int32_t timer = Endless;
    State state = State::Growing;
};

const FClassEnroller<DFloorWaggle> waggleClass;

}  // namespace

bool EV_BeginFloorWaggle(int tag, int amplitude, int speed, int phase, int seconds) {
    return StartInTaggedSectors(tag, [&](Sector& sector) {
        if (sector.floorEffect) return false;
        new DFloorWaggle(sector, amplitude, speed, phase, seconds);
        return true;
    });
}

// The thinkers that turn and move polyobjects, and open and close them as doors.
#pragma once

#include "core/math/angle.h"
#include "core/math/fixed.h"
#include "core/object/thinker.h"

struct Polyobject;

// While it is a polyobject's `Action`, the polyobject is busy.
class DPolyAction : public DThinker {
    RUNTIME_CLASS(DPolyAction, DThinker);

public:
    void Persist(FObjectArchive& archive) override;

    // How hard the polyobject pushes what is in its way, before that is limited.
    virtual FixedPoint Momentum() const;

protected:
    DPolyAction() = default;
    DPolyAction(Polyobject& moved, std::int32_t speed, std::uint32_t distance);

    void OnRemove() override;

    void StartSound() const;
    void Finish();

    // Slows down so that the next step ends exactly at the goal, if it would pass it.
    void ShortenLastStep();

    // Takes one step off the distance. True when none is left.
    bool CountStep();

    Polyobject* polyobject = nullptr;  // null only until it is loaded
    std::int32_t Speed = 0;            // a signed angle or a length, per tic
    std::uint32_t Distance = 0;        // what is left
};

enum class Turn { Left = 1, Right = -1 };
enum class IfBusy { Refuse, Override };  // an overridden action runs on beside the new one
enum class PolyDoorType : std::uint8_t { Slide = 1, Swing = 2 };

// Each starts the action on the polyobject and, reversed, along its chain of mirrors, and returns whether it started.
// A number that names no polyobject is a recoverable error.

// The speed is a signed byte, in 2048ths of a turn per tic. The distance is in 256ths: 0 for a full turn, 255 for ever.
bool EV_RotatePoly(int number, int speed, int distance, Turn turn, IfBusy ifBusy);

bool EV_MovePoly(int number, FixedPoint speed, BinaryAngle angle, FixedPoint distance, IfBusy ifBusy);

// A sliding door goes `distance` along `angle`. A swinging one turns by `angle`, at a speed like EV_RotatePoly's.
bool EV_OpenPolyDoor(int number, int speed, BinaryAngle angle, int delay, FixedPoint distance, PolyDoorType type);

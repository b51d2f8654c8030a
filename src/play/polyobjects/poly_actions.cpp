/*
 * Runs the thinkers that turn, slide, open and close polyobjects. The EV functions walk a
 * polyobject's chain of mirrors and create one action for each, and the action registers itself as
 * the polyobject's Action. On each tic it tries a step; only a step that was not blocked is taken
 * off Distance, and at zero the action finishes or, for an opening door, waits and turns back.
 * Speed is signed, while Distance is an unsigned remainder, either an angle or a length.
 */
#include "play/polyobjects/poly_actions.h"

#include <algorithm>
#include <vector>

#include "core/archive/object_archive.h"
#include "core/errors.h"
#include "core/math/trig.h"
#include "play/polyobjects/polyobjects.h"
#include "sound/sequences.h"
#include "world/polyobject.h"

DPolyAction::DPolyAction(Polyobject& moved, std::int32_t speed, std::uint32_t distance)
    : polyobject(&moved), Speed(speed), Distance(distance) {
    // Takes the place of any action already there. The older one keeps its own pointer and runs
    // on, but the polyobject no longer points to it.
    moved.Action = this;
    StartSound();
}

FixedPoint DPolyAction::Momentum() const { return Speed >> 3; }

void DPolyAction::StartSound() const { S_StartPolySequence(*polyobject, polyobject->SeqType, SEQKIND_DOOR); }

void DPolyAction::Finish() {
    S_StopPolySequence(*polyobject);
    Remove();
}

void DPolyAction::OnRemove() {
    // An overridden action that ends must not clear the pointer of the newer one, or the
    // polyobject would seem idle while it still moves.
    if (polyobject && polyobject->Action == this) polyobject->Action = nullptr;
    DThinker::OnRemove();
}

void DPolyAction::ShortenLastStep() {
    // The negation is unsigned and the cast brings the sign back: with Distance 3 and Speed -8,
    // Speed becomes -3.
    if (Distance < Magnitude(Speed)) Speed = static_cast<std::int32_t>(Speed < 0 ? -Distance : Distance);
}

bool DPolyAction::CountStep() {
    // Limited to what is left, since Distance is unsigned and would wrap to a huge value. A step
    // of 8 with 5 left gives 0.
    Distance -= std::min(Distance, Magnitude(Speed));
    return Distance == 0;
}

void DPolyAction::Persist(FObjectArchive& archive) {
    DThinker::Persist(archive);
    // The tag stands for the pointer in the archive. On loading it is looked up again, so the
    // polyobjects must exist before their actions are read.
    std::int32_t PolyNumber = polyobject ? polyobject->Tag : 0;
    archive.Transfer(PolyNumber, Speed, Distance);
    if (archive.IsWriting()) return;
    polyobject = PO_FindPolyobj(PolyNumber);
    archive.Check(polyobject != nullptr, "polyobject number");
    polyobject->Action = this;  // of several the newest is loaded last
}

namespace {

constexpr std::uint32_t ForEver = 0xFFFFFFFF;
// A full turn of 2^32 does not fit in 32 bits and the largest value is taken by ForEver, so this
// one stops 2 units short of a turn.
constexpr std::uint32_t FullTurn = ForEver - 1;

// The cast keeps only the low byte as a signed number, so 200 becomes -56 and turns the other way.
std::int32_t AngularSpeed(int speed) { return static_cast<std::int8_t>(speed) * static_cast<int>(ByteAngle(1) / 8); }

class DRotatePoly final : public DPolyAction {
    RUNTIME_CLASS(DRotatePoly, DPolyAction);

public:
    DRotatePoly(Polyobject& turned, std::int32_t speed, std::uint32_t angle) : DPolyAction(turned, speed, angle) {
        // The whole angle may be less than one step, so the first step needs shortening as well.
        ShortenLastStep();
    }

    // An angle per tic is a far larger number than a length, hence the larger shift. The least
    // speed, a 2048th of a turn, is 2^21 and gives 8192.
    FixedPoint Momentum() const override { return Speed >> 8; }

    void RunTic() override {
        // A blocked turn returns before the count and is tried again next tic. An endless one
        // returns here too, so its Distance keeps the value that marks it.
        if (!PO_RotatePolyobj(polyobject->Tag, Speed) || Distance == ForEver) return;
        if (CountStep()) return Finish();
        ShortenLastStep();
    }

private:
    DRotatePoly() = default;
};

class DMovePoly : public DPolyAction {
    RUNTIME_CLASS(DMovePoly, DPolyAction);

public:
    DMovePoly(Polyobject& moved, FixedPoint speed, BinaryAngle angle, FixedPoint distance)
        : DPolyAction(moved, speed, distance), Direction(FineAngle(angle)) {
        PrepareStep();
    }

    void RunTic() override {
        // With no distance to go nothing is moved, and CountStep ends the action on its first tic.
        if (Distance != 0 && !Slide()) return;
        if (CountStep()) return Finish();
        PrepareStep();
    }

    void Persist(FObjectArchive& archive) override {
        DPolyAction::Persist(archive);
        archive.Transfer(Direction, SpeedX, SpeedY);
        // Direction is an index into the sine and cosine tables, so a bad value from an archive
        // must be refused here.
        archive.Check(Direction >= 0 && Direction < FineAngles, "direction of a polyobject");
    }

protected:
    DMovePoly() = default;
    // For the door: it neither shortens the step nor sets SpeedX and SpeedY, which stay 0 until
    // Aim is called.
    DMovePoly(Polyobject& moved, std::int32_t speed, std::uint32_t distance) : DPolyAction(moved, speed, distance) {}

    void Aim(int fineAngle) {
        SpeedX = FixedProduct(Speed, CosineTable[fineAngle]);
        SpeedY = FixedProduct(Speed, SineTable[fineAngle]);
    }

    bool Slide() const { return PO_MovePolyobj(polyobject->Tag, SpeedX, SpeedY); }

    FixedPoint SpeedX = 0;
    FixedPoint SpeedY = 0;

private:
    void PrepareStep() {
        // Must come before Aim, which works out both components from Speed. The other way round,
        // the last step would still have its full length.
        ShortenLastStep();
        Aim(Direction);
    }

    std::int32_t Direction = 0;  // a fine angle
};

// Its last step is not shortened: closing repeats the same steps backwards, and so ends exactly where it began.
class DPolyDoor final : public DMovePoly {
    RUNTIME_CLASS(DPolyDoor, DMovePoly);

public:
    // `direction` is a fine angle for a sliding door, and 1 or -1 for a swinging one.
    DPolyDoor(Polyobject& door, PolyDoorType type, std::int32_t speed, int direction, std::uint32_t distance, int delay)
        : DMovePoly(door, speed, distance),
          DoorDirection(direction),
          TotalDistance(distance),
          WaitTics(delay),
          DoorType(type) {
        // A swinging door turns by Speed alone and has no use for the two components.
        if (type == PolyDoorType::Slide) Aim(direction);
    }

    void RunTic() override {
        if (Tics != 0) {
            // The sound starts on the tic the wait runs out, and the first step follows on the
            // next tic.
            if (--Tics == 0) StartSound();
            return;
        }
        // A swing of no angle still takes its step, and the endless one never counts down. A door with nothing left
        // to go stands still: a slide at its end, or one stopped on its first step back, which is still fully open.
        const bool swings = DoorType == PolyDoorType::Swing;
        const bool swingsNoAngle = swings && TotalDistance == 0;
        const bool moves = Distance != 0 || swingsNoAngle;
        if (moves && !Step()) {
            // A blocked door that is opening, or one that crushes, tries the same step again next
            // tic. Only a closing door that does not crush turns back.
            if (!Closing || polyobject->Crush) return;
            // Every step back of a swing of no angle is its first, and it would only open further: it waits again.
            swingsNoAngle ? WaitAgain() : Reopen();
        } else if (!(swings && Distance == ForEver) && CountStep()) {
            Closing ? Finish() : WaitOpen();
        }
    }

    void Persist(FObjectArchive& archive) override {
        DMovePoly::Persist(archive);
        archive.Transfer(DoorDirection, TotalDistance, Tics, WaitTics, AsByte(DoorType), AsByte(Closing));
    }

private:
    DPolyDoor() = default;

    bool Step() const { return DoorType == PolyDoorType::Slide ? Slide() : PO_RotatePolyobj(polyobject->Tag, Speed); }

    void WaitOpen() {
        S_StopPolySequence(*polyobject);
        Tics = WaitTics;
        // Done at the start of the wait, so Closing, Distance and the speed already describe the
        // way back when the wait ends.
        Reverse();
    }

    void WaitAgain() {
        S_StopPolySequence(*polyobject);
        Tics = WaitTics;
    }

    void Reopen() {
        Reverse();
        StartSound();
    }

    void Reverse() {
        Closing = !Closing;
        // What has been covered becomes what is left. A door of 10 at speed 4 opens in three
        // steps, 12 in all. Blocked after one step back, it has 6 left, which becomes 4: one step,
        // and it is fully open again. At the end of opening, 0 becomes the whole distance.
        Distance = TotalDistance - Distance;
        if (DoorType == PolyDoorType::Slide) {
            DoorDirection = FineAngleMask - DoorDirection;
            // Negated and not aimed again, so each step back is exactly as long as the step out.
            SpeedX = -SpeedX;
            SpeedY = -SpeedY;
        } else {
            Speed = -Speed;
        }
    }

    std::int32_t DoorDirection = 0;
    std::uint32_t TotalDistance = 0;
    std::int32_t Tics = 0;  // left to wait
    std::int32_t WaitTics = 0;
    PolyDoorType DoorType{};
    bool Closing = false;  // or waiting to
};

const FClassEnroller<DRotatePoly> rotateClass;
const FClassEnroller<DMovePoly> moveClass;
const FClassEnroller<DPolyDoor> doorClass;

// Calls `start` with the polyobject and then each of its mirrors, and with how far down the chain that is.
bool StartWithMirrors(const char* caller, int number, IfBusy ifBusy, auto start) {
    Polyobject* polyobject = PO_FindPolyobj(number);
    if (!polyobject) I_ThrowRecoverable("%s: Invalid polyobj num: %d\n", caller, number);

    // Guards against mirrors that form a ring. With Override a busy polyobject does not stop the
    // walk, so without this list two that mirror each other would be started without end.
    std::vector<const Polyobject*> started;
    while (polyobject && (!polyobject->Action || ifBusy == IfBusy::Override) &&
           std::ranges::find(started, polyobject) == started.end()) {
        start(*polyobject, started.size());
        started.push_back(polyobject);
        const int mirror = PO_GetMirror(polyobject->Tag);
        polyobject = mirror != 0 ? PO_FindPolyobj(mirror) : nullptr;
    }
    // False only when the first polyobject was busy and refused. A busy mirror further down ends
    // the walk there, but the call still counts as a success.
    return !started.empty();
}

}  // namespace

bool EV_RotatePoly(int number, int speed, int distance, Turn turn, IfBusy ifBusy) {
    constexpr int EndlessDistance = 255;
    // The two special values are sorted out before the conversion. Otherwise the byte is a part of
    // a turn: 64 is a quarter.
    const std::uint32_t angle = distance == 0 ? FullTurn : distance == EndlessDistance ? ForEver : ByteAngle(distance);
    const int signedSpeed = speed * static_cast<int>(turn);
    // The direction alternates along the chain: the first mirror turns against the polyobject, the
    // second with it again.
    return StartWithMirrors("EV_RotatePoly", number, ifBusy, [&](Polyobject& polyobject, std::size_t depth) {
        new DRotatePoly(polyobject, AngularSpeed(depth % 2 ? -signedSpeed : signedSpeed), angle);
    });
}

bool EV_MovePoly(int number, FixedPoint speed, BinaryAngle angle, FixedPoint distance, IfBusy ifBusy) {
    return StartWithMirrors("EV_MovePoly", number, ifBusy, [&](Polyobject& polyobject, std::size_t depth) {
        // Odd mirrors move the opposite way. The action is not kept here: the polyobject's Action
        // points to it, and it removes itself in Finish.
        new DMovePoly(polyobject, speed, depth % 2 ? angle + Angle180 : angle, distance);
    });
}

// Unlike those of the other actions, all the mirrors of a door go the same way.
bool EV_OpenPolyDoor(int number, int speed, BinaryAngle angle, int delay, FixedPoint distance, PolyDoorType type) {
    // Doors always refuse a busy polyobject. Every mirror is set against the first door, whatever
    // its depth: with 90 degrees for the first, the second and third both slide at 270.
    return StartWithMirrors("EV_OpenPolyDoor", number, IfBusy::Refuse, [&](Polyobject& polyobject, std::size_t depth) {
        if (type == PolyDoorType::Slide) {
            new DPolyDoor(polyobject, type, speed, FineAngle(depth > 0 ? angle + Angle180 : angle), distance, delay);
        } else {
            const int sign = depth > 0 ? -1 : 1;
            // For a swinging door the angle is passed as the distance to cover, and `distance` is
            // not used.
            new DPolyDoor(polyobject, type, AngularSpeed(speed) * sign, sign, angle, delay);
        }
    });
}

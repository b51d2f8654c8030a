// The specials that set doors, floors, ceilings, lifts and polyobjects moving.
#include "play/polyobjects/poly_actions.h"
#include "play/specials/ceilings.h"
#include "play/specials/doors.h"
#include "play/specials/elevators.h"
#include "play/specials/floors.h"
#include "play/specials/handler_rows.h"
#include "play/specials/pillars.h"
#include "play/specials/plats.h"
#include "play/specials/stairs.h"
#include "play/specials/waggles.h"

namespace {

using Call = const SpecialCall&;

// Every mover takes its tag from the first argument, and most their speed from the second.
int TagOf(Call call) { return call.args[0]; }
// Handlers whose special lays out its arguments differently convert the speed themselves in the
// table.
FixedPoint SpeedOf(Call call) { return Speed(call.args[1]); }

// The sign travels in an argument of its own: FloorToHeight with a2 = 4 and a nonzero a3 aims for
// -Far(4), and with a3 = 0 for Far(4).
FixedPoint SignedHeight(int farSteps, bool negative) { return negative ? -Far(farSteps) : Far(farSteps); }

// The delay is passed on as it comes, so each row converts it first: RaiseDoor hands over a2
// unchanged, while CloseDoorAWhile and GeneralDoor go through Eighths.
bool Door(Call call, DoorKind kind, int delay = 0, int lock = LOCK_None) {
    return EV_BeginDoor(kind, call.line, call.actor, TagOf(call), SpeedOf(call), delay, lock);
}

// The position in the list is the value used in level data, so the order must stay. Choice 2 gives
// CloseAWhile. Choice 4 is past the end and returns false without touching a door, which leaves
// the line unspent. A negative argument turns into a huge unsigned number and fails the same way.
bool ChosenDoor(Call call, unsigned choice, int delay, int lock) {
    constexpr std::array Kinds{DoorKind::Raise, DoorKind::Open, DoorKind::CloseAWhile, DoorKind::Close};
    return choice < Kinds.size() && Door(call, Kinds[choice], delay, lock);
}

// Kinds that find their own destination leave the height at 0; DownToHighest uses it as an offset
// from the floor it finds.
bool Floor(Call call, FloorKind kind, FixedPoint height = 0, int crush = NoCrush) {
    return EV_BeginFloor(call.line, TagOf(call), {kind, SpeedOf(call), height, crush});
}

// Sets only these three fields; the others, such as damage and sound, keep the defaults of the
// order.
bool Ceiling(Call call, CeilingKind kind, FixedPoint height = 0) {
    return EV_BeginCeiling(call.line, TagOf(call), {.kind = kind, .speed = SpeedOf(call), .height = height});
}

// The initialiser is positional: the 0 between the return speed and the damage is the height,
// which no crusher row sets. The first speed comes from a1, while each row works out `upSpeed`
// itself, either as half of a1 or from a2.
bool Crushing(Call call, CeilingKind kind, FixedPoint upSpeed, int damage, CeilingSound sound = CeilingSound::Normal) {
    return EV_BeginCeiling(call.line, TagOf(call), {kind, SpeedOf(call), upSpeed, 0, damage, sound});
}

// The general floor and ceiling take a target and flags, which together choose the kind.
template <typename Kind>
struct Target {
    // One row of a target table: the same destination approached from above or from below.
    Kind down;
    Kind up;
};

template <typename Kind, std::size_t Count>
Kind KindFor(const Target<Kind> (&targets)[Count], unsigned target, int flags) {
    constexpr int Upward = 8;
    // An unknown target, including a negative one made huge by the unsigned parameter, falls back
    // to the first row instead of failing. With the floor table, target 2 and flags 8 give
    // UpToLowest, while target 9 and flags 0 give DownBy.
    const Target<Kind>& chosen = targets[target < Count ? target : 0];
    return flags & Upward ? chosen.up : chosen.down;
}

// Reads the low three bits of the flags whose bit 8 KindFor uses for the direction. Flags 13 are 8
// + 4 + 1: upward, modelled on a neighbour, with change number 1. The two lowest bits are cast
// directly, so the values of LookChange::What must match those stored in levels.
LookChange ChangeFor(int flags) {
    constexpr int WhatBits = 3;
    constexpr int NeighbourModel = 4;
    return {static_cast<LookChange::What>(flags & WhatBits), (flags & NeighbourModel) != 0};
}

bool ChosenFloor(Call call, FixedPoint height, int target, int flags) {
    using enum FloorKind;
    // The row number is the target argument of GeneralFloor, so rows may be added at the end but
    // not reordered. The height counts for the first row, which moves by a given amount.
    constexpr Target<FloorKind> Targets[] = {
        {DownBy, UpBy},
        {DownToHighest, UpToHighest},
        {DownToLowest, UpToLowest},
        {DownToNext, UpToNext},
        {DownToLowestCeiling, UpToLowestCeiling},
        {DownToCeiling, UpToCeiling},
        {DownByTexture, UpByTexture},
    };
    const FloorKind kind = KindFor(Targets, target, flags);
    return EV_BeginFloor(call.line, TagOf(call), {kind, SpeedOf(call), height, NoCrush, ChangeFor(flags)});
}

bool ChosenCeiling(Call call, FixedPoint height, int target, int flags) {
    using enum CeilingKind;
    // Numbered like the floor table, except that rows 4 and 5 aim for floors where that one aims
    // for ceilings. A shared index therefore does not mean a shared destination.
    constexpr Target<CeilingKind> Targets[] = {
        {DownBy, UpBy},
        {DownToHighest, UpToHighest},
        {DownToLowest, UpToLowest},
        {DownToNext, UpToNext},
        {DownToHighestFloor, UpToHighestFloor},
        {DownToFloor, UpToFloor},
        {DownByTexture, UpByTexture},
    };
    // Both speeds are set from the same argument, so the ceiling has a valid one whichever way the
    // chosen kind goes.
    return EV_BeginCeiling(call.line, TagOf(call),
                           {.kind = KindFor(Targets, target, flags),
                            .speed = SpeedOf(call),
                            .upSpeed = SpeedOf(call),
                            .height = height,
                            .change = ChangeFor(flags)});
}

bool PartPlanes(Call call, FixedPoint ceilingSpeed) {
    // The ceiling's result is stored first so that both planes start. Were this call joined
    // directly to the floor's with ||, a ceiling that moved would keep the floor from being tried.
    // The ceiling has its own speed, from a2 in the table, while Floor takes the usual a1.
    const bool ceiling = EV_BeginCeiling(call.line, TagOf(call), {CeilingKind::UpToHighest, ceilingSpeed});
    return Floor(call, FloorKind::DownToLowest) || ceiling;
}

// The step height is the third argument for every stair special, but the delay and reset sit in
// different places, so the rows pass them in. The variants that build together have no delay and
// take their reset from a3.
bool Stairs(Call call, StairMode mode, Direction direction, int delay, int reset, bool ignoreFlat = false) {
    const FixedPoint step = Units(call.args[2]);
    return EV_RaiseStairs(call.line, TagOf(call), {mode, direction, SpeedOf(call), step, delay, reset, ignoreFlat});
}

// A repeatable line builds the other way the next time.
bool AlternatingStairs(Call call, int flags, int reset) {
    constexpr int Upward = 1;
    constexpr int IgnoreFlat = 2;
    // Bit 1 chooses the direction and bit 2 ignores the flats: flags 3 build upward whatever the
    // flats, and flags 2 do the same downward.
    const Direction direction = flags & Upward ? Direction::Up : Direction::Down;
    // Stairs that did not start leave the direction as it was, so the next attempt goes the same
    // way.
    if (!Stairs(call, StairMode::Classic, direction, 0, reset, flags & IgnoreFlat)) return false;
    Line* const line = call.line;
    // A call may have no line. The test of the special protects the fourth argument of a line that
    // carries some other special, where that bit would mean something else.
    if (line && line->flags.Has(LineFlag::Repeatable) && line->special == LineSpecial::GeneralStairs) {
        // Changes the line and not the running call, which holds its own copy: 3 becomes 2 for the
        // next use, and then 3 again.
        line->args[3] ^= Upward;
    }
    return true;
}

// For the lifts whose arguments have no room for a lip; the WithLip variants read theirs from a3.
constexpr FixedPoint UsualLip = Units(8);

// A row gives a height or a lip but not both: lifts that move by a distance use the height, and
// those that seek a neighbouring floor the lip.
bool Lift(Call call, PlatKind kind, int delay, FixedPoint height = 0, FixedPoint lip = 0) {
    return EV_BeginPlat(call.line, TagOf(call), {kind, SpeedOf(call), delay, height, lip});
}

// These lifts stay where they arrive, so delay and lip are left at their defaults.
bool ChangingLift(Call call, PlatKind kind, FixedPoint height, PlatChange change) {
    return EV_BeginPlat(call.line, TagOf(call),
                        {.kind = kind, .speed = SpeedOf(call), .height = height, .change = change});
}

// Here too the position is the number used in level data. Choice 1 gives DownToLowest; choice 7,
// or a negative one, falls back to UpBy. Unlike ChosenDoor, this never refuses, so the lift is
// always attempted.
PlatKind ChosenLiftKind(unsigned choice) {
    using enum PlatKind;
    constexpr std::array Kinds{UpBy, DownToLowest, DownToNext, DownToLowestCeiling, Endless};
    return Kinds[choice < Kinds.size() ? choice : 0];
}

// EV_BeginElevator takes the tag last, unlike the floor, ceiling and lift calls.
bool Elevator(Call call, ElevatorKind kind, FixedPoint height = 0) {
    return EV_BeginElevator(call.line, kind, SpeedOf(call), height, TagOf(call));
}

// GatherHandlers files each row under its special's number, so the order here is free, but a
// special needs a single row because a later one would replace it. Arguments are stored without a
// sign in places: FloorDownToHighest subtracts 128, so that a2 = 128 stops level with the
// neighbour, 136 stops 8 units above it and 120 stops 8 below. LockedDoor reads a delay of 0 as a
// door that opens for good. The one-speed crushers return at half of a1, and the two-speed ones
// take a2 instead.
constexpr HandlerRow Rows[] = {
    SPECIAL(CloseDoor, Door(call, DoorKind::Close)),
    SPECIAL(OpenDoor, Door(call, DoorKind::Open)),
    SPECIAL(RaiseDoor, Door(call, DoorKind::Raise, a2)),
    SPECIAL(LockedDoor, Door(call, a2 != 0 ? DoorKind::Raise : DoorKind::Open, a2, a3)),
    SPECIAL(CloseDoorAWhile, Door(call, DoorKind::CloseAWhile, Eighths(a2))),
    SPECIAL(GeneralDoor, ChosenDoor(call, a2, Eighths(a3), a4)),

    SPECIAL(FloorDownBy, Floor(call, FloorKind::DownBy, Units(a2))),
    SPECIAL(FloorDownFar, Floor(call, FloorKind::DownBy, Far(a2))),
    SPECIAL(FloorDownAtOnce, Floor(call, FloorKind::DownAtOnce, Far(a2))),
    SPECIAL(FloorDownToLowest, Floor(call, FloorKind::DownToLowest)),
    SPECIAL(FloorDownToNext, Floor(call, FloorKind::DownToNext)),
    SPECIAL(FloorDownToHighest, Floor(call, FloorKind::DownToHighest, Units(a2 - 128))),
    SPECIAL(FloorDownAndChange, Floor(call, FloorKind::DownAndChange)),
    SPECIAL(FloorUpBy, Floor(call, FloorKind::UpBy, Units(a2))),
    SPECIAL(FloorUpFar, Floor(call, FloorKind::UpBy, Far(a2))),
    SPECIAL(FloorUpAtOnce, Floor(call, FloorKind::UpAtOnce, Far(a2))),
    SPECIAL(FloorUpToHighest, Floor(call, FloorKind::UpToHighest)),
    SPECIAL(FloorUpToNext, Floor(call, FloorKind::UpToNext)),
    SPECIAL(FloorUpToLowestCeiling, Floor(call, FloorKind::UpToLowestCeiling)),
    SPECIAL(FloorUpByAndChange, Floor(call, FloorKind::UpByAndChange, Units(a2))),
    SPECIAL(FloorUpByTexture, Floor(call, FloorKind::UpByTexture)),
    SPECIAL(FloorToHeight, Floor(call, FloorKind::ToHeight, SignedHeight(a2, a3))),
    SPECIAL(FloorCrush, Floor(call, FloorKind::Crush, 0, a2)),
    SPECIAL(HaltFloorCrush, EV_HaltFloorCrushers(a0)),
    SPECIAL(GeneralFloor, ChosenFloor(call, Units(a2), a3, a4)),
    SPECIAL(FloorLookFromLine, EV_TransferFloorLook(call.line, LookModel::LineFront, a0)),
    SPECIAL(FloorLookFromNeighbour, EV_TransferFloorLook(call.line, LookModel::LevelNeighbour, a0)),
    SPECIAL(Donut, EV_BeginDonut(a0, Speed(a1), Speed(a2))),
    SPECIAL(WaggleFloor, EV_BeginFloorWaggle(a0, a1, a2, a3, a4)),

    SPECIAL(StairsDown, Stairs(call, StairMode::Marked, Direction::Down, a3, a4)),
    SPECIAL(StairsUp, Stairs(call, StairMode::Marked, Direction::Up, a3, a4)),
    SPECIAL(StairsDownTogether, Stairs(call, StairMode::Together, Direction::Down, 0, a3)),
    SPECIAL(StairsUpTogether, Stairs(call, StairMode::Together, Direction::Up, 0, a3)),
    SPECIAL(ClassicStairs, Stairs(call, StairMode::Classic, Direction::Up, a3, a4)),
    SPECIAL(GeneralStairs, AlternatingStairs(call, a3, a4)),

    SPECIAL(ClosePillar, EV_BeginPillar(PillarKind::Build, a0, Speed(a1), Units(a2), 0, NoCrush)),
    SPECIAL(CrushPillar, EV_BeginPillar(PillarKind::Build, a0, Speed(a1), Units(a2), 0, a3)),
    SPECIAL(OpenPillar, EV_BeginPillar(PillarKind::Open, a0, Speed(a1), Units(a2), Units(a3), NoCrush)),

    SPECIAL(CeilingDownBy, Ceiling(call, CeilingKind::DownBy, Units(a2))),
    SPECIAL(CeilingDownFar, Ceiling(call, CeilingKind::DownBy, Far(a2))),
    SPECIAL(CeilingDownAtOnce, Ceiling(call, CeilingKind::DownAtOnce, Far(a2))),
    SPECIAL(CeilingDownToHighestFloor, Ceiling(call, CeilingKind::DownToHighestFloor)),
    SPECIAL(CeilingDownToLowest, Ceiling(call, CeilingKind::DownToLowest)),
    SPECIAL(CeilingDownToFloor, Ceiling(call, CeilingKind::DownToFloor)),
    SPECIAL(CeilingUpBy, Ceiling(call, CeilingKind::UpBy, Units(a2))),
    SPECIAL(CeilingUpFar, Ceiling(call, CeilingKind::UpBy, Far(a2))),
    SPECIAL(CeilingUpAtOnce, Ceiling(call, CeilingKind::UpAtOnce, Far(a2))),
    SPECIAL(CeilingUpToNext, Ceiling(call, CeilingKind::UpToNext)),
    SPECIAL(CeilingToHeight, Ceiling(call, CeilingKind::ToHeight, SignedHeight(a2, a3))),
    SPECIAL(GeneralCeiling, ChosenCeiling(call, Units(a2), a3, a4)),
    SPECIAL(PartFloorAndCeiling, PartPlanes(call, Speed(a2))),

    SPECIAL(Crusher, Crushing(call, CeilingKind::Crusher, Speed(a1) / 2, a2)),
    SPECIAL(CrushAndStay, Crushing(call, CeilingKind::CrushAndStay, Speed(a1) / 2, a2)),
    SPECIAL(CrushOnce, Crushing(call, CeilingKind::CrushOnce, Speed(a1) / 2, a2)),
    SPECIAL(TwoSpeedCrusher, Crushing(call, CeilingKind::Crusher, Speed(a2), a3)),
    SPECIAL(TwoSpeedCrushOnce, Crushing(call, CeilingKind::CrushOnce, Speed(a2), a3)),
    SPECIAL(QuietCrusher, Crushing(call, CeilingKind::Crusher, Speed(a2), a3, CeilingSound::SemiSilent)),
    SPECIAL(QuietCrushOnce, Crushing(call, CeilingKind::CrushOnce, Speed(a2), a3, CeilingSound::SemiSilent)),
    SPECIAL(GeneralCrusher,
            Crushing(call, CeilingKind::Crusher, Speed(a2), a4, a3 ? CeilingSound::Silent : CeilingSound::Normal)),
    SPECIAL(HaltCrusher, EV_HaltCrushers(a0)),

    SPECIAL(EndlessLift, Lift(call, PlatKind::Endless, a2, 0, UsualLip)),
    SPECIAL(EndlessLiftWithLip, Lift(call, PlatKind::Endless, a2, 0, Units(a3))),
    SPECIAL(LiftDown, Lift(call, PlatKind::DownToLowest, a2, 0, UsualLip)),
    SPECIAL(LiftDownWithLip, Lift(call, PlatKind::DownToLowest, a2, 0, Units(a3))),
    SPECIAL(LiftDownBy, Lift(call, PlatKind::DownBy, a2, Far(a3))),
    SPECIAL(LiftUp, Lift(call, PlatKind::UpToHighest, a2)),
    SPECIAL(LiftUpBy, Lift(call, PlatKind::UpBy, a2, Far(a3))),
    SPECIAL(GeneralLift, Lift(call, ChosenLiftKind(a3), Eighths(a2), Far(a4))),
    SPECIAL(LiftToNextAndChange, ChangingLift(call, PlatKind::UpToNextAndStay, 0, PlatChange::FlatAndNoSpecial)),
    SPECIAL(LiftByAndChange, ChangingLift(call, PlatKind::UpByAndStay, Far(a2), PlatChange::Flat)),
    SPECIAL(ToggleLift, EV_BeginPlat(call.line, a0, {PlatKind::Toggle})),
    SPECIAL(FreezeLift, EV_FreezePlat(a0)),

    SPECIAL(ElevatorDownBy, Elevator(call, ElevatorKind::DownBy, Units(a2))),
    SPECIAL(ElevatorUpBy, Elevator(call, ElevatorKind::UpBy, Units(a2))),
    SPECIAL(ElevatorDownToNext, Elevator(call, ElevatorKind::DownToNext)),
    SPECIAL(ElevatorUpToNext, Elevator(call, ElevatorKind::UpToNext)),
    SPECIAL(ElevatorToLine, Elevator(call, ElevatorKind::ToLineFront)),

    SPECIAL(PolyTurnLeft, EV_RotatePoly(a0, a1, a2, Turn::Left, IfBusy::Refuse)),
    SPECIAL(PolyTurnRight, EV_RotatePoly(a0, a1, a2, Turn::Right, IfBusy::Refuse)),
    SPECIAL(PolyForceTurnLeft, EV_RotatePoly(a0, a1, a2, Turn::Left, IfBusy::Override)),
    SPECIAL(PolyForceTurnRight, EV_RotatePoly(a0, a1, a2, Turn::Right, IfBusy::Override)),
    SPECIAL(PolyMove, EV_MovePoly(a0, Speed(a1), ByteAngle(a2), Units(a3), IfBusy::Refuse)),
    SPECIAL(PolyMoveFar, EV_MovePoly(a0, Speed(a1), ByteAngle(a2), Far(a3), IfBusy::Refuse)),
    SPECIAL(PolyForceMove, EV_MovePoly(a0, Speed(a1), ByteAngle(a2), Units(a3), IfBusy::Override)),
    SPECIAL(PolyForceMoveFar, EV_MovePoly(a0, Speed(a1), ByteAngle(a2), Far(a3), IfBusy::Override)),
    SPECIAL(PolySwingDoor, EV_OpenPolyDoor(a0, a1, ByteAngle(a2), a3, 0, PolyDoorType::Swing)),
    SPECIAL(PolySlideDoor, EV_OpenPolyDoor(a0, Speed(a1), ByteAngle(a2), a4, Units(a3), PolyDoorType::Slide)),
};

}  // namespace

// The span points into a constant table that lives as long as the program and is ready before
// GatherHandlers reads it at start-up.
std::span<const HandlerRow> MoverHandlers() { return Rows; }

/*
 * Runs doors as ceilings that open, wait and shut. EV_BeginDoor tests the lock, then either works
 * the door behind the line, where a running Raise door is steered instead of replaced, or starts
 * one in each free tagged sector. DDoor is a state machine: SetOff picks a direction and its
 * sound, RunTic steps or counts down, and StepOpen and StepShut decide by kind whether the door
 * waits, turns back or is finished. The two timed doors skip Start and begin with a countdown.
 */
#include "play/specials/doors.h"

#include "core/archive/object_archive.h"
#include "core/math/tics.h"
#include "play/specials/line_activation.h"
#include "play/specials/neighbours.h"
#include "play/specials/sector_effect.h"
#include "sound/sequences.h"
#include "sound/sound.h"
#include "world/actor.h"

namespace {

constexpr FixedPoint Lintel = Units(4);  // what stays in sight of an open door
constexpr FixedPoint BlazingSpeed = Units(8);
constexpr FixedPoint TimedDoorSpeed = Units(2);
constexpr int TimedDoorWait = 150;

class DDoor final : public DMovingCeiling {
    RUNTIME_CLASS(DDoor, DMovingCeiling);

public:
    // The door stands still until one of the next three calls.
    DDoor(Sector& affected, DoorKind doorKind, FixedPoint doorSpeed, int delay)
        : DMovingCeiling(affected),
          kind(doorKind),
          topHeight(affected.ceilingHeight),
          speed(doorSpeed),
          topWait(delay) {}

    void Start();
    void CloseAfter(int tics);
    void OpenAfter(int tics);

    bool IsRaiseDoor() const { return kind == DoorKind::Raise; }
    bool UseAgain(const Line& line, const AActor* actor);

    void RunTic() override;
    void Persist(FObjectArchive& archive) override;

private:
    // Waiting is also the state of a new door, and CloseAfter relies on that. FirstWait is
    // separate because the end of an ordinary wait does nothing for a RaiseLater door.
    enum class State : std::int32_t { Closing = -1, Waiting = 0, Opening = 1, FirstWait = 2 };

    DDoor() = default;

    FixedPoint BelowNeighbours(FixedPoint margin) const { return LoweredBy(P_LowestNeighbourCeiling(*sector), margin); }
    void SetOff(State motion);
    void Wait();
    void StepOpen();
    void StepShut();

    DoorKind kind{};
    FixedPoint topHeight = 0;
    FixedPoint speed = 0;
    State state = State::Waiting;
    std::int32_t topWait = 0;
    std::int32_t countdown = 0;
};

const FClassEnroller<DDoor> doorClass;

void DDoor::Start() {
    switch (kind) {
        case DoorKind::Close:
            topHeight = BelowNeighbours(2 * Lintel);
            SetOff(State::Closing);
            break;
        // topHeight stays at the height the ceiling had when the door was made, so the door later
        // reopens to exactly that.
        case DoorKind::CloseAWhile: SetOff(State::Closing); break;
        case DoorKind::Open:
        case DoorKind::Raise:
            topHeight = BelowNeighbours(Lintel);
            state = State::Opening;
            // A door that is already fully open makes no sound. Its state is Opening all the same,
            // so that StepOpen can find it has arrived and go on to the wait or the removal.
            if (topHeight != sector->ceilingHeight) SetOff(State::Opening);
            break;
        case DoorKind::RaiseLater: break;
    }
}

// The state is still Waiting, so for a Raise door RunTic counts these tics like a normal wait and
// then shuts it.
void DDoor::CloseAfter(int tics) { countdown = tics; }

void DDoor::OpenAfter(int tics) {
    topHeight = BelowNeighbours(Lintel);
    state = State::FirstWait;
    countdown = tics;
}

void DDoor::SetOff(State motion) {
    state = motion;
    // A sequence set on the sector takes precedence. Otherwise the speed decides: 8 units per tic
    // or more sounds blazing, anything slower normal.
    if (sector->sequenceKind >= 0) {
        S_StartSectorSequence(*sector, sector->sequenceKind, SEQKIND_DOOR);
    } else if (speed < BlazingSpeed) {
        S_StartNamedSectorSequence(*sector, motion == State::Opening ? "DoorOpenNormal" : "DoorCloseNormal");
    } else {
        S_StartNamedSectorSequence(*sector, motion == State::Opening ? "DoorOpenBlazing" : "DoorCloseBlazing");
    }
}

void DDoor::Wait() {
    state = State::Waiting;
    // RunTic decrements before it tests, so a wait of 1 ends on the very next tic.
    countdown = topWait;
}

bool DDoor::UseAgain(const Line& line, const AActor* actor) {
    if (state == State::Closing) {
        // Only the direction changes here; no new sound is started.
        state = State::Opening;
    } else if (line.Activation() != LineActivation::Push) {
        if (!actor || !actor->player) return false;  // monsters never shut a door
        state = State::Closing;
        // At -1 the sector has no sequence of its own, so SetOff is called to start the named
        // closing sound. Other sectors just have their direction reversed.
        if (sector->sequenceKind == -1) SetOff(State::Closing);
    }
    return true;
}

void DDoor::RunTic() {
    switch (state) {
        case State::Opening: return StepOpen();
        case State::Closing: return StepShut();
        case State::Waiting:
            if (--countdown != 0) return;
            if (kind == DoorKind::Raise) SetOff(State::Closing);
            if (kind == DoorKind::CloseAWhile) SetOff(State::Opening);
            return;
        case State::FirstWait:
            if (--countdown != 0 || kind != DoorKind::RaiseLater) return;
            // From here on this is an ordinary Raise door: it opens, waits for topWait tics, shuts
            // and is removed.
            kind = DoorKind::Raise;
            return SetOff(State::Opening);
    }
}

void DDoor::StepOpen() {
    if (StepCeiling(speed, Course::UpTo(topHeight), NoCrush) != StepResult::Arrived) return;
    StopSound();
    if (kind == DoorKind::Raise) Wait();
    // A CloseAWhile door is finished once it is open again, even if something in its way sent it
    // back up before it had shut.
    if (kind == DoorKind::Open || kind == DoorKind::CloseAWhile) Remove();
}

void DDoor::StepShut() {
    const StepResult result = StepCeiling(speed, Course::DownTo(sector->floorHeight), NoCrush);
    // A blocked door goes back up, except for the kind Close, which keeps trying on each tic until
    // it gets through.
    if (result == StepResult::Blocked && kind != DoorKind::Close) SetOff(State::Opening);
    if (result != StepResult::Arrived) return;
    StopSound();
    if (kind == DoorKind::CloseAWhile) Wait();
    if (kind == DoorKind::Close || kind == DoorKind::Raise) Remove();
}

void DDoor::Persist(FObjectArchive& archive) {
    DMovingCeiling::Persist(archive);
    archive.Transfer(AsByte(kind), topHeight, speed, state, topWait, countdown);
}

void StartDoor(Sector& sector, DoorKind kind, FixedPoint speed, int delay) {
    (new DDoor(sector, kind, speed, delay))->Start();
}

// The door is the sector behind the line. A new door takes a busy ceiling over, while the old mover runs on.
bool UseDoorBehind(const Line& line, const AActor* actor, DoorKind kind, FixedPoint speed, int delay) {
    if (!line.backSector) {
        if (actor) S_PlayFromActor(*actor, EntityChannel::Voice, "*grunt1");
        return false;
    }
    DDoor* const running = ObjectAs<DDoor>(line.backSector->ceilingEffect);
    // Only a Raise door answering a Raise order is steered. Other combinations fall through and
    // get a new door.
    if (running && running->IsRaiseDoor() && kind == DoorKind::Raise) return running->UseAgain(line, actor);
    StartDoor(*line.backSector, kind, speed, delay);
    return true;
}

}  // namespace

bool EV_BeginDoor(DoorKind kind, const Line* line, const AActor* actor, int tag, FixedPoint speed, int delay,
                  int lock) {
    const bool isBot = actor && actor->type == ActorType::Bot;
    // The lock comes before everything else, so a refused actor neither starts nor reverses a
    // door. Bots skip the test, and without an actor it is made with a null player.
    if (!isBot && !P_TestKeyLock(actor ? actor->player : nullptr, lock, tag != 0)) return false;
    // Without a tag the door is found through the line, so having no line either means failure.
    if (tag == 0) return line && UseDoorBehind(*line, actor, kind, speed, delay);

    return StartInTaggedSectors(tag, [&](Sector& sector) {
        // Unlike the door behind a line, a tagged sector whose ceiling is busy is passed over.
        if (sector.ceilingEffect) return false;
        StartDoor(sector, kind, speed, delay);
        return true;
    });
}

void P_SpawnDoorClosing30s(Sector& sector) {
    sector.special = 0;
    (new DDoor(sector, DoorKind::Raise, TimedDoorSpeed, TimedDoorWait))->CloseAfter(Seconds(30));
}

void P_SpawnDoorRaising5Min(Sector& sector) {
    // The special is cleared because the door now carries the effect. It stays as it is for 300
    // seconds and then opens at 2 units per tic.
    sector.special = 0;
    (new DDoor(sector, DoorKind::RaiseLater, TimedDoorSpeed, TimedDoorWait))->OpenAfter(Seconds(5 * 60));
}

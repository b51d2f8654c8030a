/*
 * Paces the results tic by tic: it waits out a pause, has the derived class count the current
 * column, or answers a press by showing everything at once.
 */
#include "game/ui/intermission/tally.h"

#include "sound/sound.h"

namespace {

constexpr int TickPeriod = 4;
constexpr const char* TickSound = "weapons/pistol";
constexpr const char* CountedSound = "weapons/rocklx";

void Play(const char* sound) { S_PlayLocal(EntityChannel::Voice, sound); }

}  // namespace

const char* Tally::SoundAfter(int) const { return CountedSound; }

bool Tally::RunTic(int tic, bool pressed) {
    if (IsFinished()) {
        if (pressed) Play(LeavingSound());
        return pressed;
    }
    if (pressed) {
        ShowFinalValues();
        Play(CountedSound);
        counted = ColumnCount();
        pause = 0;
    } else if (pause > 0) {
        --pause;
    } else {
        if (tic % TickPeriod == 0) Play(TickSound);
        if (CountUp(counted)) {
            // The finished column picks the sound before `counted` moves on, and the new pause
            // delays IsFinished after the last one.
            Play(SoundAfter(counted++));
            pause = PauseTics;
        }
    }
    return false;
}

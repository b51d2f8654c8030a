// The results of a level, counted up one column after the other, in the layout that suits the kind of game.
#pragma once

#include <memory>

#include "core/math/tics.h"

struct LevelEndInfo;

class Tally {
public:
    virtual ~Tally() = default;

    // A press shows the final values at once. Returns true for a press after those, which dismisses the results.
    bool RunTic(int tic, bool pressed);

    virtual void Draw() const = 0;

protected:
    static constexpr int PauseTics = Seconds(1);

    virtual int ColumnCount() const = 0;

    // One tic of counting; true when the column has reached its final values.
    virtual bool CountUp(int column) = 0;
    virtual void ShowFinalValues() = 0;

    virtual const char* SoundAfter(int column) const;
    virtual const char* LeavingSound() const { return "weapons/shotgr"; }

private:
    bool IsFinished() const { return counted == ColumnCount() && pause == 0; }

    int counted = 0;        // columns
    int pause = PauseTics;  // comes before each column, and after the last
};

std::unique_ptr<Tally> WI_NewSoloTally(const LevelEndInfo& results);
std::unique_ptr<Tally> WI_NewTeamTally(const LevelEndInfo& results);
std::unique_ptr<Tally> WI_NewDeathmatchTally(const LevelEndInfo& results);

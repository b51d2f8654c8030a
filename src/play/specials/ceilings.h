// Ceilings that rise, sink and crush.
#pragma once

#include "play/specials/sector_effect.h"

// "Highest", "lowest" and "next" are among the sector's neighbours. The numbers are archived.
enum class CeilingKind : std::uint8_t {
    DownBy,
    UpBy,
    ToHeight,
    DownToHighestFloor,
    DownAtOnce,
    UpAtOnce,
    Crusher,  // down and up until it is halted
    CrushAndStay,
    CrushOnce,
    UpToNext,
    DownToLowest,
    DownToFloor,
    UpToHighest,
    DownToHighest,
    UpToLowest,
    DownToNext,
    UpToHighestFloor,
    UpToFloor,
    UpByTexture,
    DownByTexture,
    // A ceiling with a LookChange becomes one of these once it has its course.
    ChangeFlatAndClearSpecial,
    ChangeFlatAndSpecial,
    ChangeFlat,
};

enum class CeilingSound : std::int32_t { Normal, SemiSilent, Silent };

struct CeilingOrder {
    CeilingKind kind;
    FixedPoint speed = 0;
    FixedPoint upSpeed = 0;  // a crusher's, on its way back
    FixedPoint height = 0;   // a distance, or for ToHeight the destination
    int crush = NoCrush;
    CeilingSound sound = CeilingSound::Normal;
    LookChange change{};
};

// Returns whether any ceiling started. Ordering a Crusher also resumes the halted ceilings of that tag.
bool EV_BeginCeiling(const Line* line, int tag, const CeilingOrder& order);

// The ceilings keep their sectors busy while they are halted. Returns whether any was moving.
bool EV_HaltCrushers(int tag);

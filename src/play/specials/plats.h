// Plats (lifts): floors that travel between two stops and wait at them.
#pragma once

#include "core/math/fixed.h"

struct Line;

// The numbers are archived.
enum class PlatKind : std::uint8_t {
    Endless,       // between the lowest and the highest neighbouring floor
    DownToLowest,  // and back
    UpToHighest,   // and back
    DownBy,        // and back, again and again
    UpBy,          // and back
    UpByAndStay,
    UpToNextAndStay,
    Toggle,               // jumps between floor and ceiling each time it is ordered
    DownToNext,           // and back
    DownToLowestCeiling,  // and back
};

// What the plat takes from the line's front sector as it starts.
enum class PlatChange { Nothing, FlatAndNoSpecial, Flat };

struct PlatOrder {
    PlatKind kind;
    FixedPoint speed = 0;
    int delay = 0;  // tics at each stop; 0 never runs out
    FixedPoint height = 0;
    FixedPoint lip = 0;  // how far it stays above the floor that it sinks to
    PlatChange change = PlatChange::Nothing;
};

// Returns whether any plat started. Ordering an Endless or a Toggle plat also resumes the frozen plats of that tag.
bool EV_BeginPlat(const Line* line, int tag, const PlatOrder& order);

void EV_FreezePlat(int tag);

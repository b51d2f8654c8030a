// Builds a staircase out of a chain of sectors, each one step beyond the last.
#pragma once

#include "play/specials/sector_effect.h"

enum class StairMode {
    Classic,   // the chain leads from front to back sectors that have the base's floor flat
    Marked,    // it follows the sector kinds StairOdd and StairEven in turn
    Together,  // likewise, at speeds that let all steps arrive at once
};

struct StairOrder {
    StairMode mode;
    Direction direction;
    FixedPoint speed;
    FixedPoint step;
    int delay = 0;  // tics of pause after each step's worth of movement
    int reset = 0;  // tics until the steps return; 0 for never
    bool ignoreFlat = false;
};

// Returns whether any staircase started.
bool EV_RaiseStairs(const Line* line, int tag, const StairOrder& order);

// For a floor that has finished. The steps of a staircase stay locked against another until all of them have.
void ReleaseStairLock(Sector& sector);

// Runs specials directly, and watches what they do to a TestLevel.
#pragma once

#include <vector>

#include "play/specials/line_handlers.h"
#include "support/test_level.h"

// How far a unit along a sine or cosine may be off, the tables being what they are.
constexpr FixedPoint TrigSlack = 32;

bool RunSpecial(LineSpecial special, const SpecialArgs& args, AActor* actor = nullptr, Line* line = nullptr);

// Whether a mover holds the sector's floor or ceiling.
bool IsBusy(const Sector& sector);

// Runs the level, and gives the value after each tic.
std::vector<int> Watch(TestLevel& level, int tics, FunctionRef<int()> value);

// Runs the level on, then takes it back through a snapshot and runs the same tics again. Empty when the two runs end
// alike; otherwise it names the first difference.
std::string DifferenceAfterReload(TestLevel& level, int tics);

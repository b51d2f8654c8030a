// Elevators: a floor and a ceiling that travel together.
#pragma once

#include "core/math/fixed.h"

struct Line;

// The numbers are archived.
enum class ElevatorKind : std::uint8_t { UpToNext, DownToNext, ToLineFront, UpBy, DownBy };

// Starts in the tagged sectors whose floor and ceiling are both at rest, and returns whether there were any.
bool EV_BeginElevator(const Line* line, ElevatorKind kind, FixedPoint speed, FixedPoint height, int tag);

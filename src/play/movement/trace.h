// Follows a straight line through the blockmap and reports what it crosses, nearest first.
#pragma once

#include "core/flags.h"
#include "core/function_ref.h"
#include "play/movement/line_geometry.h"

enum class TraceFlag { Lines = 1, Actors = 2, StopAtWall = 4 };

template <>
inline constexpr bool IsFlagEnum<TraceFlag> = true;

// Exactly one of `line` and `actor` is set.
struct Intercept {
    FixedPoint fraction = 0;  // 0 at the trace's start, FixedOne at its end
    Line* line = nullptr;
    AActor* actor = nullptr;
};

// The trace whose visitor is running. A nested trace restores it when it ends.
extern Divline TraceLine;

// Returns false when the visitor stopped the trace, or when StopAtWall met a one-sided line (nothing is visited then).
// A trace covers at most 64 cells. The visitor may do anything; actors it removes are skipped.
bool P_TraceBlockmap(FixedPoint x1, FixedPoint y1, FixedPoint x2, FixedPoint y2, Flags<TraceFlag> flags,
                     FunctionRef<bool(const Intercept&)> visit);

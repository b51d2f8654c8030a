// The columns that solid walls have already closed. The walk goes front to back, so nothing more is drawn there.
#pragma once

#include "core/function_ref.h"

// Receives the first and last column of each stretch that is still open.
using OpenRangeVisitor = FunctionRef<void(int, int)>;

void R_ResetClipRanges();

// Visits the open parts of first..last, from left to right.
void R_ClipPortalRange(int first, int last, OpenRangeVisitor visit);

// The same, and then closes the whole range.
void R_ClipSolidRange(int first, int last, OpenRangeVisitor visit);

bool R_IsRangeClosed(int first, int last);

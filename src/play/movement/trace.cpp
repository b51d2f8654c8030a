#include "play/movement/trace.h"

#include <utility>

#include "core/scoped_value.h"
#include "play/movement/cell_path.h"
#include "play/movement/cells.h"

Divline TraceLine;

namespace {

// A short trace is too imprecise a divider to test a line's ends against, so its own ends are tested instead.
bool Crosses(const Divline& trace, const Line& line) {
    constexpr std::uint32_t ShortTrace = Units(16);
    if (Magnitude(trace.dx) > ShortTrace || Magnitude(trace.dy) > ShortTrace) {
        return P_SideOfDivline(line.v1->x, line.v1->y, trace) != P_SideOfDivline(line.v2->x, line.v2->y, trace);
    }
    return P_SideOfLine(trace.x, trace.y, line) != P_SideOfLine(trace.x + trace.dx, trace.y + trace.dy, line);
}

constexpr bool IsOnTrace(FixedPoint fraction) { return fraction >= 0 && fraction <= FixedOne; }

// Returns false when the line ends the trace.
bool AddLine(const Divline& trace, Line& line, bool stopAtWall, std::vector<Intercept>& intercepts) {
    if (!Crosses(trace, line)) return true;
    const FixedPoint fraction = P_InterceptFraction(trace, P_MakeDivline(line));
    if (!IsOnTrace(fraction)) return true;
    if (stopAtWall && fraction < FixedOne && !HasBothSides(line)) return false;
    intercepts.push_back({.fraction = fraction, .line = &line});
    return true;
}

// An actor is met where the trace cuts the diagonal of its box that lies more across the trace.
void AddActor(const Divline& trace, AActor& actor, std::vector<Intercept>& intercepts) {
    const bool rising = (trace.dx > 0 && trace.dy > 0) || (trace.dx < 0 && trace.dy < 0);
    const FixedPoint offsetY = rising ? actor.radius : -actor.radius;
    const Divline diagonal{actor.x - actor.radius, actor.y + offsetY, 2 * actor.radius, -2 * offsetY};
    if (P_SideOfDivline(diagonal.x, diagonal.y, trace) ==
        P_SideOfDivline(diagonal.x + diagonal.dx, diagonal.y + diagonal.dy, trace)) {
        return;
    }
    const FixedPoint fraction = P_InterceptFraction(trace, diagonal);
    if (IsOnTrace(fraction)) intercepts.push_back({.fraction = fraction, .actor = &actor});
}

bool Collect(const CellPath& path, Flags<TraceFlag> flags, std::vector<Intercept>& intercepts) {
    const auto addLine = [&](Line& line) {
        return AddLine(path.Trace(), line, flags.Has(TraceFlag::StopAtWall), intercepts);
    };
    ++ValidCount;
    return path.Walk([&](Cell cell) {
        if (flags.Has(TraceFlag::Lines) && !P_ForLinesInBlock(cell, addLine)) return false;
        if (flags.Has(TraceFlag::Actors)) {
            for (AActor* actor = FirstThingIn(cell); actor; actor = actor->blockNext) {
                AddActor(path.Trace(), *actor, intercepts);
            }
        }
        return true;
    });
}

// Nearest first; equals keep their order. An insertion sort, because intercepts are collected nearly in order and
// std::stable_sort would allocate.
void SortIntercepts(std::span<Intercept> intercepts) {
    for (std::size_t sorted = 1; sorted < intercepts.size(); ++sorted) {
        for (std::size_t i = sorted; i > 0 && intercepts[i].fraction < intercepts[i - 1].fraction; --i) {
            std::swap(intercepts[i], intercepts[i - 1]);
        }
    }
}

}  // namespace

bool P_TraceBlockmap(FixedPoint x1, FixedPoint y1, FixedPoint x2, FixedPoint y2, Flags<TraceFlag> flags,
                     FunctionRef<bool(const Intercept&)> visit) {
    const CellPath path(x1, y1, x2, y2);
    ScratchList<Intercept> intercepts;
    if (!Collect(path, flags, *intercepts)) return false;
    SortIntercepts(*intercepts);

    const ScopedValue current(TraceLine, path.Trace());
    for (const Intercept& intercept : *intercepts) {
        if (intercept.actor && !intercept.actor->IsLive()) continue;
        if (!visit(intercept)) return false;
    }
    return true;
}

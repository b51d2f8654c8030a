// What aiming, bullets and the rail share: a straight line out from a shooter's chest.
#pragma once

#include <algorithm>

#include "core/math/trig.h"
#include "play/movement/trace.h"
#include "world/blockmap.h"

struct MapPoint {
    FixedPoint x, y, z;
};

struct Shot {
    // A puff or blood appears this far short of what was hit.
    static constexpr FixedPoint WallSetback = Units(4);
    static constexpr FixedPoint ActorSetback = Units(10);

    AActor& shooter;
    BinaryAngle angle;
    FixedPoint range;
    FixedPoint slope = 0;
    MapPoint start = ChestOf(shooter);
    // How far the trace runs: the range, or less where the range would pass the largest coordinate, past every map.
    FixedPoint reach = ReachWithinCoordinates(start, angle, range);

    // Returns false when the visitor stopped the shot.
    bool Trace(FunctionRef<bool(const Intercept&)> visit) const {
        return P_TraceBlockmap(start.x, start.y, start.x + WholeUnits(reach) * Cosine(angle),
                               start.y + WholeUnits(reach) * Sine(angle), TraceFlag::Lines | TraceFlag::Actors, visit);
    }

    FixedPoint HeightAt(FixedPoint fraction) const {
        return start.z + FixedProduct(slope, FixedProduct(fraction, reach));
    }

    // Only while the trace runs.
    MapPoint PointAt(FixedPoint fraction, FixedPoint setback = 0) const {
        fraction -= FixDivide(setback, reach);
        return {TraceLine.x + FixedProduct(TraceLine.dx, fraction), TraceLine.y + FixedProduct(TraceLine.dy, fraction),
                HeightAt(fraction)};
    }

    // The slope that would reach that height there.
    FixedPoint SlopeTo(FixedPoint z, FixedPoint fraction) const {
        return FixDivide(z - start.z, FixedProduct(reach, fraction));
    }

    static MapPoint ChestOf(const AActor& shooter) {
        return {shooter.x, shooter.y, shooter.z + (shooter.height >> 1) + Units(8)};
    }

    // The end must be a position, and so must its offset from the blockmap's origin.
    static FixedPoint ReachWithinCoordinates(const MapPoint& from, BinaryAngle angle, FixedPoint range) {
        std::int64_t units = WholeUnits(range);
        const std::int64_t wanted = units;
        const auto limit = [&](FixedPoint position, FixedPoint origin, FixedPoint step) {
            const std::int64_t highest = std::min<std::int64_t>(FixedMax, std::int64_t{FixedMax} + origin);
            const std::int64_t lowest = std::max<std::int64_t>(FixedMin, std::int64_t{FixedMin} + origin);
            if (step > 0) units = std::min(units, (highest - position) / step);
            if (step < 0) units = std::min(units, (lowest - position) / step);
        };
        limit(from.x, Blockmap.originX, Cosine(angle));
        limit(from.y, Blockmap.originY, Sine(angle));
        return units == wanted ? range : Units(static_cast<int>(std::max<std::int64_t>(units, 0)));
    }

    bool CanHurt(const AActor& actor) const { return &actor != &shooter && actor.Has(ActorFlag::SHOOTABLE); }

    bool Strikes(const AActor& actor, FixedPoint fraction) const {
        return CanHurt(actor) && SlopeTo(actor.Top(), fraction) >= slope && SlopeTo(actor.z, fraction) <= slope;
    }
};

// The sector from which the running trace meets the line.
inline const Sector& SectorBefore(const Line& line) {
    const bool fromBehind = line.backSector && P_SideOfLine(TraceLine.x, TraceLine.y, line) == BackSide;
    return fromBehind || !line.frontSector ? *line.backSector : *line.frontSector;
}

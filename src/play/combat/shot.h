// What aiming, bullets and the rail share: a straight line out from a shooter's chest.
#pragma once

#include "core/math/trig.h"
#include "play/movement/trace.h"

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
    MapPoint start{shooter.x, shooter.y, shooter.z + (shooter.height >> 1) + Units(8)};

    // Returns false when the visitor stopped the shot.
    bool Trace(FunctionRef<bool(const Intercept&)> visit) const {
        return P_TraceBlockmap(start.x, start.y, start.x + WholeUnits(range) * Cosine(angle),
                               start.y + WholeUnits(range) * Sine(angle), TraceFlag::Lines | TraceFlag::Actors, visit);
    }

    FixedPoint HeightAt(FixedPoint fraction) const {
        return start.z + FixedProduct(slope, FixedProduct(fraction, range));
    }

    // Only while the trace runs.
    MapPoint PointAt(FixedPoint fraction, FixedPoint setback = 0) const {
        fraction -= FixDivide(setback, range);
        return {TraceLine.x + FixedProduct(TraceLine.dx, fraction), TraceLine.y + FixedProduct(TraceLine.dy, fraction),
                HeightAt(fraction)};
    }

    // The slope that would reach that height there.
    FixedPoint SlopeTo(FixedPoint z, FixedPoint fraction) const {
        return FixDivide(z - start.z, FixedProduct(range, fraction));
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

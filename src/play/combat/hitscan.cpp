// Shots that arrive at once: bullets and blows, which stop at the first actor, and the rail, which does not.

#include "core/math/float3.h"
#include "core/scratch_list.h"
#include "play/actors/impacts.h"
#include "play/combat/attacks.h"
#include "play/combat/shot.h"
#include "play/effects/particles.h"
#include "play/specials/line_activation.h"
#include "render/view/sky.h"

namespace {

constexpr FixedPoint RailRange = Units(8192);

bool HasSky(const Sector* sector) { return sector && sector->ceilingFlat == SkyFlat; }

// The line is activated as from its front side, whichever side the shot came from.
void TriggerLine(const Shot& shot, Line& line, LineActivation kind) {
    if (line.special != LineSpecial::None) P_TryActivateLine(line, shot.shooter, FrontSide, kind);
}

// The puff kind counts only for victims that do not bleed, and the damage only for those that do.
void ShowWound(const Shot& shot, const AActor& victim, MapPoint at, PuffKind puff, int damage) {
    const BinaryAngle back = shot.angle + Angle180;
    if (victim.Has(ActorFlag::NOBLOOD)) {
        P_SpawnImpactPuff(at.x, at.y, at.z, back, puff, shot.range);
    } else {
        P_SpawnBloodAt(at.x, at.y, at.z, back, damage);
    }
}

// Compares slopes, not heights: the slope that would just reach each edge of the gap against the
// shot's own. From a chest at 36, a step up to 24 at 128 units needs (24 - 36) / 128, about -0.09;
// a shot at -0.2 hits the step and one at -0.05 clears it. An edge is tested only where the two
// heights differ, so a bullet already below a level floor flies on to a later line.
bool BulletPasses(const Shot& shot, const Line& line, FixedPoint fraction) {
    if (!line.flags.Has(LineFlag::TwoSided)) return false;
    const LineOpening opening = P_GapAcrossLine(line);
    const Sector& front = *line.frontSector;
    const Sector& back = *line.backSector;
    if (front.floorHeight != back.floorHeight && shot.SlopeTo(opening.OpenBottom, fraction) > shot.slope) return false;
    return front.ceilingHeight == back.ceilingHeight || shot.SlopeTo(opening.OpenTop, fraction) >= shot.slope;
}

// Call only while the trace runs. Since BulletPasses lets a bullet cross lines below a level floor
// or above a level ceiling, the height here tells whether it really met a plane before the wall.
void PuffOnLine(const Shot& shot, const Line& line, FixedPoint fraction) {
    const MapPoint at = shot.PointAt(fraction, Shot::WallSetback);
    const Sector& sector = SectorBefore(line);
    PuffKind kind = PuffKind::Wall;
    if (at.z < sector.floorHeight) {
        kind = PuffKind::Floor;
    } else if (at.z > sector.ceilingHeight) {
        kind = PuffKind::Ceiling;
    }

    if (kind == PuffKind::Ceiling && HasSky(&sector)) return;
    // A wall above a sky ceiling gets no puff, and with sky on both sides the height is not asked.
    if (HasSky(line.frontSector) && (at.z > line.frontSector->ceilingHeight || HasSky(line.backSector))) return;
    // Turns the line's direction a quarter to the right, towards its front: a line running east,
    // at 0 degrees, gives 270, south.
    P_SpawnImpactPuff(at.x, at.y, at.z, R_AngleBetweenPoints(0, 0, line.dx, line.dy) - Angle90, kind, shot.range);
}

// Unlike BulletPasses, this tests the height itself at every two-sided line, edges included: with
// a gap from 0 to 128, 36 passes and -1 stops.
bool RailPasses(const Line& line, FixedPoint z) {
    if (!line.flags.Has(LineFlag::TwoSided) || line.flags.Has(LineFlag::BlocksEverything)) return false;
    const LineOpening opening = P_GapAcrossLine(line);
    return z >= opening.OpenBottom && z <= opening.OpenTop;
}

// Where a rail that cannot pass the line ends: on the floor or the ceiling before it, or else on the wall.
MapPoint StopRail(const Shot& shot, Line& line, FixedPoint fraction) {
    const Sector& sector = SectorBefore(line);
    const FixedPoint z = shot.HeightAt(fraction);
    if (z < sector.floorHeight || z > sector.ceilingHeight) {
        // The rail met this plane before the line, so the line is not activated.
        const FixedPoint plane = z < sector.floorHeight ? sector.floorHeight : sector.ceilingHeight;
        // By similar triangles: from a start at 36 to -36 at fraction 0.5, a floor at 0 is met at
        // (0 - 36) * 0.5 / (-36 - 36) = 0.25. The clamp keeps the point between start and line,
        // and its upper bound must not fall below 0.
        const FixedPoint sooner = FixDivide(FixedProduct(plane - shot.start.z, fraction), z - shot.start.z);
        MapPoint end = shot.PointAt(std::clamp(sooner, 0, std::max(fraction, 0)));
        end.z = plane;
        return end;
    }

    // The gap is asked for only after both sectors are known to exist.
    const bool intoSky = HasSky(line.frontSector) && HasSky(line.backSector) && z > P_GapAcrossLine(line).OpenTop;
    if (!ClassicMapFormat && !intoSky) TriggerLine(shot, line, LineActivation::Impact);
    return shot.PointAt(fraction);
}

// Wound positions are worked out during the trace, as PointAt needs it running; damage waits until
// it is over.
struct RailHit {
    ActorRef victim;
    MapPoint at;
};

// Collects the actors on the rail's way and returns where it ends, in map units.
Float3 TraceRail(const Shot& shot, std::vector<RailHit>& hits) {
    MapPoint end{};
    const bool unstopped = shot.Trace([&](const Intercept& at) {
        if (at.line) {
            if (!RailPasses(*at.line, shot.HeightAt(at.fraction))) {
                end = StopRail(shot, *at.line, at.fraction);
                return false;
            }
            TriggerLine(shot, *at.line, LineActivation::ProjectileCross);
        } else if (shot.Strikes(*at.actor, at.fraction)) {
            end = shot.PointAt(at.fraction, Shot::ActorSetback);
            // An invulnerable actor stops the rail and is not recorded, so it gets neither wound
            // nor damage.
            if (at.actor->Has(ActorFlag2::INVULNERABLE)) return false;
            hits.push_back({at.actor, end});
        }
        return true;
    });
    if (!unstopped) return VM_ActorPosition(end);
    // Nothing stopped the rail, so the trail runs the full range, even where the trace's reach was
    // cut short.
    return VM_AddScaled(VM_ActorPosition(shot.start), VM_DirectionFromAngles(shot.angle, shot.shooter.pitch),
                        FixedToFloat(shot.range));
}

}  // namespace

void P_FireHitscan(AActor& shooter, BinaryAngle angle, FixedPoint range, FixedPoint slope, int damage) {
    const Shot shot{shooter, angle, range, slope};
    shot.Trace([&](const Intercept& at) {
        if (at.line) {
            // Comes before the test, so lines that the bullet passes through are activated too.
            TriggerLine(shot, *at.line, LineActivation::Impact);
            if (BulletPasses(shot, *at.line, at.fraction)) return true;
            PuffOnLine(shot, *at.line, at.fraction);
            return false;
        }
        if (!shot.Strikes(*at.actor, at.fraction)) return true;
        ShowWound(shot, *at.actor, shot.PointAt(at.fraction, Shot::ActorSetback), PuffKind::Wall, damage);
        // A blow of 0 damage still shows its wound and still stops here.
        if (damage != 0) P_InflictDamage(*at.actor, &shooter, &shooter, damage);
        return false;
    });
}

void P_FireRail(AActor& shooter, int damage, int offset) {
    MapPoint start = Shot::ChestOf(shooter);
    // The offset is in map units to the shooter's right: facing east, 8 moves the start 8 units
    // south.
    start.x += offset * Cosine(shooter.angle - Angle90);
    start.y += offset * Sine(shooter.angle - Angle90);
    const Shot shot{.shooter = shooter,
                    .angle = shooter.angle,
                    .range = RailRange,
                    .slope = SlopeOfPitch(shooter.pitch),
                    .start = start};

    ScratchList<RailHit> hits;
    const Float3 end = TraceRail(shot, *hits);
    for (const auto& [victim, at] : *hits) {
        // The reference may have become empty while earlier victims were being damaged.
        if (!victim) continue;
        ShowWound(shot, *victim, at, PuffKind::Ceiling, damage);
        P_InflictDamage(*victim, &shooter, &shooter, damage, MeansOfDeath::Rail);
    }
    P_RailTrail(VM_ActorPosition(shot.start), end);
}

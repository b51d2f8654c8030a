/*
 * Pushes players by adding to their velocity each tic. P_StartPushers turns lines with a pushing
 * special into DPusher thinkers, one for each tagged sector of a wind or current and one for each
 * point that is chosen. Winds and currents walk the things that touch their sector and weigh how
 * exposed each player is, while points search the cells around them and push less with distance.
 * The setting and the sector's push bit are read anew each tic, so a pusher falls idle when either
 * is off and works again when both are on.
 */
#include "play/specials/pushers.h"

#include "core/archive/object_archive.h"
#include "core/console/cvar.h"
#include "core/math/trig.h"
#include "play/movement/cells.h"
#include "play/movement/line_geometry.h"
#include "play/movement/sight.h"
#include "play/movement/velocity.h"
#include "play/specials/tags.h"
#include "play/specials/thing_specials.h"
#include "world/map_references.h"
#include "world/player.h"
#include "world/settings.h"

namespace {

enum class PushKind : std::uint8_t { Point = 0, Wind = 2, Current = 3 };

// The velocity that one unit of strength adds each tic.
constexpr FixedPoint StreamPush = FixedOne / 128;
// Half of StreamPush, so a unit of strength counts for less at a point than in a stream.
constexpr FixedPoint PointPush = FixedOne / 256;

// A point's strength falls by one for every two units of distance.
constexpr int FalloffShift = FractionBits + 1;

struct Force {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t magnitude = 0;
};

// The fourth argument of every pushing special chooses the line itself in place of the numbers.
Force ForceOf(const Line& line, int magnitude, BinaryAngle angle) {
    // All three results are whole units rather than FixedPoint; StreamPush and PointPush bring in
    // the scale when the force is applied.
    if (line.args[3] == 0) {
        return {WholeUnits(magnitude * Cosine(angle)), WholeUnits(magnitude * Sine(angle)), magnitude};
    }
    const int x = WholeUnits(line.dx);
    const int y = WholeUnits(line.dy);
    return {x, y, static_cast<std::int32_t>(P_QuickDistance(x, y))};
}

// ExposureToWind reads `thing.player` without a test and relies on this filter.
bool IsPushable(const AActor& thing) { return thing.player && !thing.Has(ActorFlag::NOCLIP | ActorFlag::NOGRAVITY); }

bool IsPushPoint(const AActor& thing) {
    return thing.type == ActorType::PushPoint || thing.type == ActorType::PullPoint;
}

enum class Exposure { None, Half, Full };

// With a height source, its floor is the water surface, and anything at or below it feels the
// current. Without one, only things down on the sector's own floor do.
Exposure ExposureToCurrent(const AActor& thing, const Sector& sector) {
    const Sector& water = sector.heightSource ? *sector.heightSource : sector;
    return thing.z <= water.floorHeight ? Exposure::Full : Exposure::None;
}

// Without water, a player in the air gets the full wind and one on the ground half. With a surface
// at 40, feet above 40 get it all, feet at 0 with eyes at 41 get half, and eyes at 30 get none.
Exposure ExposureToWind(const AActor& thing, const Sector& sector) {
    if (!sector.heightSource) return thing.z > thing.floorZ ? Exposure::Full : Exposure::Half;
    const FixedPoint surface = sector.heightSource->floorHeight;
    if (thing.z > surface) return Exposure::Full;
    return thing.player->viewZ < surface ? Exposure::None : Exposure::Half;
}

class DPusher final : public DThinker {
    RUNTIME_CLASS(DPusher, DThinker);

public:
    DPusher(PushKind pushKind, const Sector& sector, Force pushForce)
        : kind(pushKind), force(pushForce), affectee(IndexOf(sector)) {}

    // The radius is where the strength has fallen to zero: a magnitude of 100 reaches 200 units.
    // The position is copied, so the field stays put even if the thing moves, although sight is
    // still traced to the thing itself.
    DPusher(AActor& point, Force pushForce)
        : kind(PushKind::Point),
          source(&point),
          force(pushForce),
          radius(pushForce.magnitude << FalloffShift),
          x(point.x),
          y(point.y),
          affectee(IndexOf(point.CurrentSector())) {}

    void RunTic() override {
        // Without its thing a point has nothing to trace sight to, so it ends for good. The
        // switches below only make a pusher idle.
        if (kind == PushKind::Point && !source) return Remove();
        const Sector& sector = Sectors[affectee];
        if (!var_pushers.IsOn() || !(sector.special & SECTOR_Push)) return;
        if (kind == PushKind::Point) {
            PushAroundPoint();
        } else {
            PushAcross(sector);
        }
    }

    void Persist(FObjectArchive& archive) override {
        DThinker::Persist(archive);
        archive.Transfer(AsByte(kind), source, force.x, force.y, force.magnitude, radius, x, y, affectee);
        // RunTic uses the index without a test, so a bad one has to be caught here.
        CheckArchivedIndex(archive, affectee, Sectors.size(), "pusher");
    }

private:
    DPusher() = default;

    void PushAroundPoint() const {
        // The box only gathers candidates. Those beyond the radius are turned away by the falloff
        // in P_PushThingFromPoint.
        for (const Cell cell : CellsOver(DBoundingBox::Around(x, y, radius + MaxActorRadius))) {
            P_ForThingsInBlock(cell, IsPushable, [&](AActor& thing) {
                P_PushThingFromPoint(thing);
                return true;
            });
        }
    }

    void P_PushThingFromPoint(AActor& thing) const {
        // For a magnitude of 100 and a distance of 50 units, the shift gives 25 and leaves a
        // strength of 75.
        const MapDistance distance = P_QuickDistance(MapDistance{thing.x} - x, MapDistance{thing.y} - y);
        const MapDistance speed = (force.magnitude - (distance >> FalloffShift)) * PointPush;  // within the force
        // The distance is judged first, so sight is traced only for things within reach.
        if (speed <= 0 || !P_TestLineOfSight(thing, *source)) return;
        // The angle leads from the thing to the point, which suits a pull; a push needs the half
        // turn.
        BinaryAngle angle = R_AngleBetweenPoints(thing.x, thing.y, x, y);
        if (source->type == ActorType::PushPoint) angle += Angle180;
        P_AddVelocity(thing, angle, static_cast<FixedPoint>(speed));
    }

    void PushAcross(const Sector& sector) const {
        // A player on the lists of several pushing sectors is pushed by each of their pushers.
        for (const SectorTouchNode* node = sector.touchingThings; node; node = node->nextOfSector) {
            AActor& thing = *node->actor;
            if (!IsPushable(thing)) continue;
            const Exposure exposure =
                kind == PushKind::Wind ? ExposureToWind(thing, sector) : ExposureToCurrent(thing, sector);
            if (exposure == Exposure::None) continue;
            const int halving = exposure == Exposure::Half ? 1 : 0;
            // The shift halves whole units and rounds down, so 5 becomes 2 and -5 becomes -3.
            thing.velX += (force.x >> halving) * StreamPush;
            thing.velY += (force.y >> halving) * StreamPush;
        }
    }

    PushKind kind{};
    ActorRef source;  // this and the three after `force` are for points only
    Force force;
    FixedPoint radius = 0;
    FixedPoint x = 0;
    FixedPoint y = 0;
    std::int32_t affectee = 0;  // the sector whose push bit switches it on
};

const FClassEnroller<DPusher> pusherClass;

// Gives the first push or pull point in the sector's list, or null. StartPoints looks at no other
// point of that sector.
AActor* P_FindPushPoint(const Sector& sector) {
    AActor* thing = sector.thingList;
    while (thing && !IsPushPoint(*thing)) thing = thing->sectorNext;
    return thing;
}

void StartStreams(const Line& line, PushKind kind) {
    const Force force = ForceOf(line, line.args[1], ByteAngle(line.args[2]));
    for (const Sector& sector : SectorsTagged(line.args[0])) new DPusher(kind, sector, force);
}

void StartPoints(const Line& line) {
    const int tag = line.args[0];
    const int tid = line.args[1];
    // The angle does not matter here, since a point uses only the magnitude and takes its
    // direction from where the thing stands.
    const Force force = ForceOf(line, line.args[2], 0);
    // Without a tag, the tid picks the points wherever they are. With a tag, the tid only filters
    // the points found in the tagged sectors, and 0 accepts any.
    if (tag == 0) {
        return ForEachThingWithTid(tid, [&](AActor& thing) {
            if (IsPushPoint(thing)) new DPusher(thing, force);
        });
    }
    for (const Sector& sector : SectorsTagged(tag)) {
        AActor* const point = P_FindPushPoint(sector);
        if (point && (tid == 0 || point->tid == tid)) new DPusher(*point, force);
    }
}

}  // namespace

void P_StartPushers() {
    for (const Line& line : Lines) {
        if (line.special == LineSpecial::Wind) StartStreams(line, PushKind::Wind);
        if (line.special == LineSpecial::Current) StartStreams(line, PushKind::Current);
        if (line.special == LineSpecial::PointPush) StartPoints(line);
    }
}

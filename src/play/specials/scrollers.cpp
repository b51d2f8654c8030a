/*
 * Shifts wall textures and flats a little each tic, and adds velocity to things on floors that
 * carry them. P_StartScrollers turns line specials into DScroller thinkers for a front side or for
 * tagged sectors, and P_StartConveyor makes a pair for one sector from its kind. Each tic
 * NextShift gives the distance to go: a fixed rate, the rate times the movement of a control
 * sector's planes, or a velocity built up from such movements. RunTic then applies it to the side,
 * the flat or the things touching the sector.
 */
#include "play/specials/scrollers.h"

#include "core/archive/object_archive.h"
#include "core/math/trig.h"
#include "play/specials/tags.h"
#include "world/actor.h"
#include "world/map_references.h"

namespace {

enum class ScrollKind : std::uint8_t { Wall, Floor, Ceiling, Carry };

struct Shift {
    FixedPoint x = 0;
    FixedPoint y = 0;

    Shift Times(FixedPoint factor) const { return {FixedProduct(x, factor), FixedProduct(y, factor)}; }

    // A flat appears to move against its x offset, but with its y offset.
    Shift MirroredX() const { return {-x, y}; }
};

// With a control sector the shift is per unit that the sector's planes move, not per tic.
struct Drive {
    std::int32_t control = NoIndex;
    bool accelerate = false;
};

// The sum changes when either plane moves. Planes that move by the same amount in opposite
// directions cancel out and drive nothing.
FixedPoint CombinedHeight(const Sector& sector) { return sector.floorHeight + sector.ceilingHeight; }

void Carry(const Sector& sector, Shift shift) {
    const Sector* const water = sector.heightSource;
    // Without water above the floor the surface is FixedMin, and since no height lies below that,
    // only standing things are carried.
    const FixedPoint surface = water && water->floorHeight > sector.floorHeight ? water->floorHeight : FixedMin;
    for (const SectorTouchNode* node = sector.touchingThings; node; node = node->nextOfSector) {
        AActor& thing = *node->actor;
        const bool standing = !thing.Has(ActorFlag::NOGRAVITY) && thing.z <= sector.floorHeight;
        // Things without gravity are carried only below the surface, and things with NOCLIP not at
        // all.
        if (thing.Has(ActorFlag::NOCLIP) || !(standing || thing.z < surface)) continue;
        thing.velX += shift.x;
        thing.velY += shift.y;
    }
}

void Pan(FixedPoint& x, FixedPoint& y, Shift shift) {
    x += shift.x;
    y += shift.y;
}

class DScroller final : public DThinker {
    RUNTIME_CLASS(DScroller, DThinker);

public:
    DScroller(ScrollKind scrollKind, int affected, Shift scrollRate, Drive scrollDrive = {})
        : kind(scrollKind), rate(scrollRate), affectee(affected), drive(scrollDrive) {
        // Without this the first tic would take the whole height of the control sector for
        // movement.
        if (drive.control != NoIndex) lastHeight = CombinedHeight(Sectors[drive.control]);
    }

    void RunTic() override {
        const Shift shift = NextShift();
        // A scroller whose control sector rests usually ends here, unless it has built up a
        // velocity.
        if (shift.x == 0 && shift.y == 0) return;
        if (kind == ScrollKind::Wall) return Pan(Sides[affectee].xOffset, Sides[affectee].rowOffset, shift);
        Sector& sector = Sectors[affectee];
        if (kind == ScrollKind::Carry) return Carry(sector, shift);
        FlatPlacement& flat = kind == ScrollKind::Floor ? sector.floorPlacement : sector.ceilingPlacement;
        Pan(flat.xOffset, flat.yOffset, shift);
    }

    void Persist(FObjectArchive& archive) override {
        DThinker::Persist(archive);
        archive.Transfer(AsByte(kind), rate.x, rate.y, affectee, drive.control, lastHeight, velocity.x, velocity.y,
                         drive.accelerate);
        // The bound depends on the kind, so the kind has to be transferred before this check.
        CheckArchivedIndex(archive, affectee, kind == ScrollKind::Wall ? Sides.size() : Sectors.size(), "scroller");
        if (drive.control != NoIndex) CheckArchivedIndex(archive, drive.control, Sectors.size(), "scroller control");
    }

private:
    DScroller() = default;

    Shift NextShift() {
        Shift shift = rate;
        if (drive.control != NoIndex) {
            const FixedPoint height = CombinedHeight(Sectors[drive.control]);
            // At a rate of 2, a control floor that sinks by 4 units gives a shift of -8, so the
            // scroller runs backwards.
            shift = shift.Times(height - lastHeight);
            lastHeight = height;
        }
        if (!drive.accelerate) return shift;
        // The shift is added to a lasting velocity. At a rate of 1, a control floor that rises by
        // 4 units leaves the scroller moving at 4 units per tic after the floor has stopped, and
        // sinking back brings it to rest.
        Pan(velocity.x, velocity.y, shift);
        return velocity;
    }

    ScrollKind kind{};
    Shift rate;
    std::int32_t affectee = 0;  // a side for walls, else a sector
    Drive drive;
    // The control sector's combined height when last looked at; unused without a control sector.
    FixedPoint lastHeight = 0;
    Shift velocity;
};

const FClassEnroller<DScroller> scrollerClass;

// The second argument of the specials that scroll other lines or sectors.
enum ControlFlag { ByFrontSector = 1, Accelerate = 2, RateFromLine = 4 };

Drive DriveOf(const Line& line) {
    // The Accelerate flag alone also makes the front sector the control. Without a front sector
    // both flags are dropped, and the scroller keeps a steady rate.
    if (!(line.args[1] & (ByFrontSector | Accelerate)) || !line.frontSector) return {};
    return {IndexOf(*line.frontSector), (line.args[1] & Accelerate) != 0};
}

// One unit per tic for every 32 of the line's length, or of the arguments' distance from 128.
Shift RateOf(const Line& line) {
    constexpr int RateShift = 5;
    constexpr int Bias = 128;
    if (line.special == LineSpecial::ScrollWallsLike || (line.args[1] & RateFromLine)) {
        return {line.dx >> RateShift, line.dy >> RateShift};
    }
    // Arguments of 160 and 96 give 1 and -1 units per tic, and 128 stands still.
    return {Units(line.args[3] - Bias) >> RateShift, Units(line.args[4] - Bias) >> RateShift};
}

void ScrollFrontSide(const Line& line, Shift rate, Drive drive = {}) {
    if (line.sides[FrontSide] != NoIndex) new DScroller(ScrollKind::Wall, line.sides[FrontSide], rate, drive);
}

// The numbers are 64ths of a unit per tic, so 32 moves the wall by half a unit.
void ScrollBySixtyFourths(const Line& line, int x, int y) {
    ScrollFrontSide(line, {x * (FixedOne / 64), y * (FixedOne / 64)});
}

// What of the rate lies along the wall scrolls it sideways, and what lies across it scrolls it up or down. In 64 bits,
// since a rate times a wall's length passes FixedMax on a long wall.
void ScrollAlongWall(const Line& wall, Shift rate, Drive drive) {
    const WideFixed length = R_LongVectorLength(wall.dx, wall.dy);
    // A line without length has no direction, and the divisions below would be by zero.
    if (length == 0) return;
    // For a wall with dx 64 and dy 0 and a rate of (1, 2), `along` comes to 64 and `across` to
    // -128. Divided by the length and negated, they scroll the wall by -1 sideways and 2 in its
    // row offset.
    const WideFixed along = WideProduct(rate.y, wall.dy) + WideProduct(rate.x, wall.dx);
    const WideFixed across = WideProduct(rate.x, wall.dy) - WideProduct(rate.y, wall.dx);
    ScrollFrontSide(wall, {-WideFixDivide(along, length), -WideFixDivide(across, length)}, drive);
}

void ScrollTagged(const Line& line, ScrollKind kind, Shift rate) {
    for (const Sector& sector : SectorsTagged(line.args[0])) new DScroller(kind, IndexOf(sector), rate, DriveOf(line));
}

void ScrollFloors(const Line& line) {
    constexpr FixedPoint CarryFactor = 0x1800;  // against friction, this keeps things in step with the flat
    constexpr int ThingsOnly = 1;
    // A third argument of 0 scrolls the flat alone, 1 carries things alone, and 2 or more does
    // both. Only the flat's rate is mirrored, since things move in true map directions.
    if (line.args[2] != ThingsOnly) ScrollTagged(line, ScrollKind::Floor, RateOf(line).MirroredX());
    if (line.args[2] >= ThingsOnly) ScrollTagged(line, ScrollKind::Carry, RateOf(line).Times(CarryFactor));
}

// False for a line whose special is no scroller.
bool StartScrollersOf(const Line& line) {
    using enum LineSpecial;
    const auto& args = line.args;
    switch (line.special) {
        case ScrollWallLeft: ScrollBySixtyFourths(line, args[0], 0); return true;
        case ScrollWallRight: ScrollBySixtyFourths(line, -args[0], 0); return true;
        case ScrollWallUp: ScrollBySixtyFourths(line, 0, args[0]); return true;
        case ScrollWallDown: ScrollBySixtyFourths(line, 0, -args[0]); return true;
        case ScrollFloor: ScrollFloors(line); return true;
        case ScrollCeiling: ScrollTagged(line, ScrollKind::Ceiling, RateOf(line).MirroredX()); return true;
        case ScrollWall:
            // With a first argument other than 0 nothing starts, but the line still counts as a
            // scroller and so loses its special.
            if (args[0] == 0) ScrollBySixtyFourths(line, args[1] - args[2], args[4] - args[3]);
            return true;
        case ScrollWallsLike:
            for (const Line& wall : LinesWithId(args[0])) {
                // The line with the special only sets the rate and does not scroll itself, even if
                // it bears the same id.
                if (&wall != &line) ScrollAlongWall(wall, RateOf(line), DriveOf(line));
            }
            return true;
        case ScrollWallByOffsets:
            // The offsets are read once, as the rate. The scrolling then changes the offsets but
            // not the copied rate.
            if (const Side* side = line.SideOn(FrontSide)) ScrollFrontSide(line, {-side->xOffset, side->rowOffset});
            return true;
        default: return false;
    }
}

}  // namespace

void P_StartScrollers() {
    for (Line& line : Lines) {
        if (StartScrollersOf(line)) line.special = LineSpecial::None;
    }
}

void P_StartConveyor(const Sector& sector) {
    // The headings are plain ones, not FixedOne, so that a product with a speed is a FixedPoint.
    // Diagonals get the full speed on both axes and so run about 1.4 times as fast.
    constexpr Shift Headings[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    constexpr std::array Speeds{FixedOne / 2, FixedOne, 2 * FixedOne};
    constexpr FixedPoint CarryFactor = 0x3000;

    // The kind must be one of the 24 from FirstConveyor on, three speeds for each of eight
    // headings. Number 7 has heading 7 / 3 = 2, which is {0, -1}, and speed 7 % 3 = 1, which is
    // one unit per tic.
    const std::size_t number = (sector.special & SECTOR_KindMask) - static_cast<int>(SectorKind::FirstConveyor);
    const Shift heading = Headings[number / Speeds.size()];
    const FixedPoint speed = Speeds[number % Speeds.size()];
    const Shift rate{heading.x * speed, heading.y * speed};
    new DScroller(ScrollKind::Floor, IndexOf(sector), rate);
    // The headings are those of the flat's offsets, so here the things' rate is the mirrored one,
    // the reverse of ScrollFloors.
    new DScroller(ScrollKind::Carry, IndexOf(sector), rate.MirroredX().Times(CarryFactor));
}

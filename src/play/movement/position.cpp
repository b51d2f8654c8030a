/*
 * Decides whether an actor may be at a spot, and moves it there. A PositionTest starts with the
 * floor and ceiling of the subsector under the point; Run meets the overlapped actors, then
 * narrows those heights with the lines that cross the box, and stops at the first refusal.
 * P_ProbePosition only reports this, while P_AttemptMove adds the rules of headroom and steps,
 * relinks the actor and activates the lines it crossed. Even a probe can deal damage, pick items
 * up or push a line, so the actor may be gone afterwards.
 */
#include "play/movement/position.h"

#include <utility>

#include "core/console/print.h"
#include "core/text/strings.h"
#include "play/actors/teams.h"
#include "play/combat/damage.h"
#include "play/movement/cells.h"
#include "play/movement/contacts.h"
#include "play/movement/line_geometry.h"
#include "play/movement/linking.h"
#include "play/specials/line_activation.h"
#include "world/bot_record.h"
#include "world/level_state.h"

namespace {

using enum ActorFlag;

// One test's own state: what it sets off may run further tests before it is done.
struct PositionTest {
    // Members are initialized in the order of their declaration, and box, floorZ, ceilingZ and
    // dropoffZ read earlier ones, so the declarations below must keep their order.
    PositionTest(AActor& tested, FixedPoint atX, FixedPoint atY)
        : actor(tested),
          x(atX),
          y(atY),
          box(DBoundingBox::Around(x, y, actor.radius)),
          subsector(R_SubsectorAtPoint(x, y)),
          floorZ(subsector.sector->floorHeight),
          ceilingZ(subsector.sector->ceilingHeight),
          dropoffZ(floorZ) {}

    AActor& actor;
    const FixedPoint x;
    const FixedPoint y;
    const DBoundingBox box;
    Subsector& subsector;
    FixedPoint floorZ;
    FixedPoint ceilingZ;
    FixedPoint dropoffZ;
    // Stays null while the ceiling of the starting subsector is the lowest one found.
    Line* ceilingLine = nullptr;
    // The last line that refused the actor or narrowed its heights, so it can be set after a
    // successful test too.
    Line* blockingLine = nullptr;
    ScratchList<Line*> specialLines;
};

// The developer hears of a test that touches more special lines than any before it: room for 8 at first, doubling.
void NoteSpecialLines(std::size_t count) {
    // Kept from one test to the next. A count of 20 raises 8 to 16 and then to 32, with a message
    // for each step; later counts up to 32 are silent.
    static std::size_t room = 8;
    while (room < count) {
        room *= 2;
        C_DevPrint("MaxSpecialCross increased to %d\n", static_cast<int>(room));
    }
}

// Moves the list of special lines out of the test, so this must come after everything that reads
// it.
PositionResult ResultOf(PositionTest& test, bool succeeded) {
    NoteSpecialLines(test.specialLines->size());
    return {.succeeded = succeeded,
            .TestFloorZ = test.floorZ,
            .TestCeilingZ = test.ceilingZ,
            .TestDropoffZ = test.dropoffZ,
            .CeilingLine = test.ceilingLine,
            .BlockingLine = test.blockingLine,
            .SpecialCrossList = std::move(test.specialLines)};
}

// Visits the actors with any of the flags that this one would overlap at (x, y), until `visit` returns false.
template <class Visit>
bool ForOverlappedThings(const AActor& actor, FixedPoint x, FixedPoint y, ActorFlags any, Visit&& visit) {
    const auto overlapped = [&](const AActor& other) { return OverlapsAt(actor, x, y, other) && other.Has(any); };
    // An actor of radius 16 searches 48 units to each side, as far as the centre of an overlapped
    // body of radius 32 can be.
    for (const Cell cell : CellsOver(DBoundingBox::Around(x, y, actor.radius + MaxActorRadius))) {
        if (!P_ForThingsInBlock(cell, overlapped, visit)) return false;
    }
    return true;
}

// One-sided lines and BlocksEverything stop missiles too; the remaining flags do not.
// BlocksMonsters spares players and bots.
bool Blocks(const Line& line, const AActor& actor) {
    if (!HasBothSides(line) || line.flags.Has(LineFlag::BlocksEverything)) return true;
    if (actor.Has(MISSILE)) return false;
    const bool isMonster = !actor.player && actor.type != ActorType::Bot;
    return line.flags.Has(LineFlag::Blocking) || (isMonster && line.flags.Has(LineFlag::BlocksMonsters));
}

void BumpLine(Line& line, AActor& actor) {
    if (line.special == LineSpecial::None) return;
    if (actor.Has(ActorFlag2::PUSHWALL)) {
        P_TryActivateLine(line, actor, FrontSide, LineActivation::Push);
    } else if (actor.Has(ActorFlag2::IMPACT)) {
        P_TryActivateLine(line, actor, FrontSide, LineActivation::Impact);
    }
}

bool PassesLine(PositionTest& test, Line& line) {
    if (Blocks(line, test.actor)) {
        test.blockingLine = &line;
        // The activation may start another line search and raise ValidCount, so the walk has to
        // end with the false below.
        BumpLine(line, test.actor);
        return false;
    }

    // With floors at 0 and 24 and ceilings at 128 and 72, a test that began at 0 and 128 ends with
    // floorZ 24, ceilingZ 72 and dropoffZ 0.
    const LineOpening gap = P_GapAcrossLine(line);
    if (gap.OpenTop < test.ceilingZ) {
        test.ceilingZ = gap.OpenTop;
        test.ceilingLine = test.blockingLine = &line;
    }
    if (gap.OpenBottom > test.floorZ) {
        test.floorZ = gap.OpenBottom;
        test.blockingLine = &line;
    }
    test.dropoffZ = std::min(test.dropoffZ, gap.LowFloor);
    // Only collected here, since a later line may still refuse the move. P_AttemptMove activates
    // them once the actor is in place.
    if (line.special != LineSpecial::None) test.specialLines->push_back(&line);
    return true;
}

// Bots keep out of the sectors that kill their team.
bool IsBarredFrom(const AActor& actor, const Sector& sector) {
    if (actor.type != ActorType::Bot) return false;
    const std::string& team = Bots[actor.botIndex].team;
    return (sector.tag == TagKillsBlueTeam && EqualsNoCase(team, BlueTeam)) ||
           (sector.tag == TagKillsRedTeam && EqualsNoCase(team, RedTeam));
}

bool Run(PositionTest& test) {
    AActor& actor = test.actor;
    if (!actor.IsLive() || IsBarredFrom(actor, *test.subsector.sector)) return false;
    // Without clipping, the heights stay those of the subsector and no special lines are
    // collected.
    if (actor.Has(NOCLIP)) return true;

    const auto passesThing = [&](AActor& other) { return P_PassesThing(actor, other); };
    const auto passesLine = [&](Line& line) { return !LineCrossesBox(line, test.box) || PassesLine(test, line); };
    // Actors come first: their contacts may run whole searches of their own, which would upset
    // ValidCount in the middle of a line walk.
    return ForOverlappedThings(actor, test.x, test.y, SOLID | SPECIAL | SHOOTABLE, passesThing) &&
           P_ForLinesNear(test.box, passesLine);
}

bool HasRoom(const PositionTest& test) { return test.ceilingZ - test.floorZ >= test.actor.height; }

// The rules of headroom, steps and ledges.
bool CanStepThere(const PositionTest& test) {
    const AActor& actor = test.actor;
    // The ceiling must clear the actor at its present z, and the floor may be at most one step
    // above it. TELEPORT waives both.
    if (!actor.Has(TELEPORT) && (test.ceilingZ - actor.z < actor.height || test.floorZ - actor.z > MaxStepHeight)) {
        return false;
    }
    // Compares the highest floor under the box with the lowest, so an actor without DROPOFF or
    // FLOAT does not walk out over a deep ledge.
    return actor.Has(DROPOFF | FLOAT) || test.floorZ - test.dropoffZ <= MaxStepHeight;
}

// Leaves z alone, even where the new floor is higher. The test's subsector belongs to exactly this
// x and y, which saves a second lookup.
void Place(const PositionTest& test) {
    AActor& actor = test.actor;
    P_UnlinkThing(actor);
    actor.x = test.x;
    actor.y = test.y;
    actor.floorZ = test.floorZ;
    actor.ceilingZ = test.ceilingZ;
    P_LinkThing(actor, test.subsector);
}

// The first match wins. An actor that is no player and has neither flag sets off teleports only;
// for other specials the result is empty and nothing happens.
std::optional<LineActivation> CrossingKind(const AActor& actor, LineSpecial special) {
    if (actor.player) return LineActivation::Cross;
    if (actor.Has(ActorFlag2::MCROSS)) return LineActivation::MonsterCross;
    if (actor.Has(ActorFlag2::PCROSS)) return LineActivation::ProjectileCross;
    if (special == LineSpecial::Teleport || special == LineSpecial::SilentTeleport ||
        special == LineSpecial::LineTeleport) {
        return LineActivation::MonsterCross;
    }
    return std::nullopt;
}

// The last found comes first. Once a line has taken the actor elsewhere, it has crossed none of the others.
void ActivateCrossedLines(PositionTest& test, Vertex from) {
    AActor& actor = test.actor;
    for (auto next = test.specialLines->rbegin(); next != test.specialLines->rend(); ++next) {
        if (!actor.IsLive() || actor.x != test.x || actor.y != test.y) return;
        Line& line = **next;
        const int oldSide = P_SideOfLine(from.x, from.y, line);
        // The special is read again in case an earlier activation cleared it. A line that the box
        // touched but the centre did not cross is passed over.
        if (line.special == LineSpecial::None || P_SideOfLine(test.x, test.y, line) == oldSide) continue;
        if (const auto kind = CrossingKind(actor, line.special)) P_TryActivateLine(line, actor, oldSide, *kind);
    }
}

}  // namespace

// Success means that nothing refused the actor. Whether it fits between TestFloorZ and
// TestCeilingZ is left to the caller.
PositionResult P_ProbePosition(AActor& actor, FixedPoint x, FixedPoint y) {
    PositionTest test(actor, x, y);
    const bool clear = Run(test);
    return ResultOf(test, clear);
}

PositionResult P_AttemptMove(AActor& actor, FixedPoint x, FixedPoint y) {
    const Vertex from{actor.x, actor.y};
    PositionTest test(actor, x, y);
    const bool clear = Run(test);
    const bool hasRoom = clear && !actor.Has(NOCLIP) && HasRoom(test);
    const bool moves = clear && (actor.Has(NOCLIP) || (hasRoom && CanStepThere(test)));

    // The special of an item picked up on the way may have teleported the actor, and that stands.
    if (moves && actor.x == from.x && actor.y == from.y) {
        Place(test);
        if (!actor.Has(NOCLIP | TELEPORT)) ActivateCrossedLines(test, from);
    }
    // Success is also reported when a pickup moved the actor elsewhere and Place was skipped.
    PositionResult result = ResultOf(test, moves);
    // True with success false means that the gap is high enough but the actor is at the wrong
    // height or at a ledge.
    result.FloatOk = hasRoom;
    return result;
}

bool P_TestActorPosition(AActor& actor) {
    const bool picksUp = actor.Has(PICKUP);
    // Without this, testing the spot where the actor stands would pick up the items there.
    actor.flags.Clear(PICKUP);
    const bool clear = P_ProbePosition(actor, actor.x, actor.y).succeeded;
    actor.flags.Set(PICKUP, picksUp);
    // Checks z against the heights stored in the actor, not against those the probe found.
    return clear && actor.z >= actor.floorZ && actor.Top() <= actor.ceilingZ;
}

bool P_ThingHeightClip(AActor& actor) {
    // Read before floorZ changes: an actor standing at 0 on a floor that rises to 8 must be lifted
    // to 8, while one in the air keeps its z unless the ceiling pushes it down.
    const bool onFloor = actor.z == actor.floorZ;
    const PositionResult found = P_ProbePosition(actor, actor.x, actor.y);
    // A removed actor counts as fitting, as there is nothing left to squeeze.
    if (!actor.IsLive()) return true;

    actor.floorZ = found.TestFloorZ;
    actor.ceilingZ = found.TestCeilingZ;
    if (onFloor) {
        actor.z = actor.floorZ;
    } else if (actor.Top() > actor.ceilingZ) {
        actor.z = actor.ceilingZ - actor.height;
    }
    return actor.ceilingZ - actor.floorZ >= actor.height;
}

bool P_RelocateThing(AActor& actor, FixedPoint x, FixedPoint y, FixedPoint z, bool telefrag) {
    const bool kills = telefrag || actor.player || Level.flags.Has(LevelFlag::MonstersTelefrag);
    const auto makesWay = [&](AActor& other) {
        if (!OverlapsInHeight(actor, z, other)) return true;
        if (kills) P_InflictDamage(other, &actor, &actor, TelefragDamage, MeansOfDeath::Telefrag);
        // Without the right to kill, the first body in the way refuses the move. A mover that dies
        // from its own telefrag stops as well.
        return kills && actor.IsLive();
    };
    if (!actor.IsLive() || !ForOverlappedThings(actor, x, y, SHOOTABLE, makesWay)) return false;

    P_SetThingPosition(actor, x, y, z);
    // Only the sector under the centre counts here; neighbouring floors and ceilings that the box
    // reaches are not looked at.
    actor.floorZ = actor.CurrentSector().floorHeight;
    actor.ceilingZ = actor.CurrentSector().ceilingHeight;
    return true;
}

// Returns the first match in cell order, which need not be the highest or the nearest.
AActor* P_FindThingAtHeight(const AActor& actor, FixedPoint z) {
    AActor* found = nullptr;
    ForOverlappedThings(actor, actor.x, actor.y, SOLID, [&](AActor& other) {
        if (OverlapsInHeight(actor, z, other)) found = &other;
        return !found;
    });
    return found;
}

bool P_LineBlocksPath(const AActor& actor, FixedPoint x, FixedPoint y) {
    constexpr Flags<LineFlag> AnyBlocking = LineFlag::Blocking | LineFlag::BlocksMonsters | LineFlag::BlocksEverything;
    DBoundingBox span;
    span.Extend(actor.x, actor.y);
    span.Extend(x, y);
    return !P_ForLinesNear(span, [&](const Line& line) {
        if (line.flags.Has(LineFlag::TwoSided) && !line.flags.Has(AnyBlocking)) return true;
        // A line is in the way when the two ends lie on different sides of it. From (0, 0) to (64,
        // 64), a one-sided wall along x = 32 from y = 0 to 64 separates them, so the walk stops
        // and the result is true.
        return !span.Overlaps(line.box) || P_SideOfLine(actor.x, actor.y, line) == P_SideOfLine(x, y, line);
    });
}

/*
 * Moves and turns polyobjects by rewriting the vertices of their segs, and puts everything back if
 * a thing stood in the way. A move or turn takes the polyobject out of the blockmap, saves its
 * vertices, writes new ones, tests the segs against nearby actors, then either commits or
 * restores, and links it again. Unlinking comes first because it finds the cells through BlockBox,
 * which linking overwrites. StartSpot, Angle and BasePoints say where the vertices belong, while
 * PreviousPoints only serves to undo a step.
 */
#include "play/polyobjects/polyobjects.h"

#include <algorithm>

#include "core/errors.h"
#include "core/math/trig.h"
#include "core/memory/zone.h"
#include "play/combat/damage.h"
#include "play/movement/cells.h"
#include "play/movement/line_geometry.h"
#include "play/movement/position.h"
#include "play/movement/velocity.h"
#include "play/polyobjects/poly_actions.h"
#include "world/player.h"
#include "world/polyobject.h"

namespace {

constexpr int CrushDamage = 3;
constexpr FixedPoint LeastThrust = FixedOne;
constexpr FixedPoint MostThrust = Units(4);

// Visits the heads of the link chains of the cells that lie under the polyobject's BlockBox.
void ForCellsUnder(const Polyobject& polyobject, auto visit) {
    const auto [first, last] = polyobject.BlockBox;
    // The box may hang over the edge of the map, so it is clipped: rows -2 to 1 become 0 and 1,
    // and a box wholly outside visits nothing.
    for (int row = std::max(first.row, 0); row <= std::min(last.row, Blockmap.rows - 1); ++row) {
        for (int column = std::max(first.column, 0); column <= std::min(last.column, Blockmap.columns - 1); ++column) {
            visit(Blockmap.polyobjects[Blockmap.IndexOf({column, row})]);
        }
    }
}

void PO_LinkPolyobj(Polyobject& polyobject) {
    DBoundingBox box;
    for (const Seg* seg : polyobject.Segs) box.Extend(seg->v1->x, seg->v1->y);
    polyobject.BlockBox = {Blockmap.CellAt(box.MinX, box.MinY), Blockmap.CellAt(box.MaxX, box.MaxY)};
    ForCellsUnder(polyobject, [&](PolyBlockLink*& head) {
        // Takes the first link that PO_UnlinkPolyobj has emptied, and allocates a new one at the
        // end of the chain only if there is none.
        PolyBlockLink** link = &head;
        while (*link && (*link)->polyobject) link = &(*link)->next;
        if (!*link) *link = Z_New<PolyBlockLink>();
        (*link)->polyobject = &polyobject;
    });
}

void PO_UnlinkPolyobj(const Polyobject& polyobject) {
    ForCellsUnder(polyobject, [&](PolyBlockLink* link) {
        while (link && link->polyobject != &polyobject) link = link->next;
        // The link stays in the chain for reuse, so whoever walks a chain has to expect links
        // without a polyobject.
        if (link) link->polyobject = nullptr;
    });
}

// A spare body names its player too, but once dead it neither stops nor is pushed.
bool IsPlayersBody(const AActor& actor) { return actor.player && actor.player->body == &actor; }

void PO_ThrustMobj(AActor& actor, const Seg& seg, const Polyobject& polyobject) {
    if (!actor.Has(ActorFlag::SHOOTABLE) && !IsPlayersBody(actor)) return;
    // A polyobject without an action counts as 0 and still pushes with one unit. A momentum of ten
    // units is cut to four.
    const FixedPoint force = std::clamp(polyobject.Action ? polyobject.Action->Momentum() : 0, LeastThrust, MostThrust);
    // The push goes at a right angle to the seg.
    const FixedPoint pushX = FixedProduct(force, Cosine(seg.angle - Angle90));
    const FixedPoint pushY = FixedProduct(force, Sine(seg.angle - Angle90));
    actor.velX += pushX;
    actor.velY += pushY;
    // Only an actor that has no room where the push would take it is hurt. An actor that stands
    // across two segs is thrust for each of them.
    if (polyobject.Crush && !P_ProbePosition(actor, actor.x + pushX, actor.y + pushY)) {
        P_InflictDamage(actor, nullptr, nullptr, CrushDamage, MeansOfDeath::Crushing);
    }
}

// Pushes away whatever stands across the seg, and returns whether anything did.
bool PO_CheckMobjBlocking(const Seg& seg, const Polyobject& polyobject) {
    const auto inTheWay = [&](const AActor& actor) {
        return (actor.Has(ActorFlag::SOLID) || IsPlayersBody(actor)) &&
               LineCrossesBox(*seg.line, DBoundingBox::Around(actor.x, actor.y, actor.radius));
    };
    bool blocked = false;
    // An actor centred up to MaxActorRadius outside the line's box can still reach across the
    // line, so the search goes that far out.
    for (const Cell cell : CellsOver(seg.line->box.GrownBy(MaxActorRadius))) {
        P_ForThingsInBlock(cell, inTheWay, [&](AActor& actor) {
            PO_ThrustMobj(actor, seg, polyobject);
            return blocked = true;
        });
    }
    return blocked;
}

// Segs may share a first vertex, so all are saved before any is moved.
void SavePoints(Polyobject& polyobject) {
    std::ranges::transform(polyobject.Segs, polyobject.PreviousPoints.begin(), [](const Seg* seg) { return *seg->v1; });
}

void MeasureLines(const Polyobject& polyobject) {
    for (const Seg* seg : polyobject.Segs) seg->line->Measure();
}

// Each point is computed from its saved copy, not added to, so a vertex shared by two segs is not
// shifted twice. A shift of 0, 0 restores the saved position.
void ShiftFromSavedPoints(const Polyobject& polyobject, FixedPoint dx, FixedPoint dy) {
    for (std::size_t i = 0; i < polyobject.Segs.size(); ++i) {
        *polyobject.Segs[i]->v1 = {polyobject.PreviousPoints[i].x + dx, polyobject.PreviousPoints[i].y + dy};
    }
    // PO_MovePolyobj looks for actors by the lines' boxes next, so these must already fit the new
    // vertices.
    MeasureLines(polyobject);
}

// The tables have no exact 1 and 0. Without the exception, a polyobject that has turned back to where it began would
// differ from one that never turned, which an archive cannot tell apart.
Vertex Rotated(Vertex point, BinaryAngle angle) {
    if (angle == 0) return point;
    return P_Rotated(point, angle);
}

// Always from the base points, so that rounding errors do not pile up.
void PlaceVertices(const Polyobject& polyobject, BinaryAngle angle) {
    for (std::size_t i = 0; i < polyobject.Segs.size(); ++i) {
        // The base points are offsets from StartSpot at angle 0.
        const Vertex offset = Rotated(polyobject.BasePoints[i], angle);
        *polyobject.Segs[i]->v1 = {polyobject.StartSpot.x + offset.x, polyobject.StartSpot.y + offset.y};
    }
}

void CommitTurn(Polyobject& polyobject, BinaryAngle turn) {
    polyobject.Angle += turn;
    for (Seg* seg : polyobject.Segs) seg->angle += turn;
}

}  // namespace

Polyobject* PO_FindPolyobj(int number) {
    const auto found = std::ranges::find(Polyobjects, number, &Polyobject::Tag);
    return found != Polyobjects.end() ? &*found : nullptr;
}

int PO_GetMirror(int number) {
    // The mirror's number is the second argument of the first seg's line. An unknown number gives
    // 0 as well, as if there were no mirror.
    const Polyobject* const polyobject = PO_FindPolyobj(number);
    return polyobject ? polyobject->Segs.front()->line->args[1] : 0;
}

bool PO_Busy(int number) {
    const Polyobject* const polyobject = PO_FindPolyobj(number);
    // An unknown number is never busy, so a script that waits for one is not held up.
    return polyobject && polyobject->Action;
}

bool PO_MovePolyobj(int number, FixedPoint dx, FixedPoint dy) {
    Polyobject* const polyobject = PO_FindPolyobj(number);
    // Thrown before anything is unlinked or moved, so a wrong number changes nothing.
    if (!polyobject) I_ThrowRecoverable("PO_MovePolyobj: Invalid polyobj number: %d\n", number);
    PO_UnlinkPolyobj(*polyobject);
    SavePoints(*polyobject);
    ShiftFromSavedPoints(*polyobject, dx, dy);

    bool blocked = false;
    // The loop does not stop at the first hit, so that every seg pushes what stands across it.
    for (const Seg* seg : polyobject->Segs) blocked |= PO_CheckMobjBlocking(*seg, *polyobject);
    if (blocked) {
        ShiftFromSavedPoints(*polyobject, 0, 0);
    } else {
        // StartSpot has to follow, or the next turn would place the vertices around the old
        // position.
        polyobject->StartSpot.x += dx;
        polyobject->StartSpot.y += dy;
    }
    PO_LinkPolyobj(*polyobject);
    return !blocked;
}

bool PO_RotatePolyobj(int number, BinaryAngle angle) {
    Polyobject* const polyobject = PO_FindPolyobj(number);
    if (!polyobject) I_ThrowRecoverable("PO_RotatePolyobj: Invalid polyobj number: %d\n", number);
    PO_UnlinkPolyobj(*polyobject);
    SavePoints(*polyobject);
    // Angle itself keeps its old value until the turn is known to succeed.
    PlaceVertices(*polyobject, polyobject->Angle + angle);

    bool blocked = false;
    for (const Seg* seg : polyobject->Segs) {
        blocked |= PO_CheckMobjBlocking(*seg, *polyobject);
        seg->line->Measure();
    }
    if (blocked) {
        ShiftFromSavedPoints(*polyobject, 0, 0);
    } else {
        CommitTurn(*polyobject, angle);
    }
    PO_LinkPolyobj(*polyobject);
    return !blocked;
}

void PO_RestorePolyobj(Polyobject& polyobject, BinaryAngle angle, FixedPoint x, FixedPoint y) {
    PO_UnlinkPolyobj(polyobject);
    polyobject.StartSpot = {x, y};
    // The segs have angles of their own, so they turn by the difference: from 90 to 270 degrees
    // they turn by 180. StartSpot is set before, because PlaceVertices builds on it.
    CommitTurn(polyobject, angle - polyobject.Angle);
    PlaceVertices(polyobject, angle);
    MeasureLines(polyobject);
    PO_LinkPolyobj(polyobject);
}

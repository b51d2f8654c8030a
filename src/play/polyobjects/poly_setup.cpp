// Builds a level's polyobjects from their lines, and moves them from where they were drawn to where they belong.
#include <algorithm>
#include <functional>
#include <utility>

#include "core/errors.h"
#include "core/memory/zone.h"
#include "play/polyobjects/polyobjects.h"
#include "world/polyobject.h"

// Must be filled before PO_Init, which takes the whole list and leaves it empty.
std::vector<PolyobjectSpot> PolyobjectSpotList;

namespace {

constexpr std::size_t PO_MAXPOLYSEGS = 64;  // for one built from numbered pieces
// Orders run from 1 to this. A piece numbered higher is never reached, and the gap before it is
// reported as a missing line.
constexpr int LastOrder = 63;
constexpr int SequenceCount = 64;

// The arguments of the two kinds of line.
enum OutlineArgument { PolyNumber, Mirror, OutlineSequence };
// The number of the polyobject comes first in both kinds of line. A piece has its order in second
// place, where an outline has its mirror, so the rest lie one further on.
enum PieceArgument { Order = 1, PieceMirror, PieceSequence };

struct Shape {
    std::vector<Seg*> segs;
    int sequence = 0;
};

bool SamePlace(const Vertex& a, const Vertex& b) { return a.x == b.x && a.y == b.y; }

bool Defines(const Seg& seg, LineSpecial special, int number) {
    return seg.line->special == special && seg.line->args[PolyNumber] == number;
}

// A line used up no longer matches Defines, so later searches pass over it. Only the special and
// the first argument are cleared; the mirror and the sequence can still be read.
void UseUp(Line& line) {
    line.special = LineSpecial::None;
    line.args[PolyNumber] = 0;
}

Seg* FirstSeg(auto test) {
    const auto found = std::ranges::find_if(Segs, test);
    return found != Segs.end() ? &*found : nullptr;
}

// Follows the segs end to start until they close.
std::vector<Seg*> IterFindPolySegs(Seg& first) {
    std::vector<Seg*> outline{&first};
    // Closed means back at the start of the first seg, compared by place and not by pointer, so
    // two vertices at the same point join up.
    while (!SamePlace(*outline.back()->v2, *first.v1)) {
        Seg* const next = FirstSeg([&](const Seg& seg) { return SamePlace(*seg.v1, *outline.back()->v2); });
        // The second test ends a walk caught in a loop that does not contain the first seg: more
        // steps than there are segs cannot be a plain outline.
        if (!next || outline.size() == Segs.size()) {
            I_ThrowRecoverable("IterFindPolySegs: Non-closed Polyobj located.\n");
        }
        outline.push_back(next);
    }
    return outline;
}

Shape ShapeFromOutline(Seg& first) {
    UseUp(*first.line);
    return {IterFindPolySegs(first), first.line->args[OutlineSequence]};
}

// Adds every seg with this order, in the order of Segs. Pieces found with none of this order mean
// a gap: with pieces 1 and 3, the call for 2 still sees 3 and throws. When no pieces are left, the
// call does nothing.
void AppendPieces(int number, int order, std::vector<Seg*>& segs) {
    const std::size_t before = segs.size();
    bool piecesLeft = false;
    for (Seg& seg : Segs) {
        if (!Defines(seg, LineSpecial::PolyPiece, number)) continue;
        piecesLeft = true;
        if (seg.line->args[Order] == 0) {
            I_ThrowRecoverable("SpawnPolyobj: Explicit line missing order number (probably %d) in poly %d.\n",
                               order + 1, number);
        }
        if (seg.line->args[Order] == order) segs.push_back(&seg);
        if (segs.size() > PO_MAXPOLYSEGS) I_ThrowRecoverable("SpawnPolyobj: psIndex > PO_MAXPOLYSEGS\n");
    }
    if (piecesLeft && segs.size() == before) {
        I_ThrowRecoverable("SpawnPolyobj: Missing explicit line %d for poly %d\n", order, number);
    }
    // Left until the scan is over, because one line may have several segs. Using it up at the
    // first would hide the others.
    for (const Seg* seg : std::span(segs).subspan(before)) UseUp(*seg->line);
}

Shape ShapeFromPieces(int number) {
    std::vector<Seg*> segs;
    for (int order = 1; order <= LastOrder; ++order) AppendPieces(number, order, segs);
    if (segs.empty()) I_ThrowRecoverable("SpawnPolyobj: Poly %d does not exist\n", number);
    auto& args = segs.front()->line->args;
    // Written over the order, which is no longer needed, so that the mirror lies in the same place
    // for both kinds of line.
    args[Mirror] = args[PieceMirror];  // where an outline has it
    return {segs, args[PieceSequence]};
}

Polyobject SpawnPolyobj(const PolyobjectSpot& spot) {
    // Finds only polyobjects already listed in Polyobjects, so it relies on PO_Init to list each
    // one as soon as it is built.
    if (PO_FindPolyobj(spot.number)) I_ThrowRecoverable("SpawnPolyobj: Polyobj %d already spawned.\n", spot.number);
    Seg* const outline = FirstSeg([&](const Seg& seg) { return Defines(seg, LineSpecial::PolyOutline, spot.number); });
    const Shape shape = outline ? ShapeFromOutline(*outline) : ShapeFromPieces(spot.number);

    // BasePoints stays empty until an anchor is matched, and PO_Init uses that to find polyobjects
    // without one.
    Polyobject polyobject;
    polyobject.Segs = Z_NewArray<Seg*>(shape.segs.size());
    std::ranges::copy(shape.segs, polyobject.Segs.begin());
    polyobject.StartSpot = {spot.x, spot.y};
    polyobject.Tag = spot.number;
    polyobject.Crush = spot.kind == PolyobjectSpot::Kind::CrushingSpawn;
    // A sequence out of range, such as 64, falls back to 0 and is no error.
    polyobject.SeqType = shape.sequence >= 0 && shape.sequence < SequenceCount ? shape.sequence : 0;
    return polyobject;
}

// It is drawn from the subsector that holds the average of its corners.
void ClaimSubsector(Polyobject& polyobject) {
    std::int64_t sumX = 0;
    std::int64_t sumY = 0;
    // Each seg adds only its first vertex, so a closed outline counts each corner once. Whole
    // units in 64 bits keep the sum from overflowing.
    for (const Seg* seg : polyobject.Segs) {
        sumX += WholeUnits(seg->v1->x);
        sumY += WholeUnits(seg->v1->y);
    }
    const auto average = [&](std::int64_t sum) { return Units(static_cast<int>(sum / std::ssize(polyobject.Segs))); };
    Subsector& subsector = R_SubsectorAtPoint(average(sumX), average(sumY));
    if (subsector.polyobject) I_ThrowRecoverable("PO_TranslateToStartSpot: Multiple polyobjs in a single subsector.\n");
    subsector.polyobject = &polyobject;
}

void PO_TranslateToStartSpot(const PolyobjectSpot& anchor) {
    Polyobject* const polyobject = PO_FindPolyobj(anchor.number);
    if (!polyobject) I_ThrowRecoverable("TranslateToStartSpot: Unable to match polyobj tag: %d\n", anchor.number);
    const std::span<Seg*> segs = polyobject->Segs;
    polyobject->PreviousPoints = Z_NewArray<Vertex>(segs.size());
    polyobject->BasePoints = Z_NewArray<Vertex>(segs.size());
    std::ranges::transform(segs, polyobject->BasePoints.begin(), [&](const Seg* seg) {
        // Corners are kept relative to the anchor. With the anchor at x 96, a corner at 100
        // becomes 4, and lands at 504 when the start spot is at 500.
        return Vertex{seg->v1->x - anchor.x, seg->v1->y - anchor.y};
    });
    PO_RestorePolyobj(*polyobject, 0, polyobject->StartSpot.x, polyobject->StartSpot.y);
    // Only after the move, since the average is taken from where the vertices are now.
    ClaimSubsector(*polyobject);
}

bool IsAnchor(const PolyobjectSpot& spot) { return spot.kind == PolyobjectSpot::Kind::Anchor; }

}  // namespace

// Drops the level's references without freeing the arrays themselves.
void PO_Clear() {
    PolyobjectSpotList.clear();
    Polyobjects = {};
    Blockmap.polyobjects = {};
}

void PO_Init() {
    // The last spot of the map becomes the first polyobject; archives rely on the order.
    std::vector<PolyobjectSpot> spots = std::exchange(PolyobjectSpotList, {});
    if (spots.empty()) return;
    std::ranges::reverse(spots);
    // Puts the spawn spots before the anchors and keeps the reversed order within each group. A
    // map with spots S1, A1, S2 gives S2, S1, then A1.
    const std::span anchors(std::stable_partition(spots.begin(), spots.end(), std::not_fn(IsAnchor)), spots.end());

    // All the room is taken at once, so the polyobjects never move and the pointers that
    // subsectors keep to them hold.
    const std::span<Polyobject> room = Z_NewArray<Polyobject>(spots.size() - anchors.size());
    for (std::size_t index = 0; index < room.size(); ++index) {
        room[index] = SpawnPolyobj(spots[index]);
        // Widened by one each time, so the next SpawnPolyobj can see a number that is already in
        // use.
        Polyobjects = room.first(index + 1);
    }

    Blockmap.polyobjects = Z_NewArray<PolyBlockLink*>(Blockmap.things.size());
    // Anchors wait until every polyobject is built, as each looks up its own by number and throws
    // if there is none.
    for (const PolyobjectSpot& anchor : anchors) PO_TranslateToStartSpot(anchor);
    for (const Polyobject& polyobject : Polyobjects) {
        if (polyobject.BasePoints.empty()) {
            I_ThrowRecoverable("PO_Init: StartSpot located without an Anchor point: %d\n", polyobject.Tag);
        }
    }
}

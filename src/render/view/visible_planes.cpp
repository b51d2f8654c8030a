#include "render/view/visible_planes.h"

#include <algorithm>
#include <array>
#include <deque>

#include "render/view/sky.h"
#include "render/view/view_window.h"

namespace {

// The records stay from frame to frame; the first PlanesInUse of them are this frame's.
std::deque<VisPlane> PlanePool;
std::size_t PlanesInUse = 0;
std::array<VisPlane*, 128> Buckets;

VisPlane*& BucketOf(const PlaneKey& key) {
    return Buckets[static_cast<unsigned>(key.Light + key.Flat * 3 + key.Height * 7) % Buckets.size()];
}

bool IsFree(const VisPlane& plane, int start, int stop) {
    for (int x = std::max(start, plane.MinX); x <= std::min(stop, plane.MaxX); ++x) {
        if (plane.Top[x] != VisPlane::Unused) return false;
    }
    return true;
}

}  // namespace

bool PlaneKey::IsSky() const { return Flat == SkyFlat || Flat < 0; }

void R_AllocPlaneBuffers() {
    R_ResetPlanes();
    PlanePool.clear();
}

void R_ResetPlanes() {
    PlanesInUse = 0;
    Buckets.fill(nullptr);
}

VisPlane& R_NewPlane(const PlaneKey& key) {
    if (PlanesInUse == PlanePool.size()) PlanePool.emplace_back();
    VisPlane& plane = PlanePool[PlanesInUse++];
    // Only the columns that the record's last use covered need clearing.
    if (plane.MinX <= plane.MaxX) {
        std::fill(plane.Top.begin() + plane.MinX, plane.Top.begin() + plane.MaxX + 1, VisPlane::Unused);
    }
    plane.Top.resize(ViewColumns, VisPlane::Unused);
    plane.Bottom.resize(ViewColumns);
    plane.key = key;
    plane.MinX = ViewColumns;
    plane.MaxX = -1;
    plane.Next = BucketOf(key);
    BucketOf(key) = &plane;
    return plane;
}

VisPlane& R_PlaneForKey(PlaneKey key) {
    if (key.IsSky()) key.Height = key.Light = 0;
    for (VisPlane* plane = BucketOf(key); plane; plane = plane->Next) {
        if (plane->key == key) return *plane;
    }
    return R_NewPlane(key);
}

VisPlane& R_SplitPlane(VisPlane& plane, int start, int stop) {
    VisPlane& free = IsFree(plane, start, stop) ? plane : R_NewPlane(plane.key);
    free.MinX = std::min(free.MinX, start);
    free.MaxX = std::max(free.MaxX, stop);
    return free;
}

void R_ForEachPlane(FunctionRef<void(const VisPlane&)> visit) {
    for (const VisPlane* first : Buckets) {
        for (const VisPlane* plane = first; plane; plane = plane->Next) {
            if (plane->MinX <= plane->MaxX) visit(*plane);
        }
    }
}

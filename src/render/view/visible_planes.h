// Visible planes: for each floor and ceiling, the rows of each column in which the walls left it showing.
#pragma once

#include <cstdint>
#include <vector>

#include "core/function_ref.h"
#include "world/geometry.h"

// How a flat lies on a plane, with its alignment to a line added in.
struct PlanePlacement {
    PlanePlacement() = default;
    explicit PlanePlacement(const FlatPlacement& flat)
        : XOffset(flat.xOffset),
          YOffset(flat.yOffset + flat.baseYOffset),
          XScale(flat.xScale),
          YScale(flat.yScale),
          Angle(flat.angle + flat.baseAngle) {}

    bool operator==(const PlanePlacement&) const = default;

    FixedPoint XOffset = 0;
    FixedPoint YOffset = 0;
    FixedPoint XScale = FixedOne;
    FixedPoint YScale = FixedOne;
    BinaryAngle Angle = 0;
};

// Everything that decides how a plane looks.
struct PlaneKey {
    bool IsSky() const;
    bool operator==(const PlaneKey&) const = default;

    FixedPoint Height = 0;
    int Flat = 0;  // or, when negative, the sector's own sky
    int Light = 0;
    const std::uint8_t* Colormap = nullptr;
    bool foggy = false;
    PlanePlacement placement;
};

struct VisPlane {
    // The Top of a column that the plane does not show in.
    static constexpr std::uint16_t Unused = 0xFFFF;

    void Mark(int x, int top, int bottom) {
        if (top > bottom) return;
        Top[x] = static_cast<std::uint16_t>(top);
        Bottom[x] = static_cast<std::uint16_t>(bottom);
    }

    PlaneKey key;
    VisPlane* Next = nullptr;  // in its hash bucket
    int MinX = 0;
    int MaxX = -1;
    std::vector<std::uint16_t> Top;
    std::vector<std::uint16_t> Bottom;
};

// Drops the plane records, which are as wide as the screen.
void R_AllocPlaneBuffers();

void R_ResetPlanes();

// An empty plane, or the frame's newest with that key.
VisPlane& R_NewPlane(const PlaneKey& key);
VisPlane& R_PlaneForKey(PlaneKey key);

// A plane with this one's key that is free in columns start..stop: itself if it can be.
VisPlane& R_SplitPlane(VisPlane& plane, int start, int stop);

// Visits the planes of the frame that have any columns.
void R_ForEachPlane(FunctionRef<void(const VisPlane&)> visit);

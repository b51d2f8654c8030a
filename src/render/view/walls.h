// Drawing a visible stretch of wall, and marking the floor and ceiling that lie before it.
#pragma once

#include <cstdint>

#include "world/geometry.h"

struct VisPlane;

// The subsector whose walls are being drawn. Its sector is the one the view sees, after any height transfer.
struct WallRoom {
    const Sector& FrontSector;
    bool FoggySector = false;
    VisPlane* FloorPlane = nullptr;  // null when it faces away from the eye
    VisPlane* CeilingPlane = nullptr;
};

struct WallSeg {
    const Seg& CurrentSeg;
    BinaryAngle SegAngle1 = 0;           // from the eye to the first vertex
    const Sector* BackSector = nullptr;  // as the view sees it; null for a one-sided seg
    bool DoorClosed = false;
};

inline bool R_HaveOpening(const Sector& front, const Sector& back) {
    return back.ceilingHeight > front.floorHeight && back.floorHeight < front.ceilingHeight;
}

// Whether one plane can run on across the line between two sectors. The ceilings' heights are left to the caller, as
// they do not matter between two skies.
bool R_FloorsMatch(const Sector& front, const Sector& back);
bool R_CeilingsMatch(const Sector& front, const Sector& back);

// The colour of a seg under `r_drawflat`.
std::uint8_t R_FlatColorOf(const Seg& seg);

// Draws columns start..stop of the seg, which no solid wall may cover yet, and records them as a drawseg.
void R_StoreWallRange(WallRoom& room, const WallSeg& wall, int start, int stop);

// Deep water and its kin: a sector that borrows the heights and looks of a control sector, as the view sees it.
#pragma once

#include "world/geometry.h"

// A sector's stand-in for drawing. It may point into the scratch sector that it was made with.
struct SectorView {
    const Sector* sector;
    int floorLight;
    int ceilingLight;
};

// `side` tells whether the sector lies in front of the wall being drawn or behind it.
SectorView R_HeightTransferView(const Sector& sector, Sector& scratch, LineSide side = FrontSide);

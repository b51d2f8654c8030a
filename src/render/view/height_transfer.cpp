/*
 * Works out what to draw for a sector that has a control sector. R_HeightTransferView copies the
 * sector into the caller's scratch, gives it the control heights, and lets either that control
 * sector or the camera's own choose between the views from below, from above and from in between.
 * Each choice then changes heights, flats or light in the scratch, and the result points to it, so
 * the scratch must outlive the result. A sector without a height source is passed on as it is, and
 * the scratch is left alone.
 */
#include "render/view/height_transfer.h"

#include "render/view/sky.h"
#include "render/view/viewpoint.h"

namespace {

// Floor and ceiling each follow their own light source sector, if `lit` has one, so the two lights
// can differ from each other and from `seen.lightLevel`.
SectorView LitBy(const Sector& seen, const Sector& lit) {
    return {&seen, (lit.floorLightSource ? *lit.floorLightSource : lit).lightLevel,
            (lit.ceilingLightSource ? *lit.ceilingLightSource : lit).lightLevel};
}

void ShowFloorOf(const Sector& control, Sector& seen) {
    seen.floorFlat = control.floorFlat;
    seen.floorPlacement = control.floorPlacement;
}

void ShowCeilingOf(const Sector& control, Sector& seen) {
    seen.ceilingFlat = control.ceilingFlat;
    seen.ceilingPlacement = control.ceilingPlacement;
}

SectorView WithLightOf(const Sector& control, Sector& seen) {
    seen.lightLevel = control.lightLevel;
    seen.floorColormaps = control.floorColormaps;
    seen.ceilingColormaps = control.ceilingColormaps;
    return LitBy(seen, control);
}

// From beneath the control floor, which is then the ceiling. A sky on the control sector shows no room at all.
SectorView FromBelow(const Sector& sector, const Sector& control, Sector& seen) {
    seen.floorHeight = sector.floorHeight;
    seen.ceilingHeight = control.floorHeight - 1;
    ShowFloorOf(control, seen);
    if (control.ceilingFlat == SkyFlat) {
        // The floor now lies one fixed-point step above the ceiling set earlier, which leaves the
        // sector closed. Both planes then show the control floor's flat.
        seen.floorHeight = control.floorHeight;
        seen.ceilingFlat = seen.floorFlat;
        seen.ceilingPlacement = seen.floorPlacement;
    } else {
        ShowCeilingOf(control, seen);
    }
    return WithLightOf(control, seen);
}

// From above the control ceiling, which is then the floor.
SectorView FromAbove(const Sector& sector, const Sector& control, Sector& seen) {
    seen.floorHeight = control.ceilingHeight + 1;
    ShowCeilingOf(control, seen);
    if (control.floorFlat == SkyFlat) {
        // Closed in the same way, with the floor one step above this ceiling.
        seen.ceilingHeight = control.ceilingHeight;
        seen.floorFlat = seen.ceilingFlat;
        seen.floorPlacement = seen.ceilingPlacement;
    } else {
        seen.ceilingHeight = sector.ceilingHeight;
        ShowFloorOf(control, seen);
    }
    return WithLightOf(control, seen);
}

// The eye's height against this control sector decides, wherever the camera stands.
SectorView ByOwnControl(const Sector& sector, const Sector& control, Sector& seen) {
    // With a sector floor at 0, a control floor at 64 and the eye at 40, the view runs from 0 to
    // just under 64.
    if (ViewZ <= control.floorHeight && sector.floorHeight < control.floorHeight) {
        return FromBelow(sector, control, seen);
    }
    if (control.ceilingHeight < ViewZ && control.ceilingHeight < sector.ceilingHeight) {
        return FromAbove(sector, control, seen);
    }
    return LitBy(seen, sector);
}

// The control sector of the camera's own sector decides whether the eye is under water or above the ceiling.
SectorView ByCameraControl(const Sector& sector, const Sector& control, Sector& seen, LineSide side) {
    const Sector* const around = ViewControlSector;
    const bool underwater = around && ViewZ <= around->floorHeight;
    const bool belowSurface = ViewZ <= control.floorHeight;
    // A sector behind the wall needs the eye below its own control floor too. One in front goes by
    // the camera's sector alone.
    if (underwater && (side == FrontSide || belowSurface)) return FromBelow(sector, control, seen);
    if (belowSurface) {
        // Here the camera's sector is not under water, but the eye is below this control floor.
        // The real floor shows with the control sector's floor flat and light, and the ceiling
        // stays at the control ceiling.
        seen.floorHeight = sector.floorHeight;
        ShowFloorOf(control, seen);
        return LitBy(seen, control);
    }
    if (underwater) {
        // Left for a sector behind the wall whose control floor lies below the eye: only the part
        // under its surface is shown, with its own flats.
        seen.floorHeight = sector.floorHeight;
        seen.ceilingHeight = control.floorHeight - 1;
    }
    if (around && ViewZ >= around->ceilingHeight && control.ceilingHeight < sector.ceilingHeight) {
        return FromAbove(sector, control, seen);
    }
    return LitBy(seen, sector);
}

}  // namespace

SectorView R_HeightTransferView(const Sector& sector, Sector& scratch, LineSide side) {
    if (!sector.heightSource) return LitBy(sector, sector);
    const Sector& control = *sector.heightSource;
    scratch = sector;
    scratch.floorHeight = control.floorHeight;
    scratch.ceilingHeight = control.ceilingHeight;
    return sector.alwaysUseHeightSource ? ByOwnControl(sector, control, scratch)
                                        : ByCameraControl(sector, control, scratch, side);
}

// The specials that change the light and the other properties of sectors.
#include <algorithm>

#include "core/errors.h"
#include "core/math/angle.h"
#include "play/specials/flat_alignment.h"
#include "play/specials/handler_rows.h"
#include "play/specials/lights.h"
#include "play/specials/tags.h"
#include "render/palette/tinted_colormaps.h"

namespace {

using Placement = FlatPlacement Sector::*;
// A pointer to a member lets one function serve either plane, and comparing it with Ceiling tells
// AlignFlats which plane it was given.
constexpr Placement Floor = &Sector::floorPlacement;
constexpr Placement Ceiling = &Sector::ceilingPlacement;

// The hundredths carry their own sign: -1 and 50 give about -0.5, not -1.5.
FixedPoint Decimal(int whole, int hundredths) { return Units(whole) + hundredths * (FixedOne / 100); }

// Tag 0 is refused, because it would match the sectors that were given no tag. The result tells
// whether the tag reached any sector.
bool SetSequence(int tag, int sequence) {
    if (tag == 0) return false;
    for (Sector& sector : SectorsTagged(tag)) sector.sequenceKind = sequence;
    return !SectorsTagged(tag).empty();
}

// An identifier that no line bears raises a recoverable error, so a result of false means that
// lines were found but none of them aligned a flat.
bool AlignFlats(int lineId, bool backSide, Placement plane) {
    const LinesWithId lines(lineId);
    if (lines.empty()) {
        I_ThrowRecoverable("Sector_Align%s: Lineid %d is undefined", plane == Ceiling ? "Ceiling" : "Floor", lineId);
    }
    bool aligned = false;
    // The |= calls the function for every line, where a short-circuiting || would stop at the
    // first success.
    for (const Line& line : lines) aligned |= R_AlignFlatToLine(IndexOf(line), backSide, plane == Ceiling);
    return aligned;
}

// Replaces both angles rather than adding to them, so repeating the special turns nothing further.
void TurnFlats(int tag, int floorDegrees, int ceilingDegrees) {
    for (Sector& sector : SectorsTagged(tag)) {
        sector.floorPlacement.angle = Degrees(1) * static_cast<BinaryAngle>(floorDegrees);
        sector.ceilingPlacement.angle = Degrees(1) * static_cast<BinaryAngle>(ceilingDegrees);
    }
}

void PanFlats(int tag, Placement plane, FixedPoint x, FixedPoint y) {
    for (Sector& sector : SectorsTagged(tag)) {
        (sector.*plane).xOffset = x;
        (sector.*plane).yOffset = y;
    }
}

// A magnification of 0 leaves that axis alone.
void ScaleFlats(int tag, Placement plane, FixedPoint x, FixedPoint y) {
    for (Sector& sector : SectorsTagged(tag)) {
        // The sector keeps the inverse of the magnification: 2 is stored as 0.5. The test also
        // keeps a zero out of the division.
        if (x != 0) (sector.*plane).xScale = FixDivide(FixedOne, x);
        if (y != 0) (sector.*plane).yScale = FixDivide(FixedOne, y);
    }
}

// A sector points to a pair of tint and fade that V_GetTintedColormaps hands out, so the pair is
// not edited in place. A copy takes the new colour, keeps the other one, and is looked up again.
// Floor and ceiling go separately, since their pairs may differ.
void Recolour(int tag, Rgb TintedColormapSet::*part, Rgb colour) {
    for (Sector& sector : SectorsTagged(tag)) {
        for (const TintedColormapSet** maps : {&sector.floorColormaps, &sector.ceilingColormaps}) {
            TintedColormapSet wanted = **maps;
            wanted.*part = colour;
            *maps = &V_GetTintedColormaps(wanted.Tint, wanted.Fade);
        }
    }
}

// Stores what ApplyDamageValue in sector_hazards.cpp reads, where the amount also decides how
// often it hurts and how far a suit helps.
void SetDamage(int tag, int damage, int means) {
    for (Sector& sector : SectorsTagged(tag)) {
        sector.damage = static_cast<std::int16_t>(damage);
        sector.damageKind = static_cast<std::int16_t>(means);
    }
}

void SetGravity(int tag, int whole, int hundredths) {
    for (Sector& sector : SectorsTagged(tag)) {
        // The cap keeps the hundredths from adding a whole unit: 1 and 50 give 1.5, but 0 and 250
        // give 0.99.
        sector.gravity = static_cast<float>(whole + std::min(hundredths, 99) * 0.01);
    }
}

// In the rows that call the functions above, a0 is a sector tag, except for the two alignments,
// where it is a line identifier.
constexpr HandlerRow Rows[] = {
    SPECIAL(Brighten, EV_LightChange(a0, a1)),
    SPECIAL(Darken, EV_LightChange(a0, -a1)),
    SPECIAL(SetLight, EV_LightSet(a0, a1)),
    SPECIAL(LightToDimmest, EV_LightToLowest(a0)),
    SPECIAL(LightToBrightest, EV_LightToBrightest(a0)),
    SPECIAL(FadeLight, EV_StartFade(a0, a1, a2)),
    SPECIAL(GlowLight, EV_StartGlow(a0, a1, a2, a3)),
    SPECIAL(FlickerLight, EV_StartFlicker(a0, a1, a2)),
    SPECIAL(StrobeLight, EV_StartStrobe(a0, a1, a2, a3, a4)),
    SPECIAL(StrobeOwnLight, EV_StartOwnStrobe(a0, a1, a2)),

    SPECIAL(AlignCeiling, AlignFlats(a0, a1, Ceiling)),
    SPECIAL(AlignFloor, AlignFlats(a0, a1, Floor)),
    SPECIAL(TurnFlats, TurnFlats(a0, a1, a2)),
    SPECIAL(PanCeiling, PanFlats(a0, Ceiling, Decimal(a1, a2), Decimal(a3, a4))),
    SPECIAL(PanFloor, PanFlats(a0, Floor, Decimal(a1, a2), Decimal(a3, a4))),
    SPECIAL(ScaleCeiling, ScaleFlats(a0, Ceiling, Decimal(a1, a2), Decimal(a3, a4))),
    SPECIAL(ScaleFloor, ScaleFlats(a0, Floor, Decimal(a1, a2), Decimal(a3, a4))),

    SPECIAL(SectorSequence, SetSequence(a0, a1)),
    SPECIAL(SectorTint, Recolour(a0, &TintedColormapSet::Tint, MakeRgb(a1, a2, a3))),
    SPECIAL(SectorFade, Recolour(a0, &TintedColormapSet::Fade, MakeRgb(a1, a2, a3))),
    SPECIAL(SectorDamage, SetDamage(a0, a1, a2)),
    SPECIAL(SectorGravity, SetGravity(a0, a1, a2)),
};

}  // namespace

std::span<const HandlerRow> SectorHandlers() { return Rows; }

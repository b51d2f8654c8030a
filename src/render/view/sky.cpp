#include "render/view/sky.h"

#include <array>

#include "core/console/cvar.h"
#include "core/console/print.h"
#include "render/drawers/quad_columns.h"
#include "render/textures/textures.h"
#include "render/view/lighting.h"
#include "render/view/view_window.h"
#include "render/view/viewpoint.h"
#include "render/view/visible_planes.h"
#include "world/level_state.h"
#include "world/settings.h"

int SkyFlat = -1;
int PrimarySkyTexture = 0;
int SecondarySkyTexture = 0;
FixedPoint PrimarySkyPosition = 0;
FixedPoint SecondarySkyPosition = 0;

namespace {

// Turns a view angle into 16.16 texture columns, 1024 to the full turn.
constexpr int UnstretchedShift = 6;

// An unstretched sky shows this many texel rows over the height of the screen.
constexpr FixedPoint RowsPerScreen = Units(200);

// A sky of up to this height has its horizon half a screen down, and may be stretched; a taller one a whole screen.
constexpr FixedPoint TallestShortSky = Units(128);

FConsoleVariable r_stretchsky("r_stretchsky", "1", CVF_CONFIG, [](FConsoleVariable&) { R_SetupSky(); });

struct {
    FixedPoint middle = 0;  // the texel row at the horizon
    FixedPoint step = 0;    // texel rows for each screen row
    int frontShift = UnstretchedShift;
    int backShift = UnstretchedShift;
} SkyFit;

struct SkyLayer {
    const std::uint8_t* ColumnAt(BinaryAngle angle) const {
        return R_TextureColumn(texture, static_cast<int>(((angle >> shift) + position) >> FractionBits));
    }

    int texture = 0;
    FixedPoint position = 0;
    int shift = 0;
};

struct Sky {
    SkyLayer front;
    SkyLayer back;
    bool hasBack = false;
    FixedPoint middle = SkyFit.middle;
    BinaryAngle mirror = 0;  // or all ones
};

int KnownTexture(int texture) { return R_IsTexture(texture) ? texture : 0; }

// A stretched sky goes round half as often, unless it is wide enough to do without.
int ShiftFor(int texture, bool stretched) {
    constexpr int WideSkyMask = 511;
    return UnstretchedShift + (stretched && TextureWidthMask[texture] < WideSkyMask ? 1 : 0);
}

Sky SkyOfLine(const Line& line, const Side& side) {
    constexpr FixedPoint RowsBelowHorizon = Units(28);
    return {.front = {R_TextureFrame(side.upperTexture), -side.xOffset >> UnstretchedShift, SkyFit.frontShift},
            .middle = side.rowOffset - RowsBelowHorizon,
            .mirror = line.args[2] != 0 ? 0 : ~BinaryAngle{0}};
}

Sky SkyFor(int flat) {
    const SkyLayer primary{KnownTexture(PrimarySkyTexture), PrimarySkyPosition, SkyFit.frontShift};
    const SkyLayer secondary{KnownTexture(SecondarySkyTexture), SecondarySkyPosition, SkyFit.backShift};
    if (flat != SkyFlat) {
        const std::uint32_t number = static_cast<std::uint32_t>(flat) & ~OwnSkyBit;
        if (number == 0) return {.front = {secondary.texture, secondary.position, SkyFit.frontShift}};
        if (number <= Lines.size()) {
            const Line& line = Lines[number - 1];
            if (const Side* side = line.SideOn(FrontSide)) return SkyOfLine(line, *side);
        }
    }
    return {.front = primary, .back = secondary, .hasBack = Level.flags.Has(LevelFlag::DoubleSky)};
}

using SkyColumn = std::array<std::uint8_t, PictureColumn::TallPostLength>;

// The back layer shows where the front one has index 0. Every texture column can be read to this length.
void CombineLayers(SkyColumn& __restrict combined, const std::uint8_t* front, const std::uint8_t* back) {
    for (std::size_t row = 0; row < combined.size(); ++row) {
        const std::uint8_t behind = back[row];
        combined[row] = front[row] != 0 ? front[row] : behind;
    }
}

}  // namespace

void R_SetupSky() {
    if (TextureCount == 0) return;
    const int primary = KnownTexture(PrimarySkyTexture);
    if (TextureFixedHeight[primary] != TextureFixedHeight[KnownTexture(SecondarySkyTexture)]) {
        C_Print("\212+Both sky textures must be the same height.\212-\n");
        SecondarySkyTexture = primary;
    }
    const bool tall = TextureFixedHeight[primary] > TallestShortSky;
    const bool stretched =
        !tall && r_stretchsky.IsOn() && !DmFlags.Has(DmFlag::NoFreeLook) && !Level.flags.Has(LevelFlag::NoSkyStretch);
    SkyFit.middle = tall ? RowsPerScreen : RowsPerScreen / 2;
    if (SkyReferenceRows > 0) {
        // A wider field of view shows more of the sky.
        const FixedPoint zoom = FixDivide(static_cast<FixedPoint>(ClipAngle), Angle45);
        SkyFit.step = FixedProduct(RowsPerScreen / SkyReferenceRows, zoom) >> (stretched ? 1 : 0);
    }
    SkyFit.frontShift = ShiftFor(primary, stretched);
    SkyFit.backShift = ShiftFor(KnownTexture(SecondarySkyTexture), stretched);
}

void R_PaintSkyPlane(const VisPlane& plane) {
    const Sky sky = SkyFor(plane.key.Flat);
    ColumnJob job{.ColumnStep = static_cast<std::uint32_t>(SkyFit.step),
                  .ColumnMask = TextureHeightMask[sky.front.texture],
                  .ColumnColormap = FixedColormap ? FixedColormap + FixedLightLevel : nullptr};
    SkyColumn combined;
    const ColumnStyle style = FixedColormap ? ColumnStyle::Plain : ColumnStyle::Unlit;
    R_PaintColumns(job, style, plane.MinX, plane.MaxX, [&](ColumnDrawer draw) {
        job.ColumnTop = plane.Top[job.ColumnX];
        job.ColumnBottom = plane.Bottom[job.ColumnX];
        if (job.ColumnBottom < job.ColumnTop) return;
        const BinaryAngle angle = (ViewAngle + XToViewAngle[job.ColumnX]) ^ sky.mirror;
        job.ColumnFrac = (job.ColumnTop - CenterY) * SkyFit.step + sky.middle;
        job.ColumnSource = sky.front.ColumnAt(angle);
        if (sky.hasBack) {
            CombineLayers(combined, job.ColumnSource, sky.back.ColumnAt(angle));
            job.ColumnSource = combined.data();
        }
        draw(job);
    });
}

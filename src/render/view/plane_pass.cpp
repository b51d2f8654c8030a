#include "render/view/plane_pass.h"

#include <cstdlib>

#include "core/errors.h"
#include "core/math/trig.h"
#include "render/drawers/drawers.h"
#include "render/textures/flats.h"
#include "render/view/frame.h"
#include "render/view/lighting.h"
#include "render/view/sky.h"
#include "render/view/view_window.h"
#include "render/view/viewpoint.h"
#include "render/view/visible_planes.h"
#include "world/level_state.h"

namespace {

// For each row, the column in which its open span began.
std::vector<int> SpanStart;

std::uint32_t ToSpanCoordinate(WideFixed value) { return static_cast<std::uint32_t>(value) << SpanJob::ExtraBits; }

// The rows of one column; none when the top lies below the bottom.
struct Rows {
    bool operator==(const Rows&) const = default;

    int top = VisPlane::Unused;
    int bottom = 0;
};

// One flat plane, cut into spans and drawn.
class FlatPlane {
public:
    FlatPlane(const PlaneKey& key, std::uint8_t flatColor)
        : placement(key.placement),
          lighting(key.Colormap, key.Light, key.foggy),
          height(std::abs(WideFixed{key.Height} - ViewZ)),
          draw(DrawingFlat ? R_FillSpan : R_SpanDrawer()),
          viewAngle(ViewAngle + placement.Angle) {
        const FixedPoint cosine = Cosine(placement.Angle);
        const FixedPoint sine = Sine(placement.Angle);
        eyeX = WideFixed{placement.XOffset} + FixedProduct(ViewX, cosine) - FixedProduct(ViewY, sine);
        eyeY = WideFixed{placement.YOffset} - FixedProduct(ViewX, sine) - FixedProduct(ViewY, cosine);
        baseXStep = FixedProduct(placement.XScale, WideQuotient(Cosine(viewAngle - Angle90), FocalLengthX));
        baseYStep = FixedProduct(placement.YScale, -WideQuotient(Sine(viewAngle - Angle90), FocalLengthX));
        job.SpanSource = R_AnimatedFlatPixels(key.Flat, LevelTime);
        job.DrawFlatColor = flatColor;
    }

    void Draw(const VisPlane& plane) {
        Rows before;
        for (int x = plane.MinX; x <= plane.MaxX; ++x) {
            const Rows here{plane.Top[x], plane.Bottom[x]};
            if (here != before) R_EmitSpans(x, before, here);
            before = here;
        }
        R_EmitSpans(plane.MaxX + 1, before, {});
    }

private:
    // Ends the spans of the rows that column x no longer has, and begins those of its new rows.
    void R_EmitSpans(int x, Rows before, Rows here) {
        for (; before.top < here.top && before.top <= before.bottom; ++before.top) {
            R_MapPlane(before.top, SpanStart[before.top], x - 1);
        }
        for (; before.bottom > here.bottom && before.bottom >= before.top; --before.bottom) {
            R_MapPlane(before.bottom, SpanStart[before.bottom], x - 1);
        }
        for (; here.top < before.top && here.top <= here.bottom; ++here.top) SpanStart[here.top] = x;
        for (; here.bottom > before.bottom && here.bottom >= here.top; --here.bottom) SpanStart[here.bottom] = x;
    }

    void R_MapPlane(int row, int x1, int x2) {
        if (x2 < x1 || x1 < 0 || x2 >= ViewColumns || row >= ViewRows) {
            I_ThrowFatal("R_MapPlane: %i, %i at %i", x1, x2, row);
        }
        const WideFixed distance = WideProduct(height, YSlope[row]);
        const WideFixed length = WideProduct(distance, DistScale[x1]);
        const BinaryAngle angle = viewAngle + XToViewAngle[x1];
        job.SpanRow = row;
        job.SpanX1 = x1;
        job.SpanX2 = x2;
        job.SpanXStep = ToSpanCoordinate(WideProduct(baseXStep, distance));
        job.SpanYStep = ToSpanCoordinate(WideProduct(baseYStep, distance));
        job.SpanXFrac = ToSpanCoordinate(WideProduct(placement.XScale, eyeX + WideProduct(Cosine(angle), length)));
        job.SpanYFrac = ToSpanCoordinate(WideProduct(placement.YScale, eyeY - WideProduct(Sine(angle), length)));
        job.SpanColormap = lighting.AtDistance(distance);
        draw(job);
    }

    PlanePlacement placement;
    Lighting lighting;
    WideFixed height;  // above or below the eye
    SpanDrawer draw;

    // The eye, its direction, and the step from one column to the next at distance 1, all on the flat. The eye in 64
    // bits: on a turned flat it may lie further than 32767 units from the flat's origin.
    WideFixed eyeX = 0;
    WideFixed eyeY = 0;
    BinaryAngle viewAngle;
    FixedPoint baseXStep = 0;
    FixedPoint baseYStep = 0;

    SpanJob job;
};

}  // namespace

void R_RenderVisiblePlanes() {
    constexpr int FlatColorSpacing = 4;
    std::uint8_t flatColor = 3;
    SpanStart.resize(ViewRows);
    R_ForEachPlane([&](const VisPlane& plane) {
        if (plane.key.IsSky()) {
            R_PaintSkyPlane(plane);
        } else {
            flatColor += FlatColorSpacing;
            FlatPlane(plane.key, flatColor).Draw(plane);
        }
    });
}

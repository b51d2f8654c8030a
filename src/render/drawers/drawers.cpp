/*
 * Draws the columns and spans that make up the view, in 8-bit palette indexes or 32-bit colours. A
 * caller fetches a drawer for the current depth from R_ColumnDrawers or R_SpanDrawer, fills in a
 * job and calls the drawer with it. The templates DrawColumn, DrawFuzz and DrawSpan hold the
 * loops, and the small functions combine them with a pixel type, a shading and a blend. RowStart,
 * ColumnOffset and the two steps are shared by the drawers and must describe the current canvas
 * before any drawing.
 */
#include "render/drawers/drawers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

#include "render/canvas/canvas.h"
#include "render/drawers/quad_columns.h"
#include "render/drawers/shading.h"
#include "render/palette/palette.h"

// The pixel at column x of row y lies at RowStart[y] + ColumnOffset[x]. Offsets and steps count
// bytes at either depth, so a 32-bit pixel takes up four of them.
std::vector<std::uint8_t*> RowStart;
std::vector<int> ColumnOffset;
int RenderRowStep = 0;
int RenderPixelStep = 0;

namespace {

constexpr auto Overwrite = [](auto fresh, auto) { return fresh; };

// Every loop copies its job into locals first: a byte store might alias the job and force it to be read again.
template <class Pixel, class Shading, class Combine>
void DrawColumn(const ColumnJob& job, Shading shade, Combine combine) {
    // Both ends are inclusive: 10 to 10 is one pixel, and a bottom just above the top is an empty
    // column. Returning here also keeps an empty column's row from being looked up in RowStart.
    const int count = job.ColumnBottom - job.ColumnTop + 1;
    if (count <= 0) return;
    std::uint8_t* const first = RowStart[job.ColumnTop] + ColumnOffset[job.ColumnX];
    const std::ptrdiff_t rowStep = RenderRowStep;
    const std::uint8_t* const source = job.ColumnSource;
    const std::uint32_t step = job.ColumnStep;
    const std::uint32_t mask = job.ColumnMask;
    // Unsigned, so that passing 32 bits wraps by definition and a negative step works as a large
    // positive one. The mask then repeats the texture: with a mask of 127, row 130 reads texel 2.
    std::uint32_t frac = job.ColumnFrac;
#pragma GCC unroll 2
    // Counting an offset instead of moving a pointer means that the step after the last row never
    // forms an address outside the canvas.
    for (std::ptrdiff_t at = 0, left = count; left > 0; --left, at += rowStep, frac += step) {
        Pixel& pixel = *reinterpret_cast<Pixel*>(first + at);
        pixel = combine(shade(source[(frac >> FractionBits) & mask]), pixel);
    }
}

void R_ColumnLoop(const ColumnJob& job) { DrawColumn<std::uint8_t>(job, LitShading<std::uint8_t>(job), Overwrite); }

// One texel fills Width neighbouring bytes, beginning at ColumnX. The caller must leave room for
// all of them in the row, as only the first is looked up.
template <std::size_t Width>
void DrawWideColumn(const ColumnJob& job) {
    using Pixels = std::array<std::uint8_t, Width>;
    DrawColumn<Pixels>(job, LitShading<std::uint8_t>(job), [](std::uint8_t fresh, const Pixels&) {
        Pixels pixels;
        pixels.fill(fresh);
        return pixels;
    });
}

void R_TranslatedColumn8(const ColumnJob& job) {
    DrawColumn<std::uint8_t>(job, TranslatedShading<std::uint8_t>(job), Overwrite);
}

void R_TranslucentColumn8(const ColumnJob& job) {
    DrawColumn<std::uint8_t>(job, LitShading<std::uint8_t>(job), IndexBlend(job.TranslucencyLevel));
}

void R_TranslatedTranslucentColumn8(const ColumnJob& job) {
    DrawColumn<std::uint8_t>(job, TranslatedShading<std::uint8_t>(job), IndexBlend(job.TranslucencyLevel));
}

void R_SkyColumn8(const ColumnJob& job) { DrawColumn<std::uint8_t>(job, NoShading(job), Overwrite); }

void R_FillColumn8(const ColumnJob& job) {
    for (int y = job.ColumnTop; y <= job.ColumnBottom; ++y) RowStart[y][ColumnOffset[job.ColumnX]] = job.DrawFlatColor;
}

void R_Column32(const ColumnJob& job) { DrawColumn<Rgb>(job, LitShading<Rgb>(job), Overwrite); }

void R_TranslatedColumn32(const ColumnJob& job) { DrawColumn<Rgb>(job, TranslatedShading<Rgb>(job), Overwrite); }

// The blend is fixed here; unlike the 8-bit form, this one does not read TranslucencyLevel.
void R_TranslucentColumn32(const ColumnJob& job) { DrawColumn<Rgb>(job, LitShading<Rgb>(job), V_HalfBlend); }

// Whether each fuzzed pixel is taken from the row below it or the row above.
constexpr std::string_view FuzzSigns = "+-+-++-++-+++-+++----+--++++-+-++--++----++++-++-+++-+++-++-++-+";
constexpr unsigned FuzzColumnSkip = 3;
constexpr int FuzzColormap = 6;

// Kept as plus or minus one row and multiplied by RenderRowStep when drawing, since the row step
// is known only at run time.
constexpr auto FuzzOffsets = [] {
    std::array<int, FuzzSigns.size()> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = FuzzSigns[i] == '+' ? 1 : -1;
    return rows;
}();

// Carried from column to column and frame to frame, so that the pattern does not start at the same
// place each time. Both depths share it.
unsigned FuzzPosition = 0;

template <class Pixel, class Darken>
void DrawFuzz(const ColumnJob& job, Darken darken) {
    // The first and last rows lack one neighbour.
    const int top = std::max(job.ColumnTop, 1);
    // The size is made an int before 2 is taken off, so a view of one row gives -1 and draws
    // nothing, where unsigned arithmetic would wrap to a huge number. In 200 rows the last one
    // drawn is 198.
    const int bottom = std::min(job.ColumnBottom, static_cast<int>(RowStart.size()) - 2);
    if (bottom < top) return;
    std::uint8_t* at = RowStart[top] + ColumnOffset[job.ColumnX];
    const std::ptrdiff_t rowStep = RenderRowStep;
    unsigned position = FuzzPosition;
    for (int y = top; y <= bottom; ++y, at += rowStep) {
        // Source and target are the same picture. Going down the column, a "+" reads a row not yet
        // darkened, while a "-" reads the one just written, so darkening can build up over several
        // rows.
        const std::ptrdiff_t offset = FuzzOffsets[position++ % FuzzOffsets.size()] * rowStep;
        *reinterpret_cast<Pixel*>(at) = darken(*reinterpret_cast<const Pixel*>(at + offset));
    }
    FuzzPosition = (position + FuzzColumnSkip) % FuzzOffsets.size();
}

void R_FuzzColumn8(const ColumnJob& job) {
    const std::uint8_t* const darker = GamePalette.Colormaps + FuzzColormap * PaletteSize;
    DrawFuzz<std::uint8_t>(job, [darker](std::uint8_t pixel) { return darker[pixel]; });
}

void R_FuzzColumn32(const ColumnJob& job) {
    // Takes a quarter off each channel, so 200 becomes 150. The mask removes the bits that the
    // shift brings in from the channel above, and no channel borrows from its neighbour, since it
    // never loses more than it holds.
    DrawFuzz<Rgb>(job, [](Rgb pixel) { return pixel - (pixel >> 2 & 0x3F3F3F); });
}

// Four numbers that are computed on as one, with vector instructions where the processor has them.
using Lanes [[gnu::vector_size(16)]] = std::uint32_t;
using LanePairs [[gnu::vector_size(16)]] = std::uint64_t;
constexpr int LaneCount = sizeof(Lanes) / sizeof(std::uint32_t);
// DrawSpan reads two lanes as one 64-bit number and expects the first of them in the low half.
static_assert(std::endian::native == std::endian::little);

// Finding a texel costs more than fetching and lighting it, so texels are found four at a time.
template <class Pixel, int Spacing>
void DrawSpan(const SpanJob& job) {
    constexpr int ColumnShift = FractionBits + SpanJob::ExtraBits;
    // Shifting y by less than a full row number leaves the row already multiplied by FlatSide,
    // once RowMask clears the bits below. With a side of 64, row 5 gives 320, and column 3 makes
    // it texel 323. The column has no mask: its bits must reach exactly to the top of the 32, so
    // that overflow carries x around to the other edge of the flat.
    constexpr int RowShift = ColumnShift - std::countr_zero<unsigned>(FlatSide);
    constexpr std::uint32_t RowMask = (FlatSide - 1) * FlatSide;
    constexpr Lanes Ahead{0, 1, 2, 3};

    Pixel* pixels = reinterpret_cast<Pixel*>(RowStart[job.SpanRow] + ColumnOffset[job.SpanX1]);
    const Pixel* const colormap = reinterpret_cast<const Pixel*>(job.SpanColormap);
    const std::uint8_t* const source = job.SpanSource;
    const std::uint32_t xStep = job.SpanXStep * LaneCount;
    const std::uint32_t yStep = job.SpanYStep * LaneCount;
    // Lane n starts n pixels along the span; after that each lane moves four pixels at a time.
    Lanes x = job.SpanXFrac + Ahead * job.SpanXStep;
    Lanes y = job.SpanYFrac + Ahead * job.SpanYStep;
    const auto drawNext = [&](int count) {
        // Two lanes leave the vector register in each move.
        const auto pairs = std::bit_cast<LanePairs>((y >> RowShift & RowMask) | x >> ColumnShift);
#pragma GCC unroll 4
        for (int lane = 0; lane < count; ++lane) {
            // Lanes 0 and 1 come from pair 0, lanes 2 and 3 from pair 1. Lane 3 is shifted down by
            // 32, while for lane 2 the cast drops the upper half.
            pixels[lane * Spacing] = colormap[source[static_cast<std::uint32_t>(pairs[lane / 2] >> lane % 2 * 32)]];
        }
        pixels += count * Spacing;
        x += xStep;
        y += yStep;
    };
    // Inclusive ends again: 10 pixels make two rounds of four and a last one of two. SpanX2 may be
    // at the least SpanX1 - 1, which draws nothing; anything lower would wrap to an enormous
    // length.
    const unsigned length = job.SpanX2 - job.SpanX1 + 1;
    for (unsigned left = length / LaneCount; left > 0; --left) drawNext(LaneCount);
    drawNext(static_cast<int>(length % LaneCount));
}

template <class Pixel>
void DrawSpanAtDetail(const SpanJob& job) {
    // Any other step is taken to be two pixels wide, and the span then writes every second pixel
    // and leaves those between alone. As a template argument the spacing is a constant inside the
    // loop.
    if (RenderPixelStep == sizeof(Pixel)) {
        DrawSpan<Pixel, 1>(job);
    } else {
        DrawSpan<Pixel, 2>(job);
    }
}

void R_Span8(const SpanJob& job) { DrawSpanAtDetail<std::uint8_t>(job); }

void R_Span32(const SpanJob& job) { DrawSpanAtDetail<Rgb>(job); }

struct DrawerSet {
    // Fill has to stay the last style, as it sets the size, and the rows of both tables must keep
    // the order of the enum.
    std::array<ColumnDrawers, static_cast<int>(ColumnStyle::Fill) + 1> columns;  // by ColumnStyle
    SpanDrawer span;
};

constexpr DrawerSet IndexedDrawers = {{{
                                          {R_ColumnLoop, R_ColumnToQuad},
                                          {R_TranslatedColumn8, R_TranslatedColumnToQuad},
                                          {R_TranslucentColumn8, R_ColumnToQuad, true},
                                          {R_TranslatedTranslucentColumn8, R_TranslatedColumnToQuad, true},
                                          {R_FuzzColumn8},
                                          {R_SkyColumn8, R_SkyColumnToQuad},
                                          {R_FillColumn8, R_FillColumnToQuad},
                                      }},
                                      R_Span8};

// Three of the styles have no 32-bit form.
constexpr DrawerSet TrueColorDrawers = {{{
                                            {R_Column32},
                                            {R_TranslatedColumn32},
                                            {R_TranslucentColumn32},
                                            {R_TranslatedTranslucentColumn8},
                                            {R_FuzzColumn32},
                                            {R_SkyColumn8},
                                            {R_FillColumn8},
                                        }},
                                        R_Span32};

// Starts out valid, so a drawer can be fetched before the first R_SelectColumnDrawers.
const DrawerSet* SelectedDrawers = &IndexedDrawers;

}  // namespace

void R_SelectColumnDrawers(bool isIndexed) { SelectedDrawers = isIndexed ? &IndexedDrawers : &TrueColorDrawers; }

// The reference points into a constant table and outlives a change of mode, but it still names
// drawers for the old depth, so it should be fetched again afterwards.
const ColumnDrawers& R_ColumnDrawers(ColumnStyle style) { return SelectedDrawers->columns[static_cast<int>(style)]; }

SpanDrawer R_SpanDrawer() { return SelectedDrawers->span; }

// Takes 1 to WidestColumn without checking. These drawers write 8-bit pixels whichever set is
// selected.
ColumnDrawer R_WideColumnDrawer(int width) {
    static constexpr std::array<ColumnDrawer, WidestColumn> ByWidth{R_ColumnLoop, DrawWideColumn<2>, DrawWideColumn<3>,
                                                                    DrawWideColumn<4>};
    return ByWidth[width - 1];
}

void R_FillSpan(const SpanJob& job) {
    // Each pixel is looked up in ColumnOffset, so the fill follows whatever spacing the columns
    // have. It writes one byte a pixel, and nothing when SpanX2 is below SpanX1.
    for (int x = job.SpanX1; x <= job.SpanX2; ++x) RowStart[job.SpanRow][ColumnOffset[x]] = job.DrawFlatColor;
}

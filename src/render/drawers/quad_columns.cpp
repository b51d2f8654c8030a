#include "render/drawers/quad_columns.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "render/drawers/shading.h"

bool FourColumnMethod = false;

namespace {

// Runs are stored, and rows interleaved, in blocks of this size, which may reach past the last row wanted.
constexpr int BlockRows = 16;

struct RowSpan {
    int first;
    int last;
};

// Finished pixels, slot after slot, each indexed by row.
std::vector<std::uint8_t> QuadBuffer;
int SlotBytes = 0;
// The rows drawn in each slot.
std::array<std::vector<RowSpan>, QuadWidth> QuadSpans;
// The pixels of a group in the screen's order, row after row.
std::vector<std::uint8_t> InterleavedRows;

int SlotOf(int x) { return x & (QuadWidth - 1); }

std::uint8_t* SlotPixels(int x) { return QuadBuffer.data() + SlotOf(x) * SlotBytes; }

// Adds a span anywhere in a slot's list, which stays sorted and free of overlaps.
void MergeSpan(std::vector<RowSpan>& spans, RowSpan added) {
    auto at = std::find_if(spans.begin(), spans.end(), [&](RowSpan span) { return span.last >= added.first; });
    while (at != spans.end() && at->first <= added.last) {
        added = {std::min(added.first, at->first), std::max(added.last, at->last)};
        at = spans.erase(at);
    }
    spans.insert(at, added);
}

template <class Shading>
void FillByPixel(std::uint8_t* pixels, int count, const ColumnJob& job, Shading shade) {
    const std::uint8_t* const source = job.ColumnSource;
    const std::uint32_t step = job.ColumnStep;
    const std::uint32_t mask = job.ColumnMask;
    std::uint32_t frac = job.ColumnFrac;
#pragma GCC unroll 4
    for (std::uint8_t* const end = pixels + count; pixels != end; ++pixels, frac += step) {
        *pixels = shade(source[(frac >> FractionBits) & mask]);
    }
}

// The same pixels as FillByPixel, with each texel shaded once. Its run is stored too long, and the next one overwrites
// the excess. `store` is given where the run starts, its length, and eight copies of its pixel.
template <class Shading, class Store>
void FillByRun(std::uint8_t* pixels, int count, const ColumnJob& job, Shading shade, Store store) {
    // Texel k ends at row ceil((k x 65536 - fraction) / step). With 48 binary places and the reciprocal rounded up, the
    // error stays far below the 1 / step that could move that row.
    constexpr int Places = 48;
    constexpr std::uint64_t EveryByte = 0x0101010101010101;
    const std::uint64_t reciprocal = (std::uint64_t{1} << Places) / job.ColumnStep + 1;
    const std::uint64_t rowsPerTexel = reciprocal << FractionBits;
    std::uint64_t runEnd = (FixedOne - job.ColumnFrac % FixedOne + job.ColumnStep - 1) * reciprocal;
    const std::uint8_t* const source = job.ColumnSource;
    const std::uint32_t mask = job.ColumnMask;
    std::uint32_t texel = job.ColumnFrac >> FractionBits;
    const std::size_t rows = count;
    for (std::size_t row = 0; row < rows; runEnd += rowsPerTexel) {
        const std::size_t next = runEnd >> Places;
        store(pixels + row, std::min(next, rows) - row, shade(source[texel++ & mask]) * EveryByte);
        row = next;
    }
}

constexpr auto StoreShortRun = [](std::uint8_t* at, std::size_t, std::uint64_t word) {
    std::memcpy(at, &word, sizeof word);
};

constexpr auto StoreLongRun = [](std::uint8_t* at, std::size_t length, std::uint64_t word) {
    const std::array block{word, word};
    static_assert(sizeof block == BlockRows);
    for (std::size_t done = 0; done < length; done += sizeof block) std::memcpy(at + done, &block, sizeof block);
};

template <class Shading>
void DrawToQuad(const ColumnJob& job, Shading shade) {
    constexpr std::uint32_t LargestRunStep = FixedOne * 3 / 4;  // beyond it, runs are too short to pay
    constexpr std::uint32_t SmallestShortRunStep = FixedOne / sizeof(std::uint64_t);
    constexpr std::uint32_t SmallestRunStep = FixedOne / 1024;  // below it, the row counter could overflow

    const RowSpan span{job.ColumnTop, job.ColumnBottom};
    const int count = span.last - span.first + 1;
    if (count <= 0) return;
    std::vector<RowSpan>& spans = QuadSpans[SlotOf(job.ColumnX)];
    // A picture's posts need not go downwards; the excess of a run must not land on one drawn before.
    const bool nothingBelow = spans.empty() || spans.back().last < span.first;
    if (nothingBelow) {
        spans.push_back(span);
    } else {
        MergeSpan(spans, span);
    }
    std::uint8_t* const pixels = SlotPixels(job.ColumnX) + span.first;
    const std::uint32_t step = job.ColumnStep;
    if (!nothingBelow || step > LargestRunStep || step < SmallestRunStep) {
        FillByPixel(pixels, count, job, shade);
    } else if (step >= SmallestShortRunStep) {
        FillByRun(pixels, count, job, shade, StoreShortRun);
    } else {
        FillByRun(pixels, count, job, shade, StoreLongRun);
    }
}

template <int Width>
void InterleaveBlock(std::uint8_t* __restrict rows, const std::uint8_t* __restrict slots, std::ptrdiff_t slotBytes) {
    // The fixed counts let the compiler do this with a few vector instructions.
    for (int row = 0; row < BlockRows; ++row) {
#pragma GCC unroll 4
        for (int slot = 0; slot < Width; ++slot) rows[row * Width + slot] = slots[slot * slotBytes + row];
    }
}

// The two writers put a span of rows of the `Width` columns from x on the screen.
struct QuadCopy {
    template <int Width>
    void Write(int x, RowSpan span) const {
        const std::ptrdiff_t count = span.last - span.first + 1;
        const std::uint8_t* from = SlotPixels(x) + span.first;
        if constexpr (Width > 1) {
            std::uint8_t* const rows = InterleavedRows.data();
            const std::ptrdiff_t slotBytes = SlotBytes;
            for (std::ptrdiff_t row = 0; row < count; row += BlockRows) {
                InterleaveBlock<Width>(rows + row * Width, from + row, slotBytes);
            }
            from = rows;
        }
        std::uint8_t* const to = RowStart[span.first] + ColumnOffset[x];
        const std::ptrdiff_t rowStep = RenderRowStep;
        for (std::ptrdiff_t row = 0; row < count; ++row) std::memcpy(to + row * rowStep, from + row * Width, Width);
    }
};

struct QuadBlend {
    template <int Width>
    void Write(int x, RowSpan span) const {
        const IndexBlend mix = blend;
        const std::uint8_t* const from = SlotPixels(x);
        std::uint8_t* const top = RowStart.front() + ColumnOffset[x];
        const std::ptrdiff_t slotBytes = SlotBytes;
        const std::ptrdiff_t rowStep = RenderRowStep;
        for (std::ptrdiff_t row = span.first; row <= span.last; ++row) {
            std::uint8_t* const to = top + row * rowStep;
#pragma GCC unroll 4
            for (int slot = 0; slot < Width; ++slot) to[slot] = mix(from[slot * slotBytes + row], to[slot]);
        }
    }

    IndexBlend blend;
};

// Sweeps down the slots' spans. Rows that every slot covers are written together, all others column by column.
template <int Width, class Writer>
void FlushGroup(int x, Writer writer) {
    std::array<RowSpan*, Width> next;
    std::array<RowSpan*, Width> end;
    bool allHaveSpans = true;
    for (int k = 0; k < Width; ++k) {
        std::vector<RowSpan>& spans = QuadSpans[SlotOf(x + k)];
        next[k] = spans.data();
        end[k] = spans.data() + spans.size();
        if (spans.empty()) allHaveSpans = false;
    }
    while (allHaveSpans) {
        RowSpan shared = *next[0];
        for (const RowSpan* span : next)
            shared = {std::max(shared.first, span->first), std::min(shared.last, span->last)};
        if (shared.first <= shared.last) writer.template Write<Width>(x, shared);
        // Finish every slot down to the shared span's last row.
        for (int k = 0; k < Width; ++k) {
            RowSpan& span = *next[k];
            const RowSpan above{span.first, std::min(shared.first - 1, shared.last)};
            if (above.first <= above.last) writer.template Write<1>(x + k, above);
            span.first = std::max(span.first, shared.last + 1);
            if (span.first > span.last && ++next[k] == end[k]) allHaveSpans = false;
        }
    }
    for (int k = 0; k < Width; ++k) {
        for (; next[k] != end[k]; ++next[k]) writer.template Write<1>(x + k, *next[k]);
    }
}

template <int Width>
void Flush(int x, const ColumnJob& job, bool blend) {
    if (blend) {
        FlushGroup<Width>(x, QuadBlend{IndexBlend(job.TranslucencyLevel)});
    } else {
        FlushGroup<Width>(x, QuadCopy{});
    }
}

}  // namespace

void R_AllocQuadBuffer(int rows) {
    SlotBytes = rows + BlockRows;
    QuadBuffer.assign(static_cast<std::size_t>(SlotBytes) * QuadWidth, 0);
    InterleavedRows.assign(QuadBuffer.size(), 0);
}

void R_ColumnToQuad(const ColumnJob& job) { DrawToQuad(job, LitShading<std::uint8_t>(job)); }

void R_TranslatedColumnToQuad(const ColumnJob& job) { DrawToQuad(job, TranslatedShading<std::uint8_t>(job)); }

void R_SkyColumnToQuad(const ColumnJob& job) { DrawToQuad(job, NoShading(job)); }

void R_FillColumnToQuad(const ColumnJob& job) {
    DrawToQuad(job, [color = job.DrawFlatColor](std::uint8_t) { return color; });
}

void R_QuadReset() {
    for (std::vector<RowSpan>& spans : QuadSpans) spans.clear();
}

void R_QuadFlushPair(int x, const ColumnJob& job, bool blend) { Flush<2>(x, job, blend); }

void R_QuadFlush(int x, const ColumnJob& job, bool blend) { Flush<QuadWidth>(x, job, blend); }

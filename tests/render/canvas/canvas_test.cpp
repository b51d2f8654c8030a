/*
 * Checks an off-screen pixel canvas at 8 and 32 bits: what it draws, what it clips and what it
 * refuses. The tests draw known values and read the pixels back, mostly under a CanvasLock, since
 * the pixel memory is mapped only while a lock is held. Where colours matter, StartTestScreen
 * comes first, and an index drawn on a 32-bit canvas has to appear as its PaletteRgb entry.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "core/console/command.h"
#include "core/console/cvar.h"
#include "core/errors.h"
#include "render/palette/palette.h"
#include "support/test_screen.h"

namespace {

TEST(Canvas, StaysMappedAtOneAddressUntilTheLastUnlock) {
    DCanvas canvas(10, 10, 8);
    canvas.LockPixels();
    const std::uint8_t* address = canvas.Pixels;
    canvas.LockPixels();
    canvas.UnlockPixels();
    EXPECT_EQ(canvas.Pixels, address);
    canvas.UnlockPixels();
    // One unlock more than there were locks. It must not upset the count, or the lock that follows
    // would not map the pixels again.
    canvas.UnlockPixels();
    EXPECT_EQ(canvas.Pixels, nullptr);
    const CanvasLock lock(canvas);
    EXPECT_EQ(canvas.Pixels, address);
}

TEST(Canvas, WithoutASurfaceIgnoresLocksAndDrawing) {
    DCanvas canvas(0, 10, 8);
    const CanvasLock lock(canvas);
    canvas.FillRect(0, 0, 5, 5, 1);
    EXPECT_EQ(canvas.Locks, 0);
}

TEST(Canvas, FillsAreClipped) {
    for (const int bits : {8, 32}) {
        DCanvas canvas(10, 10, bits);
        const CanvasLock lock(canvas);
        // Right and bottom edges are exclusive. The first rectangle keeps columns 0 to 2 of rows 7
        // to 9; the second has its edges reversed and the third lies beyond the right side, so
        // neither adds a pixel.
        canvas.FillRect(-50, 7, 3, 500, 9);
        canvas.FillRect(8, 8, 2, 2, 9);
        canvas.FillRect(20, 0, 30, 5, 9);
        EXPECT_EQ(CountPixels(canvas, 9), 3 * 3);
        EXPECT_EQ(PixelAt(canvas, 2, 9), 9u);
    }
}

TEST(Canvas, FlatsAlignToTheLeftEdgeOfTheRectangleAndToRowZero) {
    StartTestScreen();
    std::array<std::uint8_t, 4096> flat;
    for (int i = 0; i < 4096; ++i) flat[i] = static_cast<std::uint8_t>(i % 64 + i / 64 * 3);
    for (const int bits : {8, 32}) {
        DCanvas canvas(120, 80, bits);
        const CanvasLock lock(canvas);
        const auto shown = [&](int index) { return bits == 8 ? index : PaletteRgb[index]; };
        canvas.TileFlat(10, 5, 110, 900, flat.data());
        // Column 10 is the flat's column 0, but row 5 is its row 5: 0 + 5 * 3 = 15. At (109, 66)
        // the column is 99 % 64 = 35 and the row 66 % 64 = 2, worth 6.
        EXPECT_EQ(PixelAt(canvas, 10, 5), shown(15));
        EXPECT_EQ(PixelAt(canvas, 109, 66), shown(35 + 6));
        EXPECT_EQ(PixelAt(canvas, 110, 66), 0u);
        // The three columns cut off on the left still count, so x 0 shows the flat's column 3.
        canvas.TileFlat(-3, -9, 2, 1, flat.data());
        EXPECT_EQ(PixelAt(canvas, 0, 0), shown(3));
    }
}

TEST(Canvas, ScaledCopiesDoubleThroughThePaletteAndClip) {
    StartTestScreen();
    DCanvas source(4, 4, 8);
    std::vector<std::uint8_t> pixels(16);
    std::iota(pixels.begin(), pixels.end(), 1);
    source.DrawBlock(source.Bounds(), pixels);

    DCanvas deep(8, 8, 32);
    source.CopyScaledTo(source.Bounds(), deep, deep.Bounds());
    for (int i = 0; i < 64; ++i) EXPECT_EQ(PixelAt(deep, i % 8, i / 8), PaletteRgb[1 + i % 8 / 2 + i / 16 * 4]);
    EXPECT_THROW(deep.CopyScaledTo(deep.Bounds(), source, source.Bounds()), CFatalError);

    DCanvas small(3, 3, 8);
    source.CopyScaledTo(source.Bounds(), small, {0, 0, 0, 3});
    EXPECT_EQ(CountPixels(small, 0), 9);
    // Both sizes are 8 x 8, so nothing is scaled: target (0, 0) takes source (2, 2), which is 11.
    // Pixels that would come from outside the source are left alone.
    source.CopyScaledTo({0, 0, 8, 8}, small, {-2, -2, 8, 8});
    EXPECT_EQ(V_GetBlock(small, small.Bounds()), (ByteVector{11, 12, 0, 15, 16, 0, 0, 0, 0}));
    EXPECT_EQ(source.Locks + small.Locks, 0);
}

TEST(Canvas, BlocksOutsideTheCanvasAreErrorsAndEmptyOnesNothing) {
    DCanvas canvas(4, 4, 8);
    DCanvas other(4, 4, 8);
    const ByteVector pixels(16, 1);
    EXPECT_THROW(canvas.DrawBlock({1, 0, 4, 4}, pixels), CRecoverableError);
    EXPECT_THROW(canvas.DrawBlock({0, 0, 4, 4}, std::span(pixels).first(15)), CRecoverableError);
    EXPECT_THROW(V_GetBlock(canvas, {0, -1, 2, 2}), CRecoverableError);
    EXPECT_THROW(canvas.CopyRect({0, 0, 2, 2}, 3, 0, other), CRecoverableError);
    // A negative size counts as empty and is no error.
    canvas.DrawBlock({2, 2, -2, -2}, pixels);
    EXPECT_EQ(CountPixels(canvas, 0), 16);
}

TEST(Canvas, DimmingMixesInTheDimColour) {
    StartTestScreen();
    C_ExecuteText("dimcolor \"ff 00 00\"; dimamount 0.5");
    for (const int bits : {8, 32}) {
        DCanvas canvas(2, 2, bits);
        const CanvasLock lock(canvas);
        canvas.ApplyDim();
        const Rgb color = bits == 8 ? PaletteRgb[PixelAt(canvas, 1, 1)] : PixelAt(canvas, 1, 1);
        EXPECT_NEAR(RedOf(color), 127, 10);
        EXPECT_EQ(color & 0xFFFF, 0u);
    }
    const CanvasLock lock(*ScreenCanvas);
    // An amount outside 0 to 1 ends up at the nearer limit, and one that is no number at 0.2, not
    // at the value set before it.
    for (const auto& [given, kept] : {std::pair{"7", "1"}, {"-1", "0"}, {"nan", "0.2"}}) {
        C_SetCVarByName("dimamount", given);
        ScreenCanvas->ApplyDim();
        EXPECT_EQ(C_LookupCVar("dimamount")->Text(), kept);
    }
}

}  // namespace

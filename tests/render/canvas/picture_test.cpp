/*
 * Builds small pictures byte by byte and checks how they are read, refused and drawn. Damage in a
 * lump has to show when the Picture is constructed; a canvas then draws the finished one, taking
 * the picture's own offsets off the given position. Drawing is covered at the picture's own size,
 * stretched, flipped and enlarged to the screen.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "render/palette/palette.h"
#include "render/palette/translucency.h"
#include "support/test_screen.h"

namespace {

// 2 x 3, offsets (1, 2). The left column has pixels 10 and 11 from row 1; the right one has 20 in row 0.
const ByteVector Sample{2, 0, 3, 0, 1,  0,  2, 0,    16, 0, 0, 0,  23, 0,   0,
                        0, 1, 2, 0, 10, 11, 0, 0xFF, 0,  1, 0, 20, 0,  0xFF};

// Sample is an 8-byte header, the column offsets 16 and 23, and the columns: first row, length, a
// spare byte, the pixels, another spare byte, then 0xFF as the end. Only a copy is changed, so the
// other tests keep it whole.
ByteVector With(std::size_t offset, std::uint8_t value) {
    ByteVector lump = Sample;
    lump[offset] = value;
    return lump;
}

TEST(Pictures, DamagedOnesAreRefused) {
    for (std::size_t length = 0; length < Sample.size(); ++length) {
        EXPECT_THROW(Picture(std::span(Sample).first(length), "CUT"), CRecoverableError) << length;
    }
    // In turn: a width and a height with the sign bit set, a width whose offset table does not
    // fit, an offset far past the end, and a post of 9 pixels where too few bytes are left.
    for (const ByteVector& lump : {With(1, 0x80), With(3, 0x80), With(0, 200), With(15, 0xFF), With(24, 9)}) {
        EXPECT_THROW(Picture(lump, "BAD"), CRecoverableError);
    }
}

TEST(Pictures, APostOfLengthZeroIsEmptyOrTall) {
    const ByteVector lump{1, 0, 1, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0xFF};
    EXPECT_EQ((*Picture(lump, "EMPTY").Column(0)).length, 0);
    // Read as tall, the zero length stands for more pixels than these 17 bytes hold.
    EXPECT_THROW(Picture(lump, "TALL", ZeroLength::Tall), CRecoverableError);
}

TEST(PatchDrawing, PlacesByTheOffsetsAndSkipsWhatDoesNotFit) {
    const Picture picture(Sample, "SAMPLE");
    DCanvas canvas(2, 3, 8);
    const CanvasLock lock(canvas);
    // With offsets (1, 2) these start at column -1, end past the right edge, start at row -1 and
    // end below the bottom. Each is left out whole, not clipped.
    for (const auto& [x, y] : {std::pair{0, 2}, {2, 2}, {1, 1}, {1, 3}}) canvas.PutPatch(picture, x, y);
    canvas.DrawSWrapper(PDM_Copy, picture, 1, 2, 0, 3);
    EXPECT_EQ(CountPixels(canvas, 0), 6);
    canvas.PutPatch(picture, 1, 2);
    EXPECT_EQ(V_GetBlock(canvas, canvas.Bounds()), (ByteVector{0, 20, 10, 0, 11, 0}));
}

TEST(PatchDrawing, CutsPostsAtTheDeclaredHeight) {
    const Picture picture(With(2, 2), "SHORT");
    DCanvas canvas(4, 8, 8);
    const CanvasLock lock(canvas);
    canvas.PutPatch(picture, 1, 2);
    // Doubling the size doubles the offsets to (2, 4), so the picture starts at (0, 0). Pixel 11
    // lies in row 2, past the declared height of 2.
    canvas.DrawSWrapper(PDM_Copy, picture, 2, 4, 4, 4);
    EXPECT_EQ(CountPixels(canvas, 11), 0);
}

TEST(PatchDrawing, EveryModeAtBothDepthsAndSizes) {
    StartTestScreen();
    constexpr std::uint8_t Texel = 40, Behind = 200, Translated = 90, Fill = 150;
    const Picture dot(SolidPicture(1, 1, Texel), "DOT");
    const ByteVector translation(256, Translated);
    PatchTranslation = translation.data();
    const std::uint8_t fronts[] = {Texel, Translated, Fill};

    for (const int bits : {8, 32}) {
        const auto value = [&](int index) { return bits == 8 ? index : PaletteRgb[index]; };
        PatchFillColor = value(Fill);
        for (int mode = PDM_Copy; mode <= PDM_TranslucentFill; ++mode) {
            // Neighbouring modes share a front colour, the even one solid and the odd one half
            // mixed with what lies behind: 2 and 3 both use Translated.
            const std::uint8_t front = fronts[mode / 2];
            const std::uint32_t mixed =
                bits == 8 ? V_BlendIndexes(front, Behind, 32) : V_HalfBlend(value(front), value(Behind));
            DCanvas canvas(3, 2, bits);
            const CanvasLock lock(canvas);
            canvas.FillRect(0, 0, 3, 2, value(Behind));
            canvas.DrawWrapper(static_cast<PatchDrawMode>(mode), dot, 0, 0);
            canvas.DrawSWrapper(static_cast<PatchDrawMode>(mode), dot, 1, 0, 2, 2);
            EXPECT_EQ(CountPixels(canvas, mode % 2 == 0 ? value(front) : mixed), 5) << bits << " bits, mode " << mode;
        }
    }
}

TEST(PatchDrawing, UiPicturesAreEnlargedAndCentred) {
    StartTestScreen(640, 480);
    DCanvas& screen = *ScreenCanvas;
    const CanvasLock lock(screen);
    screen.FillRect(0, 0, 640, 480, 0);
    screen.PutPatchUi(Picture(SolidPicture(5, 3, 7), "BOX"), 0, 0);
    EXPECT_EQ(CountPixels(screen, 7), 10 * 6);
    // Doubled, 320 x 200 takes 640 x 400 and leaves 80 rows, 40 of them above, so the box covers
    // rows 40 to 45.
    EXPECT_EQ(PixelAt(screen, 0, 40), 7u);
    EXPECT_EQ(PixelAt(screen, 9, 45), 7u);
}

TEST(PatchDrawing, APageCoversAScreenThatIsNoMultipleOfIt) {
    StartTestScreen();
    const Picture page(SolidPicture(320, 200, 7), "PAGE");
    for (const int bits : {8, 32}) {
        DCanvas canvas(800, 600, bits);
        const CanvasLock lock(canvas);
        canvas.PutPatchVirtual(page, 0, 0);
        EXPECT_EQ(CountPixels(canvas, bits == 8 ? 7 : PaletteRgb[7]), 800 * 600);
    }
}

TEST(PatchDrawing, FlippedShowsTheLastColumnFirst) {
    DCanvas canvas(640, 400, 8);
    const CanvasLock lock(canvas);
    canvas.DrawPatchFlipped(Picture(Sample, "SAMPLE"), 1, 2);
    // The picture is doubled here too, so these two rows hold the lower half of pixel 20 and the
    // upper half of pixel 10.
    EXPECT_EQ(V_GetBlock(canvas, {0, 1, 4, 2}), (ByteVector{20, 20, 0, 0, 0, 0, 10, 10}));
}

}  // namespace

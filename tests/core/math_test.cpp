/*
 * Pins down the arithmetic of the simulation, including results that are not mathematically exact.
 * Fixed-point numbers carry 16 fraction bits, and a full turn spans the 32 bits of an angle, so
 * many expectations concern rounding, wrapping and saturation. Where exact values matter they are
 * written out; elsewhere results are compared with floating point within a tolerance. The random
 * tests depend on order, since each draw moves the seed of its stream.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/math/bounding_box.h"
#include "core/math/convert.h"
#include "core/math/float3.h"
#include "core/math/random.h"
#include "core/math/trig.h"
#include "support/printed.h"

namespace {

TEST(FixedPoint, ProductRoundsDownAndWraps) {
    // -0.5 times 0.5 is -0.25. The tiny product of -1 and 1 rounds down to -1, not to zero, and
    // 256 times 257 is 65792, which wraps by 65536 to 256.
    EXPECT_EQ(FixedProduct(-0x8000, 0x8000), -0x4000);
    EXPECT_EQ(FixedProduct(-1, 1), -1);
    EXPECT_EQ(FixedProduct(Units(256), Units(257)), Units(256));
}

TEST(FixedPoint, DivisionTruncatesAndSaturatesEarly) {
    // Quotients are cut toward zero, so -1 by three units gives 0. From 16384 units on the result
    // saturates, although the type could hold it. FixedMin has no positive counterpart, so its
    // magnitude needs care.
    const struct {
        FixedPoint a, b, quotient;
    } cases[] = {
        {0x10000, 0x20000, 0x8000},
        {-1, Units(3), 0},
        {1, 0, FixedMax},
        {-1, 0, FixedMin},
        {Units(16383), FixedOne, Units(16383)},
        {Units(16384), FixedOne, FixedMax},
        {FixedMin, 0, FixedMin},
        {FixedMin, -1, FixedMax},
        {FixedMin, FixedMin, FixedOne},
    };
    for (const auto& [a, b, quotient] : cases) EXPECT_EQ(FixDivide(a, b), quotient) << a << " / " << b;
}

TEST(Conversions, SaturateAndTakeNotANumberAsZero) {
    EXPECT_EQ(FloatToInt(-2.9), -2);
    EXPECT_EQ(FloatToInt(1e30), INT32_MAX);
    EXPECT_EQ(FloatToInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(FloatToInt(NAN), 0);
    EXPECT_EQ(TextToInt(" 12abc"), 12);
    // This is 2^32 + 1, which would become 1 if it wrapped.
    EXPECT_EQ(TextToInt("4294967297"), INT32_MAX);
    EXPECT_EQ(TextToInt("-99999999999999999999999"), INT32_MIN);
    // ParseInt accepts a text only as a whole, whereas TextToInt stops at the first character that
    // does not fit.
    EXPECT_EQ(ParseInt("12abc"), std::nullopt);
    EXPECT_EQ(ParseInt(""), std::nullopt);
}

TEST(Conversions, ReportBadHexadecimal) {
    const PrintedText printed;
    EXPECT_EQ(HexToInt("1F"), 31);
    EXPECT_EQ(HexToInt("1G"), 0);
    EXPECT_EQ(printed.Text(), "Bad hex number: 1G\n");
}

TEST(Random, FollowsTheKnownSequence) {
    GameSeed = 0;
    M_SeedRandom();
    EXPECT_EQ(RandomSeeds[0], 69069u);
    EXPECT_EQ(RandomSeeds[1], 475559465u);  // 69069 squared, modulo 2^32
    // A draw returns bits 20 to 27 of the seed as it was before the step: 69069 is below 2^20 and
    // gives 0, and the next seed, 0xC495C1DA, gives 0x49.
    EXPECT_EQ(M_NextRandom(RandomStream::General), 0);
    EXPECT_EQ(RandomSeeds[0], 3298148826u);
    EXPECT_EQ(M_NextRandom(RandomStream::General), 0x49);  // 3298148826 is 0xC495C1DA

    RandomSeeds[25] = 0;
    M_NextRandom(RandomStream::Damage);
    // A zero seed leaves only the added part of the step: 221297 plus twice the stream number 25.
    EXPECT_EQ(RandomSeeds[25], 221297u + 50);

    M_SeedRandom();
    // The spread is the first draw minus the second, so the order of the two draws decides its
    // sign.
    EXPECT_EQ(M_RandomSpread(RandomStream::General), 0 - 0x49);
}

TEST(Random, PresentationLeavesTheSimulationAlone) {
    M_SeedRandom();
    const auto before = RandomSeeds;
    std::array<bool, 256> seen{};
    // The checked access throws for a value above 255, and 10000 draws make it practically certain
    // that each of the 256 values turns up.
    for (int i = 0; i < 10000; ++i) seen.at(M_PresentationRandom()) = true;
    EXPECT_EQ(RandomSeeds, before);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 256);
}

TEST(Trigonometry, TablesHaveTheirKnownEntries) {
    EXPECT_EQ(SineTable[0], 0);
    // The peak stays short of 65536 and the entry at half a turn is -50, not 0. Results computed
    // from these tables depend on such deviations, so exact sines would not be a replacement.
    EXPECT_EQ(SineTable[2047], 65510);
    EXPECT_EQ(SineTable[4096], -50);
    EXPECT_EQ(SineTable[6144], -65560);
    EXPECT_EQ(Cosine(0), 65510);
    EXPECT_EQ(TangentTable[2048], 25);
    EXPECT_EQ(SlopeAngleTable[2048], 0x1FFFFFFFu);
    EXPECT_EQ(SlopeOfPitch(INT32_MIN), TangentTable.back());
    EXPECT_EQ(SlopeOfPitch(INT32_MAX), TangentTable.front());
}

TEST(Trigonometry, AnglesAlongTheAxesKeepTheirQuirks) {
    EXPECT_EQ(R_AngleBetweenPoints(5, 5, 5, 5), 0u);
    EXPECT_EQ(R_AngleBetweenPoints(0, 0, FixedOne, 0), 0u);
    // One less than a quarter turn, 0x40000000; the half turn is short by one as well, while the
    // downward direction is exact.
    EXPECT_EQ(R_AngleBetweenPoints(0, 0, 0, FixedOne), 0x3FFFFFFFu);
    EXPECT_EQ(R_AngleBetweenPoints(0, 0, -FixedOne, 0), 0x7FFFFFFFu);
    EXPECT_EQ(R_AngleBetweenPoints(0, 0, 0, -FixedOne), 0xC0000000u);
    // A vertical offset of 1/65536 unit yields 45 degrees instead of 90.
    EXPECT_EQ(R_AngleBetweenPoints(0, 0, 0, 1), 0x20000000u);
}

TEST(Trigonometry, AnglesAndLengthsAgreeWithFloatingPointAllRound) {
    for (int degrees = 0; degrees < 360; degrees += 7) {
        const double radians = degrees * std::numbers::pi / 180;
        const FixedPoint x = FloatToFixed(500 * std::cos(radians));
        const FixedPoint y = FloatToFixed(500 * std::sin(radians));
        // The unsigned difference read as signed is the short way round: an angle just below a
        // full turn compared with 0 gives a small negative error.
        const auto error = static_cast<std::int32_t>(R_AngleBetweenPoints(0, 0, x, y) - Degrees(degrees));
        EXPECT_LT(Magnitude(error), Degrees(1) / 20) << degrees;
        EXPECT_NEAR(FixedToFloat(R_VectorLength(x, y)), 500, 1) << degrees;
    }
    EXPECT_EQ(R_VectorLength(0, 0), 0);
}

// Two points of a map may lie up to 32767 units apart along each axis.
TEST(Trigonometry, AnglesBetweenFarPointsAgreeWithFloatingPoint) {
    struct Case {
        int x1, y1, x2, y2;
    };
    // The first eight cases lie close to the diagonals, one in each eighth of the circle. The next
    // two have coordinates of opposite sign, so that the differences are far larger than the
    // coordinates: 16383 to -16384 is 32767 units.
    const Case cases[] = {
        {0, 0, 10000, 9000},
        {0, 0, 9000, 10000},
        {0, 0, -10000, 9000},
        {0, 0, -9000, 10000},
        {0, 0, -10000, -9000},
        {0, 0, -9000, -10000},
        {0, 0, 10000, -9000},
        {0, 0, 9000, -10000},
        {-16000, -16000, 16000, 15000},
        {16383, -16384, -16384, 16000},
        {0, 0, 32767, 32767},
        {0, 0, 32767, 8192},
    };
    for (const auto& [x1, y1, x2, y2] : cases) {
        const double turns = std::atan2(y2 - y1, x2 - x1) / (2 * std::numbers::pi);
        // Downward directions give negative turns, which the conversion to unsigned wraps: -0.25
        // becomes 0xC0000000.
        const auto expected = static_cast<BinaryAngle>(std::llround(turns * 4294967296.0));
        const auto error =
            static_cast<std::int32_t>(R_AngleBetweenPoints(Units(x1), Units(y1), Units(x2), Units(y2)) - expected);
        EXPECT_LT(Magnitude(error), Degrees(1) / 20) << x1 << ", " << y1 << " to " << x2 << ", " << y2;
    }
}

// Up to the largest FixedPoint, and no further.
TEST(Trigonometry, LengthsOfLongVectorsAgreeWithFloatingPoint) {
    const std::pair<int, int> vectors[] = {{16000, 0},      {16384, 0},     {20000, 0},    {0, -30000},
                                           {-15000, 15000}, {20000, 20000}, {-32767, 100}, {30000, 30000}};
    for (const auto& [x, y] : vectors) {
        // 30000 by 30000 has a length of about 42426, beyond the type, so the largest FixedPoint
        // is expected instead.
        const double expected = std::min(std::hypot(x, y), FixedMax / 65536.0);
        EXPECT_NEAR(FixedToFloat(R_VectorLength(Units(x), Units(y))), expected, expected / 1000) << x << ", " << y;
    }
}

// Also fails for a result that is not a number, since a comparison with NaN is false.
void ExpectNear(Float3 actual, Float3 expected) { EXPECT_LT(VM_Length(actual - expected), 1e-3); }

TEST(Float3, RotatesAnticlockwiseAboutAnyAxis) {
    ExpectNear(VM_RotateAboutAxis({0, 0, 1}, {1, 0, 0}, 90), {0, 1, 0});
    Float3 diagonal{1, 1, 1};
    // Returns the length before scaling and leaves a unit vector, which then serves as the axis.
    EXPECT_FLOAT_EQ(VM_NormalizeInPlace(diagonal), std::sqrt(3.0f));
    // A third of a turn about the diagonal moves x to y, y to z and z to x, so 1, 2, 3 becomes 3,
    // 1, 2.
    ExpectNear(VM_RotateAboutAxis(diagonal, {1, 2, 3}, 120), {3, 1, 2});
}

TEST(Float3, HandlesDegenerateDirections) {
    Float3 zero;
    EXPECT_EQ(VM_NormalizeInPlace(zero), 0);
    ExpectNear(zero, {0, 0, 0});
    ExpectNear(VM_AnyPerpendicular({0, 0, 1}), {1, 0, 0});
    ExpectNear(VM_DirectionFromAngles(0, 0), {1, 0, 0});
    // A pitch of 150 degrees is held at straight down; unlimited, it would tip over and point
    // backwards.
    ExpectNear(VM_DirectionFromAngles(0, static_cast<std::int32_t>(Degrees(150))), {0, 0, -1});
}

TEST(BoundingBox, IsRightWhenEachPointIsANewMinimum) {
    DBoundingBox box;
    // The first point must set minimum and maximum alike. The second lowers only the minimums, so
    // a maximum missed here would never become 10 or 20.
    box.Extend(10, 20);
    box.Extend(1, 2);
    EXPECT_EQ(box, (DBoundingBox{.MaxY = 20, .MinY = 2, .MinX = 1, .MaxX = 10}));
}

}  // namespace

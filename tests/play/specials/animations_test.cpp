/*
 * Checks picture animations in a test engine that each Start call sets up from two lumps, ANIMDEFS
 * for text and ANIMATED for binary ranges. A test then lets Shown step the animations and compares
 * the offsets found in TextureFrameMap or FlatFrameMap. Picture numbers and frame maps belong to
 * the engine, so Start has to run before either is read.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/math/random.h"
#include "play/specials/animations.h"
#include "render/textures/flats.h"
#include "render/textures/textures.h"
#include "support/errors.h"
#include "support/test_level.h"

namespace {

using Frames = std::vector<int>;

void Start(std::string_view animDefs, const ByteVector& ranges = {}) {
    content::WadFile wad;
    wad.AddText("ANIMDEFS", animDefs);
    wad.Add("ANIMATED", ranges);
    StartTestEngine(wad);
}

// One record, without a terminator.
ByteVector Range(bool texture, std::string_view first, std::string_view last, int tics) {
    // The last name is written ahead of the first, the reverse of the parameters. A record takes 1
    // + 9 + 9 + 4 = 23 bytes.
    ByteWriter record;
    record.U8(texture);
    record.FixedText(last, 9);
    record.FixedText(first, 9);
    record.LE32(tics);
    return record.data;
}

// How far the picture that is drawn lies from the picture itself, tic by tic.
Frames Shown(const std::vector<int>& drawnAs, int picture, int tics) {
    Frames frames;
    for (int tic = 0; tic < tics; ++tic) {
        // Advancing comes before sampling, so element 0 is the state after one tic, not the
        // starting one.
        P_AdvancePicAnims();
        frames.push_back(drawnAs[picture] - picture);
    }
    return frames;
}

TEST(Animations, RangeCyclesFromAPhaseSetByThePictureNumber) {
    Start("", Range(true, "ANIM1", "ANIM3", 3));
    const int first = R_FindTextureIndex("ANIM1");
    Frames expected;
    // The offset is (first + step) % 3. If first were 7, the samples would be 1, 2, 2, 2, 0, 0, 0,
    // 1.
    for (const int step : {0, 1, 1, 1, 2, 2, 2, 3}) expected.push_back((first + step) % 3);
    EXPECT_EQ(Shown(TextureFrameMap, first, 8), expected);
    EXPECT_EQ(TextureFrameMap[first + 1], first + (first + 1) % 3);
}

TEST(Animations, ListShowsItsFramesInItsOwnOrder) {
    Start("flat LIQUID1 stray pic 3 tics 2 pic 1 tics 1 pic 2 tics 3  warp flat FLOOR2  warp texture WALL");
    // A round is 2 + 1 + 3 = 6 tics. The first advance uses up one tic of pic 3, so a single 2
    // leads the samples and a full pair follows later.
    EXPECT_EQ(Shown(FlatFrameMap, R_FlatNumForName("LIQUID1"), 8), (Frames{2, 0, 1, 1, 1, 2, 2, 0}));
    EXPECT_TRUE(FlatWarpFlags[R_FlatNumForName("FLOOR2")]);
}

TEST(Animations, RandomDurationsStayBelowTheMaximumAndLeaveTheSimulationAlone) {
    Start("texture ANIM1 pic 1 rand 4 8 pic 2 rand 4 8");
    const auto streams = RandomSeeds;
    const Frames frames = Shown(TextureFrameMap, R_FindTextureIndex("ANIM1"), 2000);
    std::set<int> durations;
    // Counts from a change at index 3, where a first frame of 4 tics ends. The exchange returns
    // the previous change while storing this one, so changes at 3 and 9 give 6.
    for (int tic = 4, changed = 3; tic < std::ssize(frames); ++tic) {
        if (frames[tic] != frames[tic - 1]) durations.insert(tic - std::exchange(changed, tic));
    }
    EXPECT_EQ(durations, (std::set{4, 5, 6, 7}));
    EXPECT_EQ(RandomSeeds, streams);
}

TEST(Animations, OfMissingTexturesAreDropped) {
    Start("texture MISSING pic 1 tics 1 pic 2 tics 1", Range(false, "ABSENT1", "ABSENT2", 8));
    // The parentheses make three zeros; braces would make the two values 3 and 0.
    EXPECT_EQ(Shown(TextureFrameMap, 0, 3), Frames(3, 0));
}

TEST(Animations, FaultsAreNamed) {
    EXPECT_EQ(FatalErrorOf([] { Start("flat LIQUID1 pic 1 tics 2"); }),
              "P_InitAnimDefs: LIQUID1 needs at least 2 frames");
    EXPECT_EQ(FatalErrorOf([] { Start("", Range(false, "LIQUID3", "LIQUID1", 8)); }),
              "P_InitPicAnims: bad cycle from LIQUID3 to LIQUID1");
    for (const char* text :
         {"flat LIQUID1 pic 900 tics 1", "texture ANIM1 pic -90 tics 1", "warp wall", "pic 1 ticks 1"}) {
        EXPECT_NE(RecoverableErrorOf([&] { Start(text); }).find("ANIMDEFS"), std::string::npos) << text;
    }
}

}  // namespace

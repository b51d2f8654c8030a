/*
 * Steps the title sequence by hand and samples one screen pixel after each step, so that a run of
 * pages and demos becomes a list of numbers. D_BeginTitleSequence puts the cycle at its start, and
 * D_AdvanceTitleSequence loads the next page or asks for a demo.
 */
#include "game/flow/title_cycle.h"

#include <gmock/gmock.h>

#include "core/errors.h"
#include "support/errors.h"
#include "support/test_screen.h"
#include "world/edition.h"
#include "world/game_state.h"

namespace {

constexpr int ADemo = -1;

// Advances the cycle, and returns the colour of each page at the advisory's place.
std::vector<int> Advance(int steps) {
    std::vector<int> shown;
    for (int step = 0; step < steps; ++step) {
        D_AdvanceTitleSequence();
        D_DrawTitlePage();
        // A demo is known by the pending action, not by a pixel. Nothing here clears that action,
        // so the next advance has to.
        shown.push_back(PendingAction == PA_PlayDemo ? ADemo : static_cast<int>(PixelAt(*ScreenCanvas, 8, 320)));
    }
    return shown;
}

TEST(TitleCycle, AlternatesPagesAndDemosAndLaterSkipsTheFirstDemo) {
    content::WadFile extra;
    extra.Add("TITLEPIC", SolidPicture(320, 200, 1));
    extra.Add("ONE", SolidPicture(64, 40, 2));
    extra.Add("TWO", SolidPicture(320, 200, 3));
    extra.Add("DEMO1");
    extra.Add("DEMO2");
    StartTestScreen(640, 400, extra);
    Edition.creditPages = {"ONE", "TWO"};
    D_BeginTitleSequence();
    // There is no DEMO3, so after colour 3 the cycle returns to the title. The second round holds
    // one demo instead of two.
    EXPECT_THAT(Advance(9), testing::ElementsAre(1, ADemo, 2, ADemo, 3, 1, ADemo, 2, 1));

    // At 35 tics a second the page lasts titleTime seconds, and only the tic after that asks for
    // the next.
    for (int tic = 0; tic < Edition.titleTime * 35; ++tic) D_TickTitlePage();
    EXPECT_FALSE(TitleAdvanceRequested);
    D_TickTitlePage();
    EXPECT_TRUE(TitleAdvanceRequested);
    TitleDemosHeldOff = true;
    EXPECT_THAT(Advance(2), testing::ElementsAre(1, 1));
}

TEST(TitleCycle, ShowsRawPagesWithAnAdvisoryAndRefusesShortOnes) {
    content::WadFile extra;
    extra.Add("TITLE", ByteVector(64000, 5));
    extra.Add("SHORT", ByteVector(63999));
    extra.Add("ADVISOR", SolidPicture(10, 10, 6));
    StartTestScreen(640, 400, extra);
    Edition = MystrelEdition;
    // The advisory, colour 6, covers the sampled pixel for one step only.
    EXPECT_THAT(Advance(3), testing::ElementsAre(5, 6, 5));
    Edition.titlePage = "SHORT";
    D_BeginTitleSequence();
    EXPECT_EQ(RecoverableErrorOf(D_AdvanceTitleSequence), "Bad page SHORT: it holds fewer than 320 x 200 pixels");
}

TEST(TitleCycle, RefusesAPictureTooLargeForAPage) {
    content::WadFile extra;
    extra.Add("WIDE", SolidPicture(4097, 2, 1));
    extra.Add("BROAD", SolidPicture(4096, 2, 1));
    StartTestScreen(640, 400, extra);
    Edition.titlePage = "WIDE";
    D_BeginTitleSequence();
    EXPECT_EQ(RecoverableErrorOf(D_AdvanceTitleSequence), "Bad page WIDE: it is too large");
    Edition.titlePage = "BROAD";
    D_BeginTitleSequence();
    EXPECT_EQ(RecoverableErrorOf(D_AdvanceTitleSequence), NoError);
}

}  // namespace

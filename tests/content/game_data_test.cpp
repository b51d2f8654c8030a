// The generated files, read by the engine's own loaders: every picture that it asks for is there and fits its place.
#include <gtest/gtest.h>

#include "core/wad/wad.h"
#include "render/canvas/picture.h"
#include "render/textures/sprites.h"
#include "support/paths.h"
#include "world/actor_state.h"

namespace {

using Names = std::vector<std::string>;

// "A[0-2]B" stands for A0B, A1B and A2B; blanks part the names.
Names Expanded(const std::string& pattern) {
    // Calls itself until neither blank nor bracket is left. Blanks go first, so that a range is
    // applied to its own name only. A name with two ranges has the first one resolved and the rest
    // in the next call: STFST[0-4][0-2] becomes STFST0[0-2] and so on, 15 names in all. Two blanks
    // in a row would yield an empty name.
    Names names;
    const auto append = [&](const std::string& part) {
        for (const std::string& name : Expanded(part)) names.push_back(name);
    };
    if (const auto blank = pattern.find(' '); blank != std::string::npos) {
        append(pattern.substr(0, blank));
        append(pattern.substr(blank + 1));
    } else if (const auto open = pattern.find('['); open != std::string::npos) {
        // Both bounds are single characters, so a range takes up exactly five, and the text after
        // it begins at open + 5.
        for (char digit = pattern[open + 1]; digit <= pattern[open + 3]; ++digit) {
            append(pattern.substr(0, open) + digit + pattern.substr(open + 5));
        }
    } else {
        names.push_back(pattern);
    }
    return names;
}

// A list of names in the notation of Expanded and the largest size that each of them may have.
// Smaller pictures are fine.
struct Place {
    const char* pictures;
    int width;
    int height;
};

void ExpectAllFit(std::initializer_list<Place> places) {
    for (const Place& place : places) {
        for (const std::string& name : Expanded(place.pictures)) {
            // Gives up at the first missing picture, since its size could not be read. The names
            // after it are then not checked.
            ASSERT_NE(W_TryNumForName(name), NoLump) << name;
            EXPECT_LE(V_Picture(name).width, place.width) << name;
            EXPECT_LE(V_Picture(name).height, place.height) << name;
        }
    }
}

// Takes a path within the sample folder, so the other editions can be mounted in the same way. The
// engine's own data is always mounted with it.
void Mount(const std::string& mainFile) { W_InitMultipleFiles({EngineDataPath(), SampleFolder() + "/" + mainFile}); }

TEST(GameData, SampleGamePicturesFitTheirPlaces) {
    Mount("varn2.wad");
    // Sizes written as a difference are what is left of the 320 columns to the right of where the
    // picture is drawn: an entry that starts at column 97 may be 320 - 97 = 223 wide.
    ExpectAllFit({
        {"TITLEPIC CREDIT HELP CONBACK INTERPIC BOSSBACK M_PAUSE TELEICON M_PBOX XHAIR[1-8]", 320, 200},
        {"CONCHARS", 128, 128},
        {"STCFN03[3-9] STCFN0[4-8][0-9] STCFN09[0-5]", 9, 8},
        {"LITLCURS LSLIDE MSLIDE RSLIDE CSLIDE AMMNUM[0-9]", 8, 8},
        {"BRDR_TL BRDR_T BRDR_TR BRDR_L BRDR_R BRDR_BL BRDR_B BRDR_BR", 8, 8},
        {"STBAR", 320, 32},
        {"STARMS STFBANY STPBANY", 39, 32},
        {"STTNUM[0-9] STTPRCNT", 14, 29},
        {"STTMINUS WIMINUS M_LSLEFT M_LSCNTR M_LSRGHT", 8, 29},
        {"STYSNUM[0-9] STGNUM[2-7]", 8, 6},
        {"STKEYS[0-8]", 10, 9},
        {"STFST[0-4][0-2] STFTR[0-4]0 STFTL[0-4]0 STFOUCH[0-4] STFEVL[0-4] STFKILL[0-4] STFGOD0 STFDEAD0", 35, 32},
        {"M_VARN M_SKULL[1-2]", 320, 54},
        {"M_NGAME M_LOADG M_SAVEG M_OPTION M_PSETUP M_RDTHIS M_QUITG M_NEWG", 320 - 97, 16},
        {"M_EPISOD M_EPI[1-4] M_SKILL M_JKILL M_ROUGH M_HURT M_ULTRA M_NMARE", 320 - 54, 16},
        {"M_PSTTL", 320, 15},
        {"M_OPTTTL M_CONTRO M_VIDEO M_MESS M_VIDMOD M_GMPLAY CWILV0[0-5] FONTB39 WIF WIENTER", 320, 17},
        {"WINUM[0-9] WIPCNT WICOLON WIOSTK WIOSTI WIOSTS WIFRGS WITIME WIPAR WISUCKS", 64, 17},
        {"WISCRT2 WIKILRS WIVCTMS WIMSTT", 160, 17},
    });
}

TEST(GameData, EveryStateHasItsSpriteFrame) {
    Mount("varn2.wad");
    // The lumps have to be found before the sprites can be put together from them, and the states
    // can be checked only after both.
    R_FindSpriteLumps();
    R_LoadSpritesAndSkins(SpriteNames);
    for (const ActorState& state : ActorStateTable) {
        // The frame field carries flags besides the number, which would lead to a frame that does
        // not exist.
        const int frame = state.frame & FrameNumberMask;
        // The message names the frame as its lump does, by sprite name and letter: frame 2 is C.
        EXPECT_NE(R_SpriteFrame(static_cast<int>(state.sprite), frame), nullptr)
            << SpriteNames[state.sprite] << static_cast<char>('A' + frame);
    }
}

// Numbers are erased by the size of their digit 0.
TEST(GameData, DigitsOfASetShareOneSize) {
    Mount("varn2.wad");
    for (const char* set : {"STTNUM[0-9]", "STYSNUM[0-9]", "WINUM[0-9]"}) {
        // Digit 0 comes first in the expanded list, so it is the one that the others are measured
        // against.
        const Names digits = Expanded(set);
        for (const std::string& digit : digits) {
            EXPECT_EQ(V_Picture(digit).width, V_Picture(digits[0]).width) << digit;
            EXPECT_EQ(V_Picture(digit).height, V_Picture(digits[0]).height) << digit;
        }
    }
}

TEST(GameData, EpisodeEditionHasItsChartsAndEndings) {
    Mount("editions/episodes.wad");
    ExpectAllFit({
        {"HELP[1-2] VICTORY2 ENDPIC PFUB[1-2] WIMAP[0-2]", 320, 200},
        {"END[0-6]", 320 - 108, 200 - 68},
        {"WIURH[0-1] WISPLAT WIA00[0-9]0[0-2] WIA10[0-6]00 WIA1070[0-2] WIA20[0-5]0[0-2]", 32, 32},
    });
}

TEST(GameData, RawPageEditionHasBarePages) {
    Mount("editions/raw_pages.wad");
    // A bare page has no header that could give its size, so its length must be exactly 320 * 200
    // bytes, one for each pixel.
    for (const char* page : {"TITLE", "CREDIT", "ORDER"}) EXPECT_EQ(W_LumpLength(W_GetNumForName(page)), 64000) << page;
    ExpectAllFit({{"ADVISOR", 316, 40}, {"BORDT BORDB", 16, 4}, {"BORDL BORDR", 4, 16}, {"BORDTL BORDBR", 4, 4}});
}

}  // namespace

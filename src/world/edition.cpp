/*
 * Holds a constant description of each game edition and Edition, the changeable copy that the
 * engine reads. Two constexpr functions build the editions that differ from a sibling in a few
 * values, which they take as arguments; the others are written out in full. Assigning one of the
 * constants to Edition replaces its pages, music, sounds and border together.
 */
#include "world/edition.h"

namespace {

using enum EditionFlag;

// EditionInfo keeps only a span of this array, so the array must outlive every edition and cannot
// become a local of Episodic.
constexpr const char* FirstGameQuitSounds[] = {"player/male/death1", "demon/pain",   "grunt/pain",   "misc/gibbed",
                                               "misc/teleport",      "grunt/sight1", "grunt/sight3", "demon/melee"};
constexpr const char* SecondGameQuitSounds[] = {"vile/active",    "misc/p_pkup",  "brain/cube",  "misc/gibbed",
                                                "skeleton/swing", "knight/death", "baby/active", "demon/melee"};

constexpr BorderDefinition FamilyBorder{8,        8,        "brdr_tl", "brdr_t", "brdr_tr",
                                        "brdr_l", "brdr_r", "brdr_bl", "brdr_b", "brdr_br"};
constexpr BorderDefinition SiblingBorder{4,       16,      "bordtl", "bordt", "bordtr",
                                         "bordl", "bordr", "bordbl", "bordb", "bordbr"};

// The extra page is both the second credit page and the first finale page. quitSounds is left out,
// so its span is empty, and whoever picks a sound must check for that.
constexpr EditionInfo Mystrel(const char* extraPage, const char* borderFlat) {
    return {
        .flags = RawPages,
        .titlePage = "TITLE",
        .creditPages = {"CREDIT", extraPage},
        .titleMusic = "MUS_TITL",
        .titleTime = 8,
        .advisoryTime = 6,
        .creditTime = 5,
        .chatSound = "misc/chat",
        .finaleMusic = "MUS_CPTD",
        .finaleFlat = "FLOOR25",
        .finalePages = {extraPage, "CREDIT", "CREDIT"},
        .infoPages = {"TITLE", ""},
        .switchSet = 0x11,
        .borderFlat = borderFlat,
        .border = SiblingBorder,
    };
}

// The extra page fills three places: the second credit page, the first finale page and the second
// info page. With "CREDIT", as in the four-episode edition, both credit pages are the same.
constexpr EditionInfo Episodic(Flags<EditionFlag> flags, const char* extraPage, int switchSet) {
    return {
        .flags = flags,
        .titlePage = "TITLEPIC",
        .creditPages = {"CREDIT", extraPage},
        .titleMusic = "D_INTRO",
        .titleTime = 5,
        .advisoryTime = 0,
        .creditTime = 5,
        .chatSound = "misc/chat2",
        .finaleMusic = "D_VICTOR",
        .finaleFlat = "FLOOR4_8",
        .finalePages = {extraPage, "VICTORY2", "ENDPIC"},
        .infoPages = {"HELP1", extraPage},
        .quitSounds = FirstGameQuitSounds,
        .switchSet = switchSet,
        .borderFlat = "FLOOR7_2",
        .border = FamilyBorder,
    };
}

}  // namespace

// A constexpr object is private to its file by default. The extern declaration in the header is
// what lets other files link to this one, so the include must stay.
constexpr EditionInfo TalmuEdition{
    .flags = NumberedMaps | RawPages | FinaleMusicOnce,
    .titlePage = "TITLE",
    .creditPages = {"CREDIT", "CREDIT"},
    .titleMusic = "TALMU",
    .titleTime = 8,
    .advisoryTime = 6,
    .creditTime = 5,
    .chatSound = "Chat",
    .finaleMusic = "hall",
    .finaleFlat = "-NOFLAT-",
    .finalePages = {"CREDIT", "CREDIT", "CREDIT"},
    .infoPages = {"TITLE", ""},
    .switchSet = 0x21,
    .borderFlat = "F_022",
    .border = SiblingBorder,
};

constexpr EditionInfo MystrelEdition = Mystrel("CREDIT", "FLAT513");
constexpr EditionInfo MystrelOneEpisodeEdition = Mystrel("ORDER", "FLOOR04");

constexpr EditionInfo OneEpisodeEdition = Episodic(FirstGame, "HELP2", 1);
constexpr EditionInfo ThreeEpisodeEdition = Episodic(FirstGame, "HELP2", 2);
constexpr EditionInfo FourEpisodeEdition = Episodic(FirstGame | MenuFourthEpisode, "CREDIT", 2);

constexpr EditionInfo NumberedMapEdition{
    .flags = NumberedMaps | MenuFourthEpisode | MenuNoEpisodes,
    .titlePage = "TITLEPIC",
    .creditPages = {"CREDIT", "CREDIT"},
    .titleMusic = "D_VN2TTL",
    .titleTime = 11,
    .advisoryTime = 0,
    .creditTime = 5,
    .chatSound = "misc/chat",
    .finaleMusic = "D_READ_M",
    .finaleFlat = "SLIME16",
    .finalePages = {"CREDIT", "CREDIT", "CREDIT"},
    .infoPages = {"HELP", "CREDIT"},
    .quitSounds = SecondGameQuitSounds,
    .switchSet = 3,
    .borderFlat = "GRNROCK",
    .border = FamilyBorder,
};

// constinit demands a constant start value, so Edition is filled in before any start-up code that
// runs in other files can read it.
constinit EditionInfo Edition = NumberedMapEdition;

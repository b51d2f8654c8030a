/*
 * Tests how the game data is found, how its lumps choose the edition, and in which order data
 * files are loaded. The fixture sets up a temporary folder and search paths, and the tests fill it
 * with small or empty files, set the command line where it matters, and compare results and
 * globals.
 */
#include "app/data_files.h"

#include <gmock/gmock.h>

#include "content/kit/wad_file.h"
#include "core/config/command_line.h"
#include "core/files/paths.h"
#include "support/printed.h"
#include "world/edition.h"

namespace {

class DataFiles : public testing::Test {
protected:
    DataFiles() {
        folder.Enter();
        ProgramFolder = "program/";
        // The backslash is deliberate: the search test expects this folder back as data/wads/.
        setenv("VARNWADDIR", "data\\wads", 1);
        // The slash at the end must not be doubled in the paths found, such as home/mine.wad.
        setenv("HOME", "home/", 1);
    }

    TempFolder folder;
};

// The files pile up from the weakest place to the strongest, so each round shows the new one
// beating all earlier ones. The name given with -iwad wins only within its folder:
// data/wads/varn1.wad beats home/mine.wad, but mine.wad beats varn2.wad beside it.
TEST_F(DataFiles, FoldersComeBeforeNamesInTheSearch) {
    CommandLine.Replace({"ulmaris", "-iwad", "mine"});
    const PrintedText printed;
    EXPECT_EQ(D_LocateGameData().title, "Public VARN - ");
    EXPECT_EQ(printed.Text(), "Game mode indeterminate.\n");

    // Each wins over all before it.
    for (const char* path : {"home/mine.wad", "data/wads/varn1.wad", "data/wads/varn2f.wad", "program/varn.wad",
                             "varn2.wad", "mine.wad"}) {
        // Empty files are enough, because only the path is checked here.
        folder.Write(path, "");
        EXPECT_EQ(D_LocateGameData().path, path);
    }
}

// The rows also pin which lump wins when several are present: MAP01 beats E1M1, CAMO1 beats
// ANIMDEFS, and E4M1 counts only together with E2M1. Without MAP01 or E1M1 the mode is unknown,
// yet the one-episode edition's details are expected.
TEST_F(DataFiles, TheLumpsDecideTheEdition) {
    const struct {
        std::vector<const char*> lumps;
        const EditionInfo& edition;
        GameModeKind mode;
        MapSetKind mapSet = MS_Varn;
        Flags<EditionFlag> addedFlags;
    } cases[] = {
        {{"MAP01", "E1M1"}, NumberedMapEdition, GM_MapNumbered, MS_Varn2},
        {{"MAP01", "ANIMDEFS"}, TalmuEdition, GM_MapNumbered, MS_Varn2},
        {{"MAP01", "ANIMDEFS", "CAMO1"}, NumberedMapEdition, GM_MapNumbered, MS_Cindrath},
        {{"MAP01", "CAMO1", "REDQRX2"}, NumberedMapEdition, GM_MapNumbered, MS_QRX},
        {{"E1M1", "E4M1"}, OneEpisodeEdition, GM_OneEpisode},
        {{"E1M1", "E2M1"}, ThreeEpisodeEdition, GM_ThreeEpisodes},
        {{"E1M1", "E2M1", "E4M1"}, FourEpisodeEdition, GM_FourEpisodes},
        {{"E1M1", "FINAL2"}, MystrelOneEpisodeEdition, GM_OneEpisode},
        {{"E1M1", "E2M1", "FINAL2"}, MystrelEdition, GM_ThreeEpisodes},
        {{"E1M1", "E2M1", "FINAL2", "EXTENDED"},
         MystrelEdition,
         GM_ThreeEpisodes,
         MS_Varn,
         EditionFlag::MenuNoEpisodes},
        {{"E2M1"}, OneEpisodeEdition, GM_Unknown},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(testing::PrintToString(example.lumps));
        content::WadFile wad;
        for (const char* name : example.lumps) wad.Add(name);
        // Replaces the file of the previous row, so no lumps carry over.
        folder.Write("varn.wad", wad.Bytes());
        D_LocateGameData();
        EXPECT_EQ(GameMode, example.mode);
        EXPECT_EQ(MapSet, example.mapSet);
        // Flags a row adds come on top of the edition's own, as EXTENDED does with MenuNoEpisodes.
        EXPECT_EQ(Edition.flags, example.edition.flags | example.addedFlags);
        EXPECT_STREQ(Edition.titleMusic, example.edition.titleMusic);
        EXPECT_STREQ(Edition.creditPages[1], example.edition.creditPages[1]);
    }
}

TEST_F(DataFiles, SkinsAreSortedAndTheUsersFilesComeLast) {
    // Only the first two may be listed: the ending is matched without regard to case, and neither
    // other files nor a folder named like a wad count.
    for (const char* name : {"b.WAD", "a.wad", "notes.txt", "folder.wad/c.wad"})
        folder.Write(std::string("program/skins/") + name, "");
    CommandLine.Replace({"ulmaris", "first", "-file", "second.wad"});
    // None of the other files exists, so listing does not depend on that. The program's own wad is
    // expected twice, before the main file and again after the skins.
    EXPECT_THAT(D_ListDataFiles({.path = "main.wad"}),
                testing::ElementsAre("program/ulmaris.wad", "main.wad", "program/skins/a.wad", "program/skins/b.WAD",
                                     "program/ulmaris.wad", "first", "second.wad"));
}

}  // namespace

/*
 * Checks how WAD files are merged into one lump directory, looked up by name, read and cached. The
 * fixture writes its files to a temporary folder and mounts them in order, and each mount replaces
 * the directory of the one before. Table turns the directory into a line of text, which makes
 * order and namespaces easy to compare. Damaged or absent files are passed over with a message,
 * while wrong lump numbers and names raise recoverable errors.
 */
#include "core/wad/wad.h"

#include <gmock/gmock.h>

#include "content/kit/wad_file.h"
#include "core/config/command_line.h"
#include "support/errors.h"
#include "support/printed.h"

namespace {

using content::WadFile;
using testing::ElementsAre;
using testing::HasSubstr;

// Each lump holds its own name, except that those whose names begin with FLAT have a flat's size.
WadFile Lumps(std::initializer_list<std::string> names) {
    WadFile wad;
    for (const std::string& name : names) wad.AddText(name, name.starts_with("FLAT") ? std::string(4096, 'x') : name);
    return wad;
}

class Wad : public testing::Test {
protected:
    void Mount(std::initializer_list<WadFile> wads) {
        std::vector<std::string> paths;
        // The size is read before the path is added, so the files are called 0.wad, 1.wad and so
        // on; the failed-read test relies on the first name.
        for (const WadFile& wad : wads)
            paths.push_back(folder.Write(std::to_string(paths.size()) + ".wad", wad.Bytes()));
        W_InitMultipleFiles(paths);
    }

    // All lumps in order; "NAME:2" is one in namespace 2.
    static std::string Table() {
        std::string table;
        for (int lump = 0; lump < W_LumpCount(); ++lump) {
            const LumpRecord& record = W_Lump(lump);
            table += (lump > 0 ? " " : "") + std::string(record.Name.View());
            if (record.Namespace != LNS_Global) table += ":" + std::to_string(record.Namespace);
        }
        return table;
    }

    TempFolder folder;
};

TEST_F(Wad, TheLastLumpOfANameWinsAndAllCanBeVisited) {
    Mount({Lumps({"MAPINFO", "EIGHTCHR"}), Lumps({"OTHER", "MAPINFO"})});
    // Lookup ignores case and compares eight characters at most, but a shorter name has to match
    // in full: "MAP" does not find "MAPINFO".
    EXPECT_EQ(W_GetNumForName("mapinfo"), 3);
    EXPECT_EQ(W_GetNumForName("EightChrAndMore"), 1);
    EXPECT_EQ(W_TryNumForName("MAP"), NoLump);
    EXPECT_THAT(W_LumpsNamed("MAPINFO"), ElementsAre(0, 3));

    int cursor = 0;
    // At the end the cursor stays there and keeps yielding NoLump.
    for (const int expected : {0, 3, NoLump, NoLump}) EXPECT_EQ(W_NextLumpNamed("MAPINFO", cursor), expected);
}

TEST_F(Wad, SectionsOfAllFilesAreGathered) {
    Mount({Lumps({"SAME", "F_START", "SAME", "F_END", "S_START", "AAAAA0"}),
           Lumps({"PLAIN", "FF_START", "NEW", "F_END", "SS_START", "BBBBA0", "SS_END"})});
    // Global lumps come first, then one sprite section and one flat section. FF_START may be
    // closed by F_END, and the first file's S_START, which has no end marker, reaches to the end
    // of that file.
    EXPECT_EQ(Table(), "SAME PLAIN S_START AAAAA0:1 BBBBA0:1 S_END F_START SAME:2 NEW:2 F_END");
    EXPECT_EQ(W_TryNumForName("SAME"), 0);
    EXPECT_EQ(W_FindLumpInNamespace("SAME", LNS_Flats), 7);
    // Lumps gave its F_END some text, so an empty one shows that the gathered section has markers
    // of its own.
    EXPECT_TRUE(W_ReadLump(W_GetNumForName("F_END")).empty());
}

TEST_F(Wad, AStrayEndMarkerMakesFlatsOfAllLumpsOfTheirSize) {
    const auto files = {Lumps({"F_START", "FLAT1", "F_END"}), Lumps({"SMALL", "FLAT2", "F_END", "FLAT3"})};
    Mount(files);
    // Only FLAT2 has a flat's size and stands before the unmatched F_END, so it joins FLAT1; SMALL
    // and FLAT3 stay global. With -noflathack the second file keeps its order and its lumps stay
    // global.
    EXPECT_EQ(Table(), "F_END SMALL FLAT3 F_START FLAT1:2 FLAT2:2 F_END");

    CommandLine.Replace({"ulmaris", "-noflathack"});
    Mount(files);
    EXPECT_EQ(Table(), "SMALL FLAT2 F_END FLAT3 F_START FLAT1:2 F_END");
}

TEST_F(Wad, OtherFilesBecomeOneLumpAndMissingOnesAreSkipped) {
    folder.Enter();
    folder.Write("docs/readme.txt", "Hello");
    folder.Write("extra.wad", Lumps({"A", "B"}).Bytes());
    const PrintedText printed;
    // Backslashes become slashes, "extra" is found as extra.wad, and a plain file becomes a lump
    // named after it without folder or extension.
    W_InitMultipleFiles({"docs\\readme.txt", "absent", "extra"});
    EXPECT_EQ(printed.Text(), " adding docs/readme.txt\n couldn't open absent\n adding extra.wad (2 lumps)\n");
    EXPECT_EQ(W_ReadLumpText(W_GetNumForName("README")), "Hello");
    EXPECT_EQ(FatalErrorOf([] { W_InitMultipleFiles({"absent"}); }), "W_InitMultipleFiles: no files found");
}

TEST_F(Wad, ADamagedDirectoryIsReportedAndSkipped) {
    const ByteVector sound = Lumps({"BAD"}).Bytes();
    // The header holds the lump count at offset 4 and the directory's position at 8. A directory
    // entry starts with the lump's position, followed by its size.
    const std::size_t entry = ByteReader(ByteSpan(sound).subspan(8)).LE32();
    // An entry takes 16 bytes, so a count of 0x10000000 asks for 2^32 bytes, which would wrap to 0
    // in 32-bit arithmetic.
    const std::pair<std::size_t, std::int32_t> damages[] = {
        {4, -1},           {4, 2},      {4, 0x10000000},    {8, -16},
        {8, INT32_MAX},    {entry, -1}, {entry, INT32_MAX}, {entry + 4, -1},
        {entry + 4, 1000},
    };
    // Nine bytes end in the middle of the 12-byte header.
    std::vector<ByteVector> files{{sound.begin(), sound.begin() + 9}};
    for (const auto& [offset, value] : damages) {
        ByteWriter file{sound};
        file.PatchLE32(offset, value);
        files.push_back(file.data);
    }
    PrintedText printed;
    for (const ByteVector& file : files) {
        // The good file comes second to show that a skipped file does not stop the mounting of
        // those after it.
        W_InitMultipleFiles({folder.Write("bad.wad", file), folder.Write("good.wad", Lumps({"GOOD"}).Bytes())});
        EXPECT_THAT(printed.Take(), HasSubstr(" skipping " + folder.Path("bad.wad: ")));
        EXPECT_EQ(Table(), "GOOD");
    }
}

TEST_F(Wad, BadNumbersAndNamesAreRecoverableErrors) {
    Mount({Lumps({"A"})});
    EXPECT_EQ(RecoverableErrorOf([] { W_GetNumForName("B"); }), "W_GetNumForName: B not found!");
    EXPECT_EQ(RecoverableErrorOf([] { W_LumpLength(-1); }), "W_LumpLength: -1 >= numlumps");
    EXPECT_EQ(RecoverableErrorOf([] { W_ReadLump(-1); }), "W_ReadLump: -1 >= numlumps");
    EXPECT_EQ(RecoverableErrorOf([] { W_CacheLumpNum(1, ZT_Cache); }), "W_CacheLumpNum: 1 >= numlumps");
    // Unlike the calls above, this one answers false for a bad number.
    EXPECT_FALSE(W_LumpNameIs(-1, ""));
}

TEST_F(Wad, TheLowestTagAskedForHolds) {
    Mount({Lumps({"TEXT"})});
    const ByteSpan bytes = W_CacheLumpNum(0, ZT_Cache);
    // The comparison runs on to a zero byte, so the cached copy has to have one after its
    // contents.
    EXPECT_STREQ(TextOf(bytes).data(), "TEXT");
    W_CacheLumpNum(0, ZT_Static);
    // Asking with ZT_Cache again neither moves the block nor makes it purgable, as an earlier
    // caller may count on ZT_Static.
    EXPECT_EQ(W_CacheLumpNum(0, ZT_Cache).data(), bytes.data());
    EXPECT_EQ(Z_TagOf(bytes.data()), ZT_Static);

    Z_ChangeTag(bytes.data(), ZT_Cache);
    Z_FreeTagRange(ZT_Cache, ZT_Cache);
    EXPECT_EQ(Z_GatherStats().locked.count, 0u);
    // Freeing the block must also have cleared the cache's pointer to it, or this call would
    // return freed memory.
    EXPECT_EQ(TextOf(W_CacheLumpNum(0, ZT_Cache)), "TEXT");
}

TEST_F(Wad, AFailedReadIsNotCached) {
    Mount({Lumps({"TEXT"})});
    // The file is emptied after mounting, so the directory still promises four bytes. The second
    // attempt must fail like the first, which it would not if a block from the failed read had
    // stayed in the cache.
    folder.Write("0.wad", "");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(RecoverableErrorOf([] { W_CacheLumpNum(0, ZT_Static); }), "W_ReadLump: only read 0 of 4 on lump 0");
    }
}

}  // namespace

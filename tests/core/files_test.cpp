/*
 * Tests path handling, whole-file reading and writing, and compressed files on disk, in memory and
 * inside archives. FrameOf produces the bytes of a finished file, which later tests read back,
 * shorten or patch to imitate damage. Written data reaches its destination only through Finish, so
 * tests call it before looking at the folder. A frame has a 12-byte header: the letters FLZO, the
 * packed size and the plain size, both big-endian, where a packed size of zero means that the data
 * is stored as it is.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "core/archive/object_archive.h"
#include "core/console/command.h"
#include "core/files/bytes.h"
#include "core/files/lzo_file.h"
#include "core/files/paths.h"
#include "core/files/whole_file.h"
#include "host/folders.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace {

using namespace std::string_literals;

const std::string Repetitive(50000, 'a');

// Reads Length() bytes from the current position, so the file has to stand at its start.
std::string ReadAll(FBaseFile& file) {
    ByteVector bytes(file.Length());
    file.GetBytes(bytes);
    return std::string(TextOf(bytes));
}

std::string FrameOf(std::string_view plain) {
    const TempFolder folder;
    LZOFile file(folder.Path("file"), FileDirection::Writing);
    file.PutBytes(BytesOf(plain));
    EXPECT_TRUE(file.Finish());
    return folder.Read("file");
}

// As on a full disk.
void LimitFileSize(rlim_t bytes) {
    // Ignoring the signal makes an oversized write fail with an error; by default it would end the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, and it may not exceed the hard one. Leaving the hard limit
    // alone is what allows raising the soft one again afterwards.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(Paths, ComeApart) {
    // The base name stops at the first dot after the last separator. For extensions, dots in
    // folder names and a leading dot do not count.
    EXPECT_EQ(BaseNamePart("dir.d/file.tar.gz"), "file");
    EXPECT_EQ(DirectoryPart("a/b\\c.txt"), "a/b\\");
    EXPECT_EQ(DirectoryPart("a/b/"), "a/");
    EXPECT_EQ(DirectoryPart(""), "");
    EXPECT_EQ(AppendMissingExtension("dir.d/file", ".wad"), "dir.d/file.wad");
    EXPECT_EQ(AppendMissingExtension("file.lmp", ".wad"), "file.lmp");
    EXPECT_EQ(AppendMissingExtension(".file", ".wad"), ".file.wad");
}

TEST(WholeFile, OnlyRegularFilesAreReadable) {
    const TempFolder folder;
    EXPECT_TRUE(PathIsReadable(folder.Write("file", "")));
    EXPECT_FALSE(PathIsReadable(folder.Path()));
    EXPECT_FALSE(PathIsReadable(""));
    EXPECT_EQ(RecoverableErrorOf([] { M_ReadWholeFile("/absent"); }), "Couldn't read file /absent");
}

TEST(WholeFile, WritesThroughLinksButNotOverFolders) {
    const TempFolder folder;
    std::filesystem::create_symlink(folder.Write("real", "old"), folder.Path("link"));
    // Replacing the link itself would leave "old" in the real file.
    EXPECT_TRUE(M_WriteWholeFile(folder.Path("link"), "new"));
    EXPECT_EQ(folder.Read("real"), "new");
    EXPECT_FALSE(M_WriteWholeFile(folder.Path(), "new"));
    EXPECT_FALSE(M_WriteWholeFile(folder.Path("absent/file"), "new"));
}

TEST(LZOFile, AFailedOrAbandonedWriteLeavesTheOldFile) {
    const TempFolder folder;
    const std::string path = folder.Write("save", "old");
    // The temporary object is destroyed at the end of this statement without Finish, so nothing
    // may be written.
    LZOFile(path, FileDirection::Writing).PutBytes(BytesOf("abandoned"));

    LZOFile file(path, FileDirection::Writing);
    file.PutBytes(BytesOf(Repetitive));
    // Set after PutBytes so that the failure falls into Finish, and lifted before the checks so
    // that later writes work again.
    LimitFileSize(20);
    const bool finished = file.Finish();
    LimitFileSize(RLIM_INFINITY);

    EXPECT_FALSE(finished);
    EXPECT_EQ(folder.Read("save"), "old");
    // A single entry means that no partial file was left beside the old one.
    EXPECT_EQ(host::ListFolder(folder.Path()).size(), 1u);
}

TEST(LZOFile, PacksOnlyWhatShrinks) {
    EXPECT_EQ(FrameOf(""), "FLZO\0\0\0\0\0\0\0\0"s);
    // Packing would not shorten three bytes, so the packed size is 0, the plain size 3, and the
    // text follows unchanged.
    EXPECT_EQ(FrameOf("abc"), "FLZO\0\0\0\0\0\0\0\3abc"s);
    EXPECT_LT(FrameOf(Repetitive).size(), 1000u);
    for (const std::string& plain : {""s, "abc"s, Repetitive}) {
        LZOFile file(BytesOf(FrameOf(plain)));
        EXPECT_TRUE(file.IsReady());
        EXPECT_EQ(ReadAll(file), plain);
    }
    C_ExecuteText("nofilecompression 1");
    EXPECT_EQ(FrameOf(Repetitive).substr(12), Repetitive);
}

TEST(LZOFile, FollowsAHeaderAndCanOverwriteItself) {
    const TempFolder folder;
    LZOFile file(folder.Path("save"), BytesOf("HEAD"));
    file.PutBytes(BytesOf("abcd"));
    // Going back 9 from position 4 stops at 0, the start of the plain data, so "HEAD" and the
    // frame header stay untouched. One back from the end is position 3, where "DE" replaces d and
    // extends the data to 5 bytes.
    file.SetPosition(-9, SeekOrigin::Current);
    file.PutBytes(BytesOf("A"));
    file.SetPosition(1, SeekOrigin::BackFromEnd);
    file.PutBytes(BytesOf("DE"));
    EXPECT_TRUE(file.Finish());
    EXPECT_EQ(folder.Read("save"), "HEADFLZO\0\0\0\0\0\0\0\5AbcDE"s);
}

TEST(LZOFile, DamageIsNoticed) {
    const std::string frame = FrameOf(Repetitive);
    // Tries each shorter length, from an empty file to one lacking just its last byte.
    for (std::size_t length = 0; length < frame.size(); ++length) {
        EXPECT_FALSE(LZOFile(BytesOf(frame).first(length)).IsReady()) << length;
    }
    EXPECT_FALSE(LZOFile(BytesOf("GLZO" + frame.substr(4))).IsReady());

    const auto claiming = [&](std::uint32_t plainSize) {
        ByteWriter damaged;
        damaged.Text(frame);
        // Offset 8 holds the plain size. The largest value is refused when the file is opened,
        // while sizes wrong by one show up only on unpacking, as an exception.
        damaged.PatchBE32(8, plainSize);
        return LZOFile(damaged.data).IsReady();
    };
    EXPECT_FALSE(claiming(UINT32_MAX));
    EXPECT_EQ(RecoverableErrorOf([&] { claiming(49999); }), "Could not decompress LZO file");
    EXPECT_EQ(RecoverableErrorOf([&] { claiming(50001); }), "Could not decompress LZO file");
}

TEST(LZOFile, RefusesTheWrongDirectionAndReadsPastTheEnd) {
    std::array<std::uint8_t, 4> bytes{};
    LZOFile reading(BytesOf(FrameOf("abc")));
    EXPECT_EQ(RecoverableErrorOf([&] { reading.GetBytes(bytes); }), "Attempt to read past end of LZO file\n");
    EXPECT_EQ(RecoverableErrorOf([&] { reading.PutBytes(bytes); }), "Tried to write to reading LZO file\n");
    FLZOMemFile writing;
    writing.OpenInMemory();
    EXPECT_EQ(RecoverableErrorOf([&] { writing.GetBytes(bytes); }), "Tried to read from writing LZO file\n");
    EXPECT_EQ(RecoverableErrorOf([&] { writing.OpenPath("x", FileDirection::Writing); }),
              "FLZOMemFile cannot write to disk");
}

TEST(FLZOMemFile, SurvivesBeingSavedAndLoadedTwice) {
    FLZOMemFile snapshot;
    snapshot.OpenInMemory();
    snapshot.PutBytes(BytesOf(Repetitive));
    // The second round saves a snapshot that was itself loaded, which must work as well as saving
    // a freshly written one.
    for (int round = 0; round < 2; ++round) {
        FLZOMemFile savegame;
        savegame.OpenInMemory();
        FObjectArchive saving(savegame);
        snapshot.Persist(saving);

        // Emptied, so that the text compared below can only come from the archive.
        snapshot = {};
        ASSERT_TRUE(savegame.ReadKeptImage());
        FObjectArchive loading(savegame);
        snapshot.Persist(loading);
        ASSERT_TRUE(snapshot.ReadKeptImage());
        EXPECT_EQ(ReadAll(snapshot), Repetitive);
    }
}

TEST(FLZOMemFile, KeepsAFrameLoadedFromDisk) {
    const TempFolder folder;
    const std::string path = folder.Write("snapshot", FrameOf(Repetitive));
    FLZOMemFile file;
    file.OpenInMemory();
    file.PutBytes(BytesOf("stale"));
    file.Finish();

    ASSERT_TRUE(file.OpenPath(path, FileDirection::Reading));
    EXPECT_EQ(ReadAll(file), Repetitive);
    // The kept image can be read again from its start, and it is the loaded frame, not the stale
    // data.
    ASSERT_TRUE(file.ReadKeptImage());
    EXPECT_EQ(ReadAll(file), Repetitive);
    EXPECT_FALSE(file.OpenPath(folder.Path("absent"), FileDirection::Reading));
    // The failed open has also dropped the image kept before it.
    EXPECT_FALSE(file.ReadKeptImage());
}

TEST(FLZOMemFile, ADamagedFrameInsideAnArchiveIsAnError) {
    const auto errorOf = [](const std::string& bytes) {
        // The outer frame is intact; only the bytes it carries are damaged, so the errors arise
        // while the inner frame is extracted.
        LZOFile file(BytesOf(FrameOf(bytes)));
        FObjectArchive archive(file);
        return RecoverableErrorOf([&] { FLZOMemFile().Persist(archive); });
    };
    EXPECT_EQ(errorOf("not a frame at all"), "Expected to extract an LZO-compressed file\n");
    // The inner header claims 4294967295 packed bytes where one follows.
    EXPECT_EQ(errorOf("FLZO\xFF\xFF\xFF\xFF\0\0\0\1x"s), "Attempt to read past end of LZO file\n");
    EXPECT_EQ(errorOf("FLZO\0\0\0\3\0\0\0\7xyz"s), "Could not decompress LZO file");
}

}  // namespace

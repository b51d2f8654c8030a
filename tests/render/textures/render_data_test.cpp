// The loading of textures, flats, colormaps, sprites and skins.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/kit/picture.h"
#include "content/kit/texture_directory.h"
#include "core/console/command.h"
#include "core/errors.h"
#include "render/palette/palette.h"
#include "render/textures/colormaps.h"
#include "render/textures/flats.h"
#include "render/textures/render_data.h"
#include "render/textures/skins.h"
#include "render/textures/sprites.h"
#include "render/textures/textures.h"
#include "sound/sound.h"
#include "sound/sound_table.h"
#include "support/errors.h"
#include "support/fixture_data.h"
#include "support/printed.h"
#include "support/test_level.h"
#include "world/sprite_id.h"

namespace {

using content::WadFile;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The picture is filled with one palette index, so a texel read back later tells which patch it
// came from.
ByteVector Solid(int width, int height, int index) { return content::Picture(width, height, index).PatchLump(); }

// Builds a directory of two textures: number 0 is a placeholder, since index 0 also stands for "no
// texture", and number 1 is the one under test. RED gives texels of 1 and BLUE texels of 2,
// whatever patches the caller places.
WadFile TextureFile(std::vector<content::PatchPlacement> patches, int width, int height) {
    WadFile wad;
    wad.Add("RED", Solid(96, 100, 1));
    wad.Add("BLUE", Solid(8, 10, 2));
    content::TextureDirectory directory;
    directory.Add("NOTHING", 8, 8, {{"BLUE"}});
    directory.Add("SUBJECT", width, height, std::move(patches));
    directory.AddTo(wad);
    return wad;
}

void LoadTextures(const WadFile& wad) {
    MountFixtureData(wad);
    R_InitTextures();
}

// Lists the covered runs of a column as pairs of top row and length, so that a test can compare
// them in one go.
std::vector<std::pair<int, int>> PostsOf(int texture, int column) {
    std::vector<std::pair<int, int>> posts;
    for (const PatchPost post : R_TexturePosts(texture, column)) posts.emplace_back(post.top, post.length);
    return posts;
}

TEST(Textures, AreComposedWherePatchesOverlap) {
    // Later patches lie on top. The first BLUE covers columns 4 to 11 from row 20, the second
    // columns 8 to 15 from row 105, and the last is cut at the corner to columns 0 and 1, rows 0
    // to 5.
    LoadTextures(TextureFile({{"RED"}, {"BLUE", 4, 20}, {"BLUE", 8, 105}, {"BLUE", -6, -4}}, 96, 120));
    // The width mask rounds down to a power of two, 96 to 64, while the height mask rounds up, 120
    // to 128. Column 65 therefore wraps to column 1.
    EXPECT_EQ(TextureWidthMask[1], 63);
    EXPECT_EQ(TextureHeightMask[1], 127);
    EXPECT_EQ(R_TextureColumn(1, 4)[19], 1);
    EXPECT_EQ(R_TextureColumn(1, 4)[20], 2);
    EXPECT_EQ(R_TextureColumn(1, 64 + 1)[5], 2);
    EXPECT_EQ(R_TextureColumn(1, 1)[6], 1);
    // Column 15 has RED in rows 0 to 99 and BLUE in rows 105 to 114; the gap between them must
    // stay a gap.
    EXPECT_THAT(PostsOf(1, 15), testing::ElementsAre(std::pair(0, 100), std::pair(105, 10)));
    // Rows past the texture's height can still be read, up to row 255, and hold 0.
    EXPECT_EQ(R_TextureColumn(1, 15)[255], 0);
}

TEST(Textures, OfFullHeightHavePostsOf256Rows) {
    // Three touching patches merge into one post, cut off at the texture's height. Its length of
    // 256 is one more than a byte can hold.
    WadFile wad = TextureFile({{"RED"}, {"RED", 0, 100}, {"RED", 0, 200}}, 64, 256);
    LoadTextures(wad);
    EXPECT_THAT(PostsOf(1, 0), testing::ElementsAre(std::pair(0, 256)));
}

TEST(Textures, AreFoundByTheFirstOfTheirName) {
    WadFile wad = TextureFile({{"RED"}}, 64, 64);
    // With the same directory loaded twice, each name occurs twice, at 0 and 2 and at 1 and 3, and
    // a lookup must give the lower number.
    wad.Add("TEXTURE2", ByteVector(wad.Find("TEXTURE1").data));
    LoadTextures(wad);
    EXPECT_EQ(TextureCount, 4);
    EXPECT_EQ(R_FindTextureIndex("subject"), 1);
    // A name that begins with a dash means no texture and gives 0. R_FindTextureIndex reports an
    // unknown name as -1, whereas R_TextureIndexForName turns it into 0.
    EXPECT_EQ(R_FindTextureIndex("-SUBJECT"), 0);
    EXPECT_EQ(R_FindTextureIndex("SUB"), -1);
    EXPECT_EQ(R_TextureIndexForName("ZZZ"), 0);
}

TEST(Textures, DamagedDirectoriesAreRefused) {
    // The second record of "TEXTURE1" begins at byte 44.
    struct Damage {
        const char* lump;
        std::size_t at;
        std::uint8_t value;
        const char* message;
    };
    constexpr const char* Bad = "bad texture directory";
    // In order, the refused cases are a name count beyond the lump, a texture count of zero, a
    // negative one, an offset of 70 that leaves 6 of the lump's 76 bytes, a width of zero, a
    // negative height, and a second patch past the end. The others pass the layout check and fail
    // later: patch number 9 does not exist, and an origin of 3 leaves columns 0 to 2 uncovered.
    for (const Damage& damage : {Damage{"PNAMES", 1, 1, Bad},
                                 {"TEXTURE1", 0, 0, Bad},
                                 {"TEXTURE1", 3, 0x80, Bad},
                                 {"TEXTURE1", 8, 70, Bad},
                                 {"TEXTURE1", 44 + 12, 0, Bad},
                                 {"TEXTURE1", 44 + 15, 0x80, Bad},
                                 {"TEXTURE1", 44 + 20, 2, Bad},
                                 {"TEXTURE1", 44 + 26, 9, "1 errors in R_InitTextures."},
                                 // A negative number of patches is none, which leaves all 64 columns uncovered.
                                 {"TEXTURE1", 44 + 21, 0x80, "64 errors encountered during texture generation."},
                                 {"TEXTURE1", 44 + 22, 3, "3 errors encountered during texture generation."}}) {
        // The file is built anew for each case, so that damage from one does not carry over into
        // the next.
        WadFile wad = TextureFile({{"RED"}}, 64, 64);
        wad.Find(damage.lump).data.at(damage.at) = damage.value;
        EXPECT_THAT([&] { LoadTextures(wad); }, ThrowsMessage<CFatalError>(HasSubstr(damage.message))) << damage.at;
    }
}

// A patch is looked for among the lumps outside any section, and then among the sprites.
TEST(Textures, TakePatchesFromTheSpritesOnlyWhenNoOtherLumpHasTheName) {
    WadFile wad = TextureFile({{"SPRITED"}}, 8, 10);
    wad.Add("S_START");
    wad.Add("SPRITED", Solid(8, 10, 5));
    // BLUE now exists twice, with texel 2 outside the section and 9 inside it; texture 0 must
    // still show 2.
    wad.Add("BLUE", Solid(8, 10, 9));
    wad.Add("S_END");
    LoadTextures(wad);
    EXPECT_EQ(R_TextureColumn(1, 0)[0], 5);
    EXPECT_EQ(R_TextureColumn(0, 0)[0], 2);
}

// A texture may have no rows at all: it keeps texel row 0 for every row it is drawn on.
TEST(Textures, OfHeightZeroLoadAndRepeatTheirTopRow) {
    content::Picture striped(8, 10, 3);
    for (int x = 0; x < 8; ++x) striped.At(x, 0) = 4;
    // STRIPED covers columns 2 to 9, so column 1 has RED alone while column 3 has two patches and
    // must be composed.
    WadFile wad = TextureFile({{"RED"}, {"STRIPED", 2, 0}}, 16, 0);
    wad.Add("STRIPED", striped.PatchLump());
    LoadTextures(wad);
    EXPECT_EQ(TextureHeightMask[1], 0);
    EXPECT_EQ(TextureFixedHeight[1], 0);
    EXPECT_EQ(R_TextureColumn(1, 0)[0], 1);          // from one patch
    EXPECT_THAT(PostsOf(1, 3), testing::IsEmpty());  // composed, and no row of it is covered
}

// Each fault in a texture is told as the texture is read, so a later fault that stops the reading hides none of them.
TEST(Textures, MissingPatchesAreToldBeforeALaterBadDirectory) {
    WadFile wad = TextureFile({{"GONE"}}, 64, 64);
    ByteWriter second;
    second.LE32(1);
    // The offset points far beyond this lump of 8 bytes, so reading stops here, after TEXTURE1 has
    // been read.
    second.LE32(0x7FFF);
    wad.Add("TEXTURE2", std::move(second.data));
    MountFixtureData(wad);
    // Capture starts between mounting and loading, so that the text begins with the loader's own
    // first message; LoadTextures would leave no room for it.
    PrintedText printed;
    EXPECT_THAT([] { R_InitTextures(); }, ThrowsMessage<CFatalError>(HasSubstr("bad texture directory")));
    EXPECT_THAT(printed.Text(), testing::StartsWith("R_InitTextures: Missing patch in texture SUBJECT\n"));
}

TEST(Flats, ShortOnesArePaddedAndUnknownOnesReplaced) {
    WadFile wad;
    wad.Add("F_START");
    wad.Add("SHORT", {7, 7});
    wad.Add("F_END");
    MountFixtureData(wad);
    R_LoadFlats();
    const std::uint8_t* texels = R_FlatPixels(R_FlatNumForName("short"));
    EXPECT_EQ(texels[1], 7);
    EXPECT_EQ(texels[FlatBytes - 1], 0);
    EXPECT_EQ(R_FlatNumForName("UNKNOWN"), R_FlatNumForName("-NOFLAT-"));
}

TEST(Colormaps, HaveBlendColoursUnlessTooShort) {
    WadFile wad;
    wad.Add("C_START");
    wad.Add("ALLRED", ByteVector(ColormapBlockBytes, 176));
    wad.Add("SHORT", ByteVector(8000, 176));
    wad.Add("C_END");
    wad.Add("STUB", ByteVector(8000));
    MountFixtureData(wad);
    // The palette comes first, because a colormap holds indexes and its blend colour needs their
    // Rgb values: a block full of 176 averages to opaque red.
    V_LoadGamePalette("PLAYPAL");
    R_LoadColormaps();
    EXPECT_EQ(R_ColormapToBlend(R_ColormapIndexForName("allred")), 0xFFFF0000);
    // A short colormap inside the section is kept under its name but gets the contents of block 0
    // and no blend colour. As the base colormap, a short lump is an error instead.
    const std::uint32_t stub = R_ColormapIndexForName("SHORT");
    EXPECT_EQ(R_ColormapToBlend(stub), 0u);
    EXPECT_TRUE(std::equal(R_ColormapBlock(0), R_ColormapBlock(0) + ColormapBlockBytes, R_ColormapBlock(stub)));
    EXPECT_EQ(R_ColormapToBlend(R_ColormapIndexForName("WATERMAP")), 0x80004FA5);
    EXPECT_THROW(R_SetBaseColormap("STUB"), CRecoverableError);
}

// Loads a sprite section with the given lumps and TEST as the sole sprite name. The result refers
// to the global table, so it holds only until the next load.
const SpriteRecord& LoadSprite(std::initializer_list<const char*> lumps) {
    WadFile wad;
    wad.Add("S_START");
    for (const char* name : lumps) wad.Add(name, Solid(4, 4, 1));
    wad.Add("S_END");
    MountFixtureData(wad);
    R_FindSpriteLumps();
    R_LoadSpritesAndSkins(std::vector<std::string>{"TEST"});
    return SpriteTable[0];
}

TEST(SpriteTable, LaterLumpsWinAndOneLumpMayServeTwoRotations) {
    // The A0 lump serves all rotations until A2A8 takes rotation 2 and, mirrored, rotation 8. For
    // frame B the order is reversed: the later B0 replaces B1, which leaves the frame without
    // rotations.
    const SpriteRecord& sprite = LoadSprite({"TESTA0", "TESTB1", "TESTA2A8", "TESTB0"});
    ASSERT_EQ(sprite.frames.size(), 2u);
    EXPECT_EQ(sprite.frames[0].Rotate, 1);
    EXPECT_EQ(W_LumpName(sprite.frames[0].Lumps[0]).View(), "TESTA0");
    EXPECT_EQ(W_LumpName(sprite.frames[0].Lumps[7]).View(), "TESTA2A8");
    EXPECT_THAT(sprite.frames[0].Flip, testing::ElementsAre(0, 0, 0, 0, 0, 0, 0, 1));
    EXPECT_EQ(sprite.frames[1].Rotate, 0);
    EXPECT_EQ(R_SpriteFrame(0, 1)->Width[0], Units(4));
}

TEST(SpriteTable, BadNamesAndGapsAreFatal) {
    // The faults are a frame character that is no letter, a rotation above 8, no rotation at all,
    // a frame B without a frame A, and one rotation of eight.
    for (const auto& [lump, message] : {std::pair{"TEST10", "Bad frame characters"},
                                        {"TESTA9", "Bad frame characters"},
                                        {"TESTA", "Bad frame characters"},
                                        {"TESTB0", "No patches found for TEST frame A"},
                                        {"TESTA1", "Sprite TEST frame A is missing rotations"}}) {
        EXPECT_THAT([name = lump] { LoadSprite({name}); }, ThrowsMessage<CFatalError>(HasSubstr(message))) << lump;
    }
}

TEST(SpriteTable, APictureWithoutALumpIsARecoverableErrorWhenFirstNeeded) {
    LoadSprite({"TESTA0", "TESTB0"});
    // Loading succeeds with a full table; the hole is made afterwards, and only priming the sprite
    // comes upon it.
    SpriteTable[0].frames[1].Lumps[3] = NoLump;
    EXPECT_EQ(RecoverableErrorOf([] { R_PrimeSprite(0); }), "Sprite 1, rotation 3 has no lump");
}

TEST(Skins, BringSpritesFacesAndSoundsOrElseLookLikeThePlayer) {
    WadFile wad;
    // No sprite is named, so the lumps after this one supply it: PERL. Their run ends at HOP,
    // which is why PERLC0 adds no third frame.
    wad.AddText("S_SKIN1", "name = Pearl face = prl dsjump = HOP dspldeth = HOP");
    for (const char* name : {"PERLA0", "PERLB0", "PERLA1", "HOP", "PRLST00", "PERLC0"}) wad.Add(name, Solid(4, 4, 1));
    // The equals sign after "name" is absent, so the skin keeps its default name, skin2, and the
    // player's sprite.
    wad.AddText("S_SKIN2", "sprite = none name Broken");
    for (int i = 0; i < 24; ++i) wad.Add("FILLER");
    MountFixtureData(wad);
    R_FindSpriteLumps();
    R_LoadSpritesAndSkins(SpriteNames);

    ASSERT_EQ(SkinCount(), 3);
    const SkinRecord& pearl = SkinTable[R_SkinIndexForName("PEARL")];
    // A skin's own sprite is added behind the built-in ones, so it gets the first free number.
    EXPECT_EQ(pearl.Sprite, SpriteCount);
    const SpriteRecord& sprite = SpriteTable[pearl.Sprite];
    ASSERT_EQ(sprite.frames.size(), 2u);
    // The later lump of frame A is installed first, so it keeps its rotation and the earlier one fills the rest.
    EXPECT_EQ(sprite.frames[0].Rotate, 1);
    EXPECT_EQ(W_LumpName(sprite.frames[0].Lumps[0]).View(), "PERLA1");
    EXPECT_EQ(W_LumpName(sprite.frames[0].Lumps[1]).View(), "PERLA0");
    EXPECT_NE(W_FindLumpInNamespace(pearl.Face + "ST00", pearl.Namespace), NoLump);
    EXPECT_NE(S_LookupSound("player/Pearl/jump1"), NoSound);
    EXPECT_NE(S_LookupSound("player/Pearl/death4"), NoSound);
    EXPECT_EQ(SkinTable[2].Name, "skin2");
    EXPECT_EQ(SkinTable[2].Sprite, SkinTable[0].Sprite);
    EXPECT_EQ(R_SkinIndexForName("Broken"), 0);
}

TEST(LevelGraphics, PrimeTheSpriteOfEachActorInTheOrderOfTheThinkerList) {
    content::MapBuilder map;
    map.Room(content::Box(0, 0, 512, 512));
    map.PlayerStart(1, {64, 64});
    TestLevel level(map);
    std::string expected;
    // Notes the line expected for an actor as it is created. Both sentries add one, since a sprite
    // is reported per actor and not once per kind.
    const auto primed = [&](const AActor& actor) {
        expected += "cache sprite " + SpriteNames[static_cast<int>(actor.sprite)] + "\n";
    };
    primed(level.Player());
    for (const ActorType type : {ActorType::Sentry, ActorType::Boiler, ActorType::Sentry}) {
        primed(level.Spawn(type, {256, 256}));
    }
    C_ExecuteText("developer 1");
    PrintedText printed;
    R_PrecacheLevelGraphics();
    EXPECT_EQ(printed.Text(), expected);
}

}  // namespace

/*
 * Reads the texture directories, refuses textures with missing patches or bare columns, and
 * derives the size, mask and name tables from what is left. Pixels wait until a texture is first
 * used: FirstPost goes through R_PrecacheTexture, which sets up all columns of that texture
 * together. A column with one patch points straight into the patch's picture, and only overlapping
 * patches are laid together into the texture's own bytes. R_InitTextures must have finished before
 * textures are looked up or drawn.
 */
#include "render/textures/textures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

#include "core/console/print.h"
#include "core/errors.h"
#include "core/files/bytes.h"
#include "core/wad/wad.h"

int TextureCount = 0;
std::vector<FixedPoint> TextureFixedHeight;
std::vector<int> TextureWidthMask;
std::vector<std::uint8_t> TextureHeightMask;
std::vector<int> TextureFrameMap;

namespace {

// The most rows that a post, and a drawer's row mask, can reach.
constexpr int MaxRows = PictureColumn::TallPostLength;

struct TexturePatch {
    int originX;
    int originY;
    int lump;
};

struct TextureRecord {
    LumpName name;
    int width = 0;
    int height = 0;
    std::vector<TexturePatch> patches;
    // Each column's first post: in its patch's picture, or in `composite` where patches overlap. Empty until used.
    std::vector<const std::uint8_t*> columns;
    // The entries of columns may point in here, so these bytes must not be resized or replaced
    // once columns is filled.
    ByteVector composite;

    // The texture's height decides how a post length of 0 is read. Pictures and finished columns
    // both ask here, so that they agree.
    ZeroLength ZeroPosts() const { return height >= MaxRows ? ZeroLength::Tall : ZeroLength::Empty; }
    const Picture& PictureOf(const TexturePatch& patch) const { return V_Picture(patch.lump, ZeroPosts()); }
};

std::vector<TextureRecord> Textures;
// Texture numbers sorted by name, and by number among those of one name.
std::vector<int> TexturesByName;

[[noreturn]] void RefuseDirectory() { I_ThrowFatal("R_InitTextures: bad texture directory"); }

// Reads the count that opens a lump, making sure that so many entries follow.
std::size_t ReadCount(ByteReader& reader, std::size_t entryBytes) {
    const std::size_t count = reader.LE32();
    // Dividing cannot overflow as multiplying the count could. With 40 bytes left and entries of
    // 8, a count of 6 is refused before anything of that size is allocated.
    if (reader.Failed() || count > reader.Remaining() / entryBytes) RefuseDirectory();
    return count;
}

std::vector<int> ReadPatchLumps() {
    const ByteVector bytes = W_ReadLump(W_GetNumForName("PNAMES"));
    ByteReader reader(bytes);
    std::vector<int> lumps(ReadCount(reader, LumpName::MaxLength));
    for (int& lump : lumps) {
        const LumpName name = reader.FixedText(LumpName::MaxLength);
        lump = W_TryNumForName(name);
        // A name found in neither place stays NoLump, which is an error only if a texture uses it.
        if (lump == NoLump) lump = W_FindLumpInNamespace(name, LNS_Sprites);
    }
    return lumps;
}

TextureRecord ReadTexture(ByteReader& reader, const std::vector<int>& patchLumps) {
    constexpr std::size_t UnusedField = 4;
    TextureRecord texture;
    texture.name = reader.FixedText(LumpName::MaxLength);
    reader.Skip(UnusedField);
    texture.width = reader.SignedLE16();
    texture.height = reader.SignedLE16();
    reader.Skip(UnusedField);
    const int patchCount = reader.SignedLE16();
    // Stopping at the first failed read keeps a false count from adding patches made of nothing.
    for (int i = 0; i < patchCount && !reader.Failed(); ++i) {
        const int originX = reader.SignedLE16();
        const int originY = reader.SignedLE16();
        const std::size_t index = reader.LE16();
        reader.Skip(UnusedField);
        // An index beyond the patch list becomes NoLump too, so it is reported under the texture's
        // name instead of being read out of bounds.
        texture.patches.push_back({originX, originY, index < patchLumps.size() ? patchLumps[index] : NoLump});
    }
    // A texture without columns could not be drawn; one without rows repeats its top row (its row mask is 0). A
    // negative number of patches is none, so that each column it leaves bare is named.
    if (reader.Failed() || texture.width < 1 || texture.height < 0) RefuseDirectory();
    return texture;
}

// Returns the number of patches that were missing, each of which has been told.
int TellMissingPatches(const TextureRecord& texture) {
    int missing = 0;
    for (const TexturePatch& patch : texture.patches) {
        if (patch.lump != NoLump) continue;
        C_Print("R_InitTextures: Missing patch in texture %s\n", texture.name.c_str());
        ++missing;
    }
    return missing;
}

// Returns the number of missing patches.
int ReadDirectory(int lump, const std::vector<int>& patchLumps) {
    const ByteVector bytes = W_ReadLump(lump);
    ByteReader offsets(bytes);
    int missing = 0;
    for (std::size_t left = ReadCount(offsets, sizeof(std::int32_t)); left > 0; --left) {
        // Offsets count from the start of the lump. A second reader jumps to the record while the
        // first stays at the next offset.
        ByteReader record(bytes);
        record.Seek(offsets.LE32());
        Textures.push_back(ReadTexture(record, patchLumps));
        missing += TellMissingPatches(Textures.back());
    }
    return missing;
}

// What one patch gives to one column of a texture.
struct ColumnLayer {
    PictureColumn posts;
    int originY;
};

// For each column, the patches that cover it, in order.
std::vector<std::vector<ColumnLayer>> R_GenerateLookup(const TextureRecord& texture) {
    std::vector<std::vector<ColumnLayer>> layers(texture.width);
    for (const TexturePatch& patch : texture.patches) {
        const Picture& picture = texture.PictureOf(patch);
        // Patches may hang over either side. One of width 10 at originX -3 covers columns 0 to 6,
        // beginning with its own column 3.
        const int end = std::min(patch.originX + picture.width, texture.width);
        for (int x = std::max(patch.originX, 0); x < end; ++x) {
            layers[x].push_back({picture.Column(x - patch.originX), patch.originY});
        }
    }
    return layers;
}

// R_BuildComposite takes the first layer of a column without looking, so every texture is checked
// before any is built. All bare columns are printed before the fatal error.
void RefuseUncoveredColumns() {
    int errors = 0;
    for (const TextureRecord& texture : Textures) {
        const auto layers = R_GenerateLookup(texture);
        for (int x = texture.width - 1; x >= 0; --x) {
            if (!layers[x].empty()) continue;
            C_Print("\nR_GenerateLookup: Column %d is without a patch in texture %.8s", x, texture.name.c_str());
            ++errors;
        }
    }
    if (errors != 0) I_ThrowFatal("%d errors encountered during texture generation.", errors);
}

// Lays a column's patches over one another and appends the result as posts.
void R_PostsIntoComposite(const std::vector<ColumnLayer>& layers, int height, ByteWriter& out) {
    const int rows = std::min(height, MaxRows);
    std::array<std::uint8_t, MaxRows> texels{};
    std::array<bool, MaxRows> covered{};
    for (const ColumnLayer& layer : layers) {
        for (const PatchPost post : layer.posts) {
            const int top = layer.originY + post.top;
            for (int row = std::max(top, 0); row < std::min(top + post.length, rows); ++row) {
                // Later patches overwrite earlier ones. A post 20 rows long whose top falls at -8
                // gives rows 0 to 11, starting with its pixel 8.
                texels[row] = post.pixels[row - top];
                covered[row] = true;
            }
        }
    }
    // A post cannot begin at the row whose number is the end mark.
    for (int top = 0; top < std::min<int>(rows, PictureColumn::EndMark); ++top) {
        if (!covered[top]) continue;
        // The post runs to the next bare row. If rows 0 to 9 and 20 to 29 are covered, two posts
        // of length 10 come out, with tops 0 and 20.
        const int length =
            static_cast<int>(std::find(covered.begin() + top, covered.end(), false) - covered.begin()) - top;
        out.U8(top);
        out.U8(length);
        out.U8(0);
        out.Bytes(std::span(texels).subspan(top, length));
        out.U8(0);
        // The row just after the run is known to be bare, so the loop's own step may pass over it.
        top += length;
    }
    out.U8(PictureColumn::EndMark);
}

void R_BuildComposite(TextureRecord& texture) {
    const auto layers = R_GenerateLookup(texture);
    ByteWriter out;
    // Offsets, not addresses, because the writer's buffer can move while it grows.
    std::vector<std::size_t> offsets;
    for (const auto& column : layers) {
        offsets.push_back(out.Size());
        if (column.size() > 1) R_PostsIntoComposite(column, texture.height, out);
    }
    // The drawers read up to the row mask however short the last post is.
    if (out.Size() != 0) out.data.resize(out.Size() + PictureColumn::PostHeaderBytes + MaxRows);
    // The bytes must be in their final place before the loop below takes addresses in them.
    texture.composite = std::move(out.data);
    for (int x = 0; x < texture.width; ++x) {
        const bool composed = layers[x].size() > 1;
        // A column with a single patch is used just as it stands in the picture, without the
        // patch's originY. The picture's bytes must therefore outlive this pointer.
        texture.columns.push_back(composed ? &texture.composite[offsets[x]] : layers[x].front().posts.Bytes());
    }
}

void BuildTables() {
    TextureCount = static_cast<int>(Textures.size());
    TextureFixedHeight.clear();
    TextureWidthMask.clear();
    TextureHeightMask.clear();
    for (const TextureRecord& texture : Textures) {
        TextureFixedHeight.push_back(Units(texture.height));
        // Widths round down to a power of two: 100 gives the mask 63, so columns from 64 on are
        // not reached by wrapping.
        TextureWidthMask.push_back(static_cast<int>(std::bit_floor<unsigned>(texture.width)) - 1);
        // Heights round up: 72 gives 127, and 0 gives 0. Above 256 the cast keeps the low eight
        // bits, so 300 gives 255.
        TextureHeightMask.push_back(static_cast<std::uint8_t>(std::bit_ceil<unsigned>(texture.height) - 1));
    }
    // One entry more than there are textures. The name index below leaves the extra one out.
    TextureFrameMap.resize(TextureCount + 1);
    std::iota(TextureFrameMap.begin(), TextureFrameMap.end(), 0);
    TexturesByName.assign(TextureFrameMap.begin(), TextureFrameMap.end() - 1);
    // Stability keeps the lower number first among equal names, and that is the one
    // R_FindTextureIndex returns.
    std::stable_sort(TexturesByName.begin(), TexturesByName.end(),
                     [](int a, int b) { return Textures[a].name.View() < Textures[b].name.View(); });
}

const std::uint8_t* FirstPost(int texture, int column) {
    R_PrecacheTexture(texture);
    // The mask also wraps negative columns: -1 with the mask 63 is column 63.
    return Textures[texture].columns[column & TextureWidthMask[texture]];
}

}  // namespace

void R_InitTextures() {
    Textures.clear();
    const std::vector<int> patchLumps = ReadPatchLumps();
    int missing = ReadDirectory(W_GetNumForName("TEXTURE1"), patchLumps);
    // The second directory may be absent. Its textures are numbered on from those of the first.
    if (const int second = W_TryNumForName("TEXTURE2"); second != NoLump) missing += ReadDirectory(second, patchLumps);
    if (Textures.empty()) RefuseDirectory();
    // This has to stop before the next step, which opens the picture of every patch.
    if (missing != 0) I_ThrowFatal("%d errors in R_InitTextures.", missing);
    RefuseUncoveredColumns();
    BuildTables();
}

int R_FindTextureIndex(std::string_view name) {
    if (name.starts_with('-')) return 0;
    const LumpName wanted = name;
    const auto found = std::partition_point(TexturesByName.begin(), TexturesByName.end(),
                                            [&](int texture) { return Textures[texture].name.View() < wanted.View(); });
    // The search stops at the first name that is not smaller, which may be a different name, hence
    // the comparison.
    return found != TexturesByName.end() && Textures[*found].name == wanted ? *found : -1;
}

int R_TextureIndexForName(std::string_view name) {
    const int texture = R_FindTextureIndex(name);
    if (texture != -1) return texture;
    // A string view need not end in a zero byte, so the name is copied for %s.
    C_Print("Texture %s not found\n", std::string(name.substr(0, LumpName::MaxLength)).c_str());
    return 0;
}

int R_TextureFrame(int texture) {
    // The mapped number is tested as well, so a bad entry in the frame map gives 0 and not an
    // index out of range.
    return R_IsTexture(texture) && R_IsTexture(TextureFrameMap[texture]) ? TextureFrameMap[texture] : 0;
}

const std::uint8_t* R_TextureColumn(int texture, int column) {
    return FirstPost(texture, column) + PictureColumn::PostHeaderBytes;
}

PictureColumn R_TexturePosts(int texture, int column) {
    return {FirstPost(texture, column), Textures[texture].ZeroPosts()};
}

void R_PrecacheTexture(int texture) {
    // Empty columns mean not built yet. Widths are at least 1, so a built texture has columns and
    // is not built twice.
    if (Textures[texture].columns.empty()) R_BuildComposite(Textures[texture]);
}

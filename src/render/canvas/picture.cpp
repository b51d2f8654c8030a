/*
 * Loads picture lumps and checks their structure before a drawer can use them. The constructor
 * reads the header and column offsets, follows the posts to their end marks, and then keeps a
 * padded copy of the lump, so that PictureColumn can step from post to post without bounds tests.
 * V_Picture builds a picture on first request and keeps it separately for each meaning of a zero
 * length.
 */
#include "render/canvas/picture.h"

#include <array>
#include <memory>
#include <string>

#include "core/errors.h"
#include "core/files/bytes.h"
#include "core/wad/wad.h"

namespace {

// Whether the posts from `offset` on lie inside the lump and reach an end mark. Columns may share their posts, so
// those already `checked` are not walked again.
bool ColumnIsWhole(ByteSpan lump, std::size_t offset, ZeroLength zero, std::vector<bool>& checked) {
    ByteReader in(lump);
    in.Seek(offset);
    while (!in.AtEnd()) {
        // A byte marked by an earlier column belongs to a chain that reached its end mark, since a
        // failed walk rejects the picture. Stopping here keeps columns that share one long chain
        // from walking it again and again.
        if (checked[in.Position()]) return true;
        checked[in.Position()] = true;
        if (in.U8() == PictureColumn::EndMark) return true;
        const int length = in.U8();
        // The two extra bytes are the padding before and after the pixels. With the two already
        // read, a post of length 5 takes 9 bytes, the same step as PictureColumn's increment.
        in.Skip((length == 0 && zero == ZeroLength::Tall ? PictureColumn::TallPostLength : length) + 2);
    }
    return false;
}

// By `ZeroLength`, then by lump number.
std::array<std::vector<std::unique_ptr<const Picture>>, 2> LoadedPictures;

}  // namespace

Picture::Picture(std::span<const std::uint8_t> lump, std::string_view name, ZeroLength zero) : zeroLength(zero) {
    const auto refuse = [name](const char* fault) {
        I_ThrowRecoverable("Bad picture %s: %s", std::string(name).c_str(), fault);
    };
    ByteReader in(lump);
    width = in.SignedLE16();
    height = in.SignedLE16();
    leftOffset = in.SignedLE16();
    topOffset = in.SignedLE16();
    if (width < 0 || height < 0) refuse("its size is negative");

    columnOffsets.resize(width);
    for (std::uint32_t& offset : columnOffsets) offset = in.LE32();
    // One test covers the header and the whole offset table, before an offset is used.
    if (in.Failed()) refuse("its header is cut short");

    std::vector<bool> checked(lump.size());
    for (const std::uint32_t offset : columnOffsets) {
        if (!ColumnIsWhole(lump, offset, zero, checked)) refuse("a column runs past the end of the lump");
    }
    bytes.reserve(lump.size() + Padding);
    bytes.assign(lump.begin(), lump.end());
    // The added bytes are zero, and reserving first lets the copy and its padding share one
    // allocation.
    bytes.resize(lump.size() + Padding);
}

const Picture& V_Picture(int lump, ZeroLength zero) {
    auto& loaded = LoadedPictures[static_cast<std::size_t>(zero)];
    if (lump < 0 || lump >= std::ssize(loaded) || !loaded[lump]) {
        // Built before the cache is touched, so a lump that is refused leaves no entry behind. The
        // cache holds pointers, so resizing it does not move pictures already handed out by
        // reference.
        auto picture = std::make_unique<const Picture>(W_ReadLump(lump), W_LumpName(lump).View(), zero);
        loaded.resize(W_LumpCount());
        loaded[lump] = std::move(picture);
    }
    return *loaded[lump];
}

const Picture& V_Picture(std::string_view lumpName) { return V_Picture(W_GetNumForName(lumpName)); }

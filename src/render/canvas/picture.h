// Picture lumps: columns of posts, checked once on loading so that no drawer needs to test them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// A picture is drawn with its top-left corner at (x - leftOffset, y - topOffset).
struct PatchHeader {
    int width = 0;
    int height = 0;
    int leftOffset = 0;
    int topOffset = 0;
};

// A run of opaque pixels in a column. It may reach below the picture's declared height.
struct PatchPost {
    int top = 0;
    int length = 0;
    const std::uint8_t* pixels = nullptr;
};

// What a post's length byte of 0 means: nothing, or, in the patches of tall textures, 256 rows.
enum class ZeroLength { Empty, Tall };

// The posts of one column, for a range-based loop.
class PictureColumn {
public:
    static constexpr std::uint8_t EndMark = 0xFF;
    static constexpr int PostHeaderBytes = 3;  // top, length, padding
    static constexpr int TallPostLength = 256;

    PictureColumn(const std::uint8_t* firstPost, ZeroLength zero)
        : post(firstPost), lengthOfZero(zero == ZeroLength::Tall ? TallPostLength : 0) {}

    // The column as stored: the header of its first post, or the end mark.
    const std::uint8_t* Bytes() const { return post; }

    struct End {};
    PictureColumn begin() const { return *this; }
    End end() const { return {}; }
    bool operator!=(End) const { return post[0] != EndMark; }
    PatchPost operator*() const { return {post[0], Length(), post + PostHeaderBytes}; }
    void operator++() { post += PostHeaderBytes + Length() + 1; }

private:
    int Length() const { return post[1] != 0 ? post[1] : lengthOfZero; }

    const std::uint8_t* post;
    int lengthOfZero;
};

class Picture : public PatchHeader {
public:
    // Zero bytes behind the data: this many may be read from any column's pixels, however short the post.
    static constexpr int Padding = 1024;

    // A damaged picture is a recoverable error that names it.
    Picture(std::span<const std::uint8_t> lump, std::string_view name, ZeroLength zero = ZeroLength::Empty);

    // x must lie in 0..width - 1.
    PictureColumn Column(int x) const { return {bytes.data() + columnOffsets[x], zeroLength}; }

private:
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint32_t> columnOffsets;
    ZeroLength zeroLength;
};

// The picture in a lump, loaded on first use and kept, at the same address, for the rest of the run.
// A missing or damaged lump is a recoverable error.
const Picture& V_Picture(int lump, ZeroLength zero = ZeroLength::Empty);
const Picture& V_Picture(std::string_view lumpName);

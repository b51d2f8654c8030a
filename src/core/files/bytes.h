// The bounded reader through which all outside bytes enter, and the writer that mirrors it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

using ByteSpan = std::span<const std::uint8_t>;
using ByteVector = std::vector<std::uint8_t>;

inline ByteSpan BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view TextOf(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// Never reads outside its bytes. A read that does not fit gives zero (or nothing), moves to the end and leaves
// `Failed` set, so a parser reads a whole record, tests once, and reports the fault in its own words.
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(ByteSpan bytes) : data(bytes) {}

    [[nodiscard]] bool Failed() const { return failed; }
    [[nodiscard]] bool AtEnd() const { return position == data.size(); }
    [[nodiscard]] std::size_t Position() const { return position; }
    [[nodiscard]] std::size_t Size() const { return data.size(); }
    [[nodiscard]] std::size_t Remaining() const { return data.size() - position; }
    [[nodiscard]] ByteSpan Rest() const { return data.subspan(position); }

    void Fail() {
        failed = true;
        position = data.size();
    }

    void Seek(std::size_t offset) {
        position = offset;
        if (offset > data.size()) Fail();
    }

    void Skip(std::size_t count) { Bytes(count); }

    ByteSpan Bytes(std::size_t count) {
        if (count > Remaining()) {
            Fail();
            return {};
        }
        position += count;
        return data.subspan(position - count, count);
    }

    std::uint8_t U8() { return static_cast<std::uint8_t>(Little(1)); }
    std::uint16_t LE16() { return static_cast<std::uint16_t>(Little(2)); }
    std::uint32_t LE32() { return Little(4); }
    std::uint16_t BE16() { return static_cast<std::uint16_t>(Big(2)); }
    std::uint32_t BE32() { return Big(4); }
    std::int16_t SignedLE16() { return static_cast<std::int16_t>(LE16()); }
    std::int32_t SignedLE32() { return static_cast<std::int32_t>(LE32()); }
    std::int16_t SignedBE16() { return static_cast<std::int16_t>(BE16()); }

    // A field of `width` bytes whose text ends at the first NUL, if it has one.
    std::string_view FixedText(std::size_t width) {
        const std::string_view field = TextOf(Bytes(width));
        return field.substr(0, field.find('\0'));
    }

    // Text up to a NUL, which is passed too. Fails when there is none.
    std::string_view TerminatedText() {
        const std::size_t length = TextOf(Rest()).find('\0');
        if (length != std::string_view::npos) return FixedText(length + 1);
        Fail();
        return {};
    }

private:
    std::uint32_t Little(std::size_t count) {
        const ByteSpan bytes = Bytes(count);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
        return value;
    }

    std::uint32_t Big(std::size_t count) {
        std::uint32_t value = 0;
        for (const std::uint8_t byte : Bytes(count)) value = value << 8 | byte;
        return value;
    }

    ByteSpan data;
    std::size_t position = 0;
    bool failed = false;
};

// Appends to a buffer that grows as needed. Numbers are cut to the width written.
struct ByteWriter {
    ByteVector data;

    [[nodiscard]] std::size_t Size() const { return data.size(); }

    void U8(std::uint32_t value) { data.push_back(static_cast<std::uint8_t>(value)); }

    void LE16(std::uint32_t value) {
        U8(value);
        U8(value >> 8);
    }

    void LE32(std::uint32_t value) {
        LE16(value);
        LE16(value >> 16);
    }

    void BE16(std::uint32_t value) {
        U8(value >> 8);
        U8(value);
    }

    void BE32(std::uint32_t value) {
        BE16(value >> 16);
        BE16(value);
    }

    void Bytes(ByteSpan bytes) { data.insert(data.end(), bytes.begin(), bytes.end()); }
    void Text(std::string_view text) { Bytes(BytesOf(text)); }

    void TerminatedText(std::string_view text) {
        Text(text);
        U8(0);
    }

    // Exactly `width` bytes: the text, cut or padded with NULs.
    void FixedText(std::string_view text, std::size_t width) {
        const std::size_t end = Size() + width;
        Text(text.substr(0, width));
        data.resize(end);
    }

    // Fill in a length or an offset that was not known when its place was written.
    void PatchLE32(std::size_t offset, std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i) data.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
    }

    void PatchBE32(std::size_t offset, std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i) data.at(offset + 3 - i) = static_cast<std::uint8_t>(value >> (8 * i));
    }
};

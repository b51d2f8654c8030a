// The name of a lump, and so of a map, a texture or a flat.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/text/strings.h"

// At most 8 characters, in upper case. Any text converts to one, and is cut to fit.
class LumpName {
public:
    static constexpr std::size_t MaxLength = 8;

    constexpr LumpName() = default;
    constexpr LumpName(std::string_view text) {
        for (std::size_t i = 0; i < MaxLength && i < text.size() && text[i] != '\0'; ++i) chars[i] = ToUpper(text[i]);
    }
    constexpr LumpName(const char* text) : LumpName(std::string_view(text)) {}
    LumpName(const std::string& text) : LumpName(std::string_view(text)) {}

    constexpr const char* c_str() const { return chars.data(); }
    constexpr std::string_view View() const { return chars.data(); }
    constexpr bool IsEmpty() const { return chars[0] == '\0'; }

    // All 8 bytes, padded with NULs, as files store them.
    constexpr std::string_view Padded() const { return {chars.data(), MaxLength}; }
    constexpr char operator[](std::size_t index) const { return chars[index]; }

    friend constexpr bool operator==(const LumpName&, const LumpName&) = default;

private:
    std::array<char, MaxLength + 1> chars{};
};

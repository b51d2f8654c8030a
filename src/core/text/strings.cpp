/*
 * Formats, compares and splits text byte by byte, with case folding for ASCII letters alone. The
 * no-case tests all come down to CompareNoCase, which folds one character at a time and builds no
 * new strings. TakeUntil hands out views into the caller's buffer, while the other functions that
 * return text return a string of their own.
 */
#include "core/text/strings.h"

#include <algorithm>
#include <cstdio>

std::string Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = FormatVa(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatVa(const char* format, std::va_list arguments) {
    // Measuring uses up the argument list, so it is done on a copy and `arguments` stays fresh for
    // the real write.
    std::va_list trial;
    va_copy(trial, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, trial);
    va_end(trial);

    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = ToUpper(c);
    return upper;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = ToLower(c);
    return lower;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int difference = static_cast<unsigned char>(ToLower(a[i])) - static_cast<unsigned char>(ToLower(b[i]));
        if (difference != 0) return difference;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareNoCase(a, b) == 0; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // substr stops at the end of a shorter text; the sizes then differ, and the answer is false.
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string_view TakeUntil(std::string_view& text, char delimiter) {
    const std::string_view taken = text.substr(0, text.find(delimiter));
    // From "a,b" this removes two characters, the comma included; from "ab" it also removes two,
    // as there is no delimiter to drop.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::string Printable(std::string_view text) {
    constexpr unsigned FirstPrintable = 0x20;
    constexpr unsigned Delete = 0x7F;
    constexpr unsigned HighBit = 0x80;
    constexpr unsigned ControlToLetter = 0x40;
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Byte 0x9B has the low part 0x1B and becomes "M-^[", while 0xFF passes unchanged because
        // only 0x7F itself counts as DEL.
        const unsigned low = byte & ~HighBit;
        if (low >= FirstPrintable && byte != Delete) {
            shown += c;
            continue;
        }
        if (byte >= HighBit) shown += "M-";
        shown += '^';
        shown += static_cast<char>(low ^ ControlToLetter);
    }
    return shown;
}

// Formatting and comparing text. Case means ASCII case, whatever the locale.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string FormatVa(const char* format, std::va_list arguments);

constexpr char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What separates words in all of the engine's text formats: blanks, control characters and the bytes from 128 up.
constexpr bool IsSeparator(char c) { return static_cast<signed char>(c) < '!'; }

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Negative, zero or positive, as the lower-case forms compare.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);

// The text before its first NUL, as in a fixed-size field of a file.
constexpr std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// Text that came from another machine, made fit to print among the engine's own lines. Every control character, C1
// and so the colour escape included, is written out in visible characters: a byte below 32 as '^' and the character
// 64 above it ("^J" for a line feed, "^[" for an escape), DEL as "^?", and a byte from 128 to 159 as "M-" and the form
// of the byte 128 below it. Such text starts no line, runs nothing in a terminal that shows the log, and changes no
// colour; every other byte stays as it is.
std::string Printable(std::string_view text);

// Takes the text before the next delimiter, and the delimiter, off the front of `text`.
std::string_view TakeUntil(std::string_view& text, char delimiter);

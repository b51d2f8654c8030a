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

// Takes the text before the next delimiter, and the delimiter, off the front of `text`.
std::string_view TakeUntil(std::string_view& text, char delimiter);

// Conversions to integers that give the same result on every machine: they saturate, and not-a-number gives 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/math/fixed.h"

// Truncates towards zero.
constexpr std::int32_t FloatToInt(double value) {
    if (value >= INT32_MAX) return INT32_MAX;
    if (value > INT32_MIN) return static_cast<std::int32_t>(value);
    return value < 0 ? INT32_MIN : 0;
}

constexpr FixedPoint FloatToFixed(double value) { return FloatToInt(value * FixedOne); }

constexpr std::int32_t SaturateToInt(std::int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    return value < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(value);
}

// The number with which a text begins, as atoi and atof read it; 0 when there is none.
std::int32_t TextToInt(std::string_view text);
double TextToFloat(std::string_view text);

// The number that is the whole text, or nothing. Base 0 takes "0x" as hexadecimal and a leading 0 as octal.
std::optional<std::int32_t> ParseInt(std::string_view text, int base = 10);
std::optional<double> ParseFloat(std::string_view text);

// Hexadecimal digits without a prefix. Any other character is reported on the console and gives 0.
std::int32_t HexToInt(std::string_view text);

// True when the text holds nothing but digits and minus signs.
bool LooksNumeric(std::string_view text);

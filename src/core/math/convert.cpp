/*
 * Parses numbers with the C library's strto functions, which need a terminated string, so each
 * parser first copies its view.
 */
#include "core/math/convert.h"

#include <cstdlib>
#include <string>

#include "core/console/print.h"
#include "core/text/strings.h"

std::int32_t TextToInt(std::string_view text) {
    // strtoll stops at the 64-bit limits, so even a longer number arrives with the right sign and
    // saturates.
    return SaturateToInt(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

double TextToFloat(std::string_view text) { return std::strtod(std::string(text).c_str(), nullptr); }

std::optional<std::int32_t> ParseInt(std::string_view text, int base) {
    const std::string terminated(text);
    char* end = nullptr;
    const long long value = std::strtoll(terminated.c_str(), &end, base);
    // An empty text would pass the end test, so it is refused separately; "12a" stops at the a and
    // fails.
    if (text.empty() || end != terminated.c_str() + terminated.size()) return std::nullopt;
    return SaturateToInt(value);
}

std::optional<double> ParseFloat(std::string_view text) {
    const std::string terminated(text);
    char* end = nullptr;
    const double value = std::strtod(terminated.c_str(), &end);
    if (text.empty() || end != terminated.c_str() + terminated.size()) return std::nullopt;
    return value;
}

std::int32_t HexToInt(std::string_view text) {
    const std::string digits(text);
    if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        C_Print("Bad hex number: %s\n", Printable(digits).c_str());  // a colour may come from another machine
        return 0;
    }
    // Eight digits are a bit pattern, such as a colour with its alpha, so the top bit does not saturate.
    const unsigned long long value = std::strtoull(digits.c_str(), nullptr, 16);
    // "FF000000" gives -16777216, while the nine digits of "100000000" give INT32_MAX.
    return value <= UINT32_MAX ? static_cast<std::int32_t>(value) : INT32_MAX;
}

// An empty text passes, and so does "1-2", so true does not promise that ParseInt succeeds.
bool LooksNumeric(std::string_view text) { return text.find_first_not_of("0123456789-") == std::string_view::npos; }

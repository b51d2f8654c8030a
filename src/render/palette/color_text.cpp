// Colours written as text: hexadecimal colour strings, and the names of the "X11R6RGB" lump.
#include <array>

#include "core/console/command.h"
#include "core/console/print.h"
#include "core/math/convert.h"
#include "core/text/strings.h"
#include "core/wad/wad.h"
#include "render/palette/color.h"

namespace {

void SkipSeparators(std::string_view& text) {
    while (!text.empty() && IsSeparator(text.front())) text.remove_prefix(1);
}

// Empty at the end of the text.
std::string_view TakeWord(std::string_view& text) {
    // Leading separators go first, so several in a row never yield an empty word between two
    // others.
    SkipSeparators(text);
    std::size_t length = 0;
    while (length < text.size() && !IsSeparator(text[length])) ++length;
    const std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    return word;
}

// Repeats the word to four digits and keeps the upper two: "f" becomes ffff and gives ff, "d7"
// becomes d7d7 and gives d7. Of a longer word only the first two digits count. A missing word
// gives 0, which also keeps the remainder below from dividing by zero.
int TakeComponent(std::string_view& text) {
    const std::string_view word = TakeWord(text);
    if (word.empty()) return 0;
    std::string digits(4, '0');
    for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = word[i % word.size()];
    return HexToInt(digits) >> 8;
}

// Separators inside the text stay, so a colour name of several words remains whole.
std::string_view Trimmed(std::string_view text) {
    SkipSeparators(text);
    while (!text.empty() && IsSeparator(text.back())) text.remove_suffix(1);
    return text;
}

// Accepts only names from the lump, not hexadecimal strings; an unknown name leaves the cvar
// alone. The name is joined from all the remaining arguments, so it may hold spaces without
// quotes.
const ConsoleCommand setColorCommand("setcolor", [](const CommandArgs& args) {
    if (args.Count() < 3) {
        C_Print("Usage: setcolor <cvar> <color>\n");
    } else if (const std::optional<std::string> color = V_LookupColorName(args.JoinFrom(2))) {
        // As ready words: pasted into console text, a name holding ';' would run a second command.
        C_FindCommand("set")->Execute({.ArgWords = {"set", args[1], *color}, .ArgTail = {}, .Issuer = args.Issuer});
    }
});

}  // namespace

Rgb V_ParseColorString(std::string_view text) {
    // Each call removes its word from `text`, so red and green need statements of their own: the
    // order in which function arguments are evaluated is not fixed.
    const int red = TakeComponent(text);
    const int green = TakeComponent(text);
    return MakeRgb(red, green, TakeComponent(text));
}

std::uint8_t V_ParseColorString(std::span<const Rgb> palette, std::string_view text) {
    return V_NearestPaletteColor(palette, V_ParseColorString(text));
}

std::optional<std::string> V_LookupColorName(std::string_view name) {
    // Owns the characters that `rest` and `line` point into, so it must outlive both.
    const std::string list = W_ReadLumpText(W_GetNumForName("X11R6RGB"));
    std::string_view rest = list;
    TakeUntil(rest, '\n');  // the heading
    // An empty name must not enter the loop, where it would match a line that holds no name.
    while (!rest.empty() && !name.empty()) {
        std::string_view line = TakeUntil(rest, '\n');
        std::array<int, 3> components;
        // Doubles the byte into four hexadecimal digits: 215 is d7, and d7 x 101 is d7d7, which
        // TakeComponent turns back into d7.
        for (int& component : components) component = (TextToInt(TakeWord(line)) & 0xFF) * 0x101;
        if (EqualsNoCase(Trimmed(line), name)) {
            return Format("%04x %04x %04x", components[0], components[1], components[2]);
        }
    }
    return std::nullopt;
}

Rgb V_ColorFromText(std::string_view text) {
    // The name is tried first, so the lump is read even when the text is hexadecimal.
    return V_ParseColorString(V_LookupColorName(text).value_or(std::string(text)));
}

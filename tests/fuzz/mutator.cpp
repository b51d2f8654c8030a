/*
 * Changes an input in place by a few random edits, each to one lump: its length, a binary number
 * in it, or a word or line of its text. Mutate picks the lump and the kind of edit, and seeds the
 * generator anew on each call, so that a change can be repeated from its seed. LearnTexts has to
 * come first where text edits are wanted, as they draw on the lines and words it gathers; until
 * then text is changed like any other bytes.
 */
#include "fuzz/mutator.h"

#include <algorithm>
#include <cmath>

#include "core/text/strings.h"

namespace {

constexpr std::string_view Blanks = " \n";
constexpr std::string_view Digits = "0123456789";

constexpr const char* ExtremeTexts[] = {
    "0",     "-1",     "1",     "-2",         "255",         "256",        "1000", "32767", "-32768",
    "65535", "-65536", "65536", "2147483647", "-2147483648", "1073741824", "1e30", "-1e30", "1e-30",
    "0.001", "-0.5",   "nan",   "inf",        "0x7fffffff",  "4294967296", "\"\"", "%s%n",
};

bool IsText(const ByteVector& data) { return TextOf(data).find('\0') == std::string_view::npos; }

void AddPieces(std::string_view text, char separator, std::vector<std::string>& pieces) {
    while (!text.empty()) pieces.emplace_back(TakeUntil(text, separator));
}

// Sorting brings equal texts together, as std::unique needs. A common word is then drawn no more
// often than a rare one.
void DropRepeats(std::vector<std::string>& texts) {
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
}

// Replaces what lies between the separators on either side of `place`.
void ReplaceAround(std::string& text, std::size_t place, std::string_view separators, const std::string& piece) {
    // Finding no separator gives npos, and adding 1 wraps it to 0, the start of the text. In "give
    // ammo 5", place 6 gives start 5 and end 9, so "ammo" is replaced.
    const std::size_t start = place == 0 ? 0 : text.find_last_of(separators, place - 1) + 1;
    text.replace(start, text.find_first_of(separators, place) - start, piece);
}

}  // namespace

void Mutator::LearnTexts(const Inputs& examples) {
    for (const Input& example : examples) {
        for (const content::Lump& lump : example.lumps) {
            if (IsText(lump.data)) AddPieces(TextOf(lump.data), '\n', lines);
        }
    }
    DropRepeats(lines);
    for (const std::string& line : lines) AddPieces(line, ' ', words);
    DropRepeats(words);
}

void Mutator::Mutate(Input& input, unsigned seed) {
    random.seed(seed);
    // ChooseLump needs at least one lump to choose from.
    if (input.lumps.empty()) input.Add("EMPTY");
    do {
        ByteVector& data = ChooseLump(input);
        // An empty lump can only be made longer, as the other two edits need a byte to work on.
        if (data.empty() || OneIn(12)) {
            ChangeLength(data);
        } else if (!words.empty() && IsText(data)) {
            ChangeText(data);
        } else {
            ChangeNumber(data);
        }
    } while (!OneIn(3));
}

// Large lumps are preferred, but not in proportion.
ByteVector& Mutator::ChooseLump(Input& input) {
    std::vector<double> weights;
    // A lump of 10000 bytes weighs about ten times as much as one of 100. The 0.1 gives empty
    // lumps a chance.
    for (const content::Lump& lump : input.lumps) weights.push_back(std::sqrt(lump.data.size()) + 0.1);
    return input.lumps[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random)].data;
}

// Cuts the lump short, or drops, repeats or invents a stretch of it.
void Mutator::ChangeLength(ByteVector& data) {
    const std::size_t place = Below(data.size() + 1);
    // From 1 to 128, with short lengths the likeliest.
    const std::size_t length = 1 + Below(std::size_t{1} << Below(8));
    const auto first = data.begin() + static_cast<std::ptrdiff_t>(place);
    const auto last = first + static_cast<std::ptrdiff_t>(std::min(length, data.size() - place));
    // A copy, since a vector cannot insert a range of its own elements.
    const ByteVector stretch(first, last);
    switch (Below(4)) {
        case 0: data.resize(place); break;
        case 1: data.erase(first, last); break;
        case 2: data.insert(first, stretch.begin(), stretch.end()); break;
        default: data.insert(first, length, static_cast<std::uint8_t>(random()));
    }
}

// A field of one, two or four bytes, in either order.
void Mutator::ChangeNumber(ByteVector& data) {
    // Cut to the size of the lump, so a lump of three bytes can have a field of three.
    const std::size_t width = std::min(std::size_t{1} << Below(3), data.size());
    std::size_t place = Below(data.size() - width + 1);
    const bool bigEndian = OneIn(3);
    // Moves to an even offset, which only goes down and so stays inside the lump: 7 becomes 6.
    if (!bigEndian) place -= place % std::min<std::size_t>(width, 2);
    const auto byte = [&](std::size_t start, std::size_t i) -> auto& {
        return data[start + (bigEndian ? width - 1 - i : i)];
    };
    const auto read = [&](std::size_t start) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) value |= std::uint32_t{byte(start, i)} << (8 * i);
        return value;
    };

    const std::uint32_t signBit = 1u << (8 * width - 1);
    // All of these are worked out in 32 bits or more, and only the low `width` bytes are written,
    // so ~0u is 255 in one byte. The shift binds tighter than the ^, so that choice flips a single
    // bit.
    const std::size_t choices[] = {0,
                                   ~0u,
                                   signBit,
                                   signBit - 1,
                                   Below(8),
                                   Below(256),
                                   random(),
                                   read(place) + Below(9) - 4,
                                   read(place) ^ signBit >> Below(8 * width),
                                   read(Below(data.size() - width + 1))};
    const std::size_t value = AnyOf(choices);
    for (std::size_t i = 0; i < width; ++i) byte(place, i) = static_cast<std::uint8_t>(value >> (8 * i));
}

std::string Mutator::NumberText() {
    return OneIn(2) ? AnyOf(ExtremeTexts) : std::to_string(Below(std::size_t{2} << Below(11)));
}

void Mutator::ChangeText(ByteVector& data) {
    std::string text(TextOf(data));
    const std::size_t place = Below(text.size());
    const std::size_t digit = text.find_first_of(Digits, place);
    if (digit != std::string::npos && OneIn(2)) {
        ReplaceAround(text, digit, Blanks, NumberText());
    } else if (OneIn(2)) {
        // Goes in at the start of a line, or of the text when no line break comes before.
        text.insert(text.rfind('\n', place) + 1, AnyOf(lines) + "\n");
    } else if (OneIn(4)) {
        ReplaceAround(text, place, "\n", "");
    } else if (OneIn(8)) {
        // Puts one character, 8 to 4096 times over, in place of a word, to try the limits of
        // buffers.
        ReplaceAround(text, place, Blanks, std::string(std::size_t{8} << Below(10), text[place]));
    } else {
        ReplaceAround(text, place, Blanks, OneIn(4) ? NumberText() : AnyOf(words));
    }
    data.assign(text.begin(), text.end());
}

/*
 * Cuts letter shapes out of sheets typed as strings and hands them on as rows in which '#' is ink.
 * PlainGlyph starts from the fixed cell and drops its empty columns, BoldGlyph widens what
 * PlainGlyph returns, and TinyGlyph reads sheets of its own with letters of varying width.
 * PixelText takes one of these functions as its font, joins the glyphs row by row and lets Stencil
 * colour the result. The glyph functions keep no state, so they may be called in any order.
 */
#include "content/interface/pixel_fonts.h"

#include <algorithm>
#include <stdexcept>

namespace content {
namespace {

constexpr int FirstCharacter = ' ';
constexpr int GlyphsAcross = 16;
// Five pixels and the blank that parts one cell from the next.
constexpr int SheetCellWidth = 6;
// The blank has no ink to measure, so its width is set here.
constexpr int BlankWidth = 3;

// clang-format off
// The characters 32 to 127, sixteen to a band; the eighth row is for tails.
constexpr std::string_view PlainSheet[] = {
    "..... ..#.. .#.#. ..... ..#.. ##..# .##.. ..#.. ...#. .#... ..... ..... ..... ..... ..... ...#.",
    "..... ..#.. .#.#. .#.#. .#### ##..# #..#. ..#.. ..#.. ..#.. #.#.# ..#.. ..... ..... ..... ...#.",
    "..... ..#.. ..... ##### #.#.. ...#. #.... ..... ..#.. ..#.. .###. ..#.. ..... ..... ..... ..#..",
    "..... ..#.. ..... .#.#. .###. ..#.. .#.## ..... ..#.. ..#.. ##### ##### ..... ####. ..... ..#..",
    "..... ..#.. ..... ##### ..#.# .#... #..#. ..... ..#.. ..#.. .###. ..#.. ..... ..... ..... ..#..",
    "..... ..... ..... .#.#. ####. #..## #..#. ..... ..#.. ..#.. #.#.# ..#.. ..#.. ..... ..#.. .#...",
    "..... ..#.. ..... ..... ..#.. #..## .##.# ..... ...#. .#... ..... ..... ..#.. ..... ..#.. .#...",
    "..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... .#... ..... ..... .....",

    ".###. ..#.. ####. ####. #..#. ##### .###. ##### .###. .###. ..... ..... ..... ..... ..... ####.",
    "#...# ###.. ....# ....# #..#. #.... #.... ....# #...# #...# ..#.. ..#.. ...#. ..... .#... ....#",
    "#...# ..#.. ....# ....# #..#. #.... #.... ....# #...# #...# ..#.. ..#.. ..#.. ##### ..#.. ....#",
    "#.#.# ..#.. .###. .###. #..#. ####. ####. ...#. .###. .#### ..... ..... .#... ..... ...#. ..##.",
    "#...# ..#.. #.... ....# .#### ....# #...# ..#.. #...# ....# ..... ..... ..#.. ##### ..#.. ..#..",
    "#...# ..#.. #.... ....# ...#. ....# #...# ..#.. #...# ....# ..#.. ..#.. ...#. ..... .#... .....",
    ".###. ##### ##### ####. ...#. ####. .###. ..#.. .###. .###. ..#.. ..#.. ..... ..... ..... ..#..",
    "..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... .#... ..... ..... ..... .....",

    ".###. .###. ####. .#### ####. ##### ##### .#### #...# .###. ..### #...# #.... #...# #...# .###.",
    "#...# #...# #...# #.... #...# #.... #.... #.... #...# ..#.. ....# #...# #.... ##.## ##..# #...#",
    "#.### #...# #...# #.... #...# #.... #.... #.... #...# ..#.. ....# #..#. #.... #.#.# #.#.# #...#",
    "#.#.# #...# ####. #.... #...# ####. ####. #..## ##### ..#.. ....# ###.. #.... #...# #..## #...#",
    "#.### ##### #...# #.... #...# #.... #.... #...# #...# ..#.. ....# #..#. #.... #...# #...# #...#",
    "#.... #...# #...# #.... #...# #.... #.... #...# #...# ..#.. #...# #...# #.... #...# #...# #...#",
    ".#### #...# ####. .#### ####. ##### #.... .#### #...# .###. .###. #...# ##### #...# #...# .###.",
    "..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... .....",

    "####. .###. ####. .#### ##### #...# #...# #...# #...# #...# ##### ..##. .#... .##.. ..#.. .....",
    "#...# #...# #...# #.... ..#.. #...# #...# #...# #...# #...# ....# ..#.. .#... ..#.. .#.#. .....",
    "#...# #...# #...# #.... ..#.. #...# #...# #...# .#.#. #...# ...#. ..#.. ..#.. ..#.. #...# .....",
    "#...# #...# #...# .###. ..#.. #...# #...# #...# ..#.. .###. ..#.. ..#.. ..#.. ..#.. ..... .....",
    "####. #...# ####. ....# ..#.. #...# ##.## #.#.# .#.#. ..#.. .#... ..#.. ..#.. ..#.. ..... .....",
    "#.... #..#. #...# ....# ..#.. #...# .###. ##.## #...# ..#.. #.... ..#.. ...#. ..#.. ..... .....",
    "#.... .##.# #...# ####. ..#.. .###. ..#.. #...# #...# ..#.. ##### ..##. ...#. .##.. ..... #####",
    "..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... ..... .....",

    ".#... ..... #.... ..... ....# ..... ..### ..... #.... ..#.. ...#. #.... .##.. ..... ..... .....",
    "..#.. ..... #.... ..... ....# ..... .#... ..... #.... ..... ..... #.... ..#.. ..... ..... .....",
    "..... .###. ####. .#### .#### .###. ####. .#### ####. .##.. .###. #...# ..#.. ####. ####. .###.",
    "..... ....# #...# #.... #...# #...# .#... #...# #...# ..#.. ...#. #..#. ..#.. #.#.# #...# #...#",
    "..... .#### #...# #.... #...# ##### .#... #...# #...# ..#.. ...#. ###.. ..#.. #.#.# #...# #...#",
    "..... #...# #...# #.... #...# #.... .#... .#### #...# ..#.. ...#. #..#. ..#.. #.#.# #...# #...#",
    "..... .#### ####. .#### .#### .#### .#... ....# #...# .###. ...#. #...# ...## #.#.# #...# .###.",
    "..... ..... ..... ..... ..... ..... ..... ####. ..... ..... ###.. ..... ..... ..... ..... .....",

    "..... ..... ..... ..... .#... ..... ..... ..... ..... ..... ..... ...## ..#.. ##... ..... .....",
    "..... ..... ..... ..... .#... ..... ..... ..... ..... ..... ..... ..#.. ..#.. ..#.. ..... .....",
    "####. .#### #.### .#### ####. #...# #...# #...# #...# #...# ##### ..#.. ..#.. ..#.. .#... ..#..",
    "#...# #...# ##... #.... .#... #...# #...# #.#.# .#.#. #...# ...#. ##... ..#.. ...## #.#.# .###.",
    "#...# #...# #.... .###. .#... #...# #...# #.#.# ..#.. #...# ..#.. ..#.. ..#.. ..#.. ...#. ..#..",
    "#...# #...# #.... ....# .#... #...# .#.#. #.#.# .#.#. .#### .#... ..#.. ..#.. ..#.. ..... .....",
    "####. .#### #.... ####. ..### .#### ..#.. .#.#. #...# ....# ##### ...## ..#.. ##... ..... .....",
    "#.... ....# ..... ..... ..... ..... ..... ..... ..... ####. ..... ..... ..#.. ..... ..... .....",
};

constexpr int TinyHeight = 5;
// The place of a character in its string is also the place of its glyph in the sheet of the same
// index, so both must change together.
constexpr std::string_view TinyCharacters[] = {"0123456789/", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
// Glyphs differ in width and are parted by single blanks. TinyGlyph looks for those blanks in the
// top row alone, so the other four rows must break at the same offsets.
constexpr std::string_view TinySheets[][TinyHeight] = {
    {"### .#. ### ### #.# ### ### ### ### ### ..#",
     "#.# ##. ..# ..# #.# #.. #.. ..# #.# #.# ..#",
     "#.# .#. ### .## ### ### ### ..# ### ### .#.",
     "#.# .#. #.. ..# ..# ..# #.# .#. #.# ..# #..",
     "### ### ### ### ..# ### ### .#. ### ### #.."},
    {".#. ##. .## ##. ### ### .## #.# ### ..# #.# #.. #...# #..# .##. ##. .##. ##. .## ### #.# #.# #...# #.# #.# ###",
     "#.# #.# #.. #.# #.. #.. #.. #.# .#. ..# #.# #.. ##.## ##.# #..# #.# #..# #.# #.. .#. #.# #.# #...# #.# #.# ..#",
     "### ##. #.. #.# ##. ##. #.# ### .#. ..# ##. #.. #.#.# #.## #..# ##. #..# ##. .#. .#. #.# #.# #.#.# .#. .#. .#.",
     "#.# #.# #.. #.# #.. #.. #.# #.# .#. #.# #.# #.. #...# #..# #..# #.. #.#. #.# ..# .#. #.# #.# ##.## #.# .#. #..",
     "#.# ##. .## ##. ### #.. .## #.# ### .#. #.# ### #...# #..# .##. #.. .#.# #.# ##. .#. ### .#. #...# #.# .#. ###"},
};
// clang-format on

bool ColumnIsEmpty(const Glyph& glyph, std::size_t x) {
    return std::none_of(glyph.begin(), glyph.end(), [&](const std::string& row) { return row[x] == Ink; });
}

// Two inked pixels directly above each other are enough for a stem. The minus sign has ink in a
// single row, so none of its columns counts.
bool ColumnHoldsStem(const Glyph& glyph, std::size_t x) {
    return std::adjacent_find(glyph.begin(), glyph.end(), [&](const std::string& above, const std::string& below) {
               return above[x] == Ink && below[x] == Ink;
           }) != glyph.end();
}

// The glyph with each column repeated as often as `copies` says.
template <typename Counter>
Glyph WithColumns(const Glyph& glyph, Counter copies) {
    Glyph changed(glyph.size());
    for (std::size_t x = 0; x < glyph.front().size(); ++x) {
        // The result of `copies` is a repeat count: 0 or false drops the column, 1 or true keeps
        // it, 2 doubles it.
        for (std::size_t y = 0; y < glyph.size(); ++y) changed[y].append(copies(x), glyph[y][x]);
    }
    return changed;
}

}  // namespace

// Finds the cell by its number in the sheet. 'A' is 65, so its number is 33: band 2, which starts
// at string 16, and cell 1, which starts at offset 6. The character must lie within 32 to 127,
// since the index is used as it comes.
Glyph FixedGlyph(char character) {
    const int number = character - FirstCharacter;
    Glyph glyph;
    for (int y = 0; y < PlainGlyphHeight; ++y) {
        const std::string_view row = PlainSheet[number / GlyphsAcross * PlainGlyphHeight + y];
        // One less than the cell width leaves out the separating blank.
        glyph.emplace_back(row.substr(number % GlyphsAcross * SheetCellWidth, SheetCellWidth - 1));
    }
    return glyph;
}

Glyph PlainGlyph(char character) {
    // Without this the blank would lose all its columns, and BoldGlyph, which takes the width less
    // one, needs at least one.
    if (character == ' ') return Glyph(PlainGlyphHeight, std::string(BlankWidth, '.'));
    const Glyph glyph = FixedGlyph(character);
    // The middle column of the double quote is empty but has to stay, or its two marks would run
    // together into one block.
    return WithColumns(glyph, [&](std::size_t x) { return !ColumnIsEmpty(glyph, x) || (character == '"' && x == 2); });
}

// Doubles the columns that hold a stem and keeps the others single, so no column is lost. 'T' has
// its only stem in the middle and grows from five columns to six.
Glyph BoldGlyph(char character) {
    const Glyph glyph = PlainGlyph(character);
    // These come back exactly as PlainGlyph draws them.
    constexpr std::string_view TooDense = "#$%&*@/\\";
    if (TooDense.find(character) != std::string_view::npos) return glyph;
    // Where both sides are stems only they grow, so that the letter keeps its counter.
    const std::size_t last = glyph.front().size() - 1;
    const bool outerStems = ColumnHoldsStem(glyph, 0) && ColumnHoldsStem(glyph, last);
    // In 'm' all three uprights are stems, but only the outer two double, so "#.#.#" becomes
    // "##.#.##". 'Y' is exempt because its arms make both sides stems while its foot is an inner
    // column, which must grow with them.
    return WithColumns(glyph, [&](std::size_t x) {
        const bool inner = x != 0 && x != last;
        return ColumnHoldsStem(glyph, x) && !(inner && outerStems && character != 'Y') ? 2 : 1;
    });
}

// Picks the sheet that lists the character, then measures the glyph's start and width on the top
// row and cuts the same span from all five rows.
Glyph TinyGlyph(char character) {
    // PixelText puts an empty column on either side of this one, so words end up three columns
    // apart.
    if (character == ' ') return Glyph(TinyHeight, ".");
    for (std::size_t sheet = 0; sheet < std::size(TinySheets); ++sheet) {
        const std::size_t number = TinyCharacters[sheet].find(character);
        if (number == std::string_view::npos) continue;
        const std::string_view top = TinySheets[sheet][0];
        std::size_t start = 0;
        // Each step jumps past one separating blank. For 'C', the third letter, start goes from 0
        // to 4 to 8.
        for (std::size_t i = 0; i < number; ++i) start = top.find(' ', start) + 1;
        Glyph glyph;
        for (const std::string_view row : TinySheets[sheet]) {
            // The last glyph of a sheet has no blank after it; find then gives npos, the length
            // becomes huge, and substr stops at the end of the row.
            glyph.emplace_back(row.substr(start, top.find(' ', start) - start));
        }
        return glyph;
    }
    // Lower-case letters and other signs end here, so labels in this font must keep to the listed
    // characters.
    throw std::invalid_argument(std::string("The tiny font has no ") + character);
}

Image PixelText(std::string_view text, Glyph (*font)(char), Color color) {
    // The blank is fetched only for its number of rows, which every glyph of the font must share.
    Glyph line(font(' ').size());
    for (const char character : text) {
        const Glyph glyph = font(character);
        // A column of '.' goes between glyphs but not before the first. It has no entry in the
        // legend, so it stays a hole.
        for (std::size_t y = 0; y < line.size(); ++y) line[y] += (line[y].empty() ? "" : ".") + glyph[y];
    }
    return Stencil(line, {{Ink, color}});
}

}  // namespace content

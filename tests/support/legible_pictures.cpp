/*
 * Draws characters as solid blocks of their own code and turns a row of the screen back into text.
 * This works only while drawing leaves palette indexes unchanged, which is why the font brings
 * identity tables for the text colours.
 */
#include "support/legible_pictures.h"

#include <numeric>

#include "support/test_screen.h"

namespace {

constexpr int LetterWidth = 4;
constexpr int LetterHeight = 6;

}  // namespace

void AddLetter(content::WadFile& wad, const std::string& name, char letter) {
    wad.Add(name, SolidPicture(LetterWidth, LetterHeight, letter));
}

void AddDigits(content::WadFile& wad, const std::string& prefix) {
    for (char digit = '0'; digit <= '9'; ++digit) AddLetter(wad, prefix + digit, digit);
}

void AddBlank(content::WadFile& wad, const std::string& name, int width, int height) {
    wad.Add(name, SolidPicture(width, height, ' '));
}

void AddLegibleFont(content::WadFile& wad) {
    for (char letter = FirstMessageChar; letter <= LastMessageChar; ++letter) {
        AddLetter(wad, "STCFN0" + std::to_string(letter), letter);
    }
    ByteVector identity(256);
    std::iota(identity.begin(), identity.end(), 0);
    for (const char* table : {"CRBRICK", "CRTAN", "CRGRAY", "CRGREEN", "CRGOLD", "CRRED"}) wad.Add(table, identity);
}

std::string ReadRow(int y, int left, int width) {
    std::string text;
    for (int x = left; x < left + width;) {
        // A letter is skipped whole, a blank one pixel at a time, so the row must not start inside
        // a letter. Four pixels of A, two blanks and four of B give "A B".
        const auto letter = static_cast<char>(PixelAt(*ScreenCanvas, x, y));
        const bool blank = letter <= ' ';
        if (!blank || (!text.empty() && text.back() != ' ')) text += blank ? ' ' : letter;
        x += blank ? 1 : LetterWidth;
    }
    if (text.ends_with(' ')) text.pop_back();
    return text;
}

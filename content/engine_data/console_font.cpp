// The console's sheet of 256 glyphs. The upper half repeats the lower in the highlight colour.
#include "content/engine_data/engine_data.h"
#include "content/interface/pixel_fonts.h"

namespace content {
namespace {

constexpr int CellSize = 8;
constexpr int CellsAcross = 16;
// Adding this bit to a code moves it eight rows down the sheet, to the same column of the upper
// half.
constexpr int HighlightBit = 0x80;

constexpr int ScrollMark = 10;
constexpr int CursorBlock = 11;
constexpr int TopMark = 12;
// Takes the place that a highlighted TopMark would have. Code 140 lies in column 12 of row 8, at
// pixel 96, 64.
constexpr int Prompt = HighlightBit | TopMark;
constexpr int VersionPoint = 16;
constexpr int VersionMark = 17;
constexpr int FirstVersionDigit = 18;
constexpr int BarLeft = 29;
constexpr int BarMiddle = 30;
constexpr int BarRight = 31;

const std::pair<int, Glyph> Symbols[] = {
    {ScrollMark, {".......", "#######", ".#####.", "..###..", "...#..."}},
    {CursorBlock, Glyph(7, ".#####")},
    {TopMark, {"#######", ".......", "#######", ".#####.", "..###..", "...#..."}},
    {Prompt, {".#....", ".##...", ".###..", ".####.", ".###..", ".##...", ".#...."}},
    {BarLeft, {"........", "........", "..#.....", ".#.#####", "..#....."}},
    {BarMiddle, {"........", "........", "........", "########"}},
    {BarRight, {"........", "........", ".....#..", "#####.#.", ".....#.."}},
};

void DrawCell(Image& sheet, int code, const Glyph& glyph, int indent, Color color) {
    // Cropping from a negative left edge shifts the glyph right by `indent`. The fixed size cuts
    // off whatever sticks out, shadow included, so a glyph cannot spill into the next cell.
    const Image cell = Cropped(Shadowed(Stencil(glyph, {{Ink, color}})), {-indent, 0, CellSize, CellSize});
    sheet.Draw(cell, code % CellsAcross * CellSize, code / CellsAcross * CellSize);
}

void DrawCharacter(Image& sheet, int code, char character, Color color) {
    DrawCell(sheet, code, FixedGlyph(character), 1, color);
}

}  // namespace

void AddConsoleFont(WadFile& wad) {
    const Color plain = Shade(Ramp::Steel, 0);
    const Color highlight = Shade(Ramp::Glow, 4);
    const Color fitting = Shade(Ramp::Brass, 4);
    Image sheet(CellsAcross * CellSize, CellsAcross * CellSize);
    // Starts at the space because the codes below it, and their highlighted twins, are kept for
    // the symbols and version characters drawn afterwards.
    for (int code = ' '; code < HighlightBit; ++code) {
        DrawCharacter(sheet, code, static_cast<char>(code), plain);
        DrawCharacter(sheet, code | HighlightBit, static_cast<char>(code), highlight);
    }
    // The digits 0 to 9 land on codes 18 to 27, just short of the bar pieces at 29.
    for (char digit = '0'; digit <= '9'; ++digit) DrawCharacter(sheet, FirstVersionDigit + digit - '0', digit, fitting);
    DrawCharacter(sheet, VersionPoint, '.', fitting);
    DrawCharacter(sheet, VersionMark, 'v', fitting);
    for (const auto& [code, glyph] : Symbols) {
        DrawCell(sheet, code, glyph, 0, fitting);
        // Of the symbols, just the bar pieces get a highlighted copy, at 157 to 159.
        if (code >= BarLeft && code <= BarRight) DrawCell(sheet, code | HighlightBit, glyph, 0, highlight);
    }
    AddPicture(wad, "CONCHARS", sheet);
}

}  // namespace content

/*
 * Draws the labels, numbers, times and level names of the intermission in the virtual layout.
 * Numbers are built from right to left: the x passed in is the right edge, and WI_DrawNumber
 * returns the left edge so that the next part can go before it. Titles stack downwards instead,
 * each drawn line returning the height to the one below.
 */
#include "game/ui/intermission/lettering.h"

#include "core/console/cvar.h"
#include "core/text/strings.h"
#include "core/wad/wad.h"
#include "render/canvas/screen.h"
#include "world/map_record.h"

namespace {

// A number of this size, positive or negative, is not drawn.
constexpr int BlankValue = 1994;
constexpr int MinusWidth = 8;
constexpr int HeaderTop = 2;
constexpr int MissingGlyphWidth = 12;
constexpr int Hour = 3600;

FConsoleVariable wi_percents("wi_percents", "1", CVF_CONFIG);

const Picture* FindPicture(std::string_view name) {
    const int lump = name.empty() ? NoLump : W_TryNumForName(name);
    return lump != NoLump ? &V_Picture(lump) : nullptr;
}

const Picture* BigGlyph(char character) {
    // Letters are folded to upper case, so 'a' and 'A' both give 65 - 32 = 33, that is FONTB33.
    // The cast keeps characters above 127 from going negative.
    return FindPicture(Format("FONTB%02d", static_cast<std::uint8_t>(ToUpper(character)) - ' '));
}

// Neighboring glyphs overlap by one pixel. Measuring and drawing both use this, so the centering
// holds even with missing glyphs.
int Advance(const Picture* glyph) { return glyph != nullptr ? glyph->width - 1 : MissingGlyphWidth; }

// Adds a quarter of the height as a gap: 16 becomes 20.
int LineHeight(int glyphHeight) { return glyphHeight * 5 / 4; }

int DrawCentered(const Picture& picture, int y) {
    ScreenCanvas->PutPatchUi(picture, (VirtualWidth - picture.width) / 2, y);
    return LineHeight(picture.height);
}

void DrawCountOfTotal(int x, int y, int count, int total) {
    const Picture& sign = V_Picture("WIPCNT");
    const Picture& o = *V_MessageGlyph('O');
    const Picture& f = *V_MessageGlyph('F');
    // Lines the feet of the small letters up with the foot of the large percent sign.
    const int wordY = y + sign.height - V_MessageGlyph('B')->height;
    // The total ends where the percent sign would have ended; the word and the count follow to its
    // left.
    const int left = WI_DrawNumber(x + sign.width, y, total);
    ScreenCanvas->PutPatchUi(f, left - 2 * f.width, wordY);
    ScreenCanvas->PutPatchUi(o, left - 3 * f.width, wordY);
    WI_DrawNumber(left - 3 * f.width - o.width, y, count);
}

}  // namespace

void WI_DrawLabel(std::string_view lumpName, int x, int y) { ScreenCanvas->PutPatchUi(V_Picture(lumpName), x, y); }

void WI_DrawLabelUpTo(std::string_view lumpName, int x, int y) {
    WI_DrawLabel(lumpName, x - V_Picture(lumpName).width, y);
}

int WI_DrawNumber(int x, int y, int value, int digits) {
    std::uint32_t rest = Magnitude(value);
    if (rest == BlankValue) return 0;
    // A negative digits means as many as the value needs, and at least one, so 0 is shown.
    if (digits < 0) digits = static_cast<int>(std::to_string(rest).size());
    const int width = V_Picture("WINUM0").width;
    // A fixed width pads with zeros and drops higher digits: 7 in two digits is 07.
    for (; digits > 0; --digits, rest /= 10) WI_DrawLabel(Format("WINUM%u", rest % 10), x -= width, y);
    if (value < 0) WI_DrawLabel("WIMINUS", x -= MinusWidth, y);
    return x;
}

void WI_DrawPercent(int x, int y, int count, int total) {
    if (count < 0) return;
    if (!wi_percents.IsOn()) return DrawCountOfTotal(x, y, count, total);
    WI_DrawLabel("WIPCNT", x, y);
    // 2 of 3 gives 200 / 3 = 66, rounded down. The product is made in 64 bits so that a large
    // count cannot overflow, and a total of 0 counts as complete.
    WI_DrawNumber(x, y, total != 0 ? SaturateToInt(std::int64_t{count} * 100 / total) : 100);
}

void WI_DrawTime(int x, int y, int seconds) {
    if (seconds < 0) return;
    if (seconds >= Hour) return WI_DrawLabelUpTo("WISUCKS", x, y);
    // 125 seconds show as 02:05, and 45 as :45 without minutes. From 3600 on, a label replaces the
    // time.
    x = WI_DrawNumber(x, y, seconds % 60, 2) - V_Picture("WICOLON").width;
    WI_DrawLabel("WICOLON", x, y);
    if (seconds >= 60) WI_DrawNumber(x, y, seconds / 60, 2);
}

LevelTitle::LevelTitle(std::string_view mapName, std::string_view pictureName) : picture(FindPicture(pictureName)) {
    // The map's title is the fallback for when there is no picture of the name; an unknown map
    // leaves it empty.
    if (const MapRecord* record = G_MapRecordByName(mapName)) text = record->title;
}

int LevelTitle::DrawName(int y) const {
    if (picture != nullptr) return DrawCentered(*picture, y);

    int width = 0;
    // A first pass adds up the width, since the starting x depends on all of it.
    for (const char character : text) width += Advance(BigGlyph(character));
    int x = VirtualWidth / 2 - width / 2;
    for (const char character : text) {
        const Picture* glyph = BigGlyph(character);
        if (glyph != nullptr) ScreenCanvas->PutPatchUi(*glyph, x, y);
        x += Advance(glyph);
    }
    const Picture& tallest = V_Picture("FONTB39");
    return LineHeight(tallest.height - tallest.topOffset);
}

void LevelTitle::DrawFinished() const {
    // The name is drawn while the argument is worked out, and its height puts the word below it.
    // DrawEntering does the reverse, with the word on top.
    if (!IsEmpty()) DrawCentered(V_Picture("WIF"), HeaderTop + DrawName(HeaderTop));
}

void LevelTitle::DrawEntering() const {
    if (!IsEmpty()) DrawName(HeaderTop + DrawCentered(V_Picture("WIENTER"), HeaderTop));
}

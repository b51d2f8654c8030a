/*
 * Draws the whole screen afresh on each call, the background first and then the typed part of the
 * text, with no state kept between calls.
 */
#include "game/ui/finale/text_crawl.h"

#include "core/wad/wad.h"
#include "render/canvas/screen.h"
#include "render/textures/flats.h"

namespace {

constexpr int TypingDelay = 10;
constexpr int Margin = 10;
constexpr int LinePitch = 11;

void DrawBackground(DCanvas& screen, std::string_view flatName) {
    const int lump = W_FindLumpInNamespace(flatName, LNS_Flats);
    if (lump != NoLump) {
        screen.TileFlat(0, 0, screen.Width, screen.Height, R_FlatPixels(lump - FirstFlatLump));
    } else {
        // A name that is no flat gives a plain screen in color 0.
        screen.FillRect(0, 0, screen.Width, screen.Height, 0);
    }
    V_AddDirtyRect(0, 0, screen.Width, screen.Height);
}

}  // namespace

void F_DrawTextCrawl(std::string_view text, std::string_view flatName, int tic) {
    DCanvas& screen = *ScreenCanvas;
    DrawBackground(screen, flatName);
    // Also keeps the count below from going negative, which substr would take as a huge length.
    if (tic <= TypingDelay) return;

    int x = Margin;
    int y = Margin;
    // At tic 30 this is (30 - 10) / 2 = 10 characters. Past the end of the text, substr simply
    // gives all of it.
    for (const char character : text.substr(0, (tic - TypingDelay) / TicsPerCharacter)) {
        if (character == '\n') {
            x = Margin;
            y += LinePitch;
        } else if (const Picture* glyph = V_MessageGlyph(character)) {
            if (x + glyph->width > screen.Width) return;
            screen.PutPatchUi(*glyph, x, y);
            x += glyph->width;
        } else {
            x += MessageBlankWidth;
        }
    }
}

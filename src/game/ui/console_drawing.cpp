// Draws the console: its background, its text and the line being typed.
#include <algorithm>
#include <utility>

#include "core/errors.h"
#include "core/text/strings.h"
#include "core/version.h"
#include "core/wad/wad.h"
#include "game/ui/console.h"
#include "game/ui/console_state.h"
#include "game/ui/messages.h"
#include "platform/system.h"
#include "render/canvas/page.h"
#include "render/canvas/screen.h"
#include "render/palette/palette.h"
#include "render/view/border_repaint.h"
#include "render/view/status_bar_area.h"
#include "world/edition.h"
#include "world/front_end.h"
#include "world/game_state.h"

namespace {

constexpr int Cell = ConsoleGlyphSize;

// Glyphs of the console font that are no characters.
constexpr std::string_view MoreAboveGlyph = "\x0A";
constexpr std::string_view CursorGlyph = "\x0B";
constexpr std::string_view TopReachedGlyph = "\x0C";
constexpr std::string_view VersionGlyph = "\x11";
constexpr std::string_view PromptGlyph = "\x8C";
constexpr int SmallDigitShift = 30;  // the digits and the full stop recur this far below their codes

// Rows above the console's lower edge.
constexpr int VersionRise = 12;
constexpr int InputRise = 20;
constexpr int ScrollMarkRise = 28;

// A title page that stands in for the background is shaded with one colormap, and with darker ones at its edges.
constexpr int InnerShade = 22;
constexpr int EdgeShade = 30;
constexpr int RightEdgeColumns = 7;  // one fewer than the other edges have

// Rows are tested first, so the corners follow the top and bottom edges. Row 3 gets shade 27. In
// the middle rows, column 5 gets 25, column 100 gets 22, and the last column gets 30.
int ShadeAt(int x, int y) {
    const int fromTopOrBottom = std::min(y, VirtualHeight - 1 - y);
    if (fromTopOrBottom < EdgeShade - InnerShade) return EdgeShade - fromTopOrBottom;
    const int fromRight = VirtualWidth - 1 - x;
    return std::max(EdgeShade - (fromRight < RightEdgeColumns ? fromRight : x), InnerShade);
}

void Darken(DCanvas& page) {
    const std::vector<std::uint8_t> colormaps = W_ReadLump(W_GetNumForName("COLORMAP"));
    // Checked before any lookup, since the shades index whole tables of PaletteSize entries within
    // the lump.
    if (std::ssize(colormaps) < PaletteColormapCount * PaletteSize) I_ThrowRecoverable("COLORMAP is too short");
    const CanvasLock lock(page);
    for (int y = 0; y < page.Height; ++y) {
        for (int x = 0; x < page.Width; ++x) {
            // Page coordinates are brought to the virtual size first, so the dark edges keep their
            // proportions on a larger page.
            const int shade = ShadeAt(x * VirtualWidth / page.Width, y * VirtualHeight / page.Height);
            // The old pixel is the index into the chosen colormap, and its entry replaces the
            // pixel in place.
            page.Row(y)[x] = colormaps[shade * PaletteSize + page.Row(y)[x]];
        }
    }
}

std::string VersionGlyphs() {
    std::string glyphs(VersionGlyph);
    for (const char character : std::string_view(VersionText)) {
        const bool small = IsDigit(character) || character == '.';
        // A '2', code 50, becomes glyph 20, and the full stop, code 46, becomes glyph 16. Other
        // characters keep their code and gain the highlight bit.
        glyphs += static_cast<char>(small ? character - SmallDigitShift : character | ConsoleHighlightBit);
    }
    return glyphs;
}

void DrawBackground(DCanvas& screen, const Console& console) {
    DCanvas& picture = *console.background;
    // Takes the lowest part of the picture, in proportion to the height covered: 100 rows of a
    // 400-row screen show the bottom 50 rows of a 200-row picture. The picture thus seems to slide
    // down with the console's edge.
    const int rows = console.height * picture.Height / screen.Height;
    picture.CopyScaledTo({0, picture.Height - rows, picture.Width, rows}, screen, {0, 0, screen.Width, console.height});
    const std::string version = VersionGlyphs();
    // One cell more than the text needs is taken off, which leaves a blank cell at the right.
    screen.PutConsoleChars(screen.Width - Cell * (static_cast<int>(version.size()) + 1), console.height - VersionRise,
                           version);
}

void DrawText(DCanvas& screen, const Console& console, int rows) {
    // Text keeps to a grid of half cells, and stays clear of the input line.
    const int offset = console.height - ScrollMarkRise < rows * Cell - VersionRise ? -16 : -12;
    // Goes from the newest visible line upwards. With cells of 8 pixels and a height of 100 there
    // are 11 rows: the limit is 72, below 76, so the offset is -16 and the bottom row starts at
    // 72. The loop ends at row 2, which starts at 0 or 4; row 1 would begin above the screen.
    for (int row = rows; row >= 2; --row) {
        screen.PutConsoleChars(Cell, offset + row * Cell, console.text.LineFromBottom(console.scrollBack + rows - row));
    }
    if (console.scrollBack > 0) {
        screen.PutConsoleChars(0, console.height - ScrollMarkRise,
                               console.scrollBack >= console.ScrollLimit() ? TopReachedGlyph : MoreAboveGlyph);
    }
}

void DrawInputLine(DCanvas& screen, const Console& console) {
    const FInputLine& line = console.line;
    const int y = console.height - InputRise;
    screen.PutConsoleChars(Cell, y, GamePhase == GP_StartUp ? StartupTitle : PromptGlyph);
    // The text starts in the cell after the prompt, and a long line is shown from ViewStart on.
    // The cursor below is placed from the same start, so the two must change together.
    screen.PutConsoleChars(2 * Cell, y, line.Text().substr(line.ViewStart(), console.text.Columns() - 1));
    if (console.cursorLit) screen.PutConsoleChars((2 + line.Cursor() - line.ViewStart()) * Cell, y, CursorGlyph);
}

}  // namespace

std::unique_ptr<DCanvas> C_LoadBackground() {
    if (W_TryNumForName("CONBACK") != NoLump) return V_LoadPage("CONBACK", PageFormat::Picture);
    std::unique_ptr<DCanvas> page = V_LoadPage(Edition.titlePage, V_EditionPageFormat());
    Darken(*page);
    return page;
}

void C_RenderConsole() {
    static int lastHeight = 0;
    const Console& console = TheConsole();
    // The height is recorded on each call, even when the console is hidden. A console lower than
    // last time has uncovered part of the border, which then needs repainting.
    if (console.height < std::exchange(lastHeight, console.height)) R_RepaintBorder();
    C_RenderStandingMessage();
    if (ConsoleState == CS_HIDDEN) {
        C_RenderNotify();
        return;
    }
    DCanvas& screen = *ScreenCanvas;
    DrawBackground(screen, console);
    // A console that reaches below the status bar's top row has drawn over it.
    if (console.height > R_StatusBarRow()) R_RepaintStatusBar();
    const int rows = (console.height - VersionRise) / Cell;
    // The background stays under an open menu, but the text and input line are left out. Under one
    // full row there is no room for them either.
    if (MenuActive || rows < 1) return;
    DrawText(screen, console, rows);
    DrawInputLine(screen, console);
}
